// The ways in which a view looks at the drawing.
#pragma once

#include <cstdint>

namespace zk {

enum class ProjectionKind : std::int32_t { Plan, Parallel, Oblique, Perspective, Isometric, Right, Left, Front, Back };

constexpr bool IsParallelViewKind(ProjectionKind kind) {
    return kind == ProjectionKind::Parallel || (kind >= ProjectionKind::Right && kind <= ProjectionKind::Back);
}

}  // namespace zk
