// AnimationClip: keyframed curves of transform, colour, alpha and active flags on an object or a child path,
// with events at clip times. Clips are built in code by the scene builders.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ease.h"

namespace wl {

class GameObject;

enum class AnimProperty {
    PositionX, PositionY,  // anchored position on a rectangle transform, local position otherwise
    ScaleX, ScaleY,
    RotationZ,             // degrees
    ColorR, ColorG, ColorB,
    Alpha,                 // a canvas group on the object when there is one, else its graphic
    Active                 // > 0.5 is active; stepped, never blended
};

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // shape of the segment that starts at this key
};

struct AnimationCurve {
    std::string path;  // "" is the animated object; "A/B" a descendant
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;  // in time order
    float Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;  // a method registered on the animated object's behaviours
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}, bool loop = false) : name(std::move(name)), loop(loop) {}

    std::string name;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // kept in time order

    AnimationClip& AddCurve(std::string path, AnimProperty property, std::vector<Keyframe> keys);
    // Both scale axes with the same keys.
    AnimationClip& AddScale(std::string path, std::vector<Keyframe> keys);
    AnimationClip& AddEvent(float time, std::string functionName);
    // The last key or event time, unless set explicitly.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }

    // Writes every curve's value at `time` (seconds, already wrapped or clamped) onto `root`.
    void SampleAnimation(GameObject* root, float time) const;

    // A few clips the scenes use a lot.
    static std::shared_ptr<AnimationClip> Pulse(std::string name, float period, float peakScale);
    static std::shared_ptr<AnimationClip> Shake(std::string name, float duration, float degrees, int swings);

private:
    float length_ = -1;
};
using AnimationClipRef = std::shared_ptr<AnimationClip>;

// Reads and writes one animated property of an object (shared by clips and the animator's blends).
float ReadAnimProperty(GameObject* go, AnimProperty property);
void WriteAnimProperty(GameObject* go, AnimProperty property, float value);

}  // namespace wl
