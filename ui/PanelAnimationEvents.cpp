// Panel animation events, forwarded to the panel.
#include "ui/PanelAnimationEvents.h"

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "ui/PopUp.h"

PanelAnimationEvents::PanelAnimationEvents() {
    // A PopUp that takes an event by name itself gets it straight from the animator; this only fills the gaps.
    auto forward = [this](const std::string& name, std::function<void(PopUp&)> call) {
        RegisterMethod(name, [this, name, call] {
            PopUp* popup = gameObject()->GetComponent<PopUp>();
            if (popup && !popup->HasMethod(name)) call(*popup);
        });
    };
    forward("OnEnableProgressFill", [](PopUp& p) { p.OnEnableProgressFill(); });
    forward("PlayCoinEffectonLevelEnd", [this](PopUp& p) { p.PlayCoinEffectonLevelEnd(coinEffectDelay); });
    forward("PlayCardsSlideSoundEffect", [](PopUp& p) { p.PlayCardsSlideSoundEffect(); });
    forward("PlayCardsShowSoundEffect", [](PopUp& p) { p.PlayCardsShowSoundEffect(); });
}
