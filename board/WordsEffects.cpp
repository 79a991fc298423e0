// Launching the flying letters of a found word or a bonus word.
#include "board/WordsEffects.h"

#include <algorithm>

#include "board/MoveText.h"
#include "board/WordItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/base/Debug.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// The letter a display slot shows: the label of its first child.
std::string SlotText(wl::Transform* slot) {
    // An empty result covers both a slot with no child and a child with no label; Launch then
    // hides the tile's picture.
    if (slot->childCount() == 0) return {};
    auto* label = slot->GetChild(0)->gameObject()->GetComponent<wl::Text>();
    return label ? label->text() : std::string();
}

// A flying letter leaves at the size of the display tile it leaves from, so the letters stand side by side as
// they stood in the display; a slot without a letter sends no tile.
wl::GameObject* Launch(const wl::TemplateRef& from, wl::Transform* parent, wl::Transform* slot) {
    wl::GameObject* letter = wl::Instantiate(from, parent);
    // The scale is set to 1 before measuring, because the widths below include lossyScale and a
    // leftover template scale would distort k.
    letter->transform()->SetLocalScale({1, 1, 1});
    letter->transform()->SetPosition(slot->position());
    const std::string text = SlotText(slot);
    wl::RectTransform* own = letter->transform()->AsRect();
    wl::RectTransform* tile = slot->AsRect();
    if (own && tile) {
        // Widths are compared after scaling, since tile and letter can hang under differently
        // scaled parents. A letter 100 wide at scale 1 and a slot 60 wide at scale 1.5 give 90 /
        // 100, so k is 0.9.
        const float ownWidth = own->rect().width * letter->transform()->lossyScale().x;
        const float tileWidth = tile->rect().width * slot->lossyScale().x;
        // A zero width on either side leaves the template's size alone, which avoids a division by
        // zero or a letter shrunk to nothing.
        if (ownWidth > 0 && tileWidth > 0) {
            const float k = tileWidth / ownWidth;
            // The rect is resized, not the local scale, so the font sizes have to be multiplied by
            // the same k.
            own->SetSizeDelta(own->sizeDelta() * k);
            for (wl::Text* label : letter->GetComponentsInChildren<wl::Text>(true)) {
                label->fontSize *= k;
                label->SetDirty();
            }
        }
    }
    if (auto* label = letter->GetComponentInChildren<wl::Text>(true)) label->SetText(text);
    // The picture alone is switched off; the object still exists, is still returned and stays
    // counted in textCounts.
    if (text.empty())
        if (auto* picture = letter->GetComponent<wl::Image>()) picture->SetEnabled(false);
    return letter;
}

}  // namespace

// Gives the factor from the letter's scaled width to the target's: 90 landing on 45 gives 0.5. A
// null transform, a missing rect or a width of zero gives 1, which leaves the size unchanged.
float WordsEffects::LandingScale(wl::Transform* letter, wl::Transform* target) {
    wl::RectTransform* from = letter ? letter->AsRect() : nullptr;
    wl::RectTransform* to = target ? target->AsRect() : nullptr;
    if (!from || !to) return 1;
    const float fromWidth = from->rect().width * letter->lossyScale().x;
    const float toWidth = to->rect().width * target->lossyScale().x;
    return fromWidth > 0 && toWidth > 0 ? toWidth / fromWidth : 1;
}

// A null item becomes a null target and is not dropped, so target i still belongs to display slot
// i.
void WordsEffects::ShowEffect(const std::vector<WordItem*>& targetList, const std::string& correctText) {
    std::vector<wl::Transform*> targets;
    targets.reserve(targetList.size());
    for (WordItem* item : targetList) targets.push_back(item ? item->transform() : nullptr);
    ShowEffect(targets, correctText);
}

void WordsEffects::ShowEffect(const std::vector<wl::Transform*>& targetList, const std::string& correctText) {
    if (!wordsContainer || !dailyChallengeWord) {
        wl::Debug::LogError("WordsEffects: no display or letter template");
        return;
    }
    // Slots and targets are paired by index up to the shorter list: 7 slots and 4 targets give n =
    // 4. Inactive slots are skipped but keep their index and still count in totalLetters.
    const int n = std::min(wordsContainer->childCount(), static_cast<int>(targetList.size()));
    for (int i = 0; i < n; ++i) {
        wl::Transform* slot = wordsContainer->GetChild(i);
        if (!slot->gameObject()->activeInHierarchy()) continue;
        ++textCounts;
        wl::GameObject* letter = Launch(dailyChallengeWord, transform(), slot);
        if (auto* move = letter->GetComponent<MoveText>()) {
            move->target = targetList[i];
            move->letterIndex = i;
            move->correctText = correctText;
            move->totalLetters = n;
            // The letter lands at the size of what it lands on, however the rows were fitted to the screen.
            move->targetScale = move->targetScale * LandingScale(letter->transform(), targetList[i]);
        }
    }
}

// Every letter goes to the one shared target, so neither an answer text nor a landing scale is
// set, and n is the full slot count.
void WordsEffects::ShowEffect() {
    if (!wordsContainer || !bonusWord) {
        wl::Debug::LogError("WordsEffects: no display or letter template");
        return;
    }
    const int n = wordsContainer->childCount();
    for (int i = 0; i < n; ++i) {
        wl::Transform* slot = wordsContainer->GetChild(i);
        if (!slot->gameObject()->activeInHierarchy()) continue;
        ++textCounts;
        wl::GameObject* letter = Launch(bonusWord, transform(), slot);
        if (auto* move = letter->GetComponent<MoveText>()) {
            move->target = target;
            move->letterIndex = i;
            move->totalLetters = n;
        }
    }
}

// Balances the increment made for each launched letter, so it must be called once per letter for
// textCounts to return to zero.
void WordsEffects::TextDestroyed() { --textCounts; }
