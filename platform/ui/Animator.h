// Animator: named states playing clips, trigger and exit-time transitions, cross-fades and clip events.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/AnimationClip.h"

namespace wl {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // 0 at the start, 1 at the end of the first pass; keeps growing
    float length = 0;          // seconds
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

struct AnimatorTransition {
    std::string from;     // a state name, or "" for any state
    std::string to;
    std::string trigger;  // "" : taken on exit time alone
    bool hasExitTime = false;
    float exitTime = 1;   // normalized time at which it may be taken
    float duration = 0;   // cross-fade seconds
};

class Animator : public Behaviour {
public:
    float speed = 1;
    bool unscaledTime = false;  // keeps playing while the game is paused

    // The first state added is the default one, entered when the animator first runs.
    void AddState(const std::string& name, AnimationClipRef clip, float stateSpeed = 1);
    void AddTransition(AnimatorTransition t);
    bool HasState(const std::string& name) const { return FindState(name) >= 0; }

    // Jumps to a state at a normalized time (the pose is applied at once).
    void Play(const std::string& state, float normalizedTime = 0);
    // Blends from the current pose to the state over `seconds`.
    void CrossFade(const std::string& state, float seconds, float normalizedTime = 0);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    AnimatorStateInfo GetCurrentStateInfo() const;
    // While cross-fading: the state being faded into.
    AnimatorStateInfo GetNextStateInfo() const;
    bool IsInTransition() const { return next_ >= 0; }

    // Moves the animation by dt seconds (the engine does this every frame while enabled).
    void Advance(float dt);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        std::string name;
        AnimationClipRef clip;
        float speed = 1;
    };
    int FindState(const std::string& name) const;
    float ClipTime(int state, float seconds) const;
    AnimatorStateInfo Info(int state, float seconds) const;
    void FireEvents(int state, float fromSeconds, float toSeconds);
    void Apply();
    void CheckTransitions();
    void StartFade(int state, float seconds, float normalizedTime);

    std::vector<State> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<std::string> triggers_;
    int current_ = -1;
    float time_ = 0;       // seconds into the current state (unwrapped)
    int next_ = -1;
    float nextTime_ = 0;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
};

}  // namespace wl
