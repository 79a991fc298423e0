// Animator: state playback, transitions, blending of two states' poses and clip events.
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"

namespace wl {

// Plays a state machine over animation clips and writes the resulting pose onto the object. Each
// Advance moves the clock of the current state and, during a fade, of the incoming one, fires the
// clip events that were crossed, ends a finished fade, writes the pose and last looks for a
// transition. States are addressed by their index in states_, with -1 for none; entries are
// appended or updated in place, so an index stays valid. Play and CrossFade change the same fields
// directly.
int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::AddState(const std::string& name, AnimationClipRef clip, float stateSpeed) {
    // Adding a known name swaps its clip and speed in place, so current_ and next_ still point at
    // the same state.
    if (int i = FindState(name); i >= 0) {
        states_[i].clip = std::move(clip);
        states_[i].speed = stateSpeed;
        return;
    }
    states_.push_back({name, std::move(clip), stateSpeed});
}

void Animator::AddTransition(AnimatorTransition t) { transitions_.push_back(std::move(t)); }

void Animator::OnEnable() {
    // Enabling again resumes the state and time that were playing. With no states yet, current_
    // stays -1.
    if (current_ < 0 && !states_.empty()) {
        current_ = 0;
        time_ = 0;
    }
}

// Maps the unwrapped state clock to a time inside the clip: at 5 s, a 2 s clip is sampled at 1 s
// when it loops and at 2 s when it does not.
float Animator::ClipTime(int state, float seconds) const {
    const AnimationClip* clip = states_[state].clip.get();
    if (!clip) return 0;
    float len = clip->length();
    if (len <= 0) return 0;
    // fmod keeps the sign of its input, so a clock that ran below zero is held at the first frame.
    if (clip->loop) return std::fmod(std::max(0.0f, seconds), len);
    return std::clamp(seconds, 0.0f, len);
}

AnimatorStateInfo Animator::Info(int state, float seconds) const {
    AnimatorStateInfo info;
    if (state < 0) return info;
    const State& s = states_[state];
    info.name = s.name;
    info.length = s.clip ? s.clip->length() : 0;
    info.loop = s.clip && s.clip->loop;
    // Not wrapped: 3 s into a 2 s clip is 1.5, looping or not. A state without length counts as
    // finished, so an exit time of 1 is met at once.
    info.normalizedTime = info.length > 0 ? seconds / info.length : 1;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const { return Info(current_, time_); }
AnimatorStateInfo Animator::GetNextStateInfo() const { return Info(next_, nextTime_); }

void Animator::Play(const std::string& state, float normalizedTime) {
    int i = FindState(state);
    if (i < 0) {
        Debug::LogWarning("Animator on '" + gameObject()->name() + "' has no state '" + state + "'");
        return;
    }
    current_ = i;
    // Drops a running fade, or Apply would go on blending towards its target.
    next_ = -1;
    float len = states_[i].clip ? states_[i].clip->length() : 0;
    time_ = normalizedTime * len;
    Apply();
}

void Animator::StartFade(int state, float seconds, float normalizedTime) {
    float len = states_[state].clip ? states_[state].clip->length() : 0;
    // Without a duration, or with nothing to blend from, the fade becomes a jump and the pose is
    // written at once.
    if (seconds <= 0 || current_ < 0) {
        current_ = state;
        next_ = -1;
        time_ = normalizedTime * len;
        Apply();
        return;
    }
    // The current state keeps playing until Advance sees the fade run out. A fade started during
    // another replaces the incoming state and restarts the fade clock.
    next_ = state;
    nextTime_ = normalizedTime * len;
    fadeDuration_ = seconds;
    fadeElapsed_ = 0;
}

void Animator::CrossFade(const std::string& state, float seconds, float normalizedTime) {
    int i = FindState(state);
    if (i < 0) {
        Debug::LogWarning("Animator on '" + gameObject()->name() + "' has no state '" + state + "'");
        return;
    }
    StartFade(i, seconds, normalizedTime);
}

void Animator::SetTrigger(const std::string& name) {
    // Setting a trigger twice holds it once. It stays set until a transition takes it or
    // ResetTrigger removes it.
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

void Animator::Update() { Advance((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed); }

void Animator::Advance(float dt) {
    // Covers states that were added after OnEnable had run.
    if (current_ < 0) OnEnable();
    if (current_ < 0) return;
    float before = time_;
    time_ += dt * states_[current_].speed;
    // An event handler may call Play or CrossFade, so next_ is tested only after this.
    FireEvents(current_, before, time_);
    if (next_ >= 0) {
        float nb = nextTime_;
        nextTime_ += dt * states_[next_].speed;
        FireEvents(next_, nb, nextTime_);
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeDuration_) {
            // The incoming state keeps its clock when it becomes current, so its clip runs on
            // without a jump.
            current_ = next_;
            time_ = nextTime_;
            next_ = -1;
        }
    }
    // Handlers called by FireEvents may have destroyed the object.
    if (!gameObject() || IsDestroying()) return;
    Apply();
    CheckTransitions();
}

void Animator::FireEvents(int state, float from, float to) {
    const AnimationClip* clip = states_[state].clip.get();
    // Playback that stands still or runs backwards fires nothing.
    if (!clip || clip->events.empty() || to <= from) return;
    float len = clip->length();
    // Events fire once per pass as playback crosses them; a looping clip makes a pass per length.
    std::vector<std::string> due;
    if (clip->loop && len > 0) {
        // Starts at the pass that holds `from`. With a length of 1, going from 0.9 to 1.1 visits
        // bases 0 and 1, so an event at 0.05 falls at 1.05 and fires.
        float pass = std::floor(from / len);
        for (float base = pass * len; base <= to; base += len)
            for (auto& e : clip->events) {
                float t = base + e.time;
                // Open at `from` and closed at `to`, so an event exactly on a frame's time fires
                // in one frame, not two. The branch below lets an event at time 0 fire when
                // playback starts.
                if (t > from && t <= to) due.push_back(e.functionName);
                else if (from == 0 && t == 0 && base == 0) due.push_back(e.functionName);
            }
    } else {
        for (auto& e : clip->events)
            if ((e.time > from && e.time <= to) || (from == 0 && e.time == 0)) due.push_back(e.functionName);
    }
    // The names were copied first and the object is held by Ref, because a handler may change the
    // states or destroy the object.
    Ref<GameObject> self = gameObject();
    for (auto& name : due) {
        GameObject* go = self.Get();
        if (!go || go->IsDestroying()) return;
        if (!go->SendMessage(name))
            Debug::LogError("AnimationEvent '" + name + "' on '" + go->name() + "' has no receiver");
    }
}

void Animator::Apply() {
    GameObject* go = gameObject();
    if (current_ < 0 || !go) return;
    const AnimationClip* a = states_[current_].clip.get();
    if (next_ < 0) {
        if (a) a->SampleAnimation(go, ClipTime(current_, time_));
        return;
    }
    // Cross-fade: each property is the blend of the two poses; one that only the incoming state
    // drives blends from its value when the fade began (read now, before this frame's write).
    const AnimationClip* b = states_[next_].clip.get();
    const float w = fadeDuration_ > 0 ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
    // The outgoing pose by path and property. The incoming loop erases what it has blended, so the
    // entries left over belong to the outgoing state alone.
    std::map<std::pair<std::string, int>, float> fromValues;
    if (a) {
        float t = ClipTime(current_, time_);
        for (auto& c : a->curves) fromValues[{c.path, static_cast<int>(c.property)}] = c.Evaluate(t);
    }
    if (b) {
        float t = ClipTime(next_, nextTime_);
        for (auto& c : b->curves) {
            GameObject* target = c.path.empty() ? go : nullptr;
            if (!target)
                if (Transform* tr = go->transform()->Find(c.path)) target = tr->gameObject();
            if (!target) continue;
            auto key = std::make_pair(c.path, static_cast<int>(c.property));
            auto it = fromValues.find(key);
            float from = it != fromValues.end() ? it->second : ReadAnimProperty(target, c.property);
            float to = c.Evaluate(t);
            // From 0 to 10 at w = 0.25 gives 2.5. Active cannot be blended and takes the incoming
            // value from the first frame of the fade.
            float v = c.property == AnimProperty::Active ? to : from + (to - from) * w;
            WriteAnimProperty(target, c.property, v);
            if (it != fromValues.end()) fromValues.erase(it);
        }
    }
    // What only the outgoing state drives keeps playing until the fade ends.
    if (a) {
        for (auto& c : a->curves) {
            auto it = fromValues.find({c.path, static_cast<int>(c.property)});
            if (it == fromValues.end()) continue;
            GameObject* target = c.path.empty() ? go : nullptr;
            if (!target)
                if (Transform* tr = go->transform()->Find(c.path)) target = tr->gameObject();
            if (target) WriteAnimProperty(target, c.property, it->second);
        }
    }
}

void Animator::CheckTransitions() {
    // Nothing is taken during a fade; triggers set meanwhile wait for its end.
    if (next_ >= 0 || current_ < 0) return;
    const std::string& cur = states_[current_].name;
    const float nt = GetCurrentStateInfo().normalizedTime;
    for (auto& t : transitions_) {
        if (!t.from.empty() && t.from != cur) continue;
        if (t.from.empty() && t.to == cur) continue;  // "any state" does not re-enter itself
        // Tested before the trigger, so a trigger that comes early is not used up before the exit
        // time.
        if (t.hasExitTime && nt < t.exitTime) continue;
        if (!t.trigger.empty()) {
            auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
            if (it == triggers_.end()) continue;
            triggers_.erase(it);
        } else if (!t.hasExitTime) {
            continue;  // a transition needs a trigger or an exit time
        }
        int to = FindState(t.to);
        if (to < 0) continue;
        StartFade(to, t.duration, 0);
        return;
    }
}

}  // namespace wl
