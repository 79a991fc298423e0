// AnswersFit: shrinks the answer slots when a level's rows would not fit the rows' rectangle.
#pragma once

#include "platform/engine/Component.h"

// On the rows' parent beside AnswersContainer. Slots keep their template size while they fit; eight long words
// on a short board get smaller tiles instead of running over the wheel.
class AnswersFit : public wl::Behaviour {
public:
    float slotSize = 150;    // the template's size, the largest a slot gets
    float spacing = 10;      // between rows and between slots, as the layout groups use
    float fontScale = 0.65f;  // letter size over slot size

    // The slot size the shown rows get now.
    float FittedSize() const;

protected:
    void LateUpdate() override;
};
