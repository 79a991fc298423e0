// Plays the scale-in when enabled.
#include "board/AppearTween.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void AppearTween::OnEnable() {
    transform()->SetLocalScale(from);
    wl::Ref<wl::GameObject> owner = gameObject();
    std::string message = onCompleteMessage;
    handle_ = wl::Tweens::Scale(transform(), to, duration).SetEase(ease).OnComplete([owner, message] {
        if (owner && !message.empty()) owner->SendMessage(message);
    });
}

void AppearTween::OnDisable() {
    // A disabled appear tween must not keep growing the object it was building.
    if (handle_.IsActive()) handle_.Kill();
}
