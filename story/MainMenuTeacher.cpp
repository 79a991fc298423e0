// MainMenuTeacher: a greeting from the menu's character, through her mouth when she has one.
#include "story/MainMenuTeacher.h"

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

using namespace wl;

MainMenuTeacher::MainMenuTeacher() { RegisterMethod("PlaySound", [this] { PlaySound(); }); }

void MainMenuTeacher::Start() {
    source_ = gameObject()->GetComponent<AudioSource>();
    if (!source_) {
        auto* s = gameObject()->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetLoop(false);
        source_ = s;
    }
}

void MainMenuTeacher::PlaySound() {
    if (!GameManager::Instance || GameManager::Instance->currentState != GameState::MAINMENU) return;
    if (!UserPrefs::isSound || !source_ || sounds.empty()) return;
    const auto& clip = sounds[static_cast<size_t>(Random::Range(0, static_cast<int>(sounds.size())))];
    // With a mouth to move, the lip-sync speaks the greeting through the same source.
    if (auto* lip = gameObject()->GetComponent<LipSync>(); lip && lip->audioSource.Get() == source_.Get()) {
        if (lip->isTalking()) return;
        lip->SetClip(clip);
        lip->Play();
        return;
    }
    source_->SetClip(clip);
    source_->Play();
}
