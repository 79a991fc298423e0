/*
 * Shows one row for each kind of item in the purchase last recorded on the GameManager, then
 * closes after 2.5 seconds by sending "Close" to the pop-up's button dispatcher; a purchase with
 * no amounts closes at once.
 */
#include "ui/PurchaseSucessPanel.h"

#include <string>

#include "core/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/PopUp.h"

namespace {
void ShowRow(const wl::Ref<wl::Text>& text, bool shown, int amount) {
    // The row is the text's parent object, so a text without a parent is left alone.
    if (!text || !text->transform()->parent()) return;
    text->transform()->parent()->gameObject()->SetActive(shown);
    if (shown) text->SetText(std::to_string(amount));
}
}  // namespace

// Invoke in Start looks the method up by this name, so the two strings must match.
PurchaseSucessPanel::PurchaseSucessPanel() { RegisterMethod("ClosePanel", [this] { ClosePanel(); }); }

void PurchaseSucessPanel::Start() {
    PackagePurchased p;
    if (GameManager::Instance) p = GameManager::Instance->currenPackagePurchased;
    if (p.CoinAmount == 0 && p.AnsAmount == 0 && p.HintAmount == 0) {
        ClosePanel();
        return;
    }
    if (otherPurchasePanel) otherPurchasePanel->SetActive(true);
    ShowRow(coinText, p.CoinAmount > 0, p.CoinAmount);
    ShowRow(ansText, p.AnsAmount > 0, p.AnsAmount);
    ShowRow(hintText, p.HintAmount != 0, p.HintAmount);
    Invoke("ClosePanel", 2.5f);
}

void PurchaseSucessPanel::ClosePanel() {
    if (popUp) popUp->OnButtonPress("Close");
}
