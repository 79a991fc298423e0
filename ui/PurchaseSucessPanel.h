// PurchaseSucessPanel: the short confirmation of what a purchase granted; it closes itself.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wl {
class Text;
}
class PopUp;

class PurchaseSucessPanel : public wl::Behaviour {
public:
    wl::Ref<wl::GameObject> otherPurchasePanel;
    wl::Ref<wl::Text> coinText, hintText, ansText;
    wl::Ref<PopUp> popUp;

    PurchaseSucessPanel();
    void ClosePanel();

protected:
    void Start() override;
};
