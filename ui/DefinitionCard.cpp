// DefinitionCard: fills the card from the dictionary's meanings and closes it on a press or the back key.
#include "ui/DefinitionCard.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/WordDefinitions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "platform/ui/Text.h"
#include "ui/GamePalette.h"
#include "ui/SoundManager.h"

namespace {
// The card now on screen. OnEnable sets it and OnDestroy clears it; OnDisable leaves it, so a
// closing card still counts as showing.
wl::Ref<DefinitionCard> showing;
wl::StaticReset resetCard{[] { showing = {}; }};

std::string Hex(wl::Color c) {
    // Exactly fits the hash sign, six hex digits and the closing zero. The clamp in byte keeps
    // each channel to two digits: 0.5 becomes 127.5, rounds to 128 and prints as 80.
    char out[8];
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(out, sizeof out, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

DefinitionCard* DefinitionCard::Open(const std::string& word) {
    // A card already open takes the new word in place, so cards never stack and the click sounds
    // only for a new one.
    if (DefinitionCard* open = Showing()) {
        open->Show(word);
        return open;
    }
    auto tmpl = wl::Resources::LoadTemplate(TemplatePath);
    if (!tmpl) {
        wl::Debug::LogError(std::string("DefinitionCard: no template ") + TemplatePath);
        return nullptr;
    }
    wl::GameObject* go = wl::Instantiate(tmpl);
    auto* card = go ? go->GetComponent<DefinitionCard>() : nullptr;
    if (!card) {
        wl::Debug::LogError("DefinitionCard: the template has no card");
        return nullptr;
    }
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::BUTTONCLICK);
    card->Show(word);
    return card;
}

DefinitionCard* DefinitionCard::Showing() { return showing.Get(); }

void DefinitionCard::Show(const std::string& word) {
    word_ = Upper(word);
    if (wordTxt) wordTxt->SetText(word_);
    // The lookup gets the word as it was passed in; only the heading uses the capitals.
    if (meaningTxt) meaningTxt->SetText(MeaningText(word));
}

void DefinitionCard::Close() {
    // A second close while the object is being destroyed must not play the click again.
    if (gameObject()->IsDestroying()) return;
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::BUTTONCLICK);
    wl::Destroy(gameObject());
}

std::string DefinitionCard::MeaningText(const std::string& word) {
    const auto meanings = WordDefinitions::Instance().Lookup(word);
    std::string text;
    if (meanings.empty()) {
        text.append("Our dictionary has no meaning for ").append(Upper(word)).append(" yet, but it counts as a word.");
        return text;
    }
    const std::string kind = Hex(GamePalette::Get("text_muted"));
    // Each meaning gives a muted line such as "verb, a form of RUN", then its senses on new lines.
    // Senses are numbered only when there is a second one, and a blank line parts one meaning from
    // the next.
    for (const definitions& d : meanings) {
        if (!text.empty()) text.append("\n\n");
        text.append("<color=").append(kind).append(">").append(d.pos);
        if (!d.baseform.empty()) text.append(", a form of ").append(Upper(d.baseform));
        text.append("</color>\n");
        if (!d.sense2.empty()) text.append("1. ");
        text.append(d.sense1);
        if (!d.sense2.empty()) text.append("\n2. ").append(d.sense2);
    }
    return text;
}

void DefinitionCard::OnEnable() {
    showing = this;
    // Released keys reach this before any screen's Update: the back key closes the card and no more.
    keyConnection_ = wl::Input::onKeyUp.Subscribe([this](wl::KeyCode key) {
        if (key != wl::KeyCode::Escape || Showing() != this) return;
        wl::Input::Use(key);
        Close();
    });
}

void DefinitionCard::OnDisable() { keyConnection_.Disconnect(); }

void DefinitionCard::OnDestroy() {
    // Only the registered card clears the slot, so an older card going away cannot drop a newer
    // one.
    if (showing.Get() == this) showing = {};
}
