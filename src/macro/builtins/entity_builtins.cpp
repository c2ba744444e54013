/*
 * Pops each built-in's arguments from the macro stack in the reverse of the order in which the
 * macro pushed them, so the sequence of Pop calls is the calling convention and must not be
 * rearranged. The operations that change an entity variable work on the EntityVar from PopEntity
 * and hand it back through PutBack, while movemode walks a search mode and changes the drawing and
 * its picture. The drag starters gather points, flags and a mode or polygon and give them to
 * SetDrag. A Pop whose result is dropped still matters, because it uncovers the argument below it.
 */
#include "macro/builtins/entity_builtins.h"

#include "macro/builtins/builtin_args.h"

#include "display/draw_entity.h"
#include "display/regenerate.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/figure_drags.h"
#include "engine/drags/polygon_drags.h"
#include "engine/drags/selection_drags.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/records/drawing.h"
#include "macro/machine/macro_machine.h"
#include "macro/messages.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

// Pops the polygon's address itself, so the caller must already have taken off everything above
// it, the count included. A count of -1 gives no vertices, and one larger than the macro polygon
// gives all of its points.
DraggedPolygon PopPolygon(MacroMachine& m, int count, bool closed) {
    const MacroPolygon points = MacroGetPoly(m.Memory(), m.Stack().PopAddr());
    DraggedPolygon polygon{.closed = closed};
    polygon.vertices.assign(points.begin(), points.begin() + std::clamp(count, 0, static_cast<int>(points.size())));
    return polygon;
}

}  // namespace

int movemode(TModeRec& mode, Point by) {
    int count = 0;
    for (lgl_addr at = ent_first(mode); at;) {
        TEntityRec ent = GetEntityOrFail(at);
        // The successor is read before the entity is moved and stored, so the walk does not depend
        // on what the update does to this one.
        at = ent_next(ent, mode);
        // The erase needs the old position, so it must come before MoveEntity.
        ent_draw_dl(ent, DrawMode::Erase);
        MoveEntity(ent, by);
        ent_draw_dl(ent, DrawMode::Draw);
        // An entity counts only when its update succeeds, so the result can be lower than the
        // number of entities walked.
        if (ent_update(ent)) {
            ++count;
        }
    }
    return count;
}

void MacroMoveEnt(MacroMachine& m) {
    // Separate statements keep the order dz, dy, dx. Pops written inside the braces of the vector
    // would run left to right and put dz into x.
    const double dz = m.Stack().PopReal();
    const double dy = m.Stack().PopReal();
    const double dx = m.Stack().PopReal();
    EntityVar var = PopEntity(m);
    MoveEntity(var.ent, {dx, dy, dz});
    PutBack(m, var);
}

void MacroMoveMode(MacroMachine& m) {
    const Point by = PopPoint(m);
    // movemode takes the mode by non-const reference, so it needs a named object and not the
    // temporary from PopMode.
    TModeRec mode = PopMode(m).mode;
    m.Stack().PushInt(static_cast<std::int16_t>(movemode(mode, by)));
}

void MacroRotateEnt(MacroMachine& m) {
    const double angle = m.Stack().PopReal();
    const Point centre = PopPoint(m);
    EntityVar var = PopEntity(m);
    RotateEntity(var.ent, centre, angle);
    PutBack(m, var);
}

void MacroEnlargeEnt(MacroMachine& m) {
    const double fz = m.Stack().PopReal();
    const double fy = m.Stack().PopReal();
    const double fx = m.Stack().PopReal();
    const Point centre = PopPoint(m);
    EntityVar var = PopEntity(m);
    EnlargeEntity(var.ent, centre, {fx, fy, fz});
    PutBack(m, var);
}

void MacroTextCorners(MacroMachine& m) {
    std::array<MacroAddr, 4> corners{};
    // The test looks at i before lowering it, so the unsigned index runs 3, 2, 1, 0 and stops
    // without wrapping. The address on top belongs to the last corner.
    for (std::size_t i = corners.size(); i-- > 0;) corners[i] = m.Stack().PopAddr();
    const EntityVar var = PopEntity(m);
    // All five arguments are off the stack by now; an entity of another kind leaves the four
    // corner variables unwritten.
    if (var.ent.kind != EntityKind::Text) {
        m.MacroError(msg::MacroNotAText);
        return;
    }
    const TextCorners box = txt_corners(var.ent);
    // The corners run around the box, along the base and back along the top, and not row by row.
    const Point points[] = {box.baseStart, box.baseEnd, box.topEnd, box.topStart};
    for (std::size_t i = 0; i < corners.size(); ++i) MacroPutPnt(m.Memory(), corners[i], points[i]);
}

void MacroTransformEnt(MacroMachine& m) {
    const bool placement = m.Stack().PopBool();
    const bool clipBoundary = m.Stack().PopBool();
    const Matrix matrix = MacroGetMatrix(m.Memory(), m.Stack().PopAddr());
    EntityVar var = PopEntity(m);
    TransformEntity(var.ent, matrix, {.clipBoundary = clipBoundary, .placement = placement});
    PutBack(m, var);
}

