// A sound manager for tests: its four sources and a clip list of lengths only, set as scene data before the
// manager wakes, so it plays on whatever audio backend the test runs (the silent one records it).
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "ui/SoundManager.h"
#include "ui/SoundNames.h"

namespace wltest {

struct TestClip {
    SoundNames name;
    SoundType type;
    float seconds;
};

inline SoundManager* MakeTestSoundManager(const std::vector<TestClip>& clips) {
    auto* root = wl::GameObject::Create("SoundManager");
    auto source = [&](const char* name, bool loop) {
        auto* s = wl::GameObject::Create(name, root->transform())->AddComponent<wl::AudioSource>();
        s->SetLoop(loop);
        return s;
    };
    wl::Engine::BuildScope scope;
    auto* sm = root->AddComponent<SoundManager>();
    sm->backgroundMusic = source("Music", true);
    sm->soundeffect = source("Effects", false);
    sm->popupSounds = source("Popup", false);
    sm->loopingSounds = source("Looping", true);
    for (const TestClip& c : clips)
        sm->clips.push_back({c.name, wl::AudioClip::FromLength(SoundNameText(c.name), c.seconds), c.type});
    return sm;
}

}  // namespace wltest
