// TimelineDirector: plays a timeline of tracks over game time; each track turns the playhead into
// effects on scene objects (objects shown during clips, texts written, callbacks at clip edges).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace wl {

// One clip on a track: [start, start + duration) with optional blend-in and blend-out times.
struct TimelineClip {
    double start = 0;
    double duration = 0;
    double blendIn = 0;
    double blendOut = 0;
    double end() const { return start + duration; }
    // 0..1: how much the clip counts at `time` (ramps over the blends; 0 outside the clip).
    float WeightAt(double time) const;
};

class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;
    std::vector<TimelineClip> clips;
    // Applies the track at the playhead; called every frame while playing and once when stopped.
    virtual void Evaluate(double time) = 0;
    // A playback begins (Play after a Stop, or the first Play): a track makes its clips' playable copies here.
    virtual void OnGraphStart() {}
    virtual void OnStop() {}
};

// Shows `target` while a clip is under the playhead, hides it otherwise.
class ActivationTrack : public TimelineTrack {
public:
    Ref<GameObject> target;
    void Evaluate(double time) override;
    void OnStop() override;
};

// Calls `onEnter(i)` when the playhead enters clip i and `onWeight(i, w)` every frame inside it.
class CallbackTrack : public TimelineTrack {
public:
    std::function<void(size_t clip)> onEnter;
    std::function<void(size_t clip, float weight)> onWeight;
    void Evaluate(double time) override;

private:
    long current_ = -1;
};

class TimelineDirector : public Behaviour {
public:
    enum class PlayState { Paused, Playing };

    std::vector<std::unique_ptr<TimelineTrack>> tracks;
    double duration = 0;
    bool playOnAwake = false;

    void Play();
    void Pause();
    void Stop();
    double time() const { return time_; }
    void SetTime(double t);
    PlayState state() const { return state_; }

    template <class T>
    T* AddTrack() {
        auto t = std::make_unique<T>();
        T* raw = t.get();
        tracks.push_back(std::move(t));
        return raw;
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void EvaluateAll();
    double time_ = 0;
    PlayState state_ = PlayState::Paused;
    bool graphStarted_ = false;
};

}  // namespace wl
