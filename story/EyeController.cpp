// EyeController: a new look every second or two and a blink at a random moment up to BlinkInterval apart.
#include "story/EyeController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"

using namespace wl;

// Animates the eyes on a clock summed from frame times. Update picks random gaze targets, eases
// the pupils towards them around the home positions that Start recorded, and swaps lid sprites for
// a short blink. A lid set during a blink is only stored, and appears when the eyes open again.
void EyeController::SetLid(size_t i, SpriteRef sprite) {
    if (lids_.size() <= i) lids_.resize(i + 1);
    lids_[i] = std::move(sprite);
    if (blinkEnds_ < 0 && i < eyeLids.size() && eyeLids[i]) eyeLids[i]->SetSprite(lids_[i]);
}

void EyeController::Start() {
    // Lids not set by an expression keep the sprites they were built with.
    lids_.resize(std::max(lids_.size(), eyeLids.size()));
    for (size_t i = 0; i < eyeLids.size(); ++i)
        if (!lids_[i] && eyeLids[i]) lids_[i] = eyeLids[i]->sprite;
    // A missing pupil still gets an entry, so home_ and pupils share indices.
    for (auto& p : pupils) home_.push_back(p ? p->rectTransform()->anchoredPosition() : Vector2{});
    ScheduleBlink();
}

float EyeController::Between(float lo, float hi) {
    return lo + (hi - lo) * std::uniform_real_distribution<float>(0, 1)(random_);
}

void EyeController::ScheduleBlink() { nextBlink_ = clock_ + Between(std::min(1.0f, BlinkInterval), BlinkInterval); }

void EyeController::ShowLids(bool closed) {
    for (size_t i = 0; i < eyeLids.size(); ++i) {
        if (!eyeLids[i]) continue;
        SpriteRef s = closed ? closedLid : (i < lids_.size() ? lids_[i] : nullptr);
        if (s) eyeLids[i]->SetSprite(s);
    }
}

void EyeController::Update() {
    clock_ += Time::deltaTime();
    if (clock_ >= nextLook_) {
        // The square root spreads targets evenly over the disc; without it they would crowd the
        // centre.
        float angle = Between(0, 6.2831853f), reach = std::sqrt(Between(0, 1));
        target_ = Vector2{std::cos(angle), std::sin(angle)} * (reach * rangeOfMotion);
        nextLook_ = clock_ + Between(0.8f, 2.2f);
    }
    // At 60 frames per second each frame covers about 13% of the remaining distance; the cap stops
    // a long frame from overshooting.
    look_ = look_ + (target_ - look_) * std::min(1.0f, Time::deltaTime() * 8);
    for (size_t i = 0; i < pupils.size() && i < home_.size(); ++i)
        if (pupils[i]) pupils[i]->rectTransform()->SetAnchoredPosition(home_[i] + look_);
    if (blinkEnds_ >= 0 && clock_ >= blinkEnds_) {
        blinkEnds_ = -1;
        ShowLids(false);
        ScheduleBlink();
    } else if (blinkEnds_ < 0 && clock_ >= nextBlink_ && closedLid) {
        blinkEnds_ = clock_ + 0.12f;
        ShowLids(true);
    }
}
