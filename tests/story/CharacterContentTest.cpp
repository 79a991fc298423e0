// Nell's content: every situation has short spoken lines with their voice, and every face part exists.
#include <nlohmann/json.hpp>

#include "core/Constants.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/render/RenderAssets.h"
#include "scenes/CharacterKit.h"
#include "support/EngineTest.h"

using namespace wl;

namespace {

// Checks the shipped character content against the real data folder: the lines and faces that
// CharacterKit builds, the greetings and intro in the story JSON, and the voice clip behind each
// of them. SetUp sets the data path and registers the loaders before a test asks for content.
class CharacterContentTest : public wltest::EngineTest {
protected:
    void SetUp() override {
        Application::SetDataPath(WL_TEST_DATA_DIR);
        RenderAssets::Install();
        AudioClip::RegisterLoader();
    }
};

TEST_F(CharacterContentTest, EverySituationHasShortSpokenLinesWithTheirOwnVoice) {
    auto lines = CharacterKit::Lines();
    ASSERT_EQ(lines.size(), 5u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].Name);
        // The state's number has to equal its position in the list.
        EXPECT_EQ(static_cast<size_t>(lines[i].state), i) << "each situation at its own index";
        // This situation may have fewer than three lines, or none.
        if (lines[i].state == StateForExpression::ToMuchTime) continue;
        EXPECT_GE(lines[i].detail.size(), 3u);
        for (const auto& line : lines[i].detail) {
            SCOPED_TRACE(line.message);
            // Fatal, because the next line reads through the clip.
            ASSERT_TRUE(line.clip);
            EXPECT_FLOAT_EQ(line.clipLength, line.clip->length());
            EXPECT_GT(line.clipLength, 0.8f);
            EXPECT_LT(line.clipLength, 5.0f) << "the bubble would stay too long";
            // size() counts bytes, so a letter outside ASCII takes more than one of the 48.
            EXPECT_LE(line.message.size(), 48u) << "fits the bubble";
        }
    }
}

TEST_F(CharacterContentTest, TheTenFacesHaveEveryPartAndTheOtherVoicesExist) {
    auto faces = CharacterKit::Expressions();
    ASSERT_EQ(faces.size(), 10u);
    for (const auto& e : faces) {
        SCOPED_TRACE(e.name);
        for (const auto& s : {e.face, e.lipsNormal, e.LipsLow, e.LipsMid, e.LipsHigh}) EXPECT_TRUE(s);
        ASSERT_EQ(e.eyes.size(), 2u);
        ASSERT_EQ(e.eyeLid.size(), 2u);
        for (const auto& s : e.eyes) EXPECT_TRUE(s);
        for (const auto& s : e.eyeLid) EXPECT_TRUE(s);
    }
    auto json = Resources::LoadJson("story/lines");
    ASSERT_TRUE(json);
    EXPECT_GE((*json)["greetings"].size(), 2u);
    // An id names its clip: the id "x" needs audio/voice_x.
    for (const auto& g : (*json)["greetings"]) EXPECT_TRUE(AudioClip::LoadFromData("audio/voice_" + g["id"].get<std::string>()));
    // The intro speaks the story's two sentences, word for word.
    ASSERT_EQ((*json)["intro"].size(), Constants::storyText.size());
    for (size_t i = 0; i < Constants::storyText.size(); ++i) {
        EXPECT_EQ((*json)["intro"][i]["text"], Constants::storyText[i]);
        EXPECT_TRUE(AudioClip::LoadFromData("audio/voice_" + (*json)["intro"][i]["id"].get<std::string>()));
    }
}

}  // namespace
