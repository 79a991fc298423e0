// Path smoothing: a uniform Catmull-Rom spline through points, with mirrored end points.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace wl::Path {

// One point of the segment p1..p2 of a uniform Catmull-Rom spline, u in [0,1].
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u);

// The spline through `points` at overall progress t in [0,1] (t = 0 at the first point, 1 at the
// last); extra control points are mirrored at both ends: p0 + (p0 - p1) and pn + (pn - pn-1).
Vector3 PointAt(const std::vector<Vector3>& points, float t);

// Samples the spline at t = k / N for k = 1 .. N, with N = samplesPerControlPoint x (points + 2).
// Fewer than two points give an empty list.
std::vector<Vector3> Smooth(const std::vector<Vector3>& points, int samplesPerControlPoint);

}  // namespace wl::Path
