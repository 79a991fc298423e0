// VideoPlayer: plays a video file (WebM/VP8-VP9 or anything FFmpeg reads) into a texture, on game time.
// Only the picture is decoded; a clip's sound is ignored. Frames are decoded in Update as the clock reaches
// them, so a headless run and a test see exactly the frames a window would. The decoding itself happens in the
// clip decoder program (DecoderProcess), started as soon as the player is enabled with a clip set and ended
// when it is disabled; the last frame shown stays in the texture.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/render/DrawList.h"

namespace wl {

class DecoderProcess;

class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // The clip: a path below the packaged data folder ("video/chapter_1.webm") or an absolute path.
    std::string url;
    bool playOnAwake = false;
    bool isLooping = false;

    // The end of the clip was reached (not raised while looping).
    Event<VideoPlayer*> loopPointReached;
    // The clip could not be opened or decoded; the message says why. Playing stops.
    Event<VideoPlayer*, const std::string&> errorReceived;

    // Opens the file and reads its frame table (waiting for the decoder's answer); the first frame is in the
    // texture when this returns.
    // A file that cannot be read logs one line, raises errorReceived and leaves the player unprepared.
    void Prepare();
    bool isPrepared() const;
    // Starts the decoder of a clip (a url as above) that a player is about to prepare, so that its Prepare does
    // not wait for the decoder to load; DropWarm lets it go when no player will want it.
    static void Warm(const std::string& url);
    static void DropWarm();
    void Play();   // prepares first when needed
    void Pause();
    void Stop();   // back to the first frame, paused
    bool isPlaying() const { return playing_; }

    long frameCount() const;
    double frameRate() const;
    // The frame now in the texture (-1 before the first one).
    long frame() const;
    // Shows frame `f` (clamped to the clip) at once and plays on from there.
    void SetFrame(long f);
    int width() const;
    int height() const;
    // The picture, at the clip's own size; null until prepared.
    TextureRef texture() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Clip;
    void Fail(const std::string& why);
    bool StartDecoder(std::string& why);  // the decoder for `url`, unless it is running
    bool ShowFrame(long f);  // decode up to frame f; false on a decoding error
    std::unique_ptr<Clip> clip_;                // set once prepared
    std::unique_ptr<DecoderProcess> decoder_;   // while enabled with a clip
    std::string decoderUrl_;                    // the url it was started for
    bool playing_ = false;
    double clock_ = 0;  // seconds from the clip's start, in game time
};

}  // namespace wl
