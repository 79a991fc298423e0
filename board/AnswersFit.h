// AnswersFit: lays the answer rows out in the rows' rectangle and sizes their slots to fit it.
#pragma once

#include "platform/engine/Component.h"

// On the rows' parent beside AnswersContainer. A few rows stand in one column at the template's size. When a
// long list would shrink the slots in one column, the first rows pair up in two columns (the left column read
// first) and the longest rows below them keep the full width, whichever arrangement gives the largest slots.
class AnswersFit : public wl::Behaviour {
public:
    float slotSize = 150;     // the template's size, the largest a slot gets
    float spacing = 10;       // between rows and between slots at full size; it shrinks with the slots
    float columnGap = 0.8f;   // between the two columns, in slots
    float fontScale = 0.65f;  // letter size over slot size
    // Columns are worth it only when they make the slots this much larger than one column would.
    float columnGain = 1.15f;

    struct Plan {
        float size = 0;  // of every slot
        int pairs = 0;   // rows in each of the two columns; 0: one column
    };
    // The arrangement the shown rows get now.
    Plan Arrange() const;
    float FittedSize() const { return Arrange().size; }

protected:
    void LateUpdate() override;
};
