// Tween bookkeeping and stepping.
#include "platform/engine/Tween.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Path.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"

namespace wl {
namespace {
// Steps values over time from a single shared list of tween states. Each factory hands Add a begin
// function, where a start value must be captured, and an apply function that sets the value for an
// eased progress. Update then runs the delay, begin, apply and the callbacks for each live tween.
// Ending a tween only marks it finished; Update removes marked states after its loop. Handles
// share ownership of the state, so they can still be asked about a tween that has left the list.
std::vector<std::shared_ptr<TweenState>>& All() {
    static std::vector<std::shared_ptr<TweenState>> tweens;
    return tweens;
}

// Marks the tween finished before the callback runs, so a Kill from inside it does nothing and
// IsActive already reads false.
void Finish(TweenState& s, bool runComplete) {
    s.finished = true;
    if (runComplete && s.onComplete) {
        // Moved to a local, so the callback runs at most once and stays alive even if it sets a
        // new OnComplete on its own handle.
        auto fn = std::move(s.onComplete);
        fn();
    }
}
}  // namespace

// Like the other setters, does nothing on an empty handle, such as the one a failed Fade returns.
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (state_) state_->delay = std::max(0.0f, seconds);
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int count, bool pingPong) {
    if (state_) {
        // Counts repeats after the first play: 2 gives three plays. With pingPong each direction
        // is one play, so 1 goes there and back.
        state_->loops = count;
        state_->pingPong = pingPong;
    }
    return *this;
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (state_) state_->ignoreTimeScale = ignore;
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> fn) {
    if (state_) state_->onUpdate = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (state_) state_->onComplete = std::move(fn);
    return *this;
}
bool TweenHandle::IsActive() const { return state_ && !state_->finished; }

void TweenHandle::Kill(bool complete) {
    if (!state_ || state_->finished) return;
    // begin and apply reach into the target, so they are skipped once it is gone.
    if (complete && (!state_->hasTarget || state_->target)) {
        // A tween still in its delay has not captured its start value, which apply interpolates
        // from.
        if (!state_->started && state_->begin) state_->begin();
        if (state_->apply) state_->apply(EaseValue(state_->ease, 1));
    }
    Finish(*state_, complete);
}

TweenHandle Tweens::Add(GameObject* target, float time, std::function<void()> begin, std::function<void(float)> apply) {
    auto s = std::make_shared<TweenState>();
    s->target = target;
    // Tells a tween that never had an owner from one whose owner was destroyed; Update ends only
    // the latter.
    s->hasTarget = target != nullptr;
    s->duration = std::max(0.0f, time);
    s->begin = std::move(begin);
    s->apply = std::move(apply);
    All().push_back(s);
    return TweenHandle(s);
}

TweenHandle Tweens::Move(Transform* t, Vector3 to, float time) {
    // begin writes the start and apply reads it, so both lambdas share one heap value. It is
    // captured after any delay, from wherever the object is by then.
    auto from = std::make_shared<Vector3>();
    Ref<Transform> ref(t);
    return Add(
        t->gameObject(), time, [=] { *from = ref->localPosition(); },
        [=](float e) { ref->SetLocalPosition(Vector3::Lerp(*from, to, e)); });
}

TweenHandle Tweens::MoveWorld(Transform* t, Vector3 to, float time) {
    auto from = std::make_shared<Vector3>();
    Ref<Transform> ref(t);
    return Add(
        t->gameObject(), time, [=] { *from = ref->position(); },
        [=](float e) { ref->SetPosition(Vector3::Lerp(*from, to, e)); });
}

TweenHandle Tweens::MoveAnchored(RectTransform* t, Vector2 to, float time) {
    auto from = std::make_shared<Vector2>();
    Ref<RectTransform> ref(t);
    return Add(
        t->gameObject(), time, [=] { *from = ref->anchoredPosition(); },
        [=](float e) { ref->SetAnchoredPosition(Vector2::Lerp(*from, to, e)); });
}

TweenHandle Tweens::MovePath(Transform* t, std::vector<Vector3> points, float time) {
    Ref<Transform> ref(t);
    // Shared, so copying the function does not copy the points. The path supplies its own start,
    // so no begin is needed.
    auto pts = std::make_shared<std::vector<Vector3>>(std::move(points));
    return Add(t->gameObject(), time, nullptr, [=](float e) {
        if (!pts->empty()) ref->SetLocalPosition(Path::PointAt(*pts, e));
    });
}

TweenHandle Tweens::Scale(Transform* t, Vector3 to, float time) {
    auto from = std::make_shared<Vector3>();
    Ref<Transform> ref(t);
    return Add(
        t->gameObject(), time, [=] { *from = ref->localScale(); },
        [=](float e) { ref->SetLocalScale(Vector3::Lerp(*from, to, e)); });
}

