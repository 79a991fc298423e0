// Test scene of the letter wheel: a canvas, the scene's Reference and HUD, a recording "Manager", sounds, and the wheel as the game builds it.
#pragma once

#include <string>
#include <vector>

#include "board/AutoComplete.h"
#include "board/LetterWheelKit.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "support/DataFolderTest.h"
#include "support/Player.h"
#include "ui/Hud.h"
#include "ui/SoundManager.h"

namespace wheeltest {

// Stands in for the level flow: keeps every word handed over on finger lift.
class WordRecorder : public wl::Behaviour {
public:
    WordRecorder() {
        RegisterMethod("CheckCurrentWord", [this] { words.push_back(Hud::currentWord); });
    }
    std::vector<std::string> words;
};

class WheelTest : public wltest::DataFolderTest {
protected:
    // Runs before the scene is built (a test that draws makes its backend here, so sprites load).
    virtual void BeforeScene() {}
    void SetUp() override {
        BeforeScene();
        wl::Engine::BuildScope scope;
        wl::GameObject* canvas = wl::GameObject::CreateUI("Canvas");
        canvas->AddComponent<wl::Canvas>();
        wl::GameObject::Create("EventSystem")->AddComponent<wl::EventSystem>();
        wheel = LetterWheelKit::Build(canvas->transform(), {0, -480}, 640);

        auto* sounds = wl::GameObject::Create("SoundManager");
        auto* sm = sounds->AddComponent<SoundManager>();
        sm->soundeffect = wl::GameObject::Create("Effects", sounds->transform())->AddComponent<wl::AudioSource>();
        for (SoundNames n : {SoundNames::LETTERCHOSE, SoundNames::GAMEPLAY_DIALLETTEREFFECT})
            sm->clips.push_back({n, wl::AudioClip::FromLength(SoundNameText(n), 0.2f), SoundType::ONESHOT});

        auto* scene = wl::GameObject::Create("Scene");
        auto* reference = scene->AddComponent<Reference>();
        hud = wl::GameObject::Create("Hud")->AddComponent<Hud>();
        hud->letterContainer = wheel.container;
        hud->handToturial = wheel.hand;
        reference->Hud = hud;
        manager = wl::GameObject::Create("Manager")->AddComponent<WordRecorder>();
    }

    // A new word on the wheel, laid out and settled.
    void Letters(const std::string& letters, int level = 2, const std::string& target = "") {
        UserPrefs::playingLevel = level;
        hud->allLetters = letters;
        hud->correctWord = target;
        wheel.container->PopulateButtons();
        world.RunFor(0.5f);
    }
    LetterButton* Button(int i) const { return wheel.container->allButtons[static_cast<size_t>(i)].Get(); }
    wl::Vector2 PointOf(int i) const { return wltest::ScreenPointOf(Button(i)->rayCastReceiver->gameObject()); }
    void Pointer(wl::PointerPhase phase, wl::Vector2 at) {
        wl::Input::EnqueuePointer(phase, at);
        world.Step();
    }
    void Press(int i) { Pointer(wl::PointerPhase::Down, PointOf(i)); }
    void Over(int i) { Pointer(wl::PointerPhase::Move, PointOf(i)); }
    void Lift() { Pointer(wl::PointerPhase::Up, wl::Input::mousePosition()); }
    // Press the first letter and drag over the rest, one move per letter.
    void Drag(const std::vector<int>& path) {
        Press(path.front());
        for (size_t k = 1; k < path.size(); ++k) Over(path[k]);
    }
    void Key(wl::KeyCode key) {
        wl::Input::EnqueueKey(key, true);
        wl::Input::EnqueueKey(key, false);
        world.Step();
    }
    void Type(const std::string& text) {
        for (char c : text) Key(wl::KeyForLetter(c));
    }
    // The chosen buttons' letters, in the order chosen.
    std::string Chosen() const {
        std::string s;
        for (auto& b : wheel.container->currentLetterButtons) s += b->GetText();
        return s;
    }
    std::vector<std::string> Played(const std::string& clip) const {
        std::vector<std::string> out;
        if (auto* audio = wl::SilentAudioBackend::Current())
            for (auto& e : audio->events())
                if (e.clipName == clip) out.push_back(e.clipName);
        return out;
    }

    LetterWheelKit::Wheel wheel;
    Hud* hud = nullptr;
    WordRecorder* manager = nullptr;
};

}  // namespace wheeltest
