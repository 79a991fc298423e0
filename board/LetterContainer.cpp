// LetterContainer: the wheel's layout on a circle, its shuffles, the letter nudge and the drag's lock and reset.
#include "board/LetterContainer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "board/HandTutorial.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/base/Debug.h"
#include "ui/Hud.h"
#include "ui/IOSNative.h"
#include "ui/SoundManager.h"

// Builds one button per letter of the HUD's string, spaces them on a circle and later deals the
// places out again without changing the order of allButtons. A shuffle collects the targetPosition
// of every button, permutes those points and hands one to each button. PopulateButtons has to run
// first, since shuffles, nudges, locks and resets all walk allButtons. One coroutine handle for
// the entrance and one for the nudge let a new run stop the one before it. Pointer calls go on to
// the HUD, which is looked up again on each call.
LetterContainer::LetterContainer() = default;

Hud* LetterContainer::CurrentHud() {
    if (!Reference::Instance) return nullptr;
    // The cast gives null for an empty Hud reference as well as for an object of another type, so
    // callers test the result before use.
    return dynamic_cast<Hud*>(Reference::Instance->Hud.Get());
}

float LetterContainer::StartAngle(int letterCount, int playingLevel) {
    bool odd = letterCount % 2 != 0;
    // The first two levels put a two-letter wheel side by side, left to right.
    if (playingLevel < 2) return odd ? 210.0f : 180.0f;
    // Going clockwise, three letters land on 90, -30 and -150 degrees, so the first is at the top;
    // an even wheel starts at the right.
    return odd ? 90.0f : 0.0f;
}

int LetterContainer::Direction(const std::string& correctWord) { return correctWord == "UP" ? 1 : -1; }

std::vector<int> LetterContainer::ForwardShuffle(int n) {
    // The clamp keeps a negative n from becoming a huge unsigned size.
    std::vector<int> order(static_cast<size_t>(std::max(n, 0)));
    std::iota(order.begin(), order.end(), 0);
    // A slot is final once the loop has passed it. The pick may be the slot itself, so elements
    // can stay where they are.
    for (int index = 0; index < n; ++index) std::swap(order[index], order[wl::Random::Range(index, n)]);
    return order;
}

void LetterContainer::PopulateButtons() {
    Hud* hud = CurrentHud();
    const std::string letters = hud ? hud->allLetters : std::string();
    const int count = static_cast<int>(letters.size());
    // Slots start as null so that index i still means letter i when a button can't be made;
    // TakePlaces then refuses to shuffle.
    allButtons.assign(static_cast<size_t>(count), nullptr);
    LetterButton::isPointerDown = false;
    // Everything is hidden first and the loop shows only what the word needs, so spare buttons of
    // a longer word stay out of sight.
    for (wl::Transform* child : transform()->children()) child->gameObject()->SetActive(false);

    const float s = static_cast<float>(Direction(hud ? hud->correctWord : std::string()));
    const float a0 = StartAngle(count, UserPrefs::playingLevel);
    for (int i = 0; i < count; ++i) {
        // Four letters with direction -1 and start 0 give 0, -90, -180 and -270 degrees: right,
        // bottom, left, top. An empty word skips the loop, so count is not zero in the division.
        float angle = (s * 360.0f * static_cast<float>(i) / static_cast<float>(count) + a0) * wl::Mathf::Deg2Rad;
        wl::Vector3 position{std::cos(angle) * static_cast<float>(radious), std::sin(angle) * static_cast<float>(radious), 0};
        LetterButton* button = nullptr;
        if (i < transform()->childCount()) button = transform()->GetChild(i)->gameObject()->GetComponent<LetterButton>();
        if (!button && LetterBtnPrefab) {
            wl::GameObject* made = wl::Instantiate(LetterBtnPrefab, transform());
            // Sibling place i lets the next population find this button again by the same index.
            made->transform()->SetSiblingIndex(i);
            button = made->GetComponent<LetterButton>();
        }
        if (!button) {
            wl::Debug::LogError("LetterContainer: no letter button for letter " + std::to_string(i));
            continue;
        }
        button->gameObject()->SetActive(true);
        button->letterContainer = this;
        button->transform()->SetLocalPosition(position);
        button->UpdatePositionOnNextWord(position, false);
        button->SetText(std::string(1, letters[static_cast<size_t>(i)]));
        allButtons[static_cast<size_t>(i)] = button;
        button->ResetButton();
    }
    currentLetterButtons.clear();

    // Career levels up to 5 keep the plain layout; later ones and the other game types get the
    // shuffled entrance. The old run is stopped first, or two entrances would move the same
    // buttons.
    if (UserPrefs::playingLevel > 5 || UserPrefs::currentGameType != UserPrefs::GameType::Career) {
        StopCoroutine(shuffleRoutine_);
        shuffleRoutine_ = StartCoroutine(ShuffleOnStartRoutine());
    }
    canStopAnimationOnClick = false;
    isShakingButtons = false;
    // A nudge left from the previous word would go on shaking letters and set
    // canStopAnimationOnClick at its end.
    StopCoroutine(nudgeRoutine_);
}

