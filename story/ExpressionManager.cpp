// ExpressionManager: picks a line for the situation and shows its expression, voice and bubble.
#include "story/ExpressionManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Tween.h"
#include "platform/engine/base/Statics.h"

using namespace wl;

namespace {
// Turns a situation into a performance. PlaySound picks one of the situation's lines at random,
// copies its message, clip and length into the exps entry of the line's face, and ShowExpression
// then drives eyes, mouth, bubble and voice from that entry. The bubble closes through a HideText
// call timed by the line's length. Awake publishes Instance and scales the character's parent, the
// same object that Init shows or hides by the current level.
wl::StaticReset reset{[] { ExpressionManager::Instance = nullptr; }};
constexpr float kSlideTime = 0.6f;
}  // namespace

// The name must match the one passed to Invoke and CancelInvoke in ShowExpression.
ExpressionManager::ExpressionManager() { RegisterMethod("HideText", [this] { HideText(); }); }

float ExpressionManager::ScaleForScreen(float heightOverWidth) {
    if (heightOverWidth <= 0) return 1;
    // On 16:9 (1.778) this is 1 / 1.0 = 1; at 2.0 it is 1 / 1.125, about 0.89; at 1.333 it would
    // be 1.33 and is held at 1, so wide screens never enlarge the character.
    return std::clamp(1.0f / (heightOverWidth * 0.5625f), 0.0f, 1.0f);
}

void ExpressionManager::Awake() {
    Instance = this;
    if (obj && obj->transform()->parent()) {
        float s = ScaleForScreen(Screen::heightOverWidth());
        obj->transform()->parent()->SetLocalScale({s, s, 1});
    }
    Init();
}

void ExpressionManager::OnDestroy() {
    // A newer manager may have registered itself already, and its registration must survive.
    if (Instance.Get() == this) Instance = nullptr;
}

void ExpressionManager::Start() {
    // The slide-in: from just inside the canvas's right edge to where the scene put the character.
    if (!obj || !rootCanvas) return;
    Transform* parent = obj->transform()->parent();
    float parentScale = parent ? parent->localScale().x : 1;
    float startX = rootCanvas->rect().width / 2 + parentScale * -2 * 98.8f;
    Vector3 home = obj->transform()->localPosition();
    // startX is from the canvas's centre; the character moves in its parent's space.
    float parentX = parent ? parent->position().x - rootCanvas->position().x : 0;
    // With a canvas 1080 wide, parent scale 0.8 and parentX 300, startX is 540 - 158.08 = 381.92
    // and the local start is 81.92 / 0.8 = 102.4. The lower bound avoids dividing by a zero scale.
    float localStart = (startX - parentX) / std::max(1e-6f, parentScale);
    obj->transform()->SetLocalPosition({localStart, home.y, home.z});
    Tweens::Move(obj->transform(), home, kSlideTime).SetEase(Ease::OutBack);
}

void ExpressionManager::Init() {
    if (!obj || !obj->transform()->parent()) return;
    obj->transform()->parent()->gameObject()->SetActive(UserPrefs::playingLevel >= showTeacherAfterlevel);
}

void ExpressionManager::SetScaleForFourAnswers() {
    if (obj && obj->transform()->parent()) obj->transform()->parent()->SetLocalScale({0.82f, 0.82f, 1});
}

void ExpressionManager::Stop() {
    if (lipSync) lipSync->Stop();
}

float ExpressionManager::PlaySound(StateForExpression state) {
    if (!gameObject()->activeInHierarchy()) return 0;
    if (!GameManager::Instance) return 0;
    GameState now = GameManager::Instance->currentState;
    if (now != GameState::GAMEPLAY && now != GameState::LOADING) return 0;
    const size_t at = static_cast<size_t>(state);
    const ExpressionOnGameState* entry = at < expressionOnState.size() ? &expressionOnState[at] : nullptr;
    // The entry at the state's own index is the quick way in; a list that is short or in another
    // order is searched instead, and the first match wins.
    if (!entry || entry->state != state) {
        for (const auto& e : expressionOnState)
            if (e.state == state) {
                entry = &e;
                break;
            }
    }
    if (!entry || entry->detail.empty()) return 0;
    const EXPDetail& line =
        entry->detail.size() > 1 ? entry->detail[static_cast<size_t>(Random::Range(0, static_cast<int>(entry->detail.size())))]
                                 : entry->detail[0];
    const size_t face = static_cast<size_t>(line.expType);
    if (face >= exps.size()) return 0;
    Expressions& e = exps[face];
    // A line without a clip keeps the one already in the face's entry, while message and length
    // are replaced each time.
    if (line.clip) e.clip = line.clip;
    e.message = line.message;
    e.soundLength = line.clipLength;
    ShowExpression(face);
    return line.clipLength;
}

void ExpressionManager::ShowExpression(size_t index) {
    if (index >= exps.size()) return;
    // A line being spoken is not interrupted: its face, bubble and hide timer all stay as they
    // are.
    if (lipSync && lipSync->isTalking()) return;
    const Expressions& e = exps[index];
    if (eyeController) {
        eyeController->rangeOfMotion = e.rangeOfMotion;
        eyeController->BlinkInterval = e.BlinkInterval;
        if (eyeController->face && e.face) eyeController->face->SetSprite(e.face);
    }
    if (lipSync) {
        lipSync->SetShapes(e.lipsNormal, e.LipsLow, e.LipsMid, e.LipsHigh);
        lipSync->ShowShape(LipSync::Shape::Mid);
    }
    if (e.EyeBall)
        for (auto& p : pupilRenderers)
            if (p) p->SetSprite(e.EyeBall);
    for (size_t i = 0; i < eyeRenderers.size() && i < e.eyes.size(); ++i)
        if (eyeRenderers[i]) eyeRenderers[i]->SetSprite(e.eyes[i]);
    if (eyeController)
        for (size_t i = 0; i < e.eyeLid.size(); ++i) eyeController->SetLid(i, e.eyeLid[i]);
    // A hide still pending from the previous line would close this bubble too early: a 3 s line
    // replaced after 2 s would take the new text away 1 s later.
    CancelInvoke("HideText");
    Invoke("HideText", e.soundLength);
    if (lipSync) lipSync->SetClip(e.clip);
    if (message) {
        message->SetText(e.message);
        if (Transform* bubble = message->transform()->parent()) bubble->gameObject()->SetActive(true);
    }
    // With sound off the face and bubble still appear, and the bubble still closes after
    // soundLength.
    if (UserPrefs::isSound && lipSync) lipSync->Play();
}

void ExpressionManager::HideText() {
    if (message)
        if (Transform* bubble = message->transform()->parent()) bubble->gameObject()->SetActive(false);
}
