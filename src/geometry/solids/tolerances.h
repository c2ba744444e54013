// The tolerances of the Boolean modeller, which works on solids scaled down to lie near the origin.
#pragma once

namespace zk {

// Distances, dot products and areas below this are zero.
inline constexpr double SolidTolerance = 1e-10;
// Two vertices closer than this in every coordinate are one.
inline constexpr double VertexTolerance = 1e-5;

}  // namespace zk
