#include "kernel/derived/faces/polygon_walk.h"

#include <algorithm>
#include <array>
#include <vector>

#include "kernel/derived/faces/generators.h"
#include "kernel/model/walks/contents.h"

namespace zk {
namespace {

using Generator = void (*)(const Generation&, const TEntityRec&);

constexpr Generator GeneratorOf(EntityKind kind) {
    using enum EntityKind;
    switch (kind) {
    case Line: return LinePolyGen;
    case Line3d: return Line3DPolyGen;
    case Circle:
    case Arc:
    case Ellipse: return ArcPolyGen;
    case Arc3d: return Arc3DPolyGen;
    case Bezier:
    case BSpline: return CurvePolyGen;
    case Contour: return ContourPolyGen;
    case Polyline: return PolylinePolyGen;
    case Polygon:
    case Slab: return SlabPolyGen;
    case Block: return BlockPolyGen;
    case Cylinder:
    case Cone:
    case TruncatedCone: return ConePolyGen;
    case Torus: return TorusPolyGen;
    case Dome: return DomePolyGen;
    case RevSurface: return RevSurfPolyGen;
    case MeshSurface: return MeshSurfPolyGen;
    default: return nullptr;
    }
}

// The layer that each part of a walk is shown on. The walk hands on every part before what it holds, and goes one
// level deeper into a symbol, a referenced drawing or what an object generates, so the part that holds another is the
// one last handed on a level above it.
class ShownLayers {
public:
    ShownLayers(const DrawPipe& pipe, const TEntityRec& walked)
        : pipe_(pipe), drawing_(*walked.drawing), top_(pipe.nestDepth) {}

    lgl_addr Of(const TEntityRec& part) {
        const int depth = std::clamp(pipe_.nestDepth - top_, 0, std::min(deepest_ + 1, MostDepth));
        const bool own = depth == 0 || part.drawing.get() == &drawing_;
        const lgl_addr shown = own ? part.layer : At(depth - 1);
        At(depth) = shown;
        deepest_ = depth;
        return shown;
    }

private:
    // Symbols and referenced drawings nest at most MaxNesting deep, and the deepest may hold an object.
    static constexpr int MostDepth = MaxNesting + 1;
    // Most walks go no deeper than an object in a symbol in another: those keep their layers here, and the others
    // beyond these in `deeper_`, which grows only for them.
    static constexpr int NearDepths = 4;

    lgl_addr& At(int depth) {
        if (depth < NearDepths) return near_[depth];
        const auto beyond = static_cast<std::size_t>(depth - NearDepths);
        if (beyond == deeper_.size()) deeper_.emplace_back();
        return deeper_[beyond];
    }

    const DrawPipe& pipe_;
    const Drawing& drawing_;
    int top_;
    int deepest_ = -1;  // of the part last handed on
    std::array<lgl_addr, NearDepths> near_;
    std::vector<lgl_addr> deeper_;
};

}  // namespace

void poly3_ent(DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix, PolygonConsumer& consumer,
               FaceOptions options) {
    ShownLayers shown(pipe, ent);
    const auto generate = [&](const TEntityRec& part, const Matrix& placed) {
        const lgl_addr layer = shown.Of(part);
        const Generator generator = GeneratorOf(part.kind);
        if (generator && !IsHiddenHatchLine(pipe, part)) generator({pipe, placed, consumer, options, layer}, part);
        return Visit::GoOn;
    };
    WalkWithContents(pipe, ent, matrix, generate, WalkFor::Polygons);
}

}  // namespace zk
