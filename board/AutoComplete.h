// AutoComplete: the auto-fill flag that, while raised, keeps the wheel and the HUD from taking a spelled word.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class AutoComplete : public wl::Behaviour {
public:
    AutoComplete();

    static inline wl::Ref<AutoComplete> Instance;
    // Nothing in the game raises it yet; the wheel and the HUD still honour it.
    static inline bool enableAutoFill = false;

    void OnStartAutoComplete();
    bool IsWaitingForAutoFill() const { return isWiatingForAutoFill; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    wl::Routine WaitForAutoFill();
    bool isWiatingForAutoFill = false;
};
