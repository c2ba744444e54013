/*
 * Builds the rows that change a setting at once, mostly in the current variables. Switch rows hand
 * their function a bool, while toggles work out the new value from the present one. Set and
 * ToggleWithMsg also report the change; plain assignments and Flip stay silent. An action that
 * returns nothing leaves the prompt to carry on, and ToggleWalls is the one here that may return a
 * question instead.
 */
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "commands/quick/messages.h"
#include "commands/quick/quick_tables.h"
#include "commands/settings/display/messages.h"
#include "engine/command_flags.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_number.h"
#include "engine/selection/messages.h"
#include "engine/status/input_style.h"
#include "engine/status/status_line.h"
#include "kernel/records/entity.h"
#include "kernel/vars/current_vars.h"
#include "text/linetypes/line_styles.h"

namespace zk {
namespace {

// T is deduced from both the setting and the value, so the two must have exactly the same type or
// the call does not compile.
template <class T>
void Set(T& setting, T value, Msg report) {
    setting = value;
    WrtReport(report);
}

void Flip(bool& setting) { setting = !setting; }

// Running and reading prompt keys from the buffer go on and off together here, so a macro that
// stops also stops feeding the prompts.
void PlayMacro(bool playing) { KeyMacro().running = KeyMacro().promptKeysFromBuffer = playing; }

void DrawWalls(bool on) {
    Set(CurrentVars().walls.mode, on ? DrawingMode::Walls : DrawingMode::Lines, on ? msg::WallsOn : msg::WallsOff);
}

// The object flag is cleared even when on is false, so switching line walls off leaves plain lines
// and not wall objects.
void DrawLineWalls(bool on) {
    CurrentVars().walls.objects = false;
    DrawWalls(on);
}

// Any mode other than Walls counts as off. Switching off, or switching on for wall objects or
// four-line walls, finishes at once with a report. Only two-state line walls of the other kinds go
// on to ask for a width.
std::optional<Next> ToggleWalls() {
    WallVars& walls = CurrentVars().walls;
    const bool on = walls.mode != DrawingMode::Walls;
    if (!on || walls.objects || walls.kind == WallKind::FourLine) return DrawWalls(on), std::nullopt;
    // The mode is set before the question is put, so walls are on whether or not a width is then
    // entered.
    walls.mode = DrawingMode::Walls;
    return AskDistance(msg::WallWidth, walls.width, Into(walls.width), Sign::Dropped);
}

// Wall objects keep a separate flag for each kind of end, so joining and capping can both be on.
// Line walls have a single value: with Cap set, toggling Join replaces it with Join, and toggling
// Join again gives Open, not Cap.
void ToggleWallEnds(WallEnds ends, bool& ofObjects, Msg nowOn, Msg nowOff) {
    WallVars& walls = CurrentVars().walls;
    if (walls.objects) return ToggleWithMsg(ofObjects, nowOn, nowOff);
    walls.ends == ends ? Set(walls.ends, WallEnds::Open, nowOff) : Set(walls.ends, ends, nowOn);
}

void ToggleAppendToSet() {
    SetVars& sets = CurrentVars().sets;
    // Appending needs an active set, and 0 stands for none. The test applies only to switching on,
    // so appending can still be switched off after the active set has gone.
    if (!sets.append && sets.active == 0) return wrterri(msg::NoActiveSet);
    ToggleWithMsg(sets.append, msg::AppendOn, msg::AppendOff);
}

// The sum is limited to 1 through 255 before it is stored, so stepping up from 255 stays at 255
// and stepping down from 1 stays at 1. The weight is reported even when it did not move.
void StepLineWeight(int step) {
    constexpr int Heaviest = 255;
    TEntityStyleRec& style = CurrentVars().style;
    style.weight = std::clamp(style.weight + step, 1, Heaviest);
    WrtReport(GetMsg(msg::WeightIs) + std::to_string(style.weight) + '.');
}

// The island rule stays; only whether new hatches keep to their boundary changes.
void HatchAssociatively(bool on) {
    // Associative styles are numbered ten above their plain partners: 2 becomes 12 when switched
    // on and returns to 2 when switched off. The comparisons stop a repeated switch from adding or
    // taking ten twice.
    constexpr int Associative = 10;
    HatchStyle& style = CurrentVars().hatch.style;
    const int number = static_cast<int>(style);
    if (on && number < Associative) style = static_cast<HatchStyle>(number + Associative);
    if (!on && number > Associative) style = static_cast<HatchStyle>(number - Associative);
}

// New hatches move, turn and grow with their boundary, or stay as they are drawn.
void HatchesFollowTheirBoundary(bool on) {
    constexpr auto FollowBits = static_cast<std::uint8_t>(HatchFollowsOrigin | HatchFollowsAngle | HatchFollowsScale);
    std::uint8_t& options = CurrentVars().hatch.options;
    // Only the three follow bits change, and the other options in the byte are kept. The cast
    // trims the complement, which is computed as an int, back to eight bits.
    options = on ? options | FollowBits : options & static_cast<std::uint8_t>(~FollowBits);
}

// Returns an action that holds its own copy of the style. Nothing is set while the table is being
// built.
Action<> ChooseInputStyle(InputStyle style) {
    return [style] { SetInputStyle(static_cast<int>(style)); };
}

// The preference blocks only this stepping through the styles; the codes that choose a style
// directly still work.
void CycleInputStyle() {
    if (!Prefs().insertKeyDisabled) NextInputStyle();
}

// The mode and its report are copied into the action, so each selection row needs just this pair.
Action<> SelectBy(SelectionMode mode, Msg report) {
    return [mode, report] { Set(CurrentVars().selection.mode, mode, report); };
}

}  // namespace

// Some settings have two ways in that behave differently. AllLayersOn sets the layer search
// silently, while ToggleLayerSearch flips the same field and reports it. CapWallEnds, JoinWallEnds
// and OpenWallEnds write the line-wall value even when wall objects are in use, unlike the two
// toggles after them. RegularPolygons stores the opposite of its bool, as the field records
// rectangles. PlotPreviewOn writes to an ini file instead of a variable.
CodeTable::Rows SwitchCodes() {
    return {
        // Macros
        Switch(cmd::PlayMacro, PlayMacro),
        Switch(cmd::MessagesOff, [](bool on) { Flags().messagesOff = on; }),
        Switch(cmd::CaseConversionOn, [](bool on) { KeyMacro().caseConversion = on; }),

        // Entering points
        {cmd::AbsoluteCartesian, ChooseInputStyle(InputStyle::AbsoluteCartesian)},
        {cmd::RelativeCartesian, ChooseInputStyle(InputStyle::RelativeCartesian)},
        {cmd::AbsolutePolar, ChooseInputStyle(InputStyle::AbsolutePolar)},
        {cmd::RelativePolar, ChooseInputStyle(InputStyle::RelativePolar)},
        {cmd::DirectionDistance, ChooseInputStyle(InputStyle::DirectionDistance)},
        {cmd::NextInputStyle, CycleInputStyle},
        {cmd::ToggleOrtho, [] { ToggleWithMsg(CurrentVars().input.ortho, msg::OrthoOn, msg::OrthoOff); }},
        {cmd::FullScreenCursor, [] { Flip(CurrentVars().cursor.fullScreen); }},
        Switch(cmd::ExtensionSnapOn,
               [](bool on) { Set(CurrentVars().snap.extension, on, on ? msg::ExtensionOn : msg::ExtensionOff); }),

        // Selecting
        {cmd::SelectEntities, SelectBy(SelectionMode::Entity, msg::SelectsEntities)},
        {cmd::SelectGroups, SelectBy(SelectionMode::Group, msg::SelectsGroups)},
        {cmd::SelectAreas, SelectBy(SelectionMode::Area, msg::SelectsAreas)},
        {cmd::SelectFences, SelectBy(SelectionMode::Fence, msg::SelectsFences)},
        Switch(cmd::AllLayersOn, [](bool on) { CurrentVars().selection.allLayers = on; }),
        {cmd::ToggleLayerSearch,
         [] { ToggleWithMsg(CurrentVars().selection.allLayers, msg::LayerSearchOn, msg::LayerSearchOff); }},
        {cmd::ToggleAppendToSet, ToggleAppendToSet},

        // Walls
        Switch(cmd::LineWallsOn, DrawLineWalls),
        {cmd::ObjectWalls, [] { CurrentVars().walls.objects = true; }},
        {cmd::ToggleWalls, ToggleWalls},
        {cmd::Lines, [] { DrawWalls(false); }},
        {cmd::WallsByCentre, [] { Set(CurrentVars().walls.justify, WallJustify::Centre, msg::WallsByCentre); }},
        {cmd::WallsByOutside, [] { Set(CurrentVars().walls.justify, WallJustify::Outside, msg::WallsByOutside); }},
        {cmd::CapWallEnds, [] { CurrentVars().walls.ends = WallEnds::Cap; }},
        {cmd::JoinWallEnds, [] { CurrentVars().walls.ends = WallEnds::Join; }},
        {cmd::OpenWallEnds, [] { CurrentVars().walls.ends = WallEnds::Open; }},
        {cmd::ToggleJoinWalls,
         [] { ToggleWallEnds(WallEnds::Join, CurrentVars().objects.joinWalls, msg::JoinOn, msg::JoinOff); }},
        {cmd::ToggleCapWalls,
         [] { ToggleWallEnds(WallEnds::Cap, CurrentVars().objects.capWalls, msg::CapOn, msg::CapOff); }},

        // Lines
        {cmd::ToggleOvershoot,
         [] { ToggleWithMsg(CurrentVars().display.overshoot, msg::OvershootShown, msg::OvershootHidden); }},
        {cmd::NextLineType, [] { StepLineType(true); }},
        {cmd::PreviousLineType, [] { StepLineType(false); }},
        {cmd::HeavierLine, [] { StepLineWeight(+1); }},
        {cmd::LighterLine, [] { StepLineWeight(-1); }},

        // The options of single tools
        Switch(cmd::OffsetsOn, [](bool on) { CurrentVars().geometry.offsetThroughPoint = on; }),
        Switch(cmd::DynamicCurvesOn, [](bool on) { CurrentVars().curves.dynamic = on; }),
        Switch(cmd::FilletsOn, [](bool on) { CurrentVars().cleanup.trimCorners = on; }),
        Switch(cmd::MultiEditOn, [](bool on) { CurrentVars().edit.multi = on; }),
        Switch(cmd::RegularPolygonsOn, [](bool on) { CurrentVars().polygons.dynamic = on; }),
        Switch(cmd::AutoRotateSymbolsOn, [](bool on) { CurrentVars().symbols.autoRotate = on; }),
        Switch(cmd::HatchingOn, HatchAssociatively),
        Switch(cmd::DimensioningOn, [](bool on) { CurrentVars().dims.associative = on; }),
        Switch(cmd::RegularPolygons, [](bool regular) { CurrentVars().polygons.rectangle = !regular; }),
        Switch(cmd::SymbolBaseAtCentre, [](bool on) { CurrentVars().symbols.baseAtCentre = on; }),
        Switch(cmd::PlotPreviewOn, [](bool on) { Write_Ini_Bool("Plot Preview", "DoPreview", on); }),
        Switch(cmd::TextSizeOnPaper, [](bool on) { CurrentVars().text.sizeOnPaper = on; }),
        Switch(
            cmd::FilledArrows,
            [](bool on) { Set(CurrentVars().dims.terminators.filled, on, on ? msg::ArrowsFilled : msg::ArrowsOpen); }),
        Switch(cmd::ScaleSymbolsByPlot, [](bool on) { CurrentVars().symbols.scaleByPlotScale = on; }),
        Switch(cmd::HatchDisplayOn, HatchesFollowTheirBoundary),
        {cmd::ToggleXRefHighlight, [] { Flip(CurrentVars().xrefs.inheritHighlight); }},
        // Only the 3D arcs read these two.
        CodeTable::Row(
            cmd::Clockwise,
            [] { ToggleWithMsg(CurrentVars().model.arcCounterClockwise, msg::ArcsAnticlockwise, msg::ArcsClockwise); })
            .Needs({StateId::Arc3d}),
        CodeTable::Row(cmd::ClosedArcs, [] { Flip(CurrentVars().model.closeArcs); }).Needs({StateId::Arc3d}),

        Unavailable(cmd::DisplaySwitchesOn, OffOf(cmd::DisplaySwitchesOn), "This setting"),
        Unavailable(cmd::ProgramSwitchOn, OffOf(cmd::ProgramSwitchOn), "This setting"),
    };
}

}  // namespace zk
