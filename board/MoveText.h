// MoveText: one flying letter: pops in, waits its turn and flies along a curve to its target, then reveals it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/AnimationClip.h"

namespace wl {
class Transform;
}
class WordsEffects;

class MoveText : public wl::Behaviour {
public:
    enum class MoveType { DailyChallenge = 0, BonusWord = 1 };

    MoveText();

    wl::Ref<wl::Transform> target;
    float closeDist = 5;
    float speed = 1;
    wl::Vector3 targetScale{1, 1, 1};
    wl::Vector3 MidScale{1, 1, 1};
    wl::AnimationCurve moveCurve;  // no keys: linear
    int totalLetters = 0;
    int letterIndex = 0;
    std::string correctText;
    MoveType moveType = MoveType::DailyChallenge;
    float startMovingDelay = 1;
    // A bonus letter shrinks away over this last stretch into the counter, so the letters funnelling in behind
    // it never cover it; 0: it keeps its size.
    float shrinkDistance = 0;
    bool isScalling = true;
    bool scaleDown = false;

    // The appear tween has finished: the letter may start its flight.
    void ScaleDone();

protected:
    void Start() override;
    void Update() override;

private:
    float Curve(float t) const;
    void EnableScaleTween();
    void Arrive();

    wl::Ref<WordsEffects> effects_;
    wl::Vector3 startPosition_;
    wl::Vector3 targetPosition_;
    float distance_ = 0;
    wl::Vector3 startScale_{1, 1, 1};
    float moveTime = 0;
    float waited_ = 0;
    bool started_ = false;
};
