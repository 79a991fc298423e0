// One flying letter's life: appear, wait, fly, land.
#include "board/MoveText.h"

#include <cctype>

#include "board/AnswersContainer.h"
#include "board/AppearTween.h"
#include "board/CrosswordsAlgorithm.h"
#include "board/WordItem.h"
#include "board/WordsEffects.h"
#include "core/DailyChallengeManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "ui/Hud.h"

namespace {

// Flies one letter object to a target, shows the result there and destroys the object. Start
// records both ends of the flight once, so a target that moves later is not followed. Update is a
// chain of gates, each returning until it is passed: the appear tween, a start delay, a return to
// normal scale and a wait that depends on letterIndex. Daily-challenge letters start at scale zero
// and are held by isScalling until ScaleDone; other letters skip that gate. Arrive ends the flight
// and reports to the WordsEffects found in Start, if there was one.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

MoveText::MoveText() {
    // Invoke finds a method by its registered name, so the string used in Start has to match the
    // one here.
    RegisterMethod("ScaleDone", [this] { ScaleDone(); });
    RegisterMethod("EnableScaleTween", [this] { EnableScaleTween(); });
}

// Without keys the flight is linear.
float MoveText::Curve(float t) const { return moveCurve.keys.empty() ? t : moveCurve.Evaluate(t); }

void MoveText::Start() {
    startPosition_ = transform()->position();
    startScale_ = {1, 1, 1};
    if (!target) {
        // Removes only this component and leaves the object. started_ stays false, so Update does
        // nothing in the meantime.
        wl::Destroy(this);
        return;
    }
    targetPosition_ = target->position();
    distance_ = wl::Vector3::Distance(startPosition_, targetPosition_);
    effects_ = gameObject()->GetComponentInParent<WordsEffects>();
    if (moveType == MoveType::DailyChallenge) {
        transform()->SetLocalScale({0, 0, 0});
        isScalling = true;
        Invoke("EnableScaleTween", 0.1f);
    } else {
        isScalling = false;
    }
    started_ = true;
}

void MoveText::EnableScaleTween() {
    if (auto* appear = GetComponent<AppearTween>()) {
        // Switching it off first makes the next call a real change of state even when the tween
        // was already enabled.
        appear->SetEnabled(false);
        appear->SetEnabled(true);
    } else {
        // No appear tween on this template: skip straight to the flight.
        ScaleDone();
    }
}

void MoveText::ScaleDone() { isScalling = false; }

void MoveText::Update() {
    if (!started_ || isScalling) return;
    float dt = wl::Time::deltaTime();
    if (startMovingDelay > 0) {
        startMovingDelay -= dt;
        return;
    }
    if (!scaleDown) {
        wl::Vector3 s = transform()->localScale();
        if (s.x != 1.0f) {
            // MoveTowards stops exactly on its goal, which is why the exact test on x works. From
            // scale 2 on all axes the way is about 1.73 long and takes about 0.17 seconds. A
            // letter still at zero for want of an appear tween grows to full size here in the same
            // time.
            transform()->SetLocalScale(wl::Vector3::MoveTowards(s, {1, 1, 1}, dt * 10));
            return;
        }
        scaleDown = true;
    }
    // Letters leave one after another, a fifteenth of a second apart.
    if (waited_ < static_cast<float>(letterIndex) / 15.0f) {
        // The count starts only after the gates above, so letter 3 leaves 0.2 seconds after
        // passing them.
        waited_ += dt;
        return;
    }
    wl::Vector3 pos = transform()->position();
    // Applied below the waits, so it shortens the flight but not the delays.
    if (UserPrefs::isReducedMotion) dt *= 2.5f;  // reduced motion: the letters get there sooner
    if (wl::Vector3::Distance(pos, targetPosition_) > closeDist) {
        if (moveType == MoveType::BonusWord) {
            // Covers a share of the remaining way each frame, so the letter slows as it nears the
            // target and closeDist ends the flight. The clamp keeps a long frame from
            // overshooting.
            transform()->SetPosition(wl::Vector3::Lerp(pos, targetPosition_, wl::Mathf::Clamp01(dt * speed)));
            if (shrinkDistance > 0) {
                // With shrinkDistance 100, a letter 40 away is drawn at 0.4 of its size; farther
                // than 100 it stays at 1.
                const float k = wl::Mathf::Clamp01(wl::Vector3::Distance(transform()->position(), targetPosition_) / shrinkDistance);
                transform()->SetLocalScale({k, k, 1});
            }
        } else {
            // moveTime is the fraction of the flight done: over 300 units at speed 600, a frame of
            // 0.05 seconds adds 0.1. A zero distance completes at once.
            moveTime += distance_ > 0 ? dt * speed / distance_ : 1.0f;
            if (moveTime > 1) moveTime = 1;
            // Each half of the flight runs the curve in full: 0.25 is halfway from the start scale
            // to MidScale, 0.75 halfway from there to targetScale, if the curve is linear.
            if (moveTime < 0.5f)
                transform()->SetLocalScale(wl::Vector3::Lerp(startScale_, MidScale, Curve(2 * moveTime)));
            else
                transform()->SetLocalScale(wl::Vector3::Lerp(MidScale, targetScale, Curve(2 * (moveTime - 0.5f))));
            // A custom curve has to end near 1, or the letter stops farther than closeDist from
            // the target and does not arrive.
            transform()->SetPosition(wl::Vector3::Lerp(startPosition_, targetPosition_, Curve(moveTime)));
        }
        return;
    }
    Arrive();
}

void MoveText::Arrive() {
    if (moveType == MoveType::DailyChallenge) {
        if (target) {
            auto* item = target->gameObject()->GetComponent<WordItem>();
            // A target without a WordItem text falls back to the first label below it, inactive
            // ones included, because a hidden letter's object may be switched off.
            wl::Text* label = item && item->text ? item->text.Get() : target->gameObject()->GetComponentInChildren<wl::Text>(true);
            if (label) {
                label->SetEnabled(true);
                // A board tile hides its letter by its text object.
                if (!item) label->gameObject()->SetActive(true);
            }
        }
        // On the crossword board of the challenges each landing lights the target word again (a found target
        // has handed the light to the next one); in a career level the rows reveal the word.
        auto* flow = Reference::Instance ? dynamic_cast<DailyChallengeManager*>(Reference::Instance->dailyChallengeManager.Get())
                                         : nullptr;
        auto* board = Reference::Instance ? dynamic_cast<CrosswordsAlgorithm*>(Reference::Instance->crosswordAlgo.Get())
                                          : nullptr;
        if (UserPrefs::isDailyChellange() && flow) {
            if (board) board->HighlightWord(Upper(flow->correctWord));
        } else {
            // The rows come from the current HUD, then from the effects' HUD, and only then from a
            // search of the whole scene.
            AnswersContainer* rows = nullptr;
            if (Reference::Instance)
                if (auto* hud = dynamic_cast<Hud*>(Reference::Instance->Hud.Get())) rows = hud->answersContainer.Get();
            if (!rows && effects_ && effects_->hud) rows = effects_->hud->answersContainer.Get();
            if (!rows) rows = wl::FindObjectOfType<AnswersContainer>();
            if (rows) rows->ActiveText(correctText);
        }
    }
    if (effects_) effects_->TextDestroyed();
    wl::Destroy(gameObject());
}
