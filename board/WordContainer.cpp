// The current-word display: slots built from the wheel's letters, filled while dragging, reset, shaken and popped.
#include "board/WordContainer.h"

#include <algorithm>
#include <cctype>

#include "board/ShakeEffect.h"
#include "core/Reference.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Hud.h"
#include "ui/SoundManager.h"

namespace {

// Builds and drives the row of slots that shows the word being spelled.
// PopulateWordLetterContainer matches the slots to the HUD's letters and fills allTextFields and
// shakeEffect by slot index; the pointer methods then write Hud::currentWord into those labels or
// blank the slot just given up. ResetAllTextFields restores the empty look and, in the
// DisableOnPointerUp style, leaves a short timer that clears the row. The pop and the shake work
// on the same slots. The HUD is responsible for updating currentWord before calling in.
Hud* CurrentHud() {
    if (Reference::Instance)
        if (auto* hud = dynamic_cast<Hud*>(Reference::Instance->Hud.Get())) return hud;
    return wl::FindObjectOfType<Hud>();
}

std::string Faint(char letter) {
    // The cast to unsigned char matters because toupper is undefined for negative char values.
    return std::string(WordContainer::FAINT) +
           static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

}  // namespace

WordContainer::WordContainer() { RegisterMethod("DeActiveTextField", [this] { DeActiveTextField(); }); }

void WordContainer::Start() {
    // A little smaller than the rows, and smaller still on screens taller than 9:16.
    float scale = wl::Mathf::Clamp01(1.0f / (wl::Screen::heightOverWidth() * 0.5625f * 1.1f));
    // At a height over width of 16/9 this gives 1 / 1.1, about 0.91; at 2.0 it gives about 0.81.
    // On wide screens the result would pass 1 and is clamped.
    transform()->SetLocalScale({scale, scale, scale});
}

wl::Image* WordContainer::SlotImage(wl::Text* label) {
    // The tile image sits on the label's parent, so switching it off leaves the label itself
    // enabled.
    wl::Transform* parent = label ? label->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<wl::Image>() : nullptr;
}

void WordContainer::PopulateWordLetterContainer() {
    Hud* hud = CurrentHud();
    CorrectWord = hud ? hud->allLetters : std::string();
    const std::string paid = hud ? hud->feature_Answer : std::string();
    const int L = static_cast<int>(CorrectWord.size());
    // Both lists get one entry per letter up front and may keep nulls, for a slot without a label
    // or when there is no prefab, so every user tests the entries.
    allTextFields.assign(L, nullptr);
    shakeEffect.assign(L, nullptr);

    wl::Transform* self = transform();
    // Spare slots are switched off rather than destroyed, so a later, longer word can reuse them.
    for (int i = L; i < self->childCount(); ++i) {
        wl::Transform* child = self->GetChild(i);
        child->gameObject()->SetActive(false);
        child->SetLocalScale({1, 1, 1});
    }
    for (int i = 0; i < L; ++i) {
        wl::GameObject* slot = nullptr;
        if (i < self->childCount()) {
            slot = self->GetChild(i)->gameObject();
        } else if (LetterPrefab) {
            // Reached only when i equals the child count, so the new slot lands at index i and
            // stays in step with the lists.
            slot = wl::Instantiate(LetterPrefab, self);
        } else {
            break;
        }
        auto* image = slot->GetComponent<wl::Image>();
        if (style == Style::DisableOnPointerUp && image) image->SetEnabled(false);
        slot->SetActive(true);
        wl::Text* label = slot->GetComponentInChildren<wl::Text>(true);
        allTextFields[i] = label;
        shakeEffect[i] = slot->GetComponentInChildren<ShakeEffect>(true);
        if (!label) continue;
        ChangeFontOutline(label, true, defaultOutlineColor, 0.95f);
        // The paid letters cover the first slots: with two of five paid, slots 0 and 1 show them
        // faintly and the other three start empty.
        if (i < static_cast<int>(paid.size())) {
            label->SetText(Faint(paid[i]));
        } else if (style == Style::DisableOnPointerUp) {
            label->SetText("");
            if (baseImage) baseImage->SetEnabled(false);
        } else {
            label->SetText(BLANK);
        }
    }
}

void WordContainer::OnPointerEnter() {
    StopShakeEffect();
    // A clear left pending by ResetAllTextFields would wipe the first letters of a new drag, so it
    // is carried out now, before they are written.
    if (style == Style::DisableOnPointerUp && IsInvoking("DeActiveTextField")) {
        CancelInvoke("DeActiveTextField");
        DeActiveTextField();
    }
    const std::string& word = Hud::currentWord;
    // Rewrites the whole word so far, not just its last letter, and stops at the shorter of the
    // word and the row.
    const size_t n = std::min(word.size(), allTextFields.size());
    for (size_t i = 0; i < n; ++i) {
        wl::Text* label = allTextFields[i].Get();
        if (!label) continue;
        if (baseImage) baseImage->SetEnabled(true);
        ChangeFontOutline(label, true, filledOutlineColor, 0.2f);
        label->SetText(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])))));
        if (auto* image = SlotImage(label)) image->SetEnabled(true);
    }
}

