// LineRenderer: a thick polyline with round caps and joins, drawn as triangles into the canvas's draw list.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Graphic.h"

namespace wl {

class LineRenderer : public Graphic {
public:
    LineRenderer() { raycastTarget = false; }

    bool useWorldSpace = false;  // points are canvas (world) positions; else local to this object
    float startWidth = 10;       // canvas units
    float endWidth = 10;
    float widthMultiplier = 1;
    Color startColor = Color::White();  // times `color`, blended along the line's length
    Color endColor = Color::White();
    int capVertices = 6;         // triangles in each round cap (0: square-cut ends)
    int cornerVertices = 4;      // triangles that round each sharp corner

    int positionCount() const { return static_cast<int>(points_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { points_ = points; }
    const std::vector<Vector3>& positions() const { return points_; }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color c) { startColor = endColor = c; }

    void Draw(DrawContext& ctx) override;
    // The triangles of the line in canvas (world) space: 3 vertices per triangle.
    void BuildTriangles(std::vector<Vector2>& positions, std::vector<Color>& colors) const;

private:
    std::vector<Vector3> points_;
};

}  // namespace wl
