// The answer rows: building them for a level, the appear sequence, and every way a row's letters are revealed.
#include "board/AnswersContainer.h"

#include <algorithm>
#include <cctype>

#include "board/AppearTween.h"
#include "board/WordItem.h"
#include "board/WordsEffects.h"
#include "core/UserPrefs.h"
#include "story/ExpressionManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Tween.h"
#include "platform/engine/base/Debug.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "platform/ui/Button.h"
#include "ui/DefinitionCard.h"
#include "ui/SoundManager.h"

namespace {

// Lays out one row of hidden letter slots per answer word, then opens letters as words are found,
// bought or restored from earlier play. Init stores the words and starts a coroutine that reuses
// or creates rows, names each row with its upper-cased word and lets the slots appear one after
// another. Later calls find a row by that name, and a slot counts as open when its text is
// enabled, so names and text flags are the shared state. After a reveal the row's button is
// refreshed, which allows its meaning to be opened once no letter is hidden.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Only an empty string and one single space count as blank; two spaces do not.
bool IsBlankWord(const std::string& w) { return w.empty() || w == " "; }

// Shows the slot's revealed-state overlay: by design the slot's second child.
void ShowOverlay(WordItem* item) {
    wl::Transform* t = item->transform();
    // Index 1 relies on the child order of the slot template: glow, revealed overlay, text. The
    // count check lets a slot without an overlay pass untouched.
    if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(true);
}

void PlaySound(SoundNames name) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(name);
}

}  // namespace

AnswersContainer::AnswersContainer() = default;

void AnswersContainer::Awake() {
    if (auto* rect = transform()->AsRect()) {
        // Recorded before anything rearranges the rows. SetLayout puts these values back, so Init
        // relies on Awake having run first.
        startSize = rect->sizeDelta();
        startanchoredPosition = rect->anchoredPosition();
    }
    // Taller than 9:16 shrinks the rows; wider screens keep them at full size.
    float scale = wl::Mathf::Clamp01(1.0f / (wl::Screen::heightOverWidth() * 0.5625f));
    transform()->SetLocalScale({scale, scale, scale});
}

void AnswersContainer::Start() { SetLayout(); }

void AnswersContainer::SetLayout() {
    // The character's expression manager is not part of this game yet: the rows keep their own rectangle.
    auto* rect = transform()->AsRect();
    if (!rect) return;
    rect->SetSizeDelta(startSize);
    rect->SetAnchoredPosition(startanchoredPosition);
}

void AnswersContainer::Init(const std::vector<std::string>& list) {
    SetLayout();
    words = list;
    Populate();
}

void AnswersContainer::Populate() {
    // A level loaded while the last appear sequence is still running must end that sequence first,
    // or two routines would work on the same slots.
    if (populating_.IsRunning()) StopCoroutine(populating_);
    populating_ = StartCoroutine(PopulateRoutine(words));
    if (words.size() > 3 && ExpressionManager::Instance) ExpressionManager::Instance->SetScaleForFourAnswers();
}

