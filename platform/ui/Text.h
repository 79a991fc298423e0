// Text: a label drawn from cached glyphs: rich-text runs, alignment, wrapping, auto-size, outline and
// underlay material properties, and the laid-out character corners for effects that follow the text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace wl {

class Text : public Graphic {
public:
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    // One character of the shown text (tags removed; line breaks and spaces count), after layout.
    struct CharacterInfo {
        uint32_t codepoint = 0;
        bool isVisible = false;  // drawn (not a space or line break, and within maxVisibleCharacters)
        int line = 0;
        float size = 0;
        Color color;             // the face colour before the group alpha
        // The character's cell in local units: lower-left, upper-left, upper-right, lower-right.
        std::array<Vector2, 4> localCorners;
        float baseline = 0;      // local y of the character's baseline
        std::optional<Color> tagColor;
        float alpha = 1;
    };

    // Settings; a change is picked up at the next layout (set through the setters or call SetDirty()).
    void SetText(std::string value);
    const std::string& text() const { return text_; }
    FontRef font;                  // null: Quicksand-Bold
    float fontSize = 36;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wrap = true;              // wrap words within the rectangle's width
    float lineSpacing = 1;         // multiplier of the font's line height
    bool richText = true;
    bool autoSize = false;         // shrink (down to fontSizeMin) so the text fits; grow up to fontSizeMax
    float fontSizeMin = 18, fontSizeMax = 72;
    int maxVisibleCharacters = -1; // < 0: all
    Color faceColor = Color::White();  // multiplies every character's colour
    // Whether the reader's text size applies (labels and messages); letters that are the puzzle itself keep
    // their size.
    bool followsTextScale = true;

    // The reader's text size for every label that follows it (1: as designed). A scaled label grows as far as
    // its rectangle's width holds it (wrapped text also its height) and never below its designed size;
    // auto-sized ones grow their largest size.
    static void SetTextScale(float scale);
    static float textScale() { return textScale_; }
    void SetFont(const std::string& path);
    void SetDirty() { dirty_ = true; }

    // Material properties by name: "_OutlineColor", "_UnderlayColor", "_FaceColor" and "_OutlineWidth"
    // (0..1 of the size), "_UnderlayDilate" (-1..1), "_UnderlayOffsetX", "_UnderlayOffsetY" (-1..1).
    // An unknown name logs a warning and changes nothing.
    void SetMaterialColor(const std::string& property, Color value);
    void SetMaterialFloat(const std::string& property, float value);
    Color GetMaterialColor(const std::string& property) const;
    float GetMaterialFloat(const std::string& property) const;

    // Layout queries (lay out now if anything changed).
    void ForceMeshUpdate();
    const std::vector<CharacterInfo>& characterInfo();
    int characterCount();
    int lineCount();
    // The four corners of character i in world (canvas) space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetCharacterCorners(int index);
    // Every character's corners in a row, four points per character (line breaks included).
    std::vector<Vector3> GetAllCharacterCorners();
    // The size the text wants with no wrapping beyond the rectangle's width.
    float preferredWidth();
    float preferredHeight();
    Vector2 preferredSize() { return {preferredWidth(), preferredHeight()}; }
    float fontSizeUsed();  // after auto-size

    void Draw(DrawContext& ctx) override;

private:
    FontRef ResolveFont();
    void LayoutIfNeeded();
    void ResolveColors();

    std::string text_;
    bool dirty_ = true;
    Rect laidRect_;
    float laidFontSize_ = -1, usedSize_ = 0;
    HorizontalAlignment laidAlign_ = HorizontalAlignment::Left;
    VerticalAlignment laidVAlign_ = VerticalAlignment::Top;
    bool laidWrap_ = true, laidRich_ = true, laidAuto_ = false;
    float laidSpacing_ = 1;
    static inline float textScale_ = 1;
    static inline int textScaleVersion_ = 0;
    int laidScaleVersion_ = -1;
    FontRef laidFont_;
    Color laidColor_;
    std::vector<RichRun> runs_;
    std::vector<CharacterInfo> info_;
    int lines_ = 0;
    float contentWidth_ = 0, contentHeight_ = 0;

    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0;
    Color underlayColor_ = Color::Clear();
    float underlayDilate_ = 0, underlayOffsetX_ = 0, underlayOffsetY_ = 0;

    std::vector<DrawVertex> verts_;
};

}  // namespace wl
