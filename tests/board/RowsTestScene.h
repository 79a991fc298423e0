// Test scene of the answer rows and the current-word display: a canvas, the scene's Reference and HUD, sounds,
// and the rows, display and flying letters as the game builds them.
#pragma once

#include <string>
#include <vector>

#include "board/AnswerRowsKit.h"
#include "board/AnswersContainer.h"
#include "board/AppearTween.h"
#include "board/MoveText.h"
#include "board/ShakeEffect.h"
#include "board/WordContainer.h"
#include "board/WordItem.h"
#include "board/WordsEffects.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/DataFolderTest.h"
#include "ui/Hud.h"
#include "ui/SoundManager.h"

namespace rowstest {

// Tests drive the board through the short helpers here and read it back as plain strings, which
// keeps a whole row or display in one comparison.
class RowsTest : public wltest::DataFolderTest {
protected:
    // Some tests call this again after world.Reset(), so it has to assign each object pointer
    // afresh and must not rely on what an earlier run left.
    void SetUp() override {
        // A level above 1 keeps the pulse of the first two levels off the slots. A test that wants
        // another level sets it after this.
        UserPrefs::playingLevel = 4;
        wl::Engine::BuildScope scope;
        canvas = wl::GameObject::CreateUI("Canvas");
        canvas->AddComponent<wl::Canvas>();
        rows = AnswerRowsKit::BuildAnswers(canvas->transform(), {0, 330}, {1000, 860});
        display = AnswerRowsKit::BuildWordDisplay(canvas->transform(), {0, -200}, {900, 110});
        counter = wl::GameObject::CreateUI("BonusCounter", canvas->transform());
        counter->rectTransform()->SetAnchoredPosition({-420, -700});
        // Comes after the display and the counter, since it is handed both.
        effects = AnswerRowsKit::BuildWordsEffects(canvas->transform(), display, counter->transform());

        auto* sounds = wl::GameObject::Create("SoundManager");
        auto* sm = sounds->AddComponent<SoundManager>();
        sm->soundeffect = wl::GameObject::Create("Effects", sounds->transform())->AddComponent<wl::AudioSource>();
        // The clips carry the text of their sound's name, which is what Played() later compares
        // with the recorded events.
        for (SoundNames n : {SoundNames::BUTTONAPPEAR, SoundNames::GAMEPLAY_WORDEFFECT})
            sm->clips.push_back({n, wl::AudioClip::FromLength(SoundNameText(n), 0.1f), SoundType::ONESHOT});

        auto* scene = wl::GameObject::Create("Scene");
        auto* reference = scene->AddComponent<Reference>();
        hud = wl::GameObject::Create("Hud")->AddComponent<Hud>();
        hud->wordContainer = display;
        hud->answersContainer = rows;
        reference->Hud = hud;
        effects->hud = hud;
    }

    // Rows for `words`, with every slot appeared.
    void Rows(const std::vector<std::string>& words) {
        // Init spreads the slots over many frames. The wait ends when the last one has been
        // started, and the extra half second lets its growth finish.
        rows->Init(words);
        world.RunUntil([&] { return !rows->IsPopulating(); }, 10);
        world.RunFor(0.5f);
    }
    // The display for the wheel's letters, with an optional paid prefix.
    void Display(const std::string& letters, const std::string& paid = "") {
        hud->allLetters = letters;
        // Written on each call, so leaving out the prefix also clears one set by an earlier call.
        hud->feature_Answer = paid;
        display->PopulateWordLetterContainer();
        world.Step();
    }
    // Sets the whole word and reports a single pointer entry, so the display has to catch up with
    // several letters in one go.
    void Spell(const std::string& word) {
        Hud::currentWord = word;
        display->OnPointerEnter();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        // An empty reference gets a text of its own, so it can't be mistaken for a slot that is
        // merely blank.
        for (auto& t : display->allTextFields) out.push_back(t ? t->text() : "<none>");
        return out;
    }
    // Per slot of a row: '.' hidden, 'p' paid colour, 'n' normal colour; upper case when the overlay shows.
    std::string RowState(const std::string& word) const {
        std::string s;
        for (WordItem* item : rows->SlotsOf(word)) {
            char c = '.';
            // Any colour other than the paid one counts as normal.
            if (item->text->enabled()) c = item->text->color == rows->featureAnsColor ? 'p' : 'n';
            // Child 1 of a slot is its overlay. A paid letter with the overlay reads 'P' and
            // without it 'p', while a hidden letter stays '.', because toupper leaves a dot alone.
            bool overlay = item->transform()->GetChild(1)->gameObject()->activeSelf();
            s += overlay ? static_cast<char>(std::toupper(c)) : c;
        }
        return s;
    }
    // Counts over the events the silent backend holds, not since the last call. Without such a
    // backend the answer is 0.
    int Played(SoundNames name) const {
        int n = 0;
        if (auto* audio = wl::SilentAudioBackend::Current())
            for (auto& e : audio->events())
                if (e.clipName == SoundNameText(name)) ++n;
        return n;
    }
    // Plain pointers to the letters that exist now. To keep one across frames, wrap it in a Ref,
    // as a letter may go once it has landed.
    std::vector<MoveText*> Flying() const { return wl::FindObjectsOfType<MoveText>(); }

    wl::GameObject* canvas = nullptr;
    wl::GameObject* counter = nullptr;
    AnswersContainer* rows = nullptr;
    WordContainer* display = nullptr;
    WordsEffects* effects = nullptr;
    Hud* hud = nullptr;
};

}  // namespace rowstest
