// MixerAudioBackend: SDL2_mixer channels, and its music stream for long clips, behind the voice interface.
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Audio.h"
#include "platform/audio/OpeningAudioBackend.h"
#include "platform/engine/base/Debug.h"

namespace wl {
namespace {
// The game's sounds are all 22.05 kHz mono: mixing in their own format keeps every decoded sound a
// quarter of its size at 44.1 kHz stereo and loses nothing (SDL converts for the device).
constexpr int kFrequency = 22050;
constexpr int kChannels = 1;
constexpr int kChunkSize = 512;   // about 23 ms of latency
constexpr int kFirstMixChannels = 16;
}  // namespace

std::unique_ptr<AudioBackend> MixerAudioBackend::OpenInBackground() {
    return std::make_unique<OpeningAudioBackend>([]() -> std::unique_ptr<AudioBackend> {
        auto mixer = Open();
        SDL_TLSCleanup();  // SDL's per-thread state of this worker (its error text), which SDL frees only for its own threads
        return mixer;
    });
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(float streamFromSeconds) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio could not start: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        Debug::LogWarning(std::string("Audio device could not be opened: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(streamFromSeconds));
    Mix_AllocateChannels(kFirstMixChannels);
    backend->channelVoice_.assign(kFirstMixChannels, 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // The app should drop the backend before SDL_Quit; if it did not, only the memory is left to free.
    bool live = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (live) Mix_HaltChannel(-1);
    FreeStream();
    for (auto& [id, d] : chunks_) Mix_FreeChunk(d.chunk);
    if (!live) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Streams(const AudioClip& clip) const {
    return !clip.data().empty() && clip.length() >= streamFrom_;
}

Mix_Music* MixerAudioBackend::OpenStream(const AudioClip& clip) const {
    SDL_RWops* rw = SDL_RWFromConstMem(clip.data().data(), static_cast<int>(clip.data().size()));
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music) Debug::LogError("Audio clip " + clip.name() + " could not be decoded: " + Mix_GetError());
    return music;
}

void MixerAudioBackend::FreeStream() {
    if (stream_.music) Mix_FreeMusic(stream_.music);  // halts it if it still plays
    stream_ = Stream{};
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second.chunk;
    if (clip.data().empty()) return nullptr;  // a clip with only a length has nothing to play
    ReleaseUnused();
    SDL_RWops* rw = SDL_RWFromConstMem(clip.data().data(), static_cast<int>(clip.data().size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Debug::LogError("Audio clip " + clip.name() + " could not be decoded: " + Mix_GetError());
        return nullptr;
    }
    // A clip made outside the shared factories has no weak handle: its sound stays with the device.
    auto handle = clip.weak_from_this();
    const bool tracked = !handle.expired();
    chunks_[clip.id()] = Decoded{chunk, std::move(handle), tracked, Streams(clip)};
    decodedBytes_ += chunk->alen;
    return chunk;
}

void MixerAudioBackend::ReleaseUnused() {
    std::erase_if(voices_, [this](const auto& kv) { return !Find(kv.first); });  // ended voices let go of their clips
    if (stream_.music && !voices_.contains(stream_.voice)) FreeStream();
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        const uint64_t id = it->first;
        const bool gone = it->second.tracked && it->second.clip.expired();
        const bool unheard = it->second.whileHeard && std::none_of(voices_.begin(), voices_.end(), [id](const auto& kv) {
                                 return kv.second.clip->id() == id;
                             });
        if (gone || unheard) {
            decodedBytes_ -= it->second.chunk->alen;
            Mix_FreeChunk(it->second.chunk);  // nothing plays it: a voice holds its clip
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

float MixerAudioBackend::DecodedLength(const AudioClip& clip) {
    if (Streams(clip)) {
        Mix_Music* music = OpenStream(clip);
        if (!music) return 0;
        const double seconds = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
        return seconds > 0 ? static_cast<float>(seconds) : 0;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0) return 0;
    double frameBytes = static_cast<double>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    return static_cast<float>(chunk->alen / frameBytes / frequency);
}

bool MixerAudioBackend::Prepare(const AudioClip& clip) {
    if (clip.data().empty()) return true;
    if (!Streams(clip)) return ChunkFor(clip) != nullptr;
    // A long clip is only opened here (its headers read); its sound is decoded as it plays.
    Mix_Music* music = OpenStream(clip);
    if (music) Mix_FreeMusic(music);
    return music != nullptr;
}

const MixerAudioBackend::Voice* MixerAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return nullptr;
    int ch = it->second.channel;
    if (ch == kStreamChannel) return stream_.voice == voice && Mix_PlayingMusic() ? &it->second : nullptr;
    // A channel that finished may have been given to a newer sound: then this voice has ended.
    if (channelVoice_[ch] != voice || !Mix_Playing(ch)) return nullptr;
    return &it->second;
}

MixerAudioBackend::Voice* MixerAudioBackend::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const MixerAudioBackend*>(this)->Find(voice));
}

void MixerAudioBackend::ApplyVolume(const Voice& v) const {
    float heard = v.muted ? 0.0f : v.volume * listenerVolume_;
    const int level = static_cast<int>(std::lround(heard * MIX_MAX_VOLUME));
    if (v.channel == kStreamChannel)
        Mix_VolumeMusic(level);
    else
        Mix_Volume(v.channel, level);
}

VoiceId MixerAudioBackend::Start(const VoiceRequest& request) {
    if (!request.clip) return 0;
    ReleaseUnused();
    // The mixer has one music stream: a long clip started while another streams (two tracks at once)
    // is decoded whole, for as long as it plays.
    if (Streams(*request.clip) && !stream_.music) return StartStream(request);
    Mix_Chunk* chunk = ChunkFor(*request.clip);
    if (!chunk) return 0;
    int loops = request.loop ? -1 : 0;
    int ch = -1;
    // Pick a free channel ourselves so its volume is set before the first sample is mixed.
    for (int i = 0; i < channelCount(); ++i)
        if (!Mix_Playing(i)) {
            ch = i;
            break;
        }
    if (ch < 0) {
        ch = channelCount();
        int grown = channelCount() * 2;
        Mix_AllocateChannels(grown);
        channelVoice_.resize(grown, 0);
    }
    VoiceId id = Audio::NextVoiceId();
    Voice v{ch, request.clip->length(), request.loop, request.volume, request.muted, false, SDL_GetTicks64(), 0, 0,
            request.clip};
    ApplyVolume(v);
    if (Mix_PlayChannel(ch, chunk, loops) < 0) {
        Debug::LogError("Audio clip " + request.clip->name() + " could not be played: " + Mix_GetError());
        return 0;
    }
    if (listenerPaused_) {
        Mix_Pause(ch);
        v.heldSince = v.startMs;
    }
    channelVoice_[ch] = id;
    voices_[id] = v;
    return id;
}

VoiceId MixerAudioBackend::StartStream(const VoiceRequest& request) {
    Mix_Music* music = OpenStream(*request.clip);
    if (!music) return 0;
    VoiceId id = Audio::NextVoiceId();
    Voice v{kStreamChannel, request.clip->length(), request.loop, request.volume, request.muted, false, SDL_GetTicks64(),
            0, 0, request.clip};
    ApplyVolume(v);
    if (Mix_PlayMusic(music, request.loop ? -1 : 1) < 0) {
        Debug::LogError("Audio clip " + request.clip->name() + " could not be played: " + Mix_GetError());
        Mix_FreeMusic(music);
        return 0;
    }
    if (listenerPaused_) {
        Mix_PauseMusic();
        v.heldSince = v.startMs;
    }
    stream_ = Stream{music, id, request.clip};
    voices_[id] = v;
    return id;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (stream_.music && stream_.voice == voice)
        FreeStream();
    else if (Find(voice))
        Mix_HaltChannel(voices_[voice].channel);
    voices_.erase(voice);
}

void MixerAudioBackend::Hold(Voice& v, bool wasHeld) {
    bool now = Held(v);
    if (!wasHeld && now) {
        v.heldSince = SDL_GetTicks64();
        if (v.channel == kStreamChannel)
            Mix_PauseMusic();
        else
            Mix_Pause(v.channel);
    } else if (wasHeld && !now) {
        v.pausedMs += SDL_GetTicks64() - v.heldSince;
        if (v.channel == kStreamChannel)
            Mix_ResumeMusic();
        else
            Mix_Resume(v.channel);
    }
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto* v = Find(voice)) {
        bool was = Held(*v);
        v->paused = paused;
        Hold(*v, was);
    }
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume, bool muted) {
    if (auto* v = Find(voice)) {
        v->volume = volume;
        v->muted = muted;
        ApplyVolume(*v);
    }
}

double MixerAudioBackend::Elapsed(const Voice& v) const {
    uint64_t end = Held(v) ? v.heldSince : SDL_GetTicks64();
    return end > v.startMs + v.pausedMs ? (end - v.startMs - v.pausedMs) / 1000.0 : 0.0;
}

void MixerAudioBackend::SetLoop(VoiceId voice, bool loop) {
    auto* v = Find(voice);
    if (!v || v->loop == loop || loop) return;  // a sound cannot start looping mid-play
    v->loop = false;
    double into = v->length > 0 ? std::fmod(Elapsed(*v), static_cast<double>(v->length)) : 0;
    if (v->channel == kStreamChannel) {
        // The stream's loop count is fixed once it plays: it starts again where its decoder is, to play once.
        const double at = Mix_GetMusicPosition(stream_.music);
        if (Mix_FadeInMusicPos(stream_.music, 1, 0, at >= 0 ? at : into) < 0)
            Debug::LogError("Audio clip " + v->clip->name() + " could not go on to its end: " + Mix_GetError());
        else if (Held(*v))
            Mix_PauseMusic();
        return;
    }
    Mix_ExpireChannel(v->channel, std::max(1, static_cast<int>((v->length - into) * 1000)));
}

bool MixerAudioBackend::IsAlive(VoiceId voice) const { return Find(voice) != nullptr; }

float MixerAudioBackend::Position(VoiceId voice) const {
    const auto* v = Find(voice);
    if (!v || v->length <= 0) return 0;
    double e = Elapsed(*v);
    return static_cast<float>(v->loop ? std::fmod(e, static_cast<double>(v->length))
                                      : std::min(e, static_cast<double>(v->length)));
}

void MixerAudioBackend::SetListener(float volume, bool paused) {
    listenerVolume_ = volume;
    bool wasPaused = listenerPaused_;
    listenerPaused_ = paused;
    for (auto& [id, v] : voices_) {
        if (!Find(id)) continue;
        Hold(v, v.paused || wasPaused);
        ApplyVolume(v);
    }
}

}  // namespace wl
