// The video player on the game's own clips: frames on game time, seeking, the end event, damaged files, and
// its decoder process: missing, dying or hanging, and never left behind.
#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SdlTexture.h"
#include "platform/video/DecoderProcess.h"
#include "platform/video/VideoPlayer.h"
#include "support/EngineTest.h"

using namespace wl;

namespace {

// Plays clips through the video player in stepped game time and checks frame numbers, pixels,
// events and the decoder processes behind them. Player() builds a player whose end and error
// events feed the counters, Pixels() reduces the shown picture to a hash for comparison, and
// Damaged() and FakeDecoder() write broken clips and scripted decoders to the temp directory.
// Those files are listed in `made` so that TearDown can remove them. Processes are counted by
// reading /proc, so these checks need Linux.
class VideoPlayerTest : public wltest::EngineTest {
protected:
    void SetUp() override { Application::SetDataPath(WL_TEST_DATA_DIR); }

    VideoPlayer* Player(const std::string& url) {
        auto* p = GameObject::Create("Video")->AddComponent<VideoPlayer>();
        p->url = url;
        // The connections of a later player are stored over those of the earlier one, while the
        // counters run on. Cases that make several players therefore reset the counter they check.
        ends = p->loopPointReached.Subscribe([this](VideoPlayer*) { ++endCount; });
        errors = p->errorReceived.Subscribe([this](VideoPlayer*, const std::string&) { ++errorCount; });
        return p;
    }

    static size_t Pixels(VideoPlayer* p) {
        // Needs a player that already has a texture backed by an SDL surface; the cast result is
        // used unchecked. The hash covers whole rows, pitch times height, so any row padding
        // counts too.
        auto tex = std::dynamic_pointer_cast<SdlTexture>(p->texture());
        SDL_Surface* s = tex->surface();
        std::string_view bytes(static_cast<const char*>(s->pixels), static_cast<size_t>(s->pitch) * s->h);
        return std::hash<std::string_view>{}(bytes);
    }

    // A copy of a clip cut to `keep` bytes, or garbage when keep is 0.
    std::string Damaged(size_t keep) {
        // The size and the process id form the name: test processes running side by side do not
        // share files, but asking twice for one size writes the same file again.
        std::filesystem::path out = std::filesystem::temp_directory_path() /
                                    ("wl_video_" + std::to_string(keep) + "_" + std::to_string(::getpid()) + ".webm");
        std::ofstream f(out, std::ios::binary);
        if (keep == 0) {
            // The garbage is the same on every run: 0, 131, 6 (262 - 256), and so on. As 131 is
            // odd, all 256 byte values appear before the pattern repeats.
            for (int i = 0; i < 4096; ++i) f.put(static_cast<char>((i * 131) & 0xff));
        } else {
            std::ifstream in(std::string(WL_TEST_DATA_DIR) + "/video/chapter_meadow.webm", std::ios::binary);
            std::string all((std::istreambuf_iterator<char>(in)), {});
            f.write(all.data(), static_cast<std::streamsize>(std::min(keep, all.size())));
        }
        made.push_back(out);
        return out.string();
    }
    // A stand-in decoder: the real one with its output cut after `bytes` bytes (none: not started; passed on
    // unbuffered, so each answer arrives as the decoder gives it), then `then` (a shell line).
    std::string FakeDecoder(size_t bytes, const std::string& then) {
        std::string real;
        for (const std::string& c : DecoderProcess::Candidates())
            if (real.empty() && ::access(c.c_str(), X_OK) == 0) real = c;
        // Each script is added to `made` before the next is named, so the count keeps the names
        // apart within a test.
        std::filesystem::path out = std::filesystem::temp_directory_path() /
                                    ("wl_fake_decoder_" + std::to_string(made.size()) + "_" + std::to_string(::getpid()));
        std::ofstream script(out);
        script << "#!/bin/sh\nexec 2>/dev/null\n";
        // The real decoder inherits the script's stdin and so still receives the player's
        // requests. Once head has its bytes it exits, and the decoder's next write hits a closed
        // pipe and ends it; only then does the shell go on to `then`.
        if (bytes > 0) script << "'" << real << "' \"$1\" | stdbuf -o0 head -c " << bytes << "\n";
        script << then << "\n";
        // Closing flushes the text, so the script is complete before a player starts it.
        script.close();
        std::filesystem::permissions(out, std::filesystem::perms::owner_all);
        made.push_back(out);
        return out.string();
    }
    // The processes this test has started that are not reaped yet (zombies included), once the ones ending have
    // had a second to go.
    static int Children() {
        // Waits in real time, since processes do not end on the world's clock, and stops early
        // once none is left.
        for (int i = 0; i < 1000 && LiveChildren() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return LiveChildren();
    }
    static int LiveChildren() {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            // Skips entries without a process stat file and processes that vanished since the
            // listing. The last ')' is sought because the command name before it may itself hold
            // spaces or brackets: in "12 (a) b) S 77" the state S and parent 77 follow the last
            // one.
            if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
            int ppid = 0;
            char state = 0;
            if (std::sscanf(line.c_str() + line.rfind(')') + 1, " %c %d", &state, &ppid) == 2 && ppid == ::getpid()) ++n;
        }
        return n;
    }
    void TearDown() override {
        for (auto& p : made) std::filesystem::remove(p);
        EngineTest::TearDown();
    }