TweenHandle Tweens::Rotate(Transform* t, float toDegrees, float time) {
    auto from = std::make_shared<float>();
    Ref<Transform> ref(t);
    // Interpolates the plain numbers and does not seek the shorter turn: from 350 to 10 it turns
    // back through 340 degrees.
    return Add(
        t->gameObject(), time, [=] { *from = ref->localEulerZ(); },
        [=](float e) { ref->SetLocalEulerZ(*from + (toDegrees - *from) * e); });
}

TweenHandle Tweens::Fade(Component* target, float to, float time) {
    auto* alpha = dynamic_cast<AlphaTarget*>(target);
    if (!alpha) {
        Debug::LogError("Tweens::Fade: the component on \"" + target->name() + "\" has no alpha");
        return {};
    }
    auto from = std::make_shared<float>();
    Ref<Component> ref(target);
    return Add(
        target->gameObject(), time, [=] { *from = dynamic_cast<AlphaTarget*>(ref.Get())->GetAlpha(); },
        [=](float e) {
            // Update checks only the GameObject, so the component is looked up and tested again at
            // each step.
            if (auto* a = dynamic_cast<AlphaTarget*>(ref.Get())) a->SetAlpha(*from + (to - *from) * e);
        });
}

TweenHandle Tweens::Value(GameObject* owner, float from, float to, float time, std::function<void(float)> onValue) {
    return Add(owner, time, nullptr, [=](float e) { onValue(from + (to - from) * e); });
}

TweenHandle Tweens::Value(GameObject* owner, Vector3 from, Vector3 to, float time, std::function<void(Vector3)> onValue) {
    return Add(owner, time, nullptr, [=](float e) { onValue(Vector3::Lerp(from, to, e)); });
}

void Tweens::Kill(GameObject* target, bool complete) {
    // Works on a copy because a completion callback may add tweens, which could reallocate the
    // list during the loop.
    auto all = All();
    for (auto& s : all)
        if (!s->finished && s->hasTarget && s->target.Get() == target) TweenHandle(s).Kill(complete);
}

bool Tweens::IsTweening(GameObject* target) {
    for (auto& s : All())
        if (!s->finished && s->hasTarget && s->target.Get() == target) return true;
    return false;
}

size_t Tweens::Count() {
    size_t n = 0;
    // Finished tweens can remain in the list until the next Update, so they are not counted.
    for (auto& s : All()) n += s->finished ? 0 : 1;
    return n;
}

void Tweens::Update() {
    auto snapshot = All();  // callbacks may start or kill tweens
    for (auto& sp : snapshot) {
        // The snapshot shares ownership, so this reference stays valid even if a callback calls
        // Clear. Tweens added during the loop get their first step in the next Update.
        TweenState& s = *sp;
        if (s.finished) continue;
        if (s.hasTarget && !s.target) {  // its object is gone: end quietly
            s.finished = true;
            continue;
        }
        float dt = s.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (s.delay > 0) {
            s.delay -= dt;
            if (s.delay > 0) continue;
            // Time left over from the delay goes into the first step: a delay of 0.05 and a step
            // of 0.08 leave 0.03.
            dt = -s.delay;
            s.delay = 0;
        }
        if (!s.started) {
            s.started = true;
            if (s.begin) s.begin();
        }
        s.elapsed += dt;
        // A zero duration counts as complete at the first step and avoids the division.
        float t = s.duration <= 0 ? 1.0f : std::min(1.0f, s.elapsed / s.duration);
        // The backward play runs the progress from 1 to 0 before easing, so it retraces the same
        // curve.
        float progress = s.forward ? t : 1 - t;
        float eased = EaseValue(s.ease, progress);
        if (s.apply) s.apply(eased);
        if (s.onUpdate) s.onUpdate(eased);
        if (s.finished) continue;  // killed from its own callback
        if (t < 1) continue;
        if (s.loops != 0) {
            if (s.loops > 0) --s.loops;
            // Keeps the overshoot so loops do not drift: 1.05 into a duration of 1 starts the next
            // play at 0.05.
            s.elapsed = s.duration > 0 ? s.elapsed - s.duration : 0;
            if (s.pingPong) s.forward = !s.forward;  // otherwise it replays from the captured start
            continue;
        }
        Finish(s, true);
    }
    std::erase_if(All(), [](const std::shared_ptr<TweenState>& s) { return s->finished; });
}

void Tweens::Clear() {
    // Marked as well as removed, so handles read inactive and an Update in progress skips them. No
    // completion callbacks run.
    for (auto& s : All()) s->finished = true;
    All().clear();
}

}  // namespace wl
