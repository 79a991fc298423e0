// The character: the mouth following a voice's loudness, the pick of a reaction, and when it stays quiet.
#include <cmath>
#include <set>
#include <tuple>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/RenderAssets.h"
#include "platform/ui/LipSync.h"
#include "story/ExpressionManager.h"
#include "support/DataFolderTest.h"

using namespace wl;

namespace {

// Tests how the character speaks, from sound samples up to the whole reaction. Synthetic tones go
// through LoudnessEnvelope and LipSync to check which mouth shape a loudness gives; a small scene
// then drives ExpressionManager, which picks a line, shows its bubble and face and starts the
// voice. Time in the scene passes only when a test runs the world, so the 2 s lines end at known
// moments.
std::vector<float> Tone(float seconds, float amplitude, int rate = 8000) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(static_cast<float>(i) * 0.3f);
    return s;
}

TEST(LoudnessTest, SilenceKeepsTheMouthShutAndLoudPartsOpenIt) {
    LipSync lip;
    // Half a second of silence, a quiet stretch, a medium one and a loud one.
    std::vector<float> samples = Tone(0.5f, 0);
    // Three stretches of 0.2 s follow the silence: 0.06 from 0.5 s, 0.4 from 0.7 s and 0.8 from
    // 0.9 s to 1.1 s. The checks at 0.6, 0.8 and 1.0 s fall in the middle of each.
    for (float a : {0.06f, 0.4f, 0.8f}) {
        auto part = Tone(0.2f, a);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    auto env = LoudnessEnvelope::FromSamples(samples, 8000);
    // The shape depends on the level at that moment together with the clip's peak. At 0.6 s the
    // tone has 0.06 / 0.8 = 7.5 % of the loudest amplitude, at 0.8 s half of it.
    auto at = [&](float t) { return lip.ShapeFor(env.At(t), env.peak); };
    EXPECT_EQ(at(0.1f), LipSync::Shape::Rest);
    EXPECT_EQ(at(0.45f), LipSync::Shape::Rest);
    EXPECT_EQ(at(0.6f), LipSync::Shape::Rest) << "a whisper far below the loudest part";
    EXPECT_EQ(at(0.8f), LipSync::Shape::Mid);
    EXPECT_EQ(at(1.0f), LipSync::Shape::High);
    EXPECT_EQ(at(5.0f), LipSync::Shape::Rest) << "past the clip";

    // A clip that is silent throughout stays shut although its own peak is its only level.
    auto hush = LoudnessEnvelope::FromSamples(Tone(1, 0.002f), 8000);
    EXPECT_EQ(lip.ShapeFor(hush.At(0.5f), hush.peak), LipSync::Shape::Rest);
}

TEST(LoudnessTest, ASpokenLineDecodesToAnEnvelopeAsLongAsTheClip) {
    Application::SetDataPath(WL_TEST_DATA_DIR);
    auto clip = AudioClip::LoadFromData("audio/voice_start_1");
    ASSERT_TRUE(clip);
    auto env = LoudnessEnvelope::Of(clip);
    // There is one loudness value per window, so their number times the window length gives the
    // clip's duration, to within 0.05 s.
    EXPECT_NEAR(static_cast<float>(env->rms.size()) * env->window, clip->length(), 0.05f);
    EXPECT_GT(env->peak, 0.1f);
    // Compares the pointers, not the contents: the second call has to return the same envelope.
    EXPECT_EQ(LoudnessEnvelope::Of(clip), env) << "worked out once per clip";
    // A clip made from a length alone has no samples; it still gets an envelope, just an empty
    // one.
    EXPECT_TRUE(LoudnessEnvelope::Of(AudioClip::FromLength("quiet", 1))->rms.empty());
}

TEST(ExpressionScaleTest, TallerScreensShrinkTheCharacterAndWiderOnesKeepIt) {
    struct Case {
        // The expected scale is 16:9 divided by the screen's height over width, and at most 1. For
        // 2.0 that is 1.778 / 2 = 0.889, for 19.5:9 it is 1.778 / 2.167 = 0.8205, and 4:3 would
        // give 1.33 but stays at 1.
        float heightOverWidth, scale;
    } cases[] = {{16.0f / 9, 1}, {2.0f, 0.889f}, {19.5f / 9, 0.8205f}, {4.0f / 3, 1}};
    for (auto c : cases) EXPECT_NEAR(ExpressionManager::ScaleForScreen(c.heightOverWidth), c.scale, 0.001f);
}

// A character with two faces and a mouth of four named shapes; the lines are 2 s long.
class ExpressionManagerTest : public wltest::DataFolderTest {
protected:
    void SetUp() override {
        UserPrefs::isSound = true;
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->currentState = GameState::GAMEPLAY;
        teacher = GameObject::CreateUI("Teacher");
        GameObject* character = GameObject::CreateUI("Character", teacher->transform());
        mouth = GameObject::CreateUI("Mouth", character->transform())->AddComponent<Image>();
        GameObject* bubble = GameObject::CreateUI("Bubble", character->transform());
        text = GameObject::CreateUI("Message", bubble->transform())->AddComponent<Text>();
        // Hidden at the start, so a visible bubble later must come from PlaySound.
        bubble->SetActive(false);
        auto* voice = character->AddComponent<AudioSource>();
        voice->SetPlayOnAwake(false);
        lip = character->AddComponent<LipSync>();
        lip->mouth = mouth;
        lip->audioSource = voice;
        em = teacher->AddComponent<ExpressionManager>();
        em->obj = character;
        em->message = text;
        em->lipSync = lip;
        for (const char* face : {"calm", "glad"}) {
            ExpressionManager::Expressions e;
            e.name = face;
            // Each sprite is named after its face and its place in this list: "calm0" is the calm
            // mouth at rest, "glad2" the glad one half open. The tests recognise face and shape by
            // that name.
            for (auto* s : {&e.lipsNormal, &e.LipsLow, &e.LipsMid, &e.LipsHigh}) {
                *s = std::make_shared<Sprite>();
                s->get()->name = std::string(face) + std::to_string(s - &e.lipsNormal);
            }
            em->exps.push_back(e);
        }
        // The other eight faces stay blank; the lines below use only Normal, which shows calm, and
        // Joyful, which shows glad.
        em->exps.resize(10);
        auto line = [](const char* text, ExpressionEnum face) {
            // The clip has a length but no sound. The second 2 is the line's own clipLength, which
            // has to agree with the clip.
            return ExpressionManager::EXPDetail{text, AudioClip::FromLength(text, 2), 2, face};
        };
        // The complete-line entry sits at the wrong index: it is found by its state.
        em->expressionOnState = {
            {"Default", StateForExpression::Default, {line("idle", ExpressionEnum::Normal)}},
            {"LevelStart", StateForExpression::LevelStart,
             {line("hello", ExpressionEnum::Joyful), line("hi", ExpressionEnum::Joyful), line("hey", ExpressionEnum::Joyful)}},
            {"Empty", StateForExpression::IncorrectAnswer, {}},
            {"Misplaced", StateForExpression::LevelStart, {line("not this", ExpressionEnum::Normal)}},
            {"LevelComplete", StateForExpression::LevelComplete, {line("hooray", ExpressionEnum::Joyful)}},
        };
        // Afterwards index 3 holds LevelComplete and index 4 the second LevelStart entry, whose
        // "not this" must never be heard.
        std::swap(em->expressionOnState[3], em->expressionOnState[4]);
        world.Step();
    }

    std::string Mouth() const { return mouth->sprite ? mouth->sprite->name : ""; }
    // The text's parent is the bubble, the object that is switched on and off.
    bool BubbleShown() const { return text->transform()->parent()->gameObject()->activeSelf(); }
    // Counts the events of the silent backend. Tests compare the count before and after a call to
    // see whether it reached the audio.
    size_t VoicesStarted() const { return SilentAudioBackend::Current()->events().size(); }

    GameManager* gm = nullptr;
    GameObject* teacher = nullptr;
    Image* mouth = nullptr;
    Text* text = nullptr;
    LipSync* lip = nullptr;
    ExpressionManager* em = nullptr;
};

TEST_F(ExpressionManagerTest, AReactionPicksALineOfItsSituationAndShowsItForItsLength) {
    std::set<std::string> heard;
    // With three equally likely lines, the chance that 30 picks miss one of them is about 3 *
    // (2/3)^30, less than 1 in 50,000.
    for (int i = 0; i < 30; ++i) {
        EXPECT_FLOAT_EQ(em->PlaySound(StateForExpression::LevelStart), 2);
        heard.insert(text->text());
        EXPECT_TRUE(BubbleShown());
        // Just past the 2 s of the line, so the bubble has closed and the next pick is not refused
        // as still speaking.
        world.RunFor(2.1f);
        EXPECT_FALSE(BubbleShown());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"hello", "hi", "hey"})) << "every line of the situation, and only those";

    // Looked up by state when the entry at its index is another one; a situation without lines plays nothing.
    EXPECT_FLOAT_EQ(em->PlaySound(StateForExpression::LevelComplete), 2);
    EXPECT_EQ(text->text(), "hooray");
    world.RunFor(2.1f);
    // A length of 0 tells the caller that there is nothing to wait for.
    EXPECT_FLOAT_EQ(em->PlaySound(StateForExpression::IncorrectAnswer), 0);
    EXPECT_FALSE(BubbleShown());
}

