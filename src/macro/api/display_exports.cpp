// The entries of the screen's lines, the grid and the extents of entities, and the user's break.
#include <algorithm>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "display/draw_entity.h"
#include "display/grid.h"
#include "display/lines.h"
#include "geometry/shapes.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/extents/window_tests.h"
#include "kernel/records/drawing.h"
#include "macro/api/api_records.h"
#include "macro/api/messages.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/screen_builtins.h"
#include "platform/break_poll.h"

namespace zk::api::thunks {

void gridCalc(ZkPoint origin, double angle, ZkMatrix* inverse, ZkMatrix* matrix) {
    Guard([&] {
        const GridFrame frame = zk::gridCalc(FromC(origin), angle);
        *inverse = ToC(frame.inverse);
        *matrix = ToC(frame.matrix);
    });
}
// A spacing of 0 leaves that axis free.
void gridsnapto(ZkPoint* point, double spacingX, double spacingY, const ZkMatrix* inverse, const ZkMatrix* matrix) {
    Guard([&] {
        *point = ToC(zk::gridsnapto(FromC(*point), {spacingX, spacingY, 0}, {FromC(*matrix), FromC(*inverse)}));
    });
}

// On the screen alone, in the macros' draw modes; the display list keeps nothing of them.
void drawline(double x1, double y1, double x2, double y2, std::int32_t colour, std::int32_t drawMode) {
    Guard([&] { DrawLineSeg(colour, 1, DrawModeFromMacro(drawMode), {x1, y1}, {x2, y2}); });
}
void drawline2(double x1, double y1, double x2, double y2, std::int32_t colour, std::int32_t width,
               std::int32_t drawMode) {
    Guard([&] { DrawLineSeg(colour, width, DrawModeFromMacro(drawMode), {x1, y1}, {x2, y2}); });
}

// The points of a polygon of the library's, which has at most 36.
void drawlines(std::int32_t start, std::int32_t end, ZkBool closed, const ZkPoint* points, std::int32_t colour,
               std::int32_t drawMode) {
    Guard([&] {
        if (start < 1 || end < start || end > ZK_FENCE_POINTS) {
            wrterri(msg::LibraryPolygonCount);
            return;
        }
        std::vector<Point> corners(static_cast<std::size_t>(end));
        std::transform(points, points + end, corners.begin(), [](ZkPoint p) { return FromC(p); });
        zk::drawlines(start, end, closed != 0, corners, colour, DrawModeFromMacro(drawMode));
    });
}

// Mirrored, the entity also reaches the multi-view windows and the display list.
void ent_draw_dl(const ZkEntityRec* ent, std::int32_t drawMode, ZkBool mirror) {
    Guard([&] {
        zk::ent_draw_dl(FromC(*ent), DrawModeFromMacro(drawMode), mirror ? Listing::Listed : Listing::Unlisted);
    });
}
void ent_draw_2d(const ZkEntityRec* ent, std::int32_t drawMode) {
    Guard([&] { zk::ent_draw_2d(FromC(*ent), DrawModeFromMacro(drawMode)); });
}

// A dimension between the first two points whose line passes through the third; the drawers work out its parts, and
// nothing is shown or stored.
void calcdim(ZkEntityRec* ent, ZkPoint p1, ZkPoint p2, ZkPoint p3) {
    Guard([&] {
        const TEntityRec dimension = zk::calcdim(FromC(p1), FromC(p2), FromC(p3));
        DrawEntNoArrows(dimension);
        *ent = ToC(dimension);
    });
}

// A search that finds nothing with extents gives the empty box, its minimum above its maximum.
void extents_mode(ZkModeRec mode, ZkPoint* min, ZkPoint* max) {
    Guard([&] {
        const Box box = zk::extents_mode(FromC(mode));
        *min = ToC(box.min);
        *max = ToC(box.max);
    });
}
ZkBool ent_extent(const ZkEntityRec* ent, ZkPoint* min, ZkPoint* max) {
    return Guard([&] {
        const auto box = zk::ent_extent(FromC(*ent));
        if (!box) return ZkBool{0};
        *min = ToC(box->min);
        *max = ToC(box->max);
        return ZkBool{1};
    });
}
ZkBool ent_incirc(const ZkEntityRec* ent, ZkPoint centre, double radius) {
    return Guard([&] { return Bool(zk::ent_incirc(FromC(*ent), Circle{FromC(centre), radius})); });
}

std::int32_t brkprss() {
    return Guard([] { return static_cast<std::int32_t>(BreakRequested()); });
}

// Where the file is missing, the name becomes that of the file beside the drawing, whether that one is there or not.
ZkBool ImgFileExists(ZkShortString* name) {
    return Guard([&] {
        const FilePath given = WithSlashes(FilePath(ToUtf8(In(name))));
        if (FileExists(given)) return ZkBool{1};
        const FilePath beside = CurrentDrawing().Path().parent_path() / given.filename();
        Out(name, LongestText, FromUtf8(beside.string()));
        return Bool(FileExists(beside));
    });
}

}  // namespace zk::api::thunks
