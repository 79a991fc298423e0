// AnswerRowsKit: builds the answer rows, the current-word display, the flying letters and the praise in the game's look.
#pragma once

#include <vector>

#include "board/MoveText.h"
#include "core/WordCompletionText.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"

namespace wl {
class Image;
class Transform;
}  // namespace wl
class AnswersContainer;
class WordContainer;
class WordsEffects;

// The gameplay scene's builder and the board's tests share these, so the templates are wired in one place.
class AnswerRowsKit {
public:
    static constexpr float kSlotSize = 150;     // an answer slot at its largest, canvas units
    static constexpr float kRowSpacing = 10;
    static constexpr float kLetterWidth = 84;   // a current-word display slot
    static constexpr float kLetterHeight = 104;

    static wl::TemplateRef AnswerSlotTemplate();
    static wl::TemplateRef AnswerRowTemplate();
    static wl::TemplateRef DisplayLetterTemplate();
    static wl::TemplateRef FlyingLetterTemplate(MoveText::MoveType type);

    // The rows' parent, centred at `at` in `parent`, with both templates and the colours set.
    static AnswersContainer* BuildAnswers(wl::Transform* parent, wl::Vector2 at, wl::Vector2 size);
    // The display with its backdrop (baseImage) behind the slots.
    static WordContainer* BuildWordDisplay(wl::Transform* parent, wl::Vector2 at, wl::Vector2 size);
    // The flying letters' parent, filling `parent`; build it after the rows and the display so letters fly above them.
    static WordsEffects* BuildWordsEffects(wl::Transform* parent, WordContainer* display, wl::Transform* bonusTarget);
    // The praise picture (returned) under a hidden parent that also holds its sparkle emitters.
    static wl::Image* BuildPraise(wl::Transform* parent, wl::Vector2 at);
    // The praise variants: the four pictures with their burst widths.
    static std::vector<WordCompletionText> PraiseVariants();
};
