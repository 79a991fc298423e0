// Catmull-Rom path smoothing.
#include "platform/engine/Path.h"

#include <algorithm>

namespace wl::Path {

// Evaluates a smooth curve through a list of points. PointAt turns overall progress into a segment
// and a local parameter, and CatmullRom blends the four points around that segment. Smooth calls
// PointAt at even steps of progress.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 PointAt(const std::vector<Vector3>& points, float t) {
    const size_t n = points.size();
    if (n == 0) return {};
    if (n == 1) return points[0];
    t = std::clamp(t, 0.0f, 1.0f);
    const size_t segments = n - 1;
    float scaled = t * static_cast<float>(segments);
    // The cap keeps t = 1 inside the last segment: with 4 points, scaled = 3 gives i = 2 and u =
    // 1, which lands on the last point.
    size_t i = std::min(static_cast<size_t>(scaled), segments - 1);
    float u = scaled - static_cast<float>(i);
    auto at = [&](long k) -> Vector3 {
        if (k < 0) return points[0] + (points[0] - points[1]);
        if (k >= static_cast<long>(n)) return points[n - 1] + (points[n - 1] - points[n - 2]);
        return points[static_cast<size_t>(k)];
    };
    long k = static_cast<long>(i);
    return CatmullRom(at(k - 1), at(k), at(k + 1), at(k + 2), u);
}

std::vector<Vector3> Smooth(const std::vector<Vector3>& points, int samplesPerControlPoint) {
    std::vector<Vector3> out;
    if (points.size() < 2 || samplesPerControlPoint <= 0) return out;
    const int total = samplesPerControlPoint * static_cast<int>(points.size() + 2);
    out.reserve(static_cast<size_t>(total));
    // k starts at 1, so the first point itself is not among the samples, while the last sample has
    // t = 1.
    for (int k = 1; k <= total; ++k) out.push_back(PointAt(points, static_cast<float>(k) / static_cast<float>(total)));
    return out;
}

}  // namespace wl::Path
