// AudioListener: the game's ear: one master volume and one pause over every sound.
#pragma once

namespace wl {

class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
    static bool pause();
    static void SetPause(bool paused);

private:
    friend class Audio;
    friend struct SoundFollowsThePause;
    static void Apply();  // hands the values (and the application's pause) to the current backend
};

}  // namespace wl
