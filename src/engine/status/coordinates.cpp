/*
 * Keeps one shared set of coordinate texts and rewrites parts of it as the cursor moves, a command
 * speaks or the elevations change. Each writer goes through Edit, which hands a changed copy back
 * to the observed value, so listeners hear once per edit and not at all when nothing differs.
 * ShowCursorCoordinates turns a cursor position into these texts, unless a pane or 3D hook takes
 * over.
 */
#include "engine/status/coordinates.h"

#include "base/text/lines.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/hooks.h"
#include "geometry/angles.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Works on a copy because Set compares old and new: fields changed in place would look equal and
// no listener would be told.
void Edit(const auto& edit) {
    CoordFields fields = ShownCoordinates().Get();
    edit(fields);
    ShownCoordinates().Set(std::move(fields));
}

// An indented line keeps one blank of its indent.
std::string OnOneLine(std::string_view text) {
    // For example, "Size:\r\n4\n   5" becomes "Size: 4, 5". Line breaks before the first text add
    // nothing, but an empty line further on leaves a second comma, as in "a,,b".
    std::string joined;
    for (std::size_t end; (end = text.find_first_of("\r\n")) != text.npos;) {
        joined += text.substr(0, end);
        if (!joined.empty()) joined += joined.ends_with(':') ? ' ' : ',';
        text.remove_prefix(text.substr(end).starts_with("\r\n") ? end + 2 : end + 1);
        while (text.starts_with("  ")) text.remove_prefix(1);
    }
    return joined += text;
}

}  // namespace

Observed<CoordFields>& ShownCoordinates() {
    static Observed<CoordFields> fields;
    return fields;
}

void ShowCoordText(std::string_view text) {
    // With no current drawing the text keeps its line breaks.
    const bool join = FindCurrentDrawing() && FindCurrentDrawing()->Get<HintStyle>().joinLines;
    Edit([&](CoordFields& fields) { fields.text = join ? OnOneLine(text) : std::string(text); });
}

void ShowCoordFields(std::string x, std::string y, std::string angle, std::string distance) {
    Edit([&](CoordFields& fields) {
        fields.x = std::move(x);
        fields.y = std::move(y);
        fields.angle = std::move(angle);
        fields.distance = std::move(distance);
    });
}

void ClearCoordFields(WithZ z) {
    ShowCoordFields({}, {}, {}, {});
    // The elevations go in an edit of their own, so a listener can be called twice for one
    // clearing.
    if (z == WithZ::Yes) Edit([](CoordFields& fields) { fields.zBase = fields.zHeight = {}; });
}

void ShowCursorCoordinates(Drawing& drawing, Point cursor) {
    const TDrawingVars& vars = drawing.Vars();
    const EngineCallbacks& hooks = EngineHooks();
    CursorState& state = Cursor(drawing);
    // A cell's name is shown while the cursor is over it, and goes when the cursor leaves the pane.
    static std::string paneCell;
    if (state.inSecondPane && hooks.describePaneCell) {
        paneCell = hooks.describePaneCell(drawing, cursor);
        return ShowCoordText(paneCell);
    }
    if (!paneCell.empty() && ShownCoordinates().Get().text == paneCell) ShowCoordText({});
    paneCell.clear();
    // From here the hook does all the showing; the plan fields and state.direction are not touched
    // by this function.
    if (state.input3d && hooks.show3dCoordinates) return hooks.show3dCoordinates(drawing, cursor);

    // With the last point at 10,5, the cursor at 13,9 and no input angle, the offset is 3,4 and
    // the length 5. X and Y then read 13 and 9, or 3 and 4 in the relative Cartesian style.
    const Point origin = vars.input.fixedOrigin ? vars.input.origin : state.lastPoint;
    const double turn = -InputAngle(drawing);
    const Point offset = Turned(AtZ(cursor - origin, 0), turn);
    if (Rubber(drawing).IsActive() && !Rubber(drawing).IsCarrying()) state.direction = vec_angle(offset);

    // X and Y are where the cursor is, unless relative x and y are what the user types; the angle and the length
    // are those of the line from the last point.
    const Point place = vars.input.style == InputStyle::RelativeCartesian ? offset : Turned(AtZ(cursor, 0), turn);
    const DistanceFormat& format = vars.units.distance;
    ShowCoordFields(SignedDisText(place.x, format), SignedDisText(place.y, format),
                    FormatAngle(vec_angle(offset), AngleKind::Absolute, vars.units), cvdisst(vec_len(offset), format));
}

void ShowZFields(const TDrawingVars& vars) {
    Edit([&](CoordFields& fields) {
        fields.zBase = SignedDisText(vars.z.base, vars.units.distance);
        fields.zHeight = SignedDisText(vars.z.height, vars.units.distance);
    });
}

void ShowZBaseHeight(Drawing& drawing) {
    ShowZFields(drawing.Vars());
    wrterr("");
}

// While messages are off the elevations are not refreshed either.
void RefreshErrLine(Drawing& drawing) {
    if (!MessagesOff()) ShowZBaseHeight(drawing);
}

}  // namespace zk
