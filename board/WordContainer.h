// WordContainer: the current-word display above the wheel: one slot per wheel letter, filled as the player drags.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace wl {
class Image;
class Text;
}  // namespace wl
class ShakeEffect;

class WordContainer : public wl::Behaviour {
public:
    enum class Style { AnimateOnPointerUp = 0, DisableOnPointerUp = 1 };

    // An empty slot, and the prefix of a paid letter shown faintly.
    static constexpr const char* BLANK = "<color=\"white\"><alpha=#cf>_";
    static constexpr const char* FAINT = "<color=\"white\"><alpha=#cf>";

    WordContainer();

    wl::TemplateRef LetterPrefab;
    std::string CorrectWord;
    std::vector<wl::Ref<wl::Text>> allTextFields;
    std::vector<wl::Ref<ShakeEffect>> shakeEffect;
    wl::Ref<wl::Image> baseImage;
    wl::Color defaultOutlineColor = wl::Color::Clear();
    wl::Color filledOutlineColor = wl::Color::Clear();
    bool canChangeOutline = true;
    Style style = Style::AnimateOnPointerUp;
    float wordsAnimationTime = 0.4f;
    float timeGap = 0.2f;

    void PopulateWordLetterContainer();
    void OnPointerEnter();
    void OnResetPreviousPointer();
    void ResetAllTextFields();
    void DeActiveTextField();
    void StartScaleEffect();
    void StartShakeEffect();
    void StopShakeEffect();
    void ChangeFontOutline(wl::Text* material, bool enableOverlay, wl::Color overlayColor, float overlaySize);

protected:
    void Start() override;

private:
    wl::Routine ScaleRoutine();
    // The slot's image (the label's parent).
    static wl::Image* SlotImage(wl::Text* label);
};
