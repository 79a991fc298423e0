// The step tutorial: requests, showing and completing steps, the backdrop fade, and the nudge timer.
#include "board/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include "board/HandTutorial.h"
#include "board/LetterContainer.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/GAManager.h"
#include "story/LevelDescription.h"
#include "ui/Hud.h"
#include "ui/SubMenuManager.h"

namespace {

// Runs the step tutorial from request to stored progress. ShowTutorial records an index and
// schedules SetNextTutorialState, which clears the step on screen, sets up the new one and
// announces its type; TutorialComplete takes it down and advances the stored index if that step
// was the due one. _tutorialIndex holds the request and currentTutorialState the type on screen,
// and both must agree with the step being completed. Separately, each new word restarts a timer
// that Update uses to animate the letters of an idle player.
wl::StaticReset reset{[] {
    TutorialManager::Instance = nullptr;
    TutorialManager::onTutorialStarted.Clear();
    TutorialManager::onCompletedTute.Clear();
}};

void Log(const std::string& event) { GAManager::Instance().LogDesignEvent(event); }

void SetShown(const wl::Ref<wl::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

Hud* SceneHud() { return Reference::Instance ? dynamic_cast<Hud*>(Reference::Instance->Hud.Get()) : nullptr; }

}  // namespace

// Invoke looks methods up by name, so these strings must match the ones passed to Invoke below.
TutorialManager::TutorialManager() {
    RegisterMethod("SetNextTutorialState", [this] { SetNextTutorialState(); });
    RegisterMethod("HideAnswerTutorial", [this] { HideAnswerTutorial(); });
    RegisterMethod("HideHintTutorial", [this] { HideHintTutorial(); });
}

void TutorialManager::Awake() {
    Instance = this;
    tutorialIndex.clear();
    // Kept parallel to `tutorials`: TutorialComplete uses a position found here as a position
    // there, so a later change to one list needs the other rebuilt.
    for (const Tutorial& t : tutorials) tutorialIndex.push_back(t.tutorialIndex);
}

void TutorialManager::OnDestroy() {
    // Clears the pointer only if it is still this object, so a manager that has already taken over
    // stays registered.
    if (Instance.Get() == this) Instance = nullptr;
}

void TutorialManager::OnEnable() {
    nextWord_ = LevelManager::onGetNextWord.Subscribe([this] { OnGetNewWord(); });
    descriptionClosed_ = LevelDescription::onClickContinue.Subscribe([this] { LevelDescription_onClickContinue(); });
}

void TutorialManager::OnDisable() {
    nextWord_ = wl::Connection();
    descriptionClosed_ = wl::Connection();
}

void TutorialManager::Start() { FirstFrame(); }

// Runs at Start and again for every new word, so the overlays follow the level being played.
void TutorialManager::FirstFrame() {
    if (UserPrefs::currentTutorialIndex >= static_cast<int>(tutorials.size())) HideAllTutorials();
    const int level = UserPrefs::playingLevel;
    if (level == 0) {
        Log("GamePlay:TutorialShow:Level1");
        SetShown(level1Toturial, true);
    } else {
        // Levels 1 to 5 keep the first overlay, 6 to 8 swap it for the area block, and from 9 on
        // both are hidden.
        SetShown(level1Toturial, level >= 1 && level <= 5);
        SetShown(level3AreaBlock, level >= 6 && level <= 8);
    }
}

void TutorialManager::OnGetNewWord() {
    FirstFrame();
    letterTriggerTime = 15;
    newWordInstantiatedTime = 0;
    if (!UserPrefs::isCareerMode()) return;
    const int level = UserPrefs::playingLevel;
    if (level >= 0 && level <= 4) {
        if (Hud* hud = SceneHud()) hud->isAutoCompleteAvailed = true;
        if (handToturialObject) {
            if (auto* hand = handToturialObject->GetComponent<HandTutorial>()) hand->toturialStartDelay = 1.5f;
            handToturialObject->SetActive(true);
        }
    }
    // The answers step is requested only while it is the due one, whereas the step on level 9
    // depends on its own flag and not on the stored index.
    if (level == 6 && UserPrefs::currentTutorialIndex == 0) ShowTutorial(0, 1);
    if (level == 9 && !UserPrefs::isAutoCompleteToturialDone) ShowTutorial(2, 1);
}

void TutorialManager::ShowTutorial(int index, float delay) {
    // The index is read when the timer fires, not now, so a later request or a -1 from
    // ShowNextTutorial replaces this one.
    _tutorialIndex = index;
    Invoke("SetNextTutorialState", delay);
}

void TutorialManager::ShowNextTutorial(float) { _tutorialIndex = -1; }

void TutorialManager::SetNextTutorialState() {
    const int i = _tutorialIndex;
    if (i == -1) return;
    if (i != UserPrefs::currentTutorialIndex) {
        // A step already passed shows again only for a moment.
        if (i == 0) Invoke("HideAnswerTutorial", 6);
        if (i == 1) Invoke("HideHintTutorial", 6);
    }
    // Must run before currentTutorialState is set below, because it finds the step to take down by
    // that type.
    HideAllTutorials();
    // Until the dial tutorial is finished, only step 3 may appear.
    if (i >= static_cast<int>(tutorials.size()) || (!UserPrefs::isDialTutorialFinished && i != 3)) return;

    // A fade still running would pull the alpha towards its own goal against the new one.
    StopCoroutine(fade_);
    // The due step and steps above 1 get the backdrop; a repeat of step 0 or 1 is shown without
    // it, leaving the board uncovered.
    if (i == UserPrefs::currentTutorialIndex || i > 1) {
        FadeBackdrop(0.7f);
    } else {
        if (greyImage) greyImage->SetEnabled(false);
        SetShown(BlockHeaderObject, false);
    }
    transform()->SetAsLastSibling();

    auto it = std::find_if(tutorials.begin(), tutorials.end(), [i](const Tutorial& t) { return t.tutorialIndex == i; });
    // Falls back to the first step if no entry carries this index; currentTutorialState then stays
    // NONE. The size check above guarantees that the list is not empty here.
    Tutorial* step = &tutorials.front();
    if (it != tutorials.end()) {
        step = &*it;
        currentTutorialState = step->tutorialType;
    }
    Log("GamePlay:TutorialShow:" + TutorialTypeName(step->tutorialType));

    if (step->tutorialButton) {
        wl::Transform* parent = transform()->parent();
        // Placed last after this object moved itself there, so the button ends up above the
        // backdrop.
        step->tutorialButton->SetSiblingIndex(parent ? parent->childCount() - 1 : 0);
    }
    if (step->animator) step->animator->SetEnabled(true);
    SetShown(step->handObject, true);

    if (textPlaceholder) {
        wl::Vector3 p = textPlaceholder->transform()->localPosition();
        textPlaceholder->transform()->SetLocalPosition({p.x, step->tutorialTextPanelPos, p.z});
        textPlaceholder->SetActive(true);
    }
    if (tutorialTextField) tutorialTextField->SetText(step->tutorialText);
    onTutorialStarted.Invoke(currentTutorialState);
}

void TutorialManager::HideAllTutorials() {
    for (Tutorial& t : tutorials) {
        // With the state at NONE, only entries of type NONE match, so a second call in a row
        // leaves the other steps alone.
        if (t.tutorialType != currentTutorialState) continue;
        if (t.animator) t.animator->SetEnabled(false);
        if (t.tutorialButton) t.tutorialButton->SetLocalScale({1, 1, 1});
        SetShown(t.handObject, false);
    }
    currentTutorialState = TutorialType::NONE;
    if (greyImage) greyImage->SetEnabled(false);
    SetShown(BlockHeaderObject, false);
}

void TutorialManager::TutorialComplete(TutorialType type) {
    // After ShowNextTutorial cleared the request, the stored progress tells which step is meant.
    if (_tutorialIndex == -1) _tutorialIndex = UserPrefs::currentTutorialIndex;
    StopCoroutine(fade_);
    FadeBackdrop(0);
    // A type that is not on screen stops here, after the fade but before progress is touched; this
    // also makes a late HideAnswerTutorial or HideHintTutorial timer harmless to another step.
    if (type != currentTutorialState) return;

    auto at = std::find(tutorialIndex.begin(), tutorialIndex.end(), _tutorialIndex);
    if (at == tutorialIndex.end() || static_cast<size_t>(at - tutorialIndex.begin()) >= tutorials.size()) {
        wl::Debug::LogWarning("TutorialManager: no step " + std::to_string(_tutorialIndex) + " to complete");
        return;
    }
    Tutorial& step = tutorials[static_cast<size_t>(at - tutorialIndex.begin())];
    if (step.handObject && step.handObject->activeSelf()) Log("GamePlay:TutorialComplete:" + TutorialTypeName(type));
    SetShown(step.handObject, false);
    SetShown(textPlaceholder, false);
    if (step.animator) StartCoroutine(FinishAnimator(step.animator.Get()));
    if (step.tutorialButton) step.tutorialButton->SetLocalScale({1, 1, 1});
    currentTutorialState = TutorialType::NONE;
    onCompletedTute.Invoke(type);
    // Only the due step moves progress on: finishing step 0 with 0 stored saves 1, while finishing
    // a repeat of step 0 later leaves the 1 as it is.
    if (_tutorialIndex == UserPrefs::currentTutorialIndex) {
        ++UserPrefs::currentTutorialIndex;
        UserPrefs::Save();
    }
}

void TutorialManager::HideAnswerTutorial() { TutorialComplete(TutorialType::ANSWERS); }

void TutorialManager::HideHintTutorial() { TutorialComplete(TutorialType::HINTS); }

void TutorialManager::LevelDescription_onClickContinue() { timeMultiplier = 1; }

void TutorialManager::FadeBackdrop(float alpha) { fade_ = StartCoroutine(Fade(alpha)); }

wl::Routine TutorialManager::Fade(float alpha) {
    const bool on = alpha != 0;
    SetShown(BlockHeaderObject, on);
    if (!greyImage) co_return;
    greyImage->SetEnabled(on);
    greyImage->raycastTarget = on;
    // MoveTowards stops exactly on its goal, so the exact float comparison does end the loop. For
    // alpha 0 the image is already disabled above, and the loop brings its alpha down so that the
    // next fade starts from there.
    while (greyImage && greyImage->color.a != alpha) {
        greyImage->color.a = wl::Mathf::MoveTowards(greyImage->color.a, alpha, wl::Time::deltaTime() * fadeSpeed);
        co_await wl::NextFrame{};
    }
}

wl::Routine TutorialManager::FinishAnimator(wl::Animator* animator) {
    wl::Ref<wl::Animator> ref(animator);
    // Rounds up to let the current pass finish: at 2.3 the loop waits for 3, so the button is not
    // frozen in mid-motion.
    const float n = std::ceil(animator->GetCurrentStateInfo().normalizedTime);
    while (ref && ref->enabled() && ref->GetCurrentStateInfo().normalizedTime < n) co_await wl::NextFrame{};
    // The animator may have been destroyed during the wait, hence the Ref instead of the raw
    // pointer.
    if (!ref) co_return;
    ref->SetEnabled(false);
    ref->transform()->SetLocalScale({1, 1, 1});
    ref->transform()->SetLocalEulerZ(0);
}

void TutorialManager::Update() {
    if (!UserPrefs::isCareerMode() || UserPrefs::playingLevel > 8) return;
    if (UserPrefs::playingLevel == 0 && !(SubMenuManager::Instance && SubMenuManager::Instance->currentSubMenu)) return;
    newWordInstantiatedTime += wl::Time::deltaTime() * static_cast<float>(timeMultiplier);
    if (newWordInstantiatedTime > static_cast<float>(letterTriggerTime)) {
        if (letterContainer) letterContainer->AnimateLetters();
        // The threshold grows while the timer restarts from zero, so nudges get rarer: after about
        // 15 seconds, then 30 more, then 45 more, until a new word sets it back to 15.
        letterTriggerTime += 15;
        newWordInstantiatedTime = 0;
    }
}
