/*
 * Picks the toolbar page of a machine state and records in the drawing's flags whether a command
 * is in progress. Pages are numbered by position in one table, so entries must keep their places.
 */
#include "engine/command_flags.h"

#include <algorithm>

#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

using enum StateId;

// The pages of the context toolbar, from 1.
// clang-format off
constexpr StateId Pages[] = {
    Root, Move, Copy, Rotate, Mirror, Stretch, Enlarge, Erase, LinkLines, Cleanup,
    Change, Identify, SelectionSets, Architect, DoorSwing, Windows, CutWall, Polygons, Curves, Text,
    LineType, Edit3d, ToScale, GotoView3d, Layers, Template, Hatch, Geometry, Measures, Dimension,
    Freehand, Settings, Grids, Display, ObjectSnap, Plotter, WindowIn, RunMacro, Move3d, Copy3d,
    Rotate3d, Mirror3d, Stretch3d, Enlarge3d, Erase3d, Change3d, Explode3d, Settings3d, Hide, GlSettings,
    Section, Viewer, Line3d, Polygons3d, Blocks, Slab, Arc3d, CylinderVertical, CylinderHorizontal, Cone,
    TruncatedCone, Dome, Torus, Contour3d, MeshSurface, RevolvedSurface, Marker, GetPolyline, Architect, DoorObject,
    WindowObject, WallObject,
};
// clang-format on
constexpr int ArchitectObjectsPage = 69;

std::optional<int> PageOf(StateId state, const TDrawingVars& vars) {
    // Architect is in the table twice, and the search below stops at the first, page 14. Only this
    // line leads to page 69.
    if (state == Architect && vars.walls.objects) return ArchitectObjectsPage;
    const auto found = std::ranges::find(Pages, state);
    if (found == std::end(Pages)) return std::nullopt;
    return static_cast<int>(found - Pages) + 1;
}

}  // namespace

void StateContextToolbar(Drawing& drawing, StateId state) {
    // A state without a page leaves the toolbar as it is.
    if (const auto page = PageOf(state, drawing.Vars())) SetContextToolbar(*page);

    // The plain prompts serve menus and commands alike, and so decide nothing.
    if (state == Root || state == Edit3d || state == QuickCommand) {
        // Tested before the comparison with GetAngle, so these three clear the flag wherever they
        // stand in the order of states. A state that meets neither test keeps the flag as it was.
        Flags(drawing).commandActive = false;
    } else if (state > GetAngle) {
        Flags(drawing).commandActive = true;
    }
}

}  // namespace zk