    Connection ends, errors;
    int endCount = 0, errorCount = 0;
    std::vector<std::filesystem::path> made;
};

TEST_F(VideoPlayerTest, EveryClipPlaysOnGameTimeToOneEndEvent) {
    for (const char* theme : {"meadow", "town", "dusk", "seaside"}) {
        SCOPED_TRACE(theme);
        endCount = 0;
        VideoPlayer* p = Player(std::string("video/chapter_") + theme + ".webm");
        p->Prepare();
        ASSERT_TRUE(p->isPrepared());
        EXPECT_EQ(p->frameCount(), 60);
        EXPECT_DOUBLE_EQ(p->frameRate(), 15.0);
        EXPECT_EQ(p->width(), 640);
        EXPECT_EQ(p->height(), 360);
        EXPECT_EQ(p->frame(), 0);
        p->Play();
        // At 15 frames a second, frame 15 begins at 1.0 s. The extra 1/120 s keeps the sum of the
        // 1/30 s steps clear of that edge, so rounding cannot leave frame 14 showing.
        world.RunFor(1.0f + 1.0f / 120, 1.0f / 30);
        EXPECT_EQ(p->frame(), 15);
        EXPECT_EQ(endCount, 0);
        // 60 frames at 15 a second last 4.0 s; this run brings the total to about 4.2 s, just past
        // the end.
        world.RunFor(3.2f, 1.0f / 30);
        EXPECT_EQ(endCount, 1);
        EXPECT_EQ(p->frame(), 59);
        EXPECT_FALSE(p->isPlaying());
        world.RunFor(1.0f);
        EXPECT_EQ(endCount, 1) << "the end is reported once";
    }
}

TEST_F(VideoPlayerTest, AJumpShowsTheSameFrameAsPlayingUpToIt) {
    VideoPlayer* p = Player("video/chapter_town.webm");
    p->Prepare();
    p->Play();
    size_t at3 = 0, at55 = 0;
    // A step of 1/15 s is exactly one frame long, so playback can stop on frame 3 without jumping
    // over it.
    world.RunUntil([&] { return p->frame() >= 3; }, 5, 1.0f / 15);
    ASSERT_EQ(p->frame(), 3);
    at3 = Pixels(p);
    world.RunUntil([&] { return p->frame() >= 55; }, 5, 1.0f / 15);
    ASSERT_EQ(p->frame(), 55);
    at55 = Pixels(p);

    // Backwards across a key frame, and forwards from the start past one.
    p->SetFrame(3);
    EXPECT_EQ(p->frame(), 3);
    EXPECT_EQ(Pixels(p), at3);
    p->Pause();
    p->SetFrame(p->frameCount() - 5);
    EXPECT_EQ(p->frame(), 55);
    EXPECT_EQ(Pixels(p), at55);
    world.RunFor(1.0f);
    EXPECT_EQ(p->frame(), 55) << "paused, the frame stays";
    // Guards the comparisons above: a picture that never changed would pass them all.
    EXPECT_NE(at3, at55);
}

TEST_F(VideoPlayerTest, ADamagedOrMissingFileIsReportedAndNothingPlays) {
    expectErrors = true;
    for (const std::string& url : {Damaged(0), std::string("video/no_such_clip.webm"), Damaged(200)}) {
        SCOPED_TRACE(url);
        errorCount = 0;
        // Cleared for each clip, so a message from the one before cannot satisfy the check below.
        log.Clear();
        VideoPlayer* p = Player(url);
        p->Play();
        EXPECT_FALSE(p->isPrepared());
        EXPECT_FALSE(p->isPlaying());
        EXPECT_EQ(p->texture(), nullptr);
        EXPECT_EQ(errorCount, 1);
        EXPECT_TRUE(log.ContainsSubstring("Video clip \"" + url + "\" cannot be played: "));
        world.RunFor(0.5f);
    }
}

TEST_F(VideoPlayerTest, ACutShortFilePlaysWhatItHoldsAndStillEnds) {
    auto size = std::filesystem::file_size(std::string(WL_TEST_DATA_DIR) + "/video/chapter_meadow.webm");
    VideoPlayer* p = Player(Damaged(size / 2));
    p->Play();
    ASSERT_TRUE(p->isPrepared());
    // Only bounds are given, as the exact count depends on which packets fall before the cut.
    EXPECT_GT(p->frameCount(), 10);
    EXPECT_LT(p->frameCount(), 60);
    // Longer than the 4 s of the whole clip, so the cut one must reach its end however many frames
    // it kept.
    world.RunFor(4.5f, 1.0f / 30);
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(p->frame(), p->frameCount() - 1);
}

TEST_F(VideoPlayerTest, TheDecoderEndsWithThePlayerOutOfSightAndComesBackForItsFrames) {
    GameObject* go = GameObject::Create("Video");
    auto* p = go->AddComponent<VideoPlayer>();
    p->url = "video/chapter_dusk.webm";
    p->Play();
    world.RunFor(1.0f + 1.0f / 120, 1.0f / 30);
    ASSERT_EQ(p->frame(), 15);
    const size_t at15 = Pixels(p);
    EXPECT_EQ(LiveChildren(), 1);

    go->SetActive(false);
    EXPECT_EQ(Children(), 0) << "a hidden player holds no decoder";
    EXPECT_EQ(Pixels(p), at15) << "its last frame stays";
    go->SetActive(true);
    // One more second of play leads from frame 15 to 30: the time spent hidden adds nothing, and a
    // new decoder has to supply these frames.
    world.RunFor(1.0f, 1.0f / 30);
    EXPECT_EQ(p->frame(), 30);
    EXPECT_EQ(errorCount, 0);

    Destroy(go);
    world.Step();
    EXPECT_EQ(Children(), 0);
}

// A decoder started ahead (behind a loading screen) is the one the player of its clip takes; warming another
// clip or dropping it ends it.
TEST_F(VideoPlayerTest, ADecoderStartedAheadIsTakenByThePlayerOfItsClipAndEndsOtherwise) {
    // Like Children(), but waits for the count to fall to `n`, because here one decoder is meant
    // to stay alive.
    auto settlesAt = [](int n) {
        for (int i = 0; i < 1000 && LiveChildren() > n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return LiveChildren();
    };
    VideoPlayer::Warm("video/chapter_town.webm");
    VideoPlayer::Warm("video/chapter_town.webm");
    EXPECT_EQ(LiveChildren(), 1) << "the same clip warmed twice keeps one decoder";
    VideoPlayer::Warm("video/chapter_dusk.webm");
    EXPECT_EQ(settlesAt(1), 1) << "the town's decoder went for the dusk's";

    VideoPlayer* p = Player("video/chapter_dusk.webm");
    p->Play();
    EXPECT_EQ(LiveChildren(), 1) << "the player took the decoder started ahead";
    // Taking the decoder also clears the warmed entry, which is looked up by the clip's full path.
    EXPECT_FALSE(DecoderProcess::Warmed(Application::dataPath() + "/video/chapter_dusk.webm"));
    world.RunFor(1.0f + 1.0f / 120, 1.0f / 30);
    EXPECT_EQ(p->frame(), 15);
    EXPECT_EQ(errorCount, 0);

    VideoPlayer::Warm("video/chapter_meadow.webm");
    // One decoder belongs to the player and one was started ahead for the meadow clip; warming
    // does not disturb the clip being played.
    EXPECT_EQ(LiveChildren(), 2);
    VideoPlayer::DropWarm();
    EXPECT_EQ(settlesAt(1), 1) << "only the player's decoder is left";
    Destroy(p->gameObject());
    world.Step();
    EXPECT_EQ(Children(), 0);
}

// The header and the first frame of a 640 x 360 clip, and half the next frame.
constexpr size_t kFirstFrame = sizeof(clip::ClipHeader) + sizeof(clip::FrameAnswer) + 640 * 360 * 4;
// A full picture is 640 * 360 * 4 = 921600 bytes, so two bytes a pixel, 460800, stop halfway
// through the second one.
constexpr size_t kMidSecondFrame = kFirstFrame + sizeof(clip::FrameAnswer) + 640 * 360 * 2;

// Each program fails at a different point: never started, ended before its header, killed inside
// the second picture, or silent after the first. The shell kills itself with $$, so the player
// sees signal 9 on its own child. In the hanging case exec puts sleep in the shell's place under
// the same process id, so ending that child leaves no sleep behind.
TEST_F(VideoPlayerTest, ADecoderThatIsMissingDiesOrHangsIsReportedAndReaped) {
    expectErrors = true;
    struct Case {
        std::string program, reason;
        bool prepared;
    } cases[] = {
        {"/nowhere/wordloom-video", "its decoder wordloom-video was not found (looked for /nowhere/wordloom-video)", false},
        {FakeDecoder(0, "exit 3"), "its decoder ended with exit status 3", false},
        {FakeDecoder(kMidSecondFrame, "kill -KILL $$"), "its decoder was ended by signal 9", true},
        {FakeDecoder(kFirstFrame, "exec sleep 30"), "its decoder did not answer within 2 s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // Has to come before Play(), which starts the decoder.
        DecoderProcess::UseProgram(c.program);
        errorCount = 0;
        log.Clear();
        VideoPlayer* p = Player("video/chapter_seaside.webm");
        p->Play();
        // Where the header and first picture arrived, frame 0 shows before the failure; otherwise
        // there is no frame, which reads as -1.
        EXPECT_EQ(p->frame(), c.prepared ? 0 : -1);
        // Frame 1 is due after 1/15 s, so this run makes the player ask for the picture that never
        // fully arrives.
        world.RunFor(0.5f, 1.0f / 30);
        EXPECT_EQ(errorCount, 1);
        EXPECT_FALSE(p->isPlaying());
        EXPECT_TRUE(log.ContainsSubstring("Video clip \"video/chapter_seaside.webm\" cannot be played: " + c.reason))
            << (log.Lines().empty() ? "" : log.Lines().back().text);
        EXPECT_EQ(Children(), 0);
    }
}

}  // namespace