// Reads targets rather than current positions, so a shuffle during a flight deals out end points
// and not spots along the way. On false the list may be partly filled and must not be used; an
// empty wheel gives true and an empty list.
bool LetterContainer::TakePlaces(std::vector<wl::Vector3>& places) const {
    places.clear();
    for (const auto& button : allButtons) {
        if (!button) return false;
        places.push_back(button->targetPosition);
    }
    return true;
}

void LetterContainer::ShuffleButtons(bool forceShuffle) {
    std::vector<wl::Vector3> places;
    if (!TakePlaces(places)) return;
    const int n = static_cast<int>(places.size());
    std::vector<int> order = ForwardShuffle(n);
    // A shuffle the player can see must move something.
    bool identity = true;
    for (int i = 0; i < n; ++i) identity = identity && order[static_cast<size_t>(i)] == i;
    // With four letters, 0 1 2 3 becomes 1 0 2 3. A single letter has nothing to swap with and
    // keeps its place.
    if (identity && n >= 2) std::swap(order[0], order[1]);
    for (int i = 0; i < n; ++i)
        allButtons[static_cast<size_t>(i)]->UpdatePosition(places[static_cast<size_t>(order[static_cast<size_t>(i)])],
                                                           forceShuffle);
}

void LetterContainer::ShuffleButtonsOnStart() {
    StopCoroutine(shuffleRoutine_);
    shuffleRoutine_ = StartCoroutine(ShuffleOnStartRoutine());
}

wl::Routine LetterContainer::ShuffleOnStartRoutine() {
    if (Hud* hud = CurrentHud()) hud->enableGetAutoAns = false;
    std::vector<wl::Vector3> places;
    if (!TakePlaces(places)) co_return;
    std::vector<int> order = ForwardShuffle(static_cast<int>(places.size()));
    // Works on a copy, so buttons, places and order keep matching indexes if allButtons changes
    // during the waits.
    std::vector<wl::Ref<LetterButton>> buttons = allButtons;
    for (auto& b : buttons) b->gameObject()->SetActive(false);
    co_await wl::WaitForSeconds{0.8f};
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::GAMEPLAY_DIALLETTEREFFECT);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        buttons[i]->gameObject()->SetActive(true);
        buttons[i]->UpdatePositionOnNextWord(places[static_cast<size_t>(order[i])], true);
    }
    co_await wl::WaitForSeconds{0.8f};
    // The HUD is fetched again because the pointer from before the waits may no longer be valid.
    if (Hud* hud = CurrentHud()) hud->enableGetAutoAns = true;
}

void LetterContainer::AnimateLetters() {
    Hud* hud = CurrentHud();
    if (hud && hud->handToturial && hud->handToturial->gameObject()->activeInHierarchy()) return;
    // Stays false until the routine has run through the word, so entering a letter during the
    // nudge does not call StopShakeEffect.
    canStopAnimationOnClick = false;
    StopCoroutine(nudgeRoutine_);
    nudgeRoutine_ = StartCoroutine(AnimateLettersRoutine());
}

wl::Routine LetterContainer::AnimateLettersRoutine() {
    isShakingButtons = true;
    Hud* hud = CurrentHud();
    const std::string word = hud ? hud->correctWord : std::string();
    for (char c : word) {
        // Clearing isShakingButtons stops further shakes but not the waits, so a five-letter word
        // still takes about 2.5 seconds. Buttons with the same letter shake together, and one
        // already shaking is not restarted.
        if (isShakingButtons) {
            std::string letter(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
            for (auto& button : allButtons) {
                if (!button || button->GetText() != letter || !button->_animator) continue;
                if (!button->_animator->GetCurrentStateInfo().IsName("LetterShake")) button->_animator->Play("LetterShake");
            }
        }
        co_await wl::WaitForSeconds{0.5f};
    }
    canStopAnimationOnClick = true;
}

void LetterContainer::StopShakeEffect() {
    canStopAnimationOnClick = false;
    isShakingButtons = false;
    for (auto& button : allButtons)
        if (button && button->_animator) button->_animator->Play("Idle");
}

void LetterContainer::ResetAllButtons() {
    // The list of chosen letters is emptied in any case; the buttons themselves are reset only
    // while a drag is active.
    currentLetterButtons.clear();
    if (!LetterButton::isPointerDown) return;
    for (auto& button : allButtons)
        if (button) button->ResetButton();
}

void LetterContainer::SetButtonLockStatus(bool isLock) {
    for (auto& button : allButtons)
        if (button) button->isLock = isLock;
}

void LetterContainer::OnPointerEnter(wl::Text* _letter) {
    if (Hud* hud = CurrentHud()) hud->OnPointerEnter(_letter ? _letter->text() : std::string());
    if (canStopAnimationOnClick) StopShakeEffect();
    IOSNative::StartHapticFeedback(HapticFeedbackTypes::Selection);
}

void LetterContainer::OnResetPreviousPointer(wl::Text* _letter) {
    if (Hud* hud = CurrentHud()) hud->OnResetPreviousPointer(_letter ? _letter->text() : std::string());
}
