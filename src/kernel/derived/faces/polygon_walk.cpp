#include "kernel/derived/faces/polygon_walk.h"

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

}  // namespace

void poly3_ent(DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix, PolygonConsumer& consumer,
               FaceOptions options) {
    const auto generate = [&](const TEntityRec& part, const Matrix& placed) {
        const Generator generator = GeneratorOf(part.kind);
        if (generator && !IsHiddenHatchLine(pipe, part)) generator({pipe, placed, consumer, options}, part);
        return Visit::GoOn;
    };
    WalkWithContents(pipe, ent, matrix, generate, WalkFor::Polygons);
}

}  // namespace zk
