// AnimationClip: curve evaluation and the writes of sampled values onto objects.
#include "platform/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace wl {

// Samples keyframe curves and writes the values to objects found by path below a root. A curve
// holds its first or last value outside its keys and gives 0 without keys; between keys it relies
// on the time order that AddCurve sets up. SampleAnimation evaluates, resolves and writes curve by
// curve in the order added, so the later of two curves on one property wins. It does not fire
// events. Pulse and Shake build clips through the same Add calls.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave a time strictly between the first and last key, so there is a key on
    // both sides: with keys at 0, 1 and 2, time 1 gives a = 1 and b = 2.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    // Active does not blend: the earlier key holds until the next one is reached.
    if (property == AnimProperty::Active) return a.value;
    float span = b.time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1;
    // The ease of the earlier key shapes the segment. Keys (1, 10) and (3, 20) at time 1.5 give u
    // = 0.25; an ease turning that into 0.1 gives 11.
    return a.value + (b.value - a.value) * EaseValue(a.ease, u);
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimProperty property, std::vector<Keyframe> keys) {
    // Evaluate searches by time and length() takes the last key as the latest, so both need this
    // order.
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curves.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddScale(std::string path, std::vector<Keyframe> keys) {
    // Copies path and keys for X; moving them here would leave the Y curve empty.
    AddCurve(path, AnimProperty::ScaleX, keys);
    return AddCurve(std::move(path), AnimProperty::ScaleY, std::move(keys));
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName) {
    AnimationEvent e{time, std::move(functionName)};
    // upper_bound puts a new event after those with the same time, so ties keep the order they
    // were added in.
    auto at = std::upper_bound(events.begin(), events.end(), time, [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

float AnimationClip::length() const {
    // A negative length_ means the length is derived: curves ending at 1 and 1.5 with an event at
    // 2 give 2.
    if (length_ >= 0) return length_;
    float len = 0;
    for (auto& c : curves)
        if (!c.keys.empty()) len = std::max(len, c.keys.back().time);
    for (auto& e : events) len = std::max(len, e.time);
    return len;
}

namespace {
GameObject* Resolve(GameObject* root, const std::string& path) {
    // An empty path is the root itself. A path that finds nothing gives nullptr, and
    // SampleAnimation skips that curve.
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
AlphaTarget* AlphaOf(GameObject* go) {
    // The CanvasGroup comes first, so on an object with both, the Graphic's own alpha is neither
    // read nor written.
    if (auto* g = go->GetComponent<CanvasGroup>()) return g;
    if (auto* g = go->GetComponent<Graphic>()) return g;
    return nullptr;
}
}  // namespace

// Positions come from the anchored position on a RectTransform and the local position otherwise,
// the same choice WriteAnimProperty makes, so a value read can be written back. Colour and alpha
// read as 1 on an object without a component to hold them.
float ReadAnimProperty(GameObject* go, AnimProperty property) {
    Transform* t = go->transform();
    RectTransform* rt = t->AsRect();
    switch (property) {
        case AnimProperty::PositionX: return rt ? rt->anchoredPosition().x : t->localPosition().x;
        case AnimProperty::PositionY: return rt ? rt->anchoredPosition().y : t->localPosition().y;
        case AnimProperty::ScaleX: return t->localScale().x;
        case AnimProperty::ScaleY: return t->localScale().y;
        case AnimProperty::RotationZ: return t->localEulerZ();
        case AnimProperty::ColorR: if (auto* g = go->GetComponent<Graphic>()) return g->color.r; return 1;
        case AnimProperty::ColorG: if (auto* g = go->GetComponent<Graphic>()) return g->color.g; return 1;
        case AnimProperty::ColorB: if (auto* g = go->GetComponent<Graphic>()) return g->color.b; return 1;
        case AnimProperty::Alpha: if (auto* a = AlphaOf(go)) return a->GetAlpha(); return 1;
        case AnimProperty::Active: return go->activeSelf() ? 1.0f : 0.0f;
    }
    return 0;
}

void WriteAnimProperty(GameObject* go, AnimProperty property, float v) {
    Transform* t = go->transform();
    RectTransform* rt = t->AsRect();
    switch (property) {
        case AnimProperty::PositionX:
            // The other axis is read back and kept, so X and Y can be driven by separate curves.
            if (rt) rt->SetAnchoredPosition({v, rt->anchoredPosition().y});
            else { Vector3 p = t->localPosition(); p.x = v; t->SetLocalPosition(p); }
            break;
        case AnimProperty::PositionY:
            if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, v});
            else { Vector3 p = t->localPosition(); p.y = v; t->SetLocalPosition(p); }
            break;
        case AnimProperty::ScaleX: { Vector3 s = t->localScale(); s.x = v; t->SetLocalScale(s); break; }
        case AnimProperty::ScaleY: { Vector3 s = t->localScale(); s.y = v; t->SetLocalScale(s); break; }
        case AnimProperty::RotationZ: t->SetLocalEulerZ(v); break;
        case AnimProperty::ColorR: if (auto* g = go->GetComponent<Graphic>()) g->color.r = v; break;
        case AnimProperty::ColorG: if (auto* g = go->GetComponent<Graphic>()) g->color.g = v; break;
        case AnimProperty::ColorB: if (auto* g = go->GetComponent<Graphic>()) g->color.b = v; break;
        case AnimProperty::Alpha: if (auto* a = AlphaOf(go)) a->SetAlpha(v); break;
        case AnimProperty::Active: {
            // Anything above 0.5 is on, which agrees with the 1 and 0 that ReadAnimProperty gives.
            // SetActive is called only on a change, not for each sample.
            bool on = v > 0.5f;
            if (go->activeSelf() != on) go->SetActive(on);
            break;
        }
    }
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    for (auto& c : curves)
        if (GameObject* go = Resolve(root, c.path)) WriteAnimProperty(go, c.property, c.Evaluate(time));
}

std::shared_ptr<AnimationClip> AnimationClip::Pulse(std::string name, float period, float peakScale) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), true);
    // Starts and ends at scale 1, so repeats join without a jump. Period 2 and peak 1.1 give 1 at
    // 0, 1.1 at 1 and 1 at 2.
    clip->AddScale("", {{0, 1, Ease::InOutSine}, {period * 0.5f, peakScale, Ease::InOutSine}, {period, 1}});
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Shake(std::string name, float duration, float degrees, int swings) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), false);
    std::vector<Keyframe> keys{{0, 0}};
    // At least one swing, which also keeps the fade from dividing by zero.
    const int n = std::max(1, swings);
    for (int i = 0; i < n; ++i) {
        float fade = 1.0f - static_cast<float>(i) / static_cast<float>(n);
        float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        // Peaks alternate in sign and shrink evenly: duration 1, degrees 10 and 4 swings give 10
        // at 0.1, -7.5 at 0.3, 5 at 0.5 and -2.5 at 0.7. Dividing by n + 1 leaves time after the
        // last peak to settle.
        keys.push_back({duration * (static_cast<float>(i) + 0.5f) / static_cast<float>(n + 1), sign * degrees * fade, Ease::InOutSine});
    }
    // Ends at 0 so the object is left upright.
    keys.push_back({duration, 0});
    clip->AddCurve("", AnimProperty::RotationZ, std::move(keys));
    return clip;
}

}  // namespace wl
