// The tween facility: move, scale, rotate, fade and value tweens over a time with an ease,
// update and completion callbacks, kill and "is tweening" by target object.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace wl {

class GameObject;
class Transform;
class RectTransform;
class Component;

// What a fade tween drives: UI graphics and canvas groups implement it.
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

struct TweenState;

// A running tween; the setters return the handle so they chain. Reads as inactive once done.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // Loops: count repeats (-1 forever); pingPong plays back and forth.
    TweenHandle& SetLoops(int count, bool pingPong = false);
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    // Called after each step with the eased progress (0..1).
    TweenHandle& OnUpdate(std::function<void(float progress)> fn);
    TweenHandle& OnComplete(std::function<void()> fn);
    bool IsActive() const;
    // Stops it; with complete the end state is applied and the completion callback runs.
    void Kill(bool complete = false);

private:
    std::shared_ptr<TweenState> state_;
};

struct TweenState {
    Ref<GameObject> target;  // the object the tween belongs to (kill and "is tweening" by it)
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 0;
    bool pingPong = false;
    bool forward = true;
    bool ignoreTimeScale = false;
    bool started = false;
    bool finished = false;
    std::function<void()> begin;          // captures start values when the tween starts
    std::function<void(float)> apply;     // applies the eased progress
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
};

class Tweens {
public:
    // Local position of a transform (anchored position for a RectTransform's x/y).
    static TweenHandle Move(Transform* t, Vector3 to, float time);
    static TweenHandle MoveWorld(Transform* t, Vector3 to, float time);
    static TweenHandle MoveAnchored(RectTransform* t, Vector2 to, float time);
    // Along a Catmull-Rom path through the points (local positions), starting at the first point.
    static TweenHandle MovePath(Transform* t, std::vector<Vector3> points, float time);
    static TweenHandle Scale(Transform* t, Vector3 to, float time);
    // Z rotation in degrees, from the current local angle.
    static TweenHandle Rotate(Transform* t, float toDegrees, float time);
    // Alpha of a component that is an AlphaTarget (image, text, canvas group).
    static TweenHandle Fade(Component* target, float to, float time);
    // A value from `from` to `to`, handed to onValue each step; `owner` (may be null) is the
    // object it belongs to.
    static TweenHandle Value(GameObject* owner, float from, float to, float time, std::function<void(float)> onValue);
    static TweenHandle Value(GameObject* owner, Vector3 from, Vector3 to, float time,
                             std::function<void(Vector3)> onValue);

    static void Kill(GameObject* target, bool complete = false);
    static bool IsTweening(GameObject* target);
    static size_t Count();

    // Advances every tween: the engine calls it once per frame, after delayed calls.
    static void Update();
    static void Clear();

private:
    static TweenHandle Add(GameObject* target, float time, std::function<void()> begin, std::function<void(float)> apply);
};

}  // namespace wl
