/*
 * Fills the menus of the commands that cut walls drawn as lines with keys that flip or ask for
 * settings in the drawing's vars. The keys hold references to those vars, so a press acts on the
 * setting itself. Which keys are added and how the switches look is decided while the menu is
 * built, so it must be built anew for a change to show. AddPlacingKeys puts the shared groups
 * together, with the cut keys ahead of the jamb keys.
 */
#include "arch/linewalls/opening_keys.h"

#include "arch/commands/fence_trim.h"
#include "arch/linewalls/messages.h"
#include "arch/openings/messages.h"
#include "arch/openings/wall_layer.h"
#include "arch/walls/messages.h"
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/messages.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

void AddFenceTrimKey(Menu& menu, Key key) {
    menu.Act(key, lbl::FenceEraseTitle, []() -> std::optional<Next> {
        return Ask(StateId::FenceTrim, FenceTrimArgs{.eraseInside = true, .wallsToo = false});
    });
}

void AddPointMarksKey(Menu& menu, Key key) {
    TDrawingVars& vars = CurrentDrawing().Vars();
    menu.Act(
        key, lbl::PointMarks,
        [&vars] {
            vars.openings.markPoints = !vars.openings.markPoints;
            // The window command sets the input's own mark setting once, when it starts, so
            // changing the wall tools' setting alone would not reach it.
            vars.input.markPoints = vars.openings.markPoints;
            WrtReport(vars.openings.markPoints ? msg::PointMarksOn : msg::PointMarksOff);
        },
        SwitchLook(vars.openings.markPoints));
}

}  // namespace zk

namespace zk {

void AddCutKeys(Menu& menu, Msg inWallOn, Msg inWallOff) {
    OpeningVars& openings = CurrentDrawing().Vars().openings;
    menu.Act(
        Key::F3, lbl::CutWallLines,
        [&openings] {
            openings.cutWall = !openings.cutWall;
            // Cutting implies placing into a wall; the F4 key below keeps the same rule from its
            // side.
            if (openings.cutWall) openings.inWall = true;
            WrtReport(openings.cutWall ? msg::CutWallOn : msg::CutWallOff);
        },
        SwitchLook(openings.cutWall));
    menu.Act(
        Key::F4, lbl::InWall,
        [&openings, inWallOn, inWallOff] {
            if (openings.cutWall) {
                // Set again here, so that the rule holds even if the two settings came in at odds.
                openings.inWall = true;
                return wrterri(msg::StaysInWall);
            }
            openings.inWall = !openings.inWall;
            WrtReport(openings.inWall ? inWallOn : inWallOff);
        },
        SwitchLook(openings.inWall));
}

void AddJambKeys(Menu& menu, Msg insideOn, Msg insideOff) {
    TDrawingVars& vars = CurrentDrawing().Vars();
    OpeningVars& openings = vars.openings;
    WindowVars& windows = vars.windows;
    menu.Toggle(Key::F7, lbl::Jambs, openings.jambs, msg::JambsOn, msg::JambsOff);
    // Without jambs the remaining keys are left out, but their settings keep their values for when
    // jambs return.
    if (!openings.jambs) return;
    menu.Toggle(Key::F8, lbl::JambsInside, openings.jambsInside, insideOn, insideOff);
    menu.Act(Key::F9, lbl::JambWidth, [&openings]() -> std::optional<Next> {
        return AskDistance(
            msg::EnterJambWidth, openings.jambWidth, [&openings](double typed) { openings.jambWidth = typed; },
            Sign::Dropped);
    });
    menu.Act(
        Key::F10, lbl::FrameFullDepth,
        [&windows] {
            windows.frameFullDepth = !windows.frameFullDepth;
            if (windows.frameFullDepth) return WrtReport(msg::FrameFullDepthOn);
            WrtReport(GetMsg(msg::FrameFullDepthOff) + DistanceText(windows.frameDepth));
        },
        SwitchLook(windows.frameFullDepth));
    // The frame's own depth is offered only while it is in use.
    if (windows.frameFullDepth) return;
    menu.Act(Key::ShiftF1, lbl::FrameDepth, [&windows]() -> std::optional<Next> {
        return AskDistance(msg::EnterFrameDepth, windows.frameDepth,
                           [&windows](double typed) { windows.frameDepth = typed; });
    });
}

}  // namespace zk

namespace zk {

// Goes by the drawing's unit setting for distances, so the same length can read differently in two
// drawings.
std::string DistanceText(double units) { return cvdisst(units, CurrentDrawing().Vars().units.distance); }

}  // namespace zk

namespace zk {

// Takes keys from F1 to F10 and Shift F1, some of them only under certain settings, so a command's
// own keys must lie elsewhere, as those of the window do from Shift F3 on.
void AddPlacingKeys(Menu& menu, const LineOpeningWords& words, WallLayerChoice& layers) {
    OpeningVars& openings = CurrentDrawing().Vars().openings;
    menu.Toggle(Key::F1, words.byJambs, openings.byEdges, words.byEdgesOn, words.byEdgesOff);
    menu.Toggle(Key::F2, lbl::OpeningMarker, openings.centreMarker, msg::MarkerOn, msg::MarkerOff);
    AddCutKeys(menu, words.inWallOn, words.inWallOff);
    // F5 and F6 stay unused when the opening is not placed into a wall, since no wall layer is
    // then needed.
    if (openings.inWall) layers.AddKeys(menu, Key::F5, Key::F6);
    AddJambKeys(menu, words.jambsInsideOn, words.jambsInsideOff);
}

}  // namespace zk
