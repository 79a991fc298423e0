// AnswersContainer: the rows of hidden letter slots, one per answer word, revealed as words are found or bought.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace wl {
class GameObject;
class Transform;
}  // namespace wl
class WordItem;
class WordsEffects;

class AnswersContainer : public wl::Behaviour {
public:
    AnswersContainer();

    wl::TemplateRef itemPrefab;  // one answer slot with a WordItem
    wl::TemplateRef wordParent;  // one row
    std::vector<std::string> words;
    wl::Color normalColor = wl::Color::White();
    wl::Color featureAnsColor = wl::Color::White();
    wl::Vector2 startSize;
    wl::Vector2 startanchoredPosition;

    void Init(const std::vector<std::string>& words);
    void ShowText(const std::string& word);
    void ActiveText(const std::string& word);
    void ActiveTextWithEffect(const std::string& word, std::function<void()> onDone);
    void ActiveTextWithEffect(const std::vector<std::string>& words, std::function<void()> OnDone);
    void ShowAlreadyCompletedWords(const std::string& word);
    void ShowFeatureAnswer(const std::string& word, const std::string& featured_Ans);

    // The row named exactly `word` (rows are named with the upper-cased word); null when none.
    wl::Transform* FindRow(const std::string& word) const;
    // The slots of that row that are in use (shown), in order.
    std::vector<WordItem*> SlotsOf(const std::string& word) const;
    // Whether every letter of word's row shows (found, or all its letters bought).
    bool IsFound(const std::string& word) const;
    // Opens the card with the meaning of word when its row is found; a row still hidden gives nothing away.
    void OpenMeaning(const std::string& word);
    // True while the rows' appear sequence is still running.
    bool IsPopulating() const { return populating_.IsRunning(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void SetLayout();
    void Populate();
    wl::Routine PopulateRoutine(std::vector<std::string> list);
    wl::Routine RevealRoutine(std::vector<std::string> list, std::function<void()> onDone);
    void RevealSlot(WordItem* item);
    // A row takes presses (and keyboard focus) once it is found.
    void RefreshPress(const std::string& word);

    wl::RoutineHandle populating_;
    wl::Ref<WordsEffects> effects_;  // found once: a scene walk per found word is too dear
};
