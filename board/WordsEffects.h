// WordsEffects: sends the current-word display's letters flying into a found word's slots or to the bonus counter.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace wl {
class Transform;
}
class Hud;
class WordItem;

class WordsEffects : public wl::Behaviour {
public:
    wl::Ref<Hud> hud;
    wl::Ref<wl::Transform> wordsContainer;  // parent of the display's slots
    wl::Ref<wl::Transform> target;          // the bonus-word counter
    wl::TemplateRef bonusWord;              // a flying letter of type BonusWord
    wl::TemplateRef dailyChallengeWord;     // a flying letter of type DailyChallenge
    int textCounts = 0;

    // A dictionary word that is not an answer: one letter per shown display slot flies to `target`.
    void ShowEffect();
    // A found answer: the display's letters fly into the given slots, one each.
    void ShowEffect(const std::vector<wl::Transform*>& targetList, const std::string& correctText);
    void ShowEffect(const std::vector<WordItem*>& targetList, const std::string& correctText);
    void TextDestroyed();

    // How much a flying letter must grow (or shrink) to cover the target it lands on, on screen.
    static float LandingScale(wl::Transform* letter, wl::Transform* target);
};
