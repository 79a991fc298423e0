// The pivot that keeps a sprite still when its object moves to a reference point.
#include "board/ChangePivotOfSprite.h"

#include "platform/engine/Transform.h"

void ChangePivotOfSprite::GetPivot() {
    wl::Vector3 local = transform()->localPosition();
    newPivot = wl::Vector2{0.5f, 0.5f} + wl::Vector2{refPosition.x - local.x, refPosition.y - local.y} * 0.5f;
    transform()->SetLocalPosition(refPosition);
}
