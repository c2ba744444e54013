// The entries of the drawing pipe and the polygon walk: a library has an entity drawn into segments of its own or onto
// the screen, walked as polygons, or taken apart into the plain entities that an object is made of; and it learns
// where an entity's texture begins and where a face's vertices lie on its texture.
#include <cmath>
#include <optional>

#include "display/dispatch/draw_ent.h"
#include "display/output/collecting_sink.h"
#include "display/output/picture_sink.h"
#include "geometry/point.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/faces/polygon_walk.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/objects/private_layer.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/drawing.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "macro/builtins/builtin_args.h"
#include "symbols/explode/object_explode.h"

namespace zk::api::thunks {
namespace {

Matrix MatrixOf(const ZkMatrix* matrix) { return matrix ? FromC(*matrix) : Matrix{}; }

// Each polygon goes to the library as the walk gives it.
class LibraryPolygons final : public PolygonConsumer {
public:
    explicit LibraryPolygons(ZkPolyWalk& walk) : walk_(walk) {}

    void AddPolygon(DrawPipe& /*pipe*/, const GeneratedPolygon& generated) override {
        ++count_;
        if (!walk_.polygon) return;
        const ZkEntityRec record = ToC(generated.polygon);
        const ZkMatrix placed = ToC(generated.matrix);
        walk_.polygon(&walk_, &record, &placed);
    }

    std::int32_t Count() const { return count_; }

private:
    ZkPolyWalk& walk_;
    std::int32_t count_ = 0;
};

// The segments go to the library; the first of each connected piece comes marked.
void DrawToLibrary(const TEntityRec& ent, ZkPipe& library, const Matrix& matrix) {
    DrawPipe pipe = InitExplodePipe(CurrentDrawing());
    std::optional<Point> last;
    CollectingSink sink([&](Point from, Point to) {
        if (!last || *last != from) library.pieceStarts = 1;
        last = to;
        if (library.segment) library.segment(&library, ToC(from), ToC(to));
    });
    draw_ent({pipe, DrawMode::Unlisted, matrix, sink}, ent);
    library.stopped = Bool(pipe.Stopped());
}

// The library's matrix goes before the view's.
void DrawOnScreen(const TEntityRec& ent, ZkPipe& library, std::int32_t mode, const Matrix& matrix) {
    DrawPipe pipe = zk::pipe_draw(CurrentDrawing());
    const Matrix placed = matrix * pipe.view.matrices.entity;
    draw_ent({pipe, DrawModeFromMacro(mode), placed, StyledSink()}, ent);
    library.stopped = Bool(pipe.Stopped());
}

// The two axes of the plane that a face lies most nearly in.
struct TextureAxes {
    Point u, v;
};
std::optional<TextureAxes> AxesOf(const ZkPoint* positions, std::int32_t count) {
    Point normal;
    const Point first = FromC(positions[0]);
    for (std::int32_t i = 1; i + 1 < count; ++i) {
        normal = normal + vec_cross(FromC(positions[i]) - first, FromC(positions[i + 1]) - first);
    }
    const double x = std::abs(normal.x), y = std::abs(normal.y), z = std::abs(normal.z);
    if (x + y + z == 0) return std::nullopt;
    if (z >= x && z >= y) return TextureAxes{{1, 0, 0}, {0, 1, 0}};
    if (x >= y) return TextureAxes{{0, 1, 0}, {0, 0, 1}};
    return TextureAxes{{1, 0, 0}, {0, 0, 1}};
}

}  // namespace

void pipe_init(ZkPipe* pipe, void* user) {
    Guard([&] { *pipe = ZkPipe{.user = user, .pieceStarts = 0, .segment = nullptr, .screen = 0, .stopped = 0}; });
}

void pipe_draw(ZkPipe* pipe) {
    Guard([&] {
        pipe->screen = 1;
        pipe->stopped = 0;
    });
}

void draw_ent(const ZkEntityRec* ent, ZkPipe* pipe, std::int32_t mode, const ZkMatrix* matrix) {
    Guard([&] {
        const TEntityRec record = FromC(*ent);
        if (pipe->screen) {
            DrawOnScreen(record, *pipe, mode, MatrixOf(matrix));
        } else {
            DrawToLibrary(record, *pipe, MatrixOf(matrix));
        }
    });
}

std::int32_t poly3_ent(const ZkEntityRec* ent, const ZkMatrix* matrix, ZkPolyWalk* walk) {
    return Guard([&] {
        DrawPipe pipe = InitExplodePipe(CurrentDrawing());
        pipe.keepQuads = walk->notTriangulated != 0;
        LibraryPolygons polygons(*walk);
        zk::poly3_ent(pipe, FromC(*ent), MatrixOf(matrix), polygons);
        return polygons.Count();
    });
}

// Only an object that is built gives anything: each representation that the switches ask for and it has.
void SmartEntity2RegularEntities(ZkExplodeWalk walk) {
    Guard([&] {
        const TEntityRec object = FromC(walk.ent);
        const ObjectParts parts = PartsToExplode(object, {.plan = walk.plan != 0, .in3d = walk.in3d != 0});
        DrawPipe pipe = zk::pipe_init(CurrentDrawing());
        const Matrix identity;
        const auto hand = [&](TEntityRec& generated, const TWalkContext& context) {
            if (!walk.part) return;
            ZkEntityRec record = ToC(generated);
            const ZkMatrix placed = ToC(context.matrix);
            walk.part(walk.user, &record, &placed);
        };
        if (parts.plan) ForEachWithTransform(object, pipe, Representation::OnlyPlan, identity, hand);
        if (parts.in3d) ForEachWithTransform(object, pipe, Representation::Only3d, identity, hand);
    });
}

// Where the object that made the entity says that its texture begins, else the origin; through the matrix, then
// scaled.
void GetEntityTextureOrigin(const ZkEntityRec* ent, const ZkMatrix* matrix, double scale, ZkPoint* origin) {
    Guard([&] {
        const TEntityRec record = FromC(*ent);
        const auto stored = AtrFindInChain(record, TextureOriginAttribute);
        const Point at = stored ? stored->point : Point{};
        *origin = ToC(xform_pnt(at, MatrixOf(matrix)) * scale);
    });
}

// The texture lies flat in the plane of the axes that the face is most nearly parallel to, one repetition of size
// from the origin; u and v replace x and y, in repetitions. False for a face of no area or a size of none.
ZkBool GetTextureUV(ZkPoint* positions, std::int32_t count, double size, ZkPoint origin) {
    return Guard([&] {
        if (!positions || count < 3 || !(size > 0)) return ZkBool{0};
        const auto axes = AxesOf(positions, count);
        if (!axes) return ZkBool{0};
        const Point start = FromC(origin);
        for (std::int32_t i = 0; i < count; ++i) {
            const Point from = FromC(positions[i]) - start;
            positions[i].x = vec_dot(from, axes->u) / size;
            positions[i].y = vec_dot(from, axes->v) / size;
        }
        return ZkBool{1};
    });
}

}  // namespace zk::api::thunks
