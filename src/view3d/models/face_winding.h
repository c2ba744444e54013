// Turns the triangles of a body so that each runs anticlockwise seen from outside it, as a model's faces must: the
// faces that the drawing's entities give run whichever way their outlines were drawn.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zk {

using Triangle3 = std::array<std::uint32_t, 3>;  // three numbers of corners

// Which triangles must be turned over (their second and third corners swapped). Triangles that share an edge, and no
// other triangle shares it, are a piece: each is turned to run that edge the other way from its neighbour, and the
// piece as a whole so that it encloses its volume with the faces looking away from it. A piece that encloses none, as
// a flat face does, is turned to look away from the rest of the triangles, as the side of a wall that meets the faces
// around it only part of the way along their edges must; alone, it keeps the way of its first triangle.
// `faces` gives the face that each triangle was cut from, the triangles of a face in a row; they keep their way to
// each other, as they were cut, whatever shares their edges. Without it, each triangle is a face of its own.
std::vector<bool> OutwardTurns(std::span<const std::array<double, 3>> corners, std::span<const Triangle3> triangles,
                               std::span<const std::uint32_t> faces = {});

}  // namespace zk
