// Image: a sprite (or a flat colour) drawn in its rectangle: simple, 9-slice or partly filled.
#pragma once

#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/ui/Graphic.h"

namespace wl {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    SpriteRef sprite;            // null: a flat rectangle of `color`
    Type type = Type::Simple;
    bool preserveAspect = false; // Simple and Filled: fit the sprite's shape inside the rectangle
    bool fillCenter = true;      // Sliced: draw the middle cell
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;        // 0..1, Filled only

    // Loads "sprites/coin" through Resources; a missing sprite logs a warning and leaves a flat rectangle.
    void SetSprite(const std::string& path);
    void SetSprite(SpriteRef s);
    void SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }
    // Sizes the rectangle to the sprite's pixel size (1 pixel = 1 canvas unit).
    void SetNativeSize();

    void Draw(DrawContext& ctx) override;

    // The drawn shape in local units (as triangles, three points each); for hit tests and tests.
    std::vector<Vector2> LocalTriangles() const;

protected:
    // A picture starts decoding when what shows it is enabled, not when it is loaded.
    void OnEnable() override;

private:
    void PrefetchIfShown();
    Rect DrawRect() const;
    // Triangles (three points each) in local units with their uvs (origin at the texture's top-left).
    void Build(std::vector<Vector2>& pos, std::vector<Vector2>& uv) const;
    std::vector<Vector2> pos_, uv_;  // reused between frames
    std::vector<DrawVertex> verts_;
    std::vector<uint32_t> idx_;
};

}  // namespace wl
