// CurveGenerator: the smooth line through the chosen letters and the finger, with a dot at each end.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LineRenderer.h"

class CurveGenerator : public wl::Behaviour {
public:
    static inline wl::Ref<CurveGenerator> Instance;

    // Scene data.
    wl::Ref<wl::LineRenderer> line;  // world-space points
    wl::Ref<wl::Transform> dot1;
    wl::Ref<wl::Transform> dot2;
    float LetterContainerDialRadious = 400;  // how far from the wheel centre the finger end may reach

    std::vector<wl::Vector3> allPositions;  // anchors of the chosen letters
    std::vector<wl::Vector3> points;        // this frame's smoothed path
    bool isLimitReached = false;
    bool freezLine = false;
    wl::Vector3 letterContainerPosition;
    // The line is drawn by the smoothed path only; the curve mode of older builds is gone.
    bool useTween = true;
    // False while letters are typed on the keyboard: the path then ends at the last letter.
    bool followPointer = true;

    static constexpr float kZ = 80;
    static constexpr int kSamplesPerPoint = 12;

    void OnPointerEnterAction(wl::Vector3 _position, bool isLimitReached);
    void RemoveLastPoint();
    // The finger end of the path: the pointer's world point, kept within the dial around the centre.
    wl::Vector3 FingerPoint() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Draw();
};