// The list is taken by value because the routine lives on across its waits, while the member it
// came from can be replaced by the next Init.
wl::Routine AnswersContainer::PopulateRoutine(std::vector<std::string> list) {
    wl::Transform* self = transform();
    const int wordCount = static_cast<int>(list.size());
    std::vector<std::vector<WordItem*>> rows;
    for (int index = 0; index < std::max(wordCount, self->childCount()); ++index) {
        if (index >= wordCount) {
            self->GetChild(index)->gameObject()->SetActive(false);
            continue;
        }
        const std::string& word = list[index];
        wl::Transform* row = nullptr;
        if (index < self->childCount() - 1) {
            row = self->GetChild(index);
        } else {
            if (!wordParent) {
                wl::Debug::LogError("AnswersContainer: no row template");
                co_return;
            }
            row = wl::Instantiate(wordParent, self)->transform();
        }
        row->SetSiblingIndex(index);
        // FindRow compares with this name, and a press passes it on to OpenMeaning. The slots
        // below show the word's letters in their original case.
        row->gameObject()->SetName(Upper(word));
        // The row stays hidden while its slots are rebuilt and is shown again after the last one,
        // so half-prepared letters are not seen.
        row->gameObject()->SetActive(false);
        if (auto* press = row->gameObject()->GetComponent<wl::Button>()) press->SetInteractable(false);
        std::vector<WordItem*> slots;
        const int len = static_cast<int>(word.size());
        // Covers both the letters needed and the slots left from a longer word: a five-slot row
        // reused for a three-letter word hides slots 3 and 4.
        for (int j = 0; j < std::max(len, row->childCount()); ++j) {
            if (j >= len) {
                row->GetChild(j)->gameObject()->SetActive(false);
                continue;
            }
            WordItem* item = j < row->childCount() ? row->GetChild(j)->gameObject()->GetComponent<WordItem>() : nullptr;
            if (!item) {
                if (!itemPrefab) {
                    wl::Debug::LogError("AnswersContainer: no slot template");
                    co_return;
                }
                wl::GameObject* made = wl::Instantiate(itemPrefab, row);
                made->transform()->SetSiblingIndex(j);
                item = made->GetComponent<WordItem>();
                if (!item) item = made->AddComponent<WordItem>();
            }
            wl::GameObject* go = item->gameObject();
            // Disabling the text marks the slot as not found; a reused slot would otherwise still
            // count as open.
            if (item->text) item->text->SetEnabled(false);
            go->SetActive(true);
            if (auto* appear = go->GetComponent<AppearTween>()) appear->SetEnabled(false);
            // Tweens left from earlier are ended before the scale is set to zero, so none of them
            // can write over it afterwards.
            wl::Tweens::Kill(go);
            if (item->animator) item->animator->SetEnabled(false);
            go->transform()->SetLocalScale({0, 0, 0});
            if (item->text) item->text->SetText(std::string(1, word[j]));
            if (item->effect) item->effect->SetActive(false);
            // A reused slot may still show last level's revealed state.
            if (go->transform()->childCount() > 1) go->transform()->GetChild(1)->gameObject()->SetActive(false);
            slots.push_back(item);
        }
        row->gameObject()->SetActive(true);
        rows.push_back(std::move(slots));
    }

    // One slot every 0.1 s across all rows.
    for (auto& slots : rows) {
        for (WordItem* item : slots) {
            // The slot may be destroyed during the wait, so it is held by a Ref and tested
            // afterwards; a lost slot is skipped and the sequence goes on. Three words of four
            // letters take 12 waits, about 1.2 s.
            wl::Ref<WordItem> keep = item;
            co_await wl::WaitForSeconds{0.1f};
            if (!keep) continue;
            if (auto* appear = keep->GetComponent<AppearTween>()) {
                appear->SetEnabled(true);
            } else {
                // Without a tween nothing would bring the slot back from zero scale, so it is
                // shown at full size at once.
                keep->transform()->SetLocalScale({1, 1, 1});
            }
        }
    }
}

// The match is exact, so "cat" does not find the row named "CAT". Children are tried in order and
// the first match wins.
wl::Transform* AnswersContainer::FindRow(const std::string& word) const {
    for (wl::Transform* child : transform()->children())
        if (child->gameObject()->name() == word) return child;
    return nullptr;
}

bool AnswersContainer::IsFound(const std::string& word) const {
    auto slots = SlotsOf(word);
    // A missing row gives no slots and counts as not found; otherwise the loop would pass over
    // nothing and report true.
    if (slots.empty()) return false;
    for (WordItem* item : slots)
        if (!item->text || !item->text->enabled()) return false;
    return true;
}

void AnswersContainer::OpenMeaning(const std::string& word) {
    if (IsFound(word)) DefinitionCard::Open(word);
}

void AnswersContainer::RefreshPress(const std::string& word) {
    wl::Transform* row = FindRow(word);
    if (auto* press = row ? row->gameObject()->GetComponent<wl::Button>() : nullptr) press->SetInteractable(IsFound(word));
}

std::vector<WordItem*> AnswersContainer::SlotsOf(const std::string& word) const {
    std::vector<WordItem*> out;
    wl::Transform* row = FindRow(word);
    if (!row) return out;
    for (wl::Transform* slot : row->children()) {
        // Slots hidden because the current word is shorter are left out, so the result has one
        // entry per letter. The slot's own flag is tested, which works even while the row is
        // hidden.
        if (!slot->gameObject()->activeSelf()) continue;
        if (auto* item = slot->gameObject()->GetComponent<WordItem>()) out.push_back(item);
    }
    return out;
}

