// The timeline director and its two built-in tracks.
#include "platform/timeline/TimelineDirector.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace wl {

// Moves a playhead by frame time and hands its position to the tracks in list order. Play and
// SetTime evaluate at once, SetTime even while paused; Stop rewinds and calls OnStop without
// evaluating. Clips exclude their end, so where two clips touch only the later one counts. When
// blends overlap the lower ramp wins: a 2 second clip with both blends at 1.5 weighs 0.5 at 0.75.
float TimelineClip::WeightAt(double time) const {
    if (time < start || time >= end()) return 0;
    double w = 1;
    if (blendIn > 0 && time < start + blendIn) w = (time - start) / blendIn;
    if (blendOut > 0 && time > end() - blendOut) w = std::min(w, (end() - time) / blendOut);
    return static_cast<float>(std::clamp(w, 0.0, 1.0));
}

void ActivationTrack::Evaluate(double time) {
    if (!target) return;
    bool on = std::any_of(clips.begin(), clips.end(), [&](const TimelineClip& c) { return time >= c.start && time < c.end(); });
    if (target->activeSelf() != on) target->SetActive(on);
}

void ActivationTrack::OnStop() {
    if (target) target->SetActive(false);
}

void CallbackTrack::Evaluate(double time) {
    // -1 stands for a gap between clips. The scan does not stop at a match, so of overlapping
    // clips the last in the list wins.
    long found = -1;
    for (size_t i = 0; i < clips.size(); ++i)
        if (time >= clips[i].start && time < clips[i].end()) found = static_cast<long>(i);
    if (found != current_) {
        // Stored before the callback, so an onEnter that moves the playhead within the same clip
        // does not enter it again.
        current_ = found;
        if (found >= 0 && onEnter) onEnter(static_cast<size_t>(found));
    }
    if (found >= 0 && onWeight) onWeight(static_cast<size_t>(found), clips[static_cast<size_t>(found)].WeightAt(time));
}

void TimelineDirector::Awake() {
    if (playOnAwake) Play();
}

void TimelineDirector::Play() {
    // Only Stop clears this flag, so Play after Pause resumes without a new OnGraphStart.
    if (!graphStarted_) {
        graphStarted_ = true;
        for (auto& t : tracks) t->OnGraphStart();
    }
    state_ = PlayState::Playing;
    EvaluateAll();
}

void TimelineDirector::Pause() { state_ = PlayState::Paused; }

void TimelineDirector::Stop() {
    state_ = PlayState::Paused;
    time_ = 0;
    graphStarted_ = false;
    for (auto& t : tracks) t->OnStop();
}

void TimelineDirector::SetTime(double t) {
    // Only the lower bound is applied here; a time past a positive duration is pulled back by the
    // next Update while playing.
    time_ = std::max(0.0, t);
    EvaluateAll();
}

void TimelineDirector::Update() {
    if (state_ != PlayState::Playing) return;
    time_ += Time::deltaTime();
    // The playhead holds at the end (the last frame stays on screen).
    if (duration > 0 && time_ > duration) time_ = duration;
    EvaluateAll();
}

void TimelineDirector::EvaluateAll() {
    for (auto& t : tracks) t->Evaluate(time_);
}

}  // namespace wl
