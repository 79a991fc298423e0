// The video player on the game's own clips: frames on game time, seeking, the end event, damaged files.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SdlTexture.h"
#include "platform/video/VideoPlayer.h"
#include "support/EngineTest.h"

using namespace wl;

namespace {

class VideoPlayerTest : public wltest::EngineTest {
protected:
    void SetUp() override { Application::SetDataPath(WL_TEST_DATA_DIR); }

    VideoPlayer* Player(const std::string& url) {
        auto* p = GameObject::Create("Video")->AddComponent<VideoPlayer>();
        p->url = url;
        ends = p->loopPointReached.Subscribe([this](VideoPlayer*) { ++endCount; });
        errors = p->errorReceived.Subscribe([this](VideoPlayer*, const std::string&) { ++errorCount; });
        return p;
    }

    static size_t Pixels(VideoPlayer* p) {
        auto tex = std::dynamic_pointer_cast<SdlTexture>(p->texture());
        SDL_Surface* s = tex->surface();
        std::string_view bytes(static_cast<const char*>(s->pixels), static_cast<size_t>(s->pitch) * s->h);
        return std::hash<std::string_view>{}(bytes);
    }

    // A copy of a clip cut to `keep` bytes, or garbage when keep is 0.
    std::string Damaged(size_t keep) {
        std::filesystem::path out = std::filesystem::temp_directory_path() /
                                    ("wl_video_" + std::to_string(keep) + "_" + std::to_string(::getpid()) + ".webm");
        std::ofstream f(out, std::ios::binary);
        if (keep == 0) {
            for (int i = 0; i < 4096; ++i) f.put(static_cast<char>((i * 131) & 0xff));
        } else {
            std::ifstream in(std::string(WL_TEST_DATA_DIR) + "/video/chapter_meadow.webm", std::ios::binary);
            std::string all((std::istreambuf_iterator<char>(in)), {});
            f.write(all.data(), static_cast<std::streamsize>(std::min(keep, all.size())));
        }
        made.push_back(out);
        return out.string();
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
        world.RunFor(1.0f + 1.0f / 120, 1.0f / 30);
        EXPECT_EQ(p->frame(), 15);
        EXPECT_EQ(endCount, 0);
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
    EXPECT_NE(at3, at55);
}

TEST_F(VideoPlayerTest, ADamagedOrMissingFileIsReportedAndNothingPlays) {
    expectErrors = true;
    for (const std::string& url : {Damaged(0), std::string("video/no_such_clip.webm"), Damaged(200)}) {
        SCOPED_TRACE(url);
        errorCount = 0;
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
    EXPECT_GT(p->frameCount(), 10);
    EXPECT_LT(p->frameCount(), 60);
    world.RunFor(4.5f, 1.0f / 30);
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(p->frame(), p->frameCount() - 1);
}

}  // namespace