void AnswersContainer::ShowText(const std::string& word) {
    if (IsBlankWord(word)) return;
    auto slots = SlotsOf(word);
    if (slots.empty()) {
        wl::Debug::LogWarning("AnswersContainer: no row for " + word);
        return;
    }
    // Searched again only while the Ref is empty, so the lookup also recovers if the effects
    // object was replaced.
    if (!effects_) effects_ = wl::FindObjectOfType<WordsEffects>();
    WordsEffects* effects = effects_.Get();
    if (!effects) {
        // Without the flight the arrival never comes: reveal straight away.
        ActiveText(word);
        return;
    }
    // From here the effects object drives the reveal; this method itself opens no slot.
    effects->ShowEffect(slots, word);
}

void AnswersContainer::RevealSlot(WordItem* item) {
    if (!item->text) return;
    item->text->SetEnabled(true);
    // Sets the colour even when the letter is already showing, so a bought letter takes the normal
    // colour once its word is found.
    item->text->color = normalColor;
    ShowOverlay(item);
}

void AnswersContainer::ActiveText(const std::string& word) {
    for (WordItem* item : SlotsOf(word)) RevealSlot(item);
    RefreshPress(word);
}

void AnswersContainer::ActiveTextWithEffect(const std::string& word, std::function<void()> onDone) {
    ActiveTextWithEffect(std::vector<std::string>{word}, std::move(onDone));
}

void AnswersContainer::ActiveTextWithEffect(const std::vector<std::string>& list, std::function<void()> OnDone) {
    // Returns at once; the letters follow over time and the callback runs after the last word.
    StartCoroutine(RevealRoutine(list, std::move(OnDone)));
}

wl::Routine AnswersContainer::RevealRoutine(std::vector<std::string> list, std::function<void()> onDone) {
    for (const std::string& word : list) {
        if (!FindRow(word)) continue;
        std::vector<wl::Ref<WordItem>> slots;
        // Refs, not plain pointers, because the slots are used again after waits in which they may
        // be destroyed.
        for (WordItem* item : SlotsOf(word)) slots.emplace_back(item);
        for (auto& item : slots) {
            if (!item) continue;
            PlaySound(SoundNames::BUTTONAPPEAR);
            // A letter already open is recoloured without a wait; a hidden one waits 0.35 s first.
            // Four hidden letters take 1.4 s, plus 0.35 s after the word, 1.75 s in all.
            if (item->text && item->text->enabled()) {
                RevealSlot(item.Get());
            } else {
                co_await wl::WaitForSeconds{0.35f};
                if (item) RevealSlot(item.Get());
            }
        }
        RefreshPress(word);
        co_await wl::WaitForSeconds{0.35f};
    }
    // Also reached when the list is empty or no word has a row, so a caller waiting for the
    // callback is not left hanging.
    if (onDone) onDone();
}

void AnswersContainer::ShowAlreadyCompletedWords(const std::string& word) {
    if (IsBlankWord(word)) return;
    // A word found on an earlier visit looks as it did when it was found: letters on their revealed tiles.
    for (WordItem* item : SlotsOf(word)) RevealSlot(item);
    RefreshPress(word);
}

void AnswersContainer::ShowFeatureAnswer(const std::string& word, const std::string& featured_Ans) {
    if (IsBlankWord(word) || IsBlankWord(featured_Ans)) return;
    std::string paid = featured_Ans;
    // Spaces are dropped because just the number of bought letters matters here: "C A" opens the
    // first two slots. What they show is the slots' own text, not the characters passed in.
    paid.erase(std::remove(paid.begin(), paid.end(), ' '), paid.end());
    auto slots = SlotsOf(word);
    // The smaller count keeps the index within the row when more letters are given than it has
    // slots.
    const size_t n = std::min(paid.size(), slots.size());
    for (size_t i = 0; i < n; ++i) {
        WordItem* item = slots[i];
        // An open letter keeps its present colour, and a slot without a text is passed over.
        if (!item->text || item->text->enabled()) continue;
        item->text->SetEnabled(true);
        item->text->color = featureAnsColor;
        ShowOverlay(item);
    }
    // Buying the last hidden letter completes the row, so its button may have to be switched on
    // here too.
    RefreshPress(word);
}
