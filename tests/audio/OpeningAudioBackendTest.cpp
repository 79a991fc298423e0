// Sound while the device opens: what plays before it is open moves onto it, and nothing is lost or
// breaks when it opens late or not at all.
#include <gtest/gtest.h>

#include <future>
#include <map>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/OpeningAudioBackend.h"
#include "support/EngineTest.h"

using namespace wl;

namespace {

// A device that records what it is told.
class RecordingDevice final : public AudioBackend {
public:
    // The request doubles as the voice's current state: volume, mute and loop changes are written
    // back into it, so a test reads the final values from one place.
    struct Voice {
        VoiceRequest request;
        bool paused = false;
        bool stopped = false;
    };
    // Numbers come from the shared Audio::NextVoiceId counter, and a new voice begins neither
    // paused nor stopped.
    VoiceId Start(const VoiceRequest& r) override {
        const VoiceId id = Audio::NextVoiceId();
        voices[id] = {r};
        return id;
    }
    // A stopped voice stays in the map, so tests can still look it up. Indexing with an unknown
    // number would add an entry, which would show up in a count of voices.
    void Stop(VoiceId v) override { voices[v].stopped = true; }
    void SetPaused(VoiceId v, bool p) override { voices[v].paused = p; }
    void SetVolume(VoiceId v, float volume, bool muted) override {
        voices[v].request.volume = volume;
        voices[v].request.muted = muted;
    }
    void SetLoop(VoiceId v, bool loop) override { voices[v].request.loop = loop; }
    // The count check comes first because at() throws for a number the device never gave out.
    bool IsAlive(VoiceId v) const override { return voices.count(v) && !voices.at(v).stopped; }
    float Position(VoiceId) const override { return 0; }
    void SetListener(float volume, bool paused) override {
        listenerVolume = volume;
        listenerPaused = paused;
    }
    std::map<VoiceId, Voice> voices;
    float listenerVolume = 1;
    bool listenerPaused = false;
};

class OpeningAudioBackendTest : public wltest::EngineTest {
protected:
    VoiceRequest Request(const char* clip, float length, bool loop, bool oneShot = false) {
        VoiceRequest r;
        r.sourceName = "src";
        r.clip = AudioClip::FromLength(clip, length);
        r.loop = loop;
        r.oneShot = oneShot;
        return r;
    }
    std::promise<void> gate;  // the device opens when the test says so
};

TEST_F(OpeningAudioBackendTest, SoundsStartedBeforeTheDeviceOpensMoveOntoItWithTheirState) {
    RecordingDevice* device = nullptr;
    // The opener blocks on the gate, so everything up to gate.set_value() happens with no device
    // present. share() makes the future copyable, and with it the lambda. The raw device pointer
    // is filled in before the opener returns and is read only after WaitUntilOpen() has succeeded.
    OpeningAudioBackend opening([&, ready = gate.get_future().share()]() -> std::unique_ptr<AudioBackend> {
        ready.wait();
        auto d = std::make_unique<RecordingDevice>();
        device = d.get();
        return d;
    });
    const VoiceId music = opening.Start(Request("menubg", 60, true));
    const VoiceId chime = opening.Start(Request("chime", 30, false, true));
    const VoiceId gone = opening.Start(Request("click", 30, false, true));
    // Each change differs from what the request or the device starts with, so a value that was not
    // carried over would fail the checks below.
    opening.SetVolume(music, 0.4f, true);
    opening.SetPaused(chime, true);
    opening.Stop(gone);
    opening.SetListener(0.5f, false);
    EXPECT_TRUE(opening.IsAlive(music));
    EXPECT_TRUE(opening.IsAlive(chime));
    EXPECT_FALSE(opening.IsAlive(gone));

    gate.set_value();
    ASSERT_TRUE(opening.WaitUntilOpen());
    ASSERT_EQ(device->voices.size(), 2u);  // the stopped one stays stopped
    // Looks voices up by clip name, since a voice's number on the device need not be the one the
    // game holds. It returns a copy, so later changes must be read from device->voices, as the
    // check after Stop(music) does.
    const auto onDevice = [&](const char* clip) {
        for (auto& [id, v] : device->voices)
            if (v.request.clip->name() == clip) return std::pair{id, v};
        ADD_FAILURE() << clip << " never reached the device";
        return std::pair{VoiceId{0}, RecordingDevice::Voice{}};
    };
    auto [musicId, musicVoice] = onDevice("menubg");
    EXPECT_TRUE(musicVoice.request.loop);
    EXPECT_FLOAT_EQ(musicVoice.request.volume, 0.4f);
    EXPECT_TRUE(musicVoice.request.muted);
    EXPECT_TRUE(onDevice("chime").second.paused);
    EXPECT_FLOAT_EQ(device->listenerVolume, 0.5f);

    // The game's voice numbers keep working: they now name the device's voices.
    EXPECT_TRUE(opening.IsAlive(music));
    opening.Stop(music);
    EXPECT_TRUE(device->voices[musicId].stopped);
    EXPECT_FALSE(opening.IsAlive(music));
    const VoiceId later = opening.Start(Request("coins", 1, false, true));
    EXPECT_TRUE(device->voices.count(later));  // straight to the device
}

TEST_F(OpeningAudioBackendTest, WithNoDeviceTheGamePlaysOnSilently) {
    // An opener that returns null stands for a machine without a device: waiting ends with false
    // instead of hanging, and the log says why.
    OpeningAudioBackend opening([]() -> std::unique_ptr<AudioBackend> { return nullptr; });
    EXPECT_FALSE(opening.WaitUntilOpen());
    EXPECT_TRUE(log.Contains("Sound is off: no audio device could be opened"));
    // Even after the failed opening a voice counts as alive until it is stopped, so game code that
    // polls IsAlive sees the usual course of events.
    const VoiceId music = opening.Start(Request("menubg", 60, true));
    EXPECT_TRUE(opening.IsAlive(music));
    opening.SetListener(1, true);
    opening.SetPaused(music, true);
    opening.Stop(music);
    EXPECT_FALSE(opening.IsAlive(music));
}

}  // namespace