TEST_F(ExpressionManagerTest, WhileSpeakingANewReactionShowsNothingButStillReportsItsLength) {
    em->PlaySound(StateForExpression::Default);
    EXPECT_TRUE(lip->isTalking());
    size_t voices = VoicesStarted();
    world.RunFor(1);
    // One second into "idle", the new line is dropped but its 2 s are still returned. Text and
    // event count stay as they were.
    EXPECT_FLOAT_EQ(em->PlaySound(StateForExpression::LevelComplete), 2);
    EXPECT_EQ(text->text(), "idle");
    EXPECT_EQ(VoicesStarted(), voices);
    // Makes 2.1 s in all, just past the end of the first line.
    world.RunFor(1.1f);
    EXPECT_FALSE(lip->isTalking());
    EXPECT_EQ(Mouth(), "calm0") << "at rest once the line is said";
}

TEST_F(ExpressionManagerTest, OutsidePlayOrWithSoundOffTheCharacterStaysQuiet) {
    gm->currentState = GameState::PAUSED;
    // Outside play nothing happens and the length is 0. This differs from sound off below, where
    // the bubble, the face and the length of 2 remain and only the voice is left out.
    EXPECT_FLOAT_EQ(em->PlaySound(StateForExpression::Default), 0);
    EXPECT_FALSE(BubbleShown());

    gm->currentState = GameState::GAMEPLAY;
    UserPrefs::isSound = false;
    size_t voices = VoicesStarted();
    EXPECT_FLOAT_EQ(em->PlaySound(StateForExpression::LevelComplete), 2);
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(text->text(), "hooray");
    EXPECT_EQ(VoicesStarted(), voices);
    EXPECT_FALSE(lip->isTalking());
    world.RunFor(1);
    // Without a voice there is no loudness to follow, so the mouth holds one shape of the line's
    // face.
    EXPECT_EQ(Mouth(), "glad2") << "the medium shape, still";
}

TEST_F(ExpressionManagerTest, TheCharacterShowsFromItsFirstTask) {
    // Each case is the first task with the character, the current task and whether it shows: it
    // does once the task has reached the first one, so 6 and 9 pass for 6 while 3 does not, and -1
    // lets it show from task 0.
    for (auto [from, task, shown] : {std::tuple{6, 0, false}, {6, 3, false}, {6, 6, true}, {6, 9, true}, {-1, 0, true}}) {
        em->showTeacherAfterlevel = from;
        UserPrefs::playingLevel = task;
        em->Init();
        EXPECT_EQ(teacher->activeSelf(), shown) << "from " << from << ", task " << task;
    }
}

}  // namespace