void MacroDrawMode(MacroMachine& m) {
    const int mode = m.Stack().PopInt();
    m.Stack().PopBool();  // three flags of the pipe that this one does not need
    m.Stack().PopBool();
    m.Stack().PopBool();
    const TModeRec search = PopMode(m).mode;
    DrawPipe pipe = pipe_draw(CurrentDrawing());
    m.Stack().PushInt(static_cast<std::int16_t>(DrawModeEntities(pipe, search, DrawModeFromMacro(mode))));
}

void MacroDragBoxMov(MacroMachine& m) {
    m.Stack().PopInt();
    const Point base = PopPoint(m);
    const Point opposite = PopPoint(m);
    const Point corner = PopPoint(m);
    // The corner, popped last, goes first into BoxPolygon; the base is no part of the box and goes
    // to the drag separately.
    SetDrag<MovePolygonDrag>(BoxPolygon(corner, opposite), base);
}

void MacroDragModeMove(MacroMachine& m) {
    const Point base = PopPoint(m);
    // PopMode is the only pop in this statement, so the unspecified order in which arguments are
    // evaluated cannot mix up the stack.
    SetDrag<MoveSelectionDrag>(PopMode(m).mode, base);
}

void MacroDragModeRot(MacroMachine& m) {
    const Point offset = PopPoint(m);
    const Point pivot = PopPoint(m);
    const Point centre = PopPoint(m);
    SetDrag<RotateSelectionDrag>(PopMode(m).mode,
                                 Turning{.centre = centre, .pivot = pivot, .baseAngle = 0, .offset = offset});
}

void MacroDrag2Pt(MacroMachine& m) {
    m.Stack().PopInt();
    const bool showLine = m.Stack().PopBool();
    const Point second = PopPoint(m);
    const Point first = PopPoint(m);
    SetDrag<TwoLinesDrag>(first, second, DragOptions{.showLine = showLine});
}

void MacroDragDia(MacroMachine& m) {
    m.Stack().PopInt();
    m.Stack().PopBool();
    const bool showLine = m.Stack().PopBool();
    SetDrag<DiameterDrag>(PopPoint(m), DragOptions{.showLine = showLine});
}

void MacroDragRad(MacroMachine& m) {
    m.Stack().PopInt();
    m.Stack().PopBool();
    const bool showLine = m.Stack().PopBool();
    SetDrag<RadiusDrag>(PopPoint(m), DragOptions{.showLine = showLine});
}

void MacroDragCrc3(MacroMachine& m) {
    m.Stack().PopInt();
    m.Stack().PopBool();
    const bool showLine = m.Stack().PopBool();
    const Point second = PopPoint(m);
    const Point first = PopPoint(m);
    SetDrag<ThreePointCircleDrag>(first, second, DragOptions{.showLine = showLine});
}

void MacroDragPly(MacroMachine& m) {
    m.Stack().PopInt();
    m.Stack().PopBool();
    m.Stack().PopBool();
    const Point base = PopPoint(m);
    // The flag arrives as an integer here, and any value but 0 closes the polygon.
    const bool closed = m.Stack().PopInt() != 0;
    const int count = m.Stack().PopInt();
    SetDrag<MovePolygonDrag>(PopPolygon(m, count, closed), base);
}

void MacroDragPlyRot(MacroMachine& m) {
    m.Stack().PopInt();
    m.Stack().PopBool();
    m.Stack().PopBool();
    const bool showLine = m.Stack().PopBool();
    PopPoint(m);  // the direction that the turn starts from, which is 0 here
    const Point place = PopPoint(m);
    const Point base = PopPoint(m);
    const bool closed = m.Stack().PopInt() != 0;
    const int count = m.Stack().PopInt();
    // PopPolygon takes the last argument, the polygon's address, which lies directly below the
    // count.
    SetDrag<TurnPlacedPolygonDrag>(PopPolygon(m, count, closed), base, place, DragOptions{.showLine = showLine});
}

void MacroDragBar(MacroMachine& m) {
    m.Stack().PopInt();
    const bool showLine = m.Stack().PopBool();
    BarMargins margins;
    // The macro pushes the margins as left, right, back, front, above the point.
    margins.front = m.Stack().PopReal();
    margins.back = m.Stack().PopReal();
    margins.right = m.Stack().PopReal();
    margins.left = m.Stack().PopReal();
    SetDrag<BarDrag>(PopPoint(m), margins, DragOptions{.showLine = showLine});
}

void MacroEntTranOk(MacroMachine& m) { m.Stack().PushBool(EntKindTranOk(PopEntity(m).ent.kind)); }

void MacroEntDrawDl(MacroMachine& m) {
    // This flag lies above the mode and is dropped; MacroEntDraw2d has no such flag, so the two
    // take different argument lists.
    m.Stack().PopBool();
    const int mode = m.Stack().PopInt();
    ent_draw_dl(PopEntity(m).ent, DrawModeFromMacro(mode));
}

void MacroEntDraw2d(MacroMachine& m) {
    const int mode = m.Stack().PopInt();
    ent_draw_2d(PopEntity(m).ent, DrawModeFromMacro(mode));
}

}  // namespace zk
