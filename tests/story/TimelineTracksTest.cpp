// The cut-scene's subtitle and lip-sync tracks, and the street's traffic.
#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/timeline/TimelineDirector.h"
#include "story/NPCCarController.h"
#include "story/NPCCarSpawner.h"
#include "story/TimelineTracks.h"
#include "support/EngineTest.h"

using namespace wl;

namespace {

class TracksTest : public wltest::EngineTest {
protected:
    void SetUp() override {
        GameObject* go = GameObject::CreateUI("Subtitles");
        text = GameObject::CreateUI("Text", go->transform())->AddComponent<Text>();
        writer = go->AddComponent<TimelineTextTypeWriter>();
        writer->text = text;
        writer->box = go->AddComponent<CanvasGroup>();
    }
    Text* text = nullptr;
    TimelineTextTypeWriter* writer = nullptr;
    SubtitleMixer mixer;
};

TEST_F(TracksTest, SubtitlesFadeInAndOutByWeightAndTheHeavierOfTwoIsShown) {
    std::vector<SubtitleDataPlayable> clips = {{"First {{line}}", 2, Color{1, 0, 0, 1}}, {"Second", 3, Color{0, 0, 1, 0.5f}}};
    struct Case {
        float w0, w1;
        bool p0, p1;
        const char* text;
        float alpha;
    } cases[] = {
        {0.25f, 0, true, false, "", 0},                 // first half of the blend-in: nothing yet
        {0.75f, 0, true, false, "First {line}", 0.5f},  // halfway up the second half
        {1, 0, true, false, "First {line}", 1},
        {0.7f, 0.6f, true, true, "Second", 0.4f + 0.1f},  // cross-fade: the later heavy clip's text, the alphas add
        {0.5f, 0.5f, true, true, "Second", 0},          // exactly half: counted for alpha only, text unchanged
        {1, 0, false, false, "Second", 0},              // a clip not playing counts for nothing
    };
    for (const Case& c : cases) {
        mixer.ProcessFrame({{c.w0, c.p0}, {c.w1, c.p1}}, clips, writer);
        EXPECT_EQ(text->text(), c.text) << c.w0 << " / " << c.w1;
        EXPECT_NEAR(text->color.a, c.alpha, 1e-5f) << c.w0 << " / " << c.w1;
        EXPECT_NEAR(writer->box->alpha, c.alpha, 1e-5f) << "the box fades with its line";
    }
    mixer.ProcessFrame({{0.7f, true}, {0.6f, true}}, clips, writer);
    EXPECT_EQ(text->color.r, 0) << "the colour of the later heavy clip";
    EXPECT_EQ(text->color.b, 1);

    // Without a writer bound nothing is touched; a single brace is reported and shown as written.
    mixer.ProcessFrame({{1, true}}, clips, nullptr);
    EXPECT_EQ(text->text(), "Second");
    expectErrors = true;
    EXPECT_EQ(SubtitleMixer::Format("a } b"), "a } b");
    EXPECT_TRUE(log.ContainsSubstring("single brace"));
}

TEST_F(TracksTest, EachSpokenLineSpeaksOnceAPlaybackAndNotOverAnotherLine) {
    GameObject* go = GameObject::CreateUI("Narrator");
    auto* lip = go->AddComponent<LipSync>();
    auto* speaker = go->AddComponent<SalsaTimelineAudioPlayer>();
    speaker->salsa = lip;
    auto* director = go->AddComponent<TimelineDirector>();
    director->duration = 10;
    auto* track = director->AddTrack<SalsaAudioTrack>();
    track->binding = speaker;
    auto first = AudioClip::FromLength("first", 3), second = AudioClip::FromLength("second", 1);
    track->AddLine(1, 2, first);
    track->AddLine(2, 2, second);  // starts while the first is still being said
    track->AddLine(6, 2, second);
    auto talking = [&] { return lip->isTalking() ? lip->clip()->name() : std::string(); };

    director->Play();
    world.RunFor(1.1f);
    EXPECT_EQ(talking(), "first");
    world.RunFor(1.5f);
    EXPECT_EQ(talking(), "first") << "the second line waits for nothing: it is dropped";
    world.RunFor(3.6f);
    EXPECT_EQ(talking(), "second");
    world.RunFor(1.2f);
    EXPECT_EQ(talking(), "");

    // Back into a line already spoken in this playback: silence. A new playback speaks again.
    director->SetTime(6.5);
    world.Step();
    EXPECT_EQ(talking(), "");
    director->Stop();
    director->Play();
    director->SetTime(6.5);
    world.Step();
    EXPECT_EQ(talking(), "second");
}

TEST_F(TracksTest, ThreeCarsLeaveTheStartApartAndEachArrivingOneIsReplaced) {
    GameObject* street = GameObject::Create("Street");
    GameObject* start = GameObject::Create("Start", street->transform());
    GameObject* end = GameObject::Create("End", street->transform());
    end->transform()->SetLocalPosition({100, 0, 0});
    auto car = MakeTemplate("Car", [](GameObject& root) {
        auto* driver = root.AddComponent<NPCCarController>();
        driver->speed = 10;
        driver->tyreSpeed = 90;
        driver->tyres.push_back(GameObject::Create("Tyre", root.transform())->transform());
    }, false);
    street->SetActive(false);  // wired before it wakes, as a scene's data is
    auto* spawner = street->AddComponent<NPCCarSpawner>();
    spawner->cars = {car};
    spawner->paths = {{start->transform(), end->transform()}};
    spawner->spawnCarsAtStart = 3;
    spawner->spawnDelay = 2;
    spawner->carParent = street->transform();
    street->SetActive(true);

    auto cars = [&] { return FindObjectsOfType<NPCCarController>(); };
    EXPECT_EQ(cars().size(), 1u);
    world.RunFor(2.05f, 0.05f);
    EXPECT_EQ(cars().size(), 2u);
    world.RunFor(2.0f, 0.05f);
    ASSERT_EQ(cars().size(), 3u);
    std::vector<float> xs;
    for (auto* c : cars()) xs.push_back(c->transform()->position().x);
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[2] - xs[1], 20, 1.5f) << "2 s apart at 10 units a second";
    EXPECT_NEAR(cars()[0]->tyres[0]->localEulerZ(), -90 * 4.05f, 5) << "the wheels turn as they drive";

    // The first arrives after 10 s and a new car starts; three keep circulating.
    world.RunFor(6.5f, 0.05f);
    EXPECT_EQ(cars().size(), 3u);
    float nearest = 1e9f;
    for (auto* c : cars()) nearest = std::min(nearest, c->transform()->position().x);
    EXPECT_LT(nearest, 8) << "a new car near the start";
    world.RunFor(30, 0.05f);
    EXPECT_EQ(cars().size(), 3u);
}

}  // namespace