void WordContainer::OnResetPreviousPointer() {
    // Expects currentWord to be shortened already, so its length is the index of the freed slot:
    // going from CAT to CA gives 2, the slot that held T.
    const size_t k = Hud::currentWord.size();
    if (k >= allTextFields.size() || !allTextFields[k]) return;
    wl::Text* label = allTextFields[k].Get();
    if (style == Style::DisableOnPointerUp) {
        // Empty means no letter and no tile: a freed slot left lit reads as a gap in the word.
        if (baseImage) baseImage->SetEnabled(false);
        label->SetText("");
        if (auto* image = SlotImage(label)) image->SetEnabled(false);
    } else {
        ChangeFontOutline(label, true, defaultOutlineColor, 0.95f);
        label->SetText(BLANK);
    }
}

void WordContainer::ResetAllTextFields() {
    if (allTextFields.empty()) return;
    Hud* hud = CurrentHud();
    const std::string paid = hud ? hud->feature_Answer : std::string();
    for (size_t i = 0; i < allTextFields.size(); ++i) {
        wl::Text* label = allTextFields[i].Get();
        if (!label) break;  // never built
        label->gameObject()->SetActive(true);
        if (wl::Transform* slot = label->transform()->parent()) slot->SetLocalScale({1, 1, 1});
        ChangeFontOutline(label, true, defaultOutlineColor, 0.95f);
        wl::Image* image = SlotImage(label);
        if (i < paid.size()) {
            label->SetText(Faint(paid[i]));
        } else if (image && image->enabled()) {
            label->SetText(BLANK);
        } else {
            label->SetText("");
        }
    }
    // The clear comes a moment later and also removes the text set above; OnPointerEnter brings it
    // forward if a new drag begins first.
    if (style == Style::DisableOnPointerUp) Invoke("DeActiveTextField", 0.05f);
}

void WordContainer::DeActiveTextField() {
    if (baseImage) baseImage->SetEnabled(false);
    for (auto& ref : allTextFields) {
        if (!ref) continue;
        ref->SetText("");
        if (auto* image = SlotImage(ref.Get())) image->SetEnabled(false);
    }
}

void WordContainer::StartScaleEffect() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::GAMEPLAY_WORDEFFECT);
    StartCoroutine(ScaleRoutine());
}

namespace {
// One second after its pop the slot drops whatever tween still holds it and stands at full size again.
wl::Routine SettleSlot(wl::Ref<wl::GameObject> slot) {
    co_await wl::WaitForSeconds{1.0f};
    // The slot may be destroyed during the one-second wait.
    if (!slot) co_return;
    wl::Tweens::Kill(slot.Get());
    slot->transform()->SetLocalScale({1, 1, 1});
}
}  // namespace

wl::Routine WordContainer::ScaleRoutine() {
    // Works on a copy of the child list, since the row can be rebuilt during the waits; each Ref
    // is tested again when its turn comes.
    std::vector<wl::Ref<wl::GameObject>> children;
    for (wl::Transform* child : transform()->children()) children.emplace_back(child->gameObject());
    for (auto& child : children) {
        if (child && child->activeSelf()) {
            if (auto* animator = child->GetComponent<wl::Animator>()) animator->Play("WordItem");
            // Started as a separate routine so its one-second wait does not hold up the next slot:
            // slot i pops after about i * timeGap and settles a second later.
            StartCoroutine(SettleSlot(child));
        }
        co_await wl::WaitForSeconds{timeGap};
    }
}

void WordContainer::StartShakeEffect() {
    if (shakeEffect.empty()) return;
    for (auto& s : shakeEffect)
        if (s && s->gameObject()->activeInHierarchy()) s->StartShake();
}

void WordContainer::StopShakeEffect() {
    if (shakeEffect.empty()) return;
    // Inactive slots can be skipped because ShakeEffect stops itself when it is disabled.
    for (auto& s : shakeEffect)
        if (s && s->gameObject()->activeInHierarchy()) s->StopShake();
}

void WordContainer::ChangeFontOutline(wl::Text* material, bool /*enableOverlay*/, wl::Color overlayColor,
                                      float overlaySize) {
    // With canChangeOutline off, every caller's colour and size is ignored and the label keeps its
    // material as it is.
    if (!canChangeOutline || !material) return;
    material->SetMaterialColor("_UnderlayColor", overlayColor);
    material->SetMaterialFloat("_UnderlayDilate", overlaySize);
}
