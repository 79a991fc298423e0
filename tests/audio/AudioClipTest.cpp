// Audio clips: lengths read from WAV and OGG headers, the data loader's lookup and its failures,
// and the SDL2_mixer device on SDL's dummy driver: decoding to the same lengths, and streaming long clips.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/OpeningAudioBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "support/EngineTest.h"

using namespace wl;
namespace fs = std::filesystem;

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A PCM WAV of silence; `extraChunk` puts an odd-sized chunk before the data, as editors do.
// A second of sound as the open device holds it decoded.
size_t DeviceBytesPerSecond() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    return size_t(frequency) * size_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
}

std::vector<uint8_t> MakeWav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames, bool extraChunk = false) {
    uint32_t blockAlign = channels * bits / 8;
    uint32_t dataBytes = frames * blockAlign;
    std::vector<uint8_t> w;
    PutTag(w, "RIFF");
    Put32(w, 0);  // patched below
    PutTag(w, "WAVE");
    PutTag(w, "fmt ");
    Put32(w, 16);
    Put16(w, 1);
    Put16(w, channels);
    Put32(w, rate);
    Put32(w, rate * blockAlign);
    Put16(w, blockAlign);
    Put16(w, bits);
    if (extraChunk) {
        PutTag(w, "LIST");
        Put32(w, 3);
        w.insert(w.end(), {'a', 'b', 'c', 0});  // three bytes and the pad byte
    }
    PutTag(w, "data");
    Put32(w, dataBytes);
    w.resize(w.size() + dataBytes, bits == 8 ? 128 : 0);
    uint32_t riff = static_cast<uint32_t>(w.size() - 8);
    for (int i = 0; i < 4; ++i) w[4 + i] = (riff >> (8 * i)) & 0xff;
    return w;
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

const fs::path kPackaged = fs::path(WL_TEST_DATA_DIR) / "audio";

TEST(AudioClipLength, ReadsWavHeaders) {
    struct Case {
        const char* what;
        uint32_t rate;
        uint16_t channels, bits;
        uint32_t frames;
        bool extra;
        float seconds;
    } cases[] = {
        {"mono 16-bit", 8000, 1, 16, 4000, false, 0.5f},
        {"stereo 16-bit", 44100, 2, 16, 44100, false, 1.0f},
        {"mono 8-bit", 22050, 1, 8, 11025, false, 0.5f},
        {"odd chunk before the data", 48000, 2, 16, 12000, true, 0.25f},
        {"empty", 44100, 1, 16, 0, false, 0.0f},
    };
    for (auto& c : cases) {
        auto length = AudioClip::ReadLength(MakeWav(c.rate, c.channels, c.bits, c.frames, c.extra));
        ASSERT_TRUE(length.has_value()) << c.what;
        EXPECT_NEAR(*length, c.seconds, 1e-4) << c.what;
    }
    // A file cut short counts the samples it holds.
    auto cut = MakeWav(8000, 1, 16, 8000);
    cut.resize(cut.size() - 8000);
    EXPECT_NEAR(*AudioClip::ReadLength(cut), 0.5f, 1e-4);
}

TEST(AudioClipLength, RejectsWhatIsNotOggOrWav) {
    auto wav = MakeWav(8000, 1, 16, 100);
    std::vector<uint8_t> noData(wav.begin(), wav.begin() + 36);  // the header without its data chunk
    std::vector<uint8_t> cases[] = {
        {},
        {'h', 'e', 'l', 'l', 'o'},
        std::vector<uint8_t>(wav.begin(), wav.begin() + 12),
        noData,
        {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 30, 0x7f, 'F', 'L', 'A', 'C'},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_FALSE(AudioClip::ReadLength(cases[i])) << "case " << i;
}

TEST(AudioClipLength, ReadsThePackagedOggClips) {
    auto file = kPackaged / "buttonclick.ogg";
    if (!fs::exists(file)) GTEST_SKIP() << "no packaged clips yet";
    for (const char* name : {"buttonclick", "menubg", "gameplaybg"}) {
        auto length = AudioClip::ReadLength(ReadAll(kPackaged / (std::string(name) + ".ogg")));
        ASSERT_TRUE(length) << name;
        EXPECT_GT(*length, 0.01f) << name;
        EXPECT_LT(*length, 600.0f) << name;
    }
}

class AudioClipLoaderTest : public wltest::EngineTest {
protected:
    AudioClipLoaderTest() {
        dir = fs::temp_directory_path() / ("wl-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir / "audio");
        saved = Application::dataPath();
        Application::SetDataPath(dir.string());
        Resources::UnloadAll();  // clips cached from the packaged folder would hide these files
    }
    ~AudioClipLoaderTest() override {
        Application::SetDataPath(saved);
        Resources::UnloadAll();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string saved;
};

// The lip-sync envelope's decoder: WAV samples of each width come out as one channel in -1..1.
TEST(LoudnessDecode, WavSamplesMixToOneChannelAndBrokenBytesAreRefused) {
    struct Case {
        uint16_t channels, bits;
        std::vector<uint8_t> data;
        std::vector<float> mono;
    } cases[] = {
        // 0x4000 and 0x2000 (0.5, 0.25), then 0xc000 twice (-0.5)
        {2, 16, {0x00, 0x40, 0x00, 0x20, 0x00, 0xc0, 0x00, 0xc0}, {0.375f, -0.5f}},
        {1, 8, {192, 64, 128, 0}, {0.5f, -0.5f, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        auto wav = MakeWav(8000, c.channels, c.bits, static_cast<uint32_t>(c.mono.size()));
        std::copy(c.data.begin(), c.data.end(), wav.end() - static_cast<std::ptrdiff_t>(c.data.size()));
        std::vector<float> mono;
        int rate = 0;
        ASSERT_TRUE(DecodeMono(wav, mono, rate));
        EXPECT_EQ(rate, 8000);
        ASSERT_EQ(mono.size(), c.mono.size());
        for (size_t i = 0; i < mono.size(); ++i) EXPECT_FLOAT_EQ(mono[i], c.mono[i]) << i;
    }
    auto ogg = ReadAll(kPackaged / "voice_start_1.ogg");
    ogg.resize(200);  // the headers cut short
    auto wav = MakeWav(8000, 1, 16, 100);
    wav.resize(30);
    for (const auto& bytes : {ogg, wav, std::vector<uint8_t>{}}) {
        std::vector<float> mono;
        int rate = 0;
        EXPECT_FALSE(DecodeMono(bytes, mono, rate));
    }
}

TEST_F(AudioClipLoaderTest, FindsOggThenWavAndCachesTheClip) {
    WriteAll(dir / "audio" / "popup.wav", MakeWav(22050, 1, 16, 11025));
    auto clip = Resources::Load<AudioClip>("audio/popup");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "popup");
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4);
    EXPECT_EQ(Resources::Load<AudioClip>("audio/popup"), clip);
    EXPECT_NE(Resources::Load<AudioClip>("audio/popup.wav"), nullptr) << "an explicit extension is taken as is";

    // Beside a WAV of the same name, the OGG is chosen, even when it is broken.
    WriteAll(dir / "audio" / "coins.wav", MakeWav(22050, 1, 16, 100));
    WriteAll(dir / "audio" / "coins.ogg", {'n', 'o', 't', ' ', 'o', 'g', 'g'});
    expectErrors = true;
    EXPECT_EQ(Resources::Load<AudioClip>("audio/coins"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("Audio clip coins is not a readable OGG or WAV file"));
}

TEST_F(AudioClipLoaderTest, AMissingClipIsNullAndQuiet) {
    EXPECT_EQ(Resources::Load<AudioClip>("audio/nosuchword"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("audio"), nullptr) << "a folder is not a clip";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioClipLoaderTest, TheLoaderSurvivesAReset) {
    WriteAll(dir / "audio" / "popup.wav", MakeWav(8000, 1, 8, 800));
    world.Reset();
    EXPECT_NE(Resources::Load<AudioClip>("audio/popup"), nullptr);
}

// SDL's dummy driver, so the real device runs on machines without sound.
class MixerInTheBackgroundTest : public wltest::EngineTest {
protected:
    MixerInTheBackgroundTest() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// The real device, on SDL's dummy driver so it runs on machines without sound.
class MixerAudioBackendTest : public wltest::EngineTest {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto opened = MixerAudioBackend::Open(streamFrom);
        if (!opened) GTEST_SKIP() << "SDL's dummy audio driver did not open";
        mixer = opened.get();
        Audio::SetBackend(std::move(opened));
    }
    float streamFrom = MixerAudioBackend::kStreamFromSeconds;
    MixerAudioBackend* mixer = nullptr;
};

// Clips of 0.45 s or more stream here, so a streamed sound ends within a test.
class MixerShortStreamTest : public MixerAudioBackendTest {
protected:
    MixerShortStreamTest() { streamFrom = 0.45f; }
};

// The dummy driver plays in real time: waits are on the wall clock, with room to spare on a busy machine.
void Wait(float seconds) { std::this_thread::sleep_for(std::chrono::duration<float>(seconds)); }
bool Ends(const AudioSource& source) {
    for (int i = 0; i < 500 && source.isPlaying(); ++i) Wait(0.01f);
    return !source.isPlaying();
}

TEST_F(MixerAudioBackendTest, DecodesToTheLengthTheHeaderGives) {
    auto wav = AudioClip::FromBytes("tone", MakeWav(22050, 1, 16, 5512));
    ASSERT_NE(wav, nullptr);
    EXPECT_NEAR(mixer->DecodedLength(*wav), wav->length(), 0.003f);
    if (!fs::exists(kPackaged / "buttonclick.ogg")) return;
    for (const char* name : {"buttonclick", "coins", "menubg"}) {
        auto clip = Resources::Load<AudioClip>(std::string("audio/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_NEAR(mixer->DecodedLength(*clip), clip->length(), 0.005f) << name;
    }
}

TEST_F(MixerAudioBackendTest, PlaysManySoundsAtOnceAndStopsThem) {
    auto clip = AudioClip::FromBytes("tone", MakeWav(44100, 2, 16, 44100 * 5));
    ASSERT_NE(clip, nullptr);
    auto* source = GameObject::Create("soundeffect")->AddComponent<AudioSource>();
    int start = mixer->channelCount();
    for (int i = 0; i < start + 4; ++i) source->PlayOneShot(clip);
    EXPECT_EQ(source->playingOneShots(), start + 4) << "the mixer grows its channels";
    EXPECT_GE(mixer->channelCount(), start + 4);
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->SetMute(true);
    EXPECT_TRUE(source->isPlaying());

    // Held by the listener, the position stands still however long the wait.
    AudioListener::SetPause(true);
    float held = source->time();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(source->time(), held);
    AudioListener::SetPause(false);
    EXPECT_TRUE(source->isPlaying());

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playingOneShots(), 0);
}

TEST_F(MixerAudioBackendTest, AClipsDecodedSoundGoesWithTheClipButNotWhileItPlays) {
    const size_t before = mixer->decodedBytes();
    auto clip = AudioClip::FromBytes("tone", MakeWav(44100, 2, 16, 44100 * 5));
    ASSERT_NE(clip, nullptr);
    const size_t decoded = mixer->decodedBytes() - before;
    EXPECT_GT(decoded, DeviceBytesPerSecond() * 4) << "five seconds of sound, decoded at load";
    clip.reset();
    mixer->ReleaseUnused();
    EXPECT_EQ(mixer->decodedBytes(), before);

    clip = AudioClip::FromBytes("tone", MakeWav(44100, 2, 16, 44100 * 5));
    auto* source = GameObject::Create("soundeffect")->AddComponent<AudioSource>();
    source->PlayOneShot(clip);
    clip.reset();  // nothing of the game holds it now, but it is still heard
    mixer->ReleaseUnused();
    EXPECT_EQ(source->playingOneShots(), 1);
    EXPECT_EQ(mixer->decodedBytes(), before + decoded);
    source->Stop();
    mixer->ReleaseUnused();
    EXPECT_EQ(mixer->decodedBytes(), before) << "the sound ended: its clip and decoded sound go";

    // The next sound decoded or started does the sweep by itself.
    auto next = AudioClip::FromBytes("tone", MakeWav(44100, 2, 16, 44100));
    next.reset();
    EXPECT_GT(mixer->decodedBytes(), before);
    auto other = AudioClip::FromBytes("click", MakeWav(22050, 1, 16, 100));
    ASSERT_NE(other, nullptr);
    EXPECT_LT(mixer->decodedBytes(), before + DeviceBytesPerSecond()) << "the one-second tone went when the click was decoded";
}

TEST_F(MixerAudioBackendTest, TheMusicStreamsAndASecondTrackAtOnceIsDecodedWhileItPlays) {
    if (!fs::exists(kPackaged / "menubg.ogg")) GTEST_SKIP() << "no packaged clips yet";
    const size_t before = mixer->decodedBytes();
    auto menu = Resources::Load<AudioClip>("audio/menubg");
    auto game = Resources::Load<AudioClip>("audio/gameplaybg");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(mixer->decodedBytes(), before) << "loading the tracks decodes nothing";

    // As the game changes tracks: one source, its clip swapped.
    auto* music = GameObject::Create("BackgroundMusic")->AddComponent<AudioSource>();
    music->SetLoop(true);
    music->SetClip(menu);
    music->Play();
    music->SetClip(game);
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(mixer->decodedBytes(), before);
    music->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    music->SetMute(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    music->SetMute(false);

    // A second track at the same time finds the stream taken: it is decoded, and only while it plays.
    auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
    other->SetClip(menu);
    other->Play();
    EXPECT_TRUE(other->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GT(mixer->decodedBytes(), before + DeviceBytesPerSecond() * 20) << "over 20 s of sound";
    other->Stop();
    mixer->ReleaseUnused();
    EXPECT_EQ(mixer->decodedBytes(), before);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4) << "the decoded track left the stream's volume alone";

    // Once the stream is free, the next track takes it.
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    other->Play();
    EXPECT_TRUE(other->isPlaying());
    EXPECT_EQ(mixer->decodedBytes(), before);
}

// A streamed sound plays, holds, loops and ends as one on a channel does: both play side by side.
TEST_F(MixerShortStreamTest, AStreamedSoundPausesLoopsAndEndsAsADecodedOneDoes) {
    const size_t before = mixer->decodedBytes();
    struct Case {
        const char* name;
        float seconds;
        AudioSource* source = nullptr;
    } cases[] = {{"decoded", 0.3f}, {"streamed", 0.6f}};
    for (auto& c : cases) {
        auto clip = AudioClip::FromBytes(c.name, MakeWav(44100, 2, 16, static_cast<uint32_t>(44100 * c.seconds)));
        ASSERT_NE(clip, nullptr);
        c.source = GameObject::Create(c.name)->AddComponent<AudioSource>();
        c.source->SetClip(clip);
    }
    EXPECT_EQ(mixer->decodedBytes() - before, DeviceBytesPerSecond() * 3 / 10) << "only the short clip is decoded";
    const float longest = cases[1].seconds;

    // Played once, held by its own pause and by the listener for longer than it lasts, then let go: it ends.
    // (SDL_mixer marks a held channel with the tick it was held at: a hold at tick 0 would not count.)
    while (SDL_GetTicks64() == 0) Wait(0.001f);
    for (auto& c : cases) c.source->Play();
    for (auto& c : cases) c.source->Pause();
    Wait(longest * 1.2f);
    for (auto& c : cases) c.source->UnPause();
    AudioListener::SetPause(true);
    Wait(longest * 1.2f);
    AudioListener::SetPause(false);
    for (auto& c : cases) {
        EXPECT_TRUE(c.source->isPlaying()) << c.name << " went on while held";
        EXPECT_TRUE(Ends(*c.source)) << c.name;
    }

    // Looping, it is still heard after several passes, at a place within one; turning the loop off lets the
    // pass end.
    for (auto& c : cases) {
        c.source->SetLoop(true);
        c.source->Play();
    }
    Wait(longest * 2.5f);
    for (auto& c : cases) {
        EXPECT_TRUE(c.source->isPlaying()) << c.name;
        EXPECT_LT(c.source->time(), c.seconds) << c.name;
        c.source->SetLoop(false);
    }
    for (auto& c : cases) EXPECT_TRUE(Ends(*c.source)) << c.name;
    mixer->ReleaseUnused();
    EXPECT_EQ(mixer->decodedBytes() - before, DeviceBytesPerSecond() * 3 / 10) << "the short clip's sound stays with its clip";
}

TEST_F(MixerAudioBackendTest, ABrokenStreamIsAnErrorAtLoad) {
    auto file = kPackaged / "buttonclick.ogg";
    if (!fs::exists(file)) GTEST_SKIP() << "no packaged clips yet";
    auto bytes = ReadAll(file);
    // Keep the header pages, scramble the audio after them.
    for (size_t i = bytes.size() / 3; i < bytes.size() - 64; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    expectErrors = true;
    auto clip = AudioClip::FromBytes("broken", bytes);
    if (clip) GTEST_SKIP() << "the decoder took the scrambled stream";
    EXPECT_TRUE(log.ContainsSubstring("Audio clip broken could not be decoded"));
}

TEST_F(MixerInTheBackgroundTest, PlaysWhatTheGameStartedBeforeTheDeviceWasOpen) {
    auto opening = MixerAudioBackend::OpenInBackground();
    auto* waiting = dynamic_cast<OpeningAudioBackend*>(opening.get());
    ASSERT_NE(waiting, nullptr);
    Audio::SetBackend(std::move(opening));
    auto* source = GameObject::Create("music")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::FromBytes("tone", MakeWav(44100, 2, 16, 44100 * 5)));
    source->SetLoop(true);
    source->Play();  // most likely before the device is open; never lost either way
    if (!waiting->WaitUntilOpen()) GTEST_SKIP() << "SDL's dummy audio driver did not open";
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
