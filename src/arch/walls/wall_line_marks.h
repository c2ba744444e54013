// The mark that the line-mode wall tool leaves on each line of a wall, and the kind of wall that it tells.
#pragma once

#include <optional>

#include "kernel/records/entity.h"
#include "kernel/vars/wall_vars.h"

namespace zk {

// The kind of wall that a line was drawn for, when it carries a wall-line mark.
std::optional<WallKind> WallLineClass(const TEntityRec& line);
inline bool IsWallLine(const TEntityRec& line) { return WallLineClass(line).has_value(); }

// How many lines a wall of that kind is drawn with.
constexpr int LinesOfWall(WallKind kind) { return static_cast<int>(kind) + 1; }

}  // namespace zk
