// LineRenderer: a mitred strip along the points, fans at sharp corners and round caps at both ends.
#include "platform/ui/LineRenderer.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace wl {

// Holds a list of points and turns it into loose triangles. BuildTriangles moves the points to
// canvas space, drops repeats, works out a pair of edge points on each side of every vertex, then
// joins neighbouring vertices with two triangles and adds the end caps. Draw runs it each time and
// sends the result to the draw list, so a changed point or width shows at the next draw with
// nothing to invalidate. Out collects positions and colours side by side, three of each per
// triangle.
void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(0, count))); }

// An index outside the current count is ignored, so SetPositionCount has to grow the list first;
// GetPosition answers such an index with a zero vector.
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) points_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<size_t>(index)] : Vector3{};
}

namespace {
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }

struct Out {
    std::vector<Vector2>& p;
    std::vector<Color>& c;
    void Tri(Vector2 a, Vector2 b, Vector2 d, Color ca, Color cb, Color cd) {
        p.push_back(a); p.push_back(b); p.push_back(d);
        c.push_back(ca); c.push_back(cb); c.push_back(cd);
    }
    // A fan around `centre` from angle a0 to a1 (radians).
    void Fan(Vector2 centre, float radius, float a0, float a1, int steps, Color col) {
        // Both angles come from the step index rather than a running sum, so neighbouring
        // triangles meet exactly and the last one ends on a1.
        for (int i = 0; i < steps; ++i) {
            float u0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
            float u1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(steps);
            Tri(centre, centre + Vector2{std::cos(u0), std::sin(u0)} * radius,
                centre + Vector2{std::cos(u1), std::sin(u1)} * radius, col, col, col);
        }
    }
};
}  // namespace

void LineRenderer::BuildTriangles(std::vector<Vector2>& positions, std::vector<Color>& colors) const {
    positions.clear();
    colors.clear();
    // Repeated points would give no direction: drop them.
    std::vector<Vector2> pts;
    Affine m = useWorldSpace ? Affine{} : transform()->WorldMatrix();
    for (const Vector3& p : points_) {
        Vector2 w = m.Apply(p).xy();
        // Compares with the last point kept, not the last one read, so a run of tiny steps still
        // adds a point once it has moved far enough.
        if (pts.empty() || Vector2::Distance(pts.back(), w) > 1e-3f) pts.push_back(w);
    }
    const size_t n = pts.size();
    if (n < 2) return;
    std::vector<float> along(n, 0);
    // Lengths are measured after the transform, so colour and width blend by distance on the
    // canvas, not by point index.
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    const float total = along.back() > 0 ? along.back() : 1;
    auto colAt = [&](size_t i) { return Mul(color, Color::Lerp(startColor, endColor, along[i] / total)); };
    // Half the width, since edges are offset to both sides: widths 10 to 20 give 7.5 at
    // mid-length. The object's scale moves the points but does not thicken the line.
    auto halfAt = [&](size_t i) { return 0.5f * widthMultiplier * Mathf::LerpUnclamped(startWidth, endWidth, along[i] / total); };

    Out out{positions, colors};
    // Left/right edge points at each vertex: mitred on gentle bends, split on sharp ones.
    std::vector<Vector2> leftIn(n), rightIn(n), leftOut(n), rightOut(n);
    for (size_t i = 0; i < n; ++i) {
        const float h = halfAt(i);
        // An end vertex has one segment, so both directions are the same there and the edge pair
        // sits square to the line.
        Vector2 dIn = i > 0 ? (pts[i] - pts[i - 1]).Normalized() : (pts[1] - pts[0]).Normalized();
        Vector2 dOut = i + 1 < n ? (pts[i + 1] - pts[i]).Normalized() : dIn;
        Vector2 nIn = Perp(dIn), nOut = Perp(dOut);
        Vector2 miter = (nIn + nOut).Normalized();
        float cosHalf = Vector2::Dot(miter, nIn);
        if (cosHalf > 0.5f) {  // within 120 degrees: one mitred pair
            // Dividing by cosHalf keeps the strip's width through the bend: a 90 degree turn has
            // cosHalf of about 0.707 and an offset of about 1.41 h. The 0.5 limit keeps the offset
            // under 2 h.
            Vector2 off = miter * (h / cosHalf);
            leftIn[i] = leftOut[i] = pts[i] + off;
            rightIn[i] = rightOut[i] = pts[i] - off;
        } else {
            leftIn[i] = pts[i] + nIn * h;
            rightIn[i] = pts[i] - nIn * h;
            leftOut[i] = pts[i] + nOut * h;
            rightOut[i] = pts[i] - nOut * h;
            // Fill the outer side of the corner with a round fan.
            float cross = dIn.x * dOut.y - dIn.y * dOut.x;
            Vector2 from = cross > 0 ? -nIn : nIn, to = cross > 0 ? -nOut : nOut;
            float a0 = std::atan2(from.y, from.x), a1 = std::atan2(to.y, to.x);
            if (cross > 0 && a1 > a0) a1 -= 2 * Mathf::PI;
            if (cross <= 0 && a1 < a0) a1 += 2 * Mathf::PI;
            out.Fan(pts[i], h, a0, a1, std::max(1, cornerVertices), colAt(i));
        }
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        Color c0 = colAt(i), c1 = colAt(i + 1);
        // Each segment leaves from the outgoing pair of its first vertex and arrives at the
        // incoming pair of the next; the pairs differ only at sharp corners.
        out.Tri(leftOut[i], rightOut[i], leftIn[i + 1], c0, c0, c1);
        out.Tri(rightOut[i], rightIn[i + 1], leftIn[i + 1], c0, c1, c1);
    }
    if (capVertices > 0) {
        Vector2 d0 = (pts[1] - pts[0]).Normalized();
        Vector2 d1 = (pts[n - 1] - pts[n - 2]).Normalized();
        float s = std::atan2(d0.y, d0.x), e = std::atan2(d1.y, d1.x);
        // The half circle passes behind the start: for a line heading right it runs from 90 to 270
        // degrees. The end cap runs from -90 to 90, ahead of the last point.
        out.Fan(pts[0], halfAt(0), s + Mathf::PI * 0.5f, s + Mathf::PI * 1.5f, capVertices, colAt(0));
        out.Fan(pts[n - 1], halfAt(n - 1), e - Mathf::PI * 0.5f, e + Mathf::PI * 0.5f, capVertices, colAt(n - 1));
    }
}

void LineRenderer::Draw(DrawContext& ctx) {
    // Kept between calls so their memory is reused; BuildTriangles clears the first two, and the
    // others are resized and overwritten below.
    static thread_local std::vector<Vector2> pos;
    static thread_local std::vector<Color> col;
    static thread_local std::vector<DrawVertex> verts;
    static thread_local std::vector<uint32_t> idx;
    BuildTriangles(pos, col);
    if (pos.empty()) return;
    verts.resize(pos.size());
    idx.resize(pos.size());
    for (size_t i = 0; i < pos.size(); ++i) {
        // The points are already in canvas space, so the object's matrix must not be applied
        // again.
        verts[i].position = ctx.ToScreen(Vector3{pos[i].x, pos[i].y, 0});
        verts[i].color = DrawColor(ctx, col[i]);
        verts[i].uv = {0, 0};
        // Triangles share no vertices, so the indices simply count up.
        idx[i] = static_cast<uint32_t>(i);
    }
    ctx.list->AddTriangles(nullptr, verts.data(), verts.size(), idx.data(), idx.size());
}

}  // namespace wl
