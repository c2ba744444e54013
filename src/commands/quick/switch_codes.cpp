#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "commands/quick/messages.h"
#include "commands/quick/quick_tables.h"
#include "commands/settings/display/messages.h"
#include "engine/command_flags.h"
#include "engine/input/key_buffer.h"
#include "engine/prompts/ask_number.h"
#include "engine/selection/messages.h"
#include "engine/status/input_style.h"
#include "engine/status/status_line.h"
#include "kernel/vars/current_vars.h"
#include "text/linetypes/line_styles.h"

namespace zk {
namespace {

template <class T>
void Set(T& setting, T value, Msg report) {
    setting = value;
    WrtReport(report);
}

void Flip(bool& setting) { setting = !setting; }

void PlayMacro(bool playing) { KeyMacro().running = KeyMacro().promptKeysFromBuffer = playing; }

void DrawWalls(bool on) {
    Set(CurrentVars().walls.mode, on ? DrawingMode::Walls : DrawingMode::Lines, on ? msg::WallsOn : msg::WallsOff);
}

void DrawLineWalls(bool on) {
    CurrentVars().walls.objects = false;
    DrawWalls(on);
}

std::optional<Next> ToggleWalls() {
    WallVars& walls = CurrentVars().walls;
    const bool on = walls.mode != DrawingMode::Walls;
    if (!on || walls.objects || walls.kind == WallKind::FourLine) return DrawWalls(on), std::nullopt;
    walls.mode = DrawingMode::Walls;
    return AskDistance(msg::WallWidth, walls.width, Into(walls.width), Sign::Dropped);
}

void ToggleWallEnds(WallEnds ends, bool& ofObjects, Msg nowOn, Msg nowOff) {
    WallVars& walls = CurrentVars().walls;
    if (walls.objects) return ToggleWithMsg(ofObjects, nowOn, nowOff);
    walls.ends == ends ? Set(walls.ends, WallEnds::Open, nowOff) : Set(walls.ends, ends, nowOn);
}

void ToggleAppendToSet() {
    SetVars& sets = CurrentVars().sets;
    if (!sets.append && sets.active == 0) return wrterri(msg::NoActiveSet);
    ToggleWithMsg(sets.append, msg::AppendOn, msg::AppendOff);
}

void StepLineWeight(int step) {
    constexpr int Heaviest = 255;
    TEntityStyleRec& style = CurrentVars().style;
    style.weight = std::clamp(style.weight + step, 1, Heaviest);
    wrterr(GetMsg(msg::WeightIs) + std::to_string(style.weight) + '.');
}

Action<> ChooseInputStyle(InputStyle style) {
    return [style] { SetInputStyle(static_cast<int>(style)); };
}

void CycleInputStyle() {
    if (!Prefs().insertKeyDisabled) NextInputStyle();
}

Action<> SelectBy(SelectionMode mode, Msg report) {
    return [mode, report] { Set(CurrentVars().selection.mode, mode, report); };
}

}  // namespace

CodeTable::Rows SwitchCodes() {
    return {
        // Macros
        Switch(1, PlayMacro),
        Switch(200, [](bool on) { Flags().messagesOff = on; }),
        Switch(241, [](bool on) { KeyMacro().caseConversion = on; }),

        // Entering points
        {179, ChooseInputStyle(InputStyle::AbsoluteCartesian)},
        {180, ChooseInputStyle(InputStyle::RelativeCartesian)},
        {181, ChooseInputStyle(InputStyle::AbsolutePolar)},
        {182, ChooseInputStyle(InputStyle::RelativePolar)},
        {240, ChooseInputStyle(InputStyle::DirectionDistance)},
        {CodeOf(Key::Insert), CycleInputStyle},
        {CodeOf(Key::ToggleOrtho), [] { ToggleWithMsg(CurrentVars().input.ortho, msg::OrthoOn, msg::OrthoOff); }},
        {525, [] { Flip(CurrentVars().cursor.fullScreen); }},
        Switch(244, [](bool on) { Set(CurrentVars().snap.extension, on, on ? msg::ExtensionOn : msg::ExtensionOff); }),

        // Selecting
        {176, SelectBy(SelectionMode::Entity, msg::SelectsEntities)},
        {177, SelectBy(SelectionMode::Group, msg::SelectsGroups)},
        {178, SelectBy(SelectionMode::Area, msg::SelectsAreas)},
        {202, SelectBy(SelectionMode::Fence, msg::SelectsFences)},
        Switch(215, [](bool on) { CurrentVars().selection.allLayers = on; }),
        {571, [] { ToggleWithMsg(CurrentVars().selection.allLayers, msg::LayerSearchOn, msg::LayerSearchOff); }},
        {574, ToggleAppendToSet},

        // Walls
        Switch(185, DrawLineWalls),
        {199, [] { CurrentVars().walls.objects = true; }},
        {528, ToggleWalls},
        {7007, [] { DrawWalls(false); }},
        {187, [] { Set(CurrentVars().walls.justify, WallJustify::Centre, msg::WallsByCentre); }},
        {188, [] { Set(CurrentVars().walls.justify, WallJustify::Outside, msg::WallsByOutside); }},
        {228, [] { CurrentVars().walls.ends = WallEnds::Cap; }},
        {229, [] { CurrentVars().walls.ends = WallEnds::Join; }},
        {230, [] { CurrentVars().walls.ends = WallEnds::Open; }},
        {524, [] { ToggleWallEnds(WallEnds::Join, CurrentVars().objects.joinWalls, msg::JoinOn, msg::JoinOff); }},
        {536, [] { ToggleWallEnds(WallEnds::Cap, CurrentVars().objects.capWalls, msg::CapOn, msg::CapOff); }},

        // Lines
        {CodeOf(Key::ToggleOvershoot),
         [] { ToggleWithMsg(CurrentVars().display.overshoot, msg::OvershootShown, msg::OvershootHidden); }},
        {526, [] { StepLineType(true); }},
        {527, [] { StepLineType(false); }},
        {539, [] { StepLineWeight(+1); }},
        {540, [] { StepLineWeight(-1); }},

        // The options of single tools
        {190, 191, Unavailable<int>("Offsets")},
        Switch(192, [](bool on) { CurrentVars().curves.dynamic = on; }),
        {195, 196, Unavailable<int>("Fillets and chamfers")},
        Switch(197, [](bool on) { CurrentVars().edit.multi = on; }),
        {206, 207, Unavailable<int>("Regular polygons")},
        Switch(220, [](bool on) { CurrentVars().symbols.autoRotate = on; }),
        {222, 223, Unavailable<int>("Hatching")},
        {224, 225, Unavailable<int>("Dimensioning")},
        Switch(226, [](bool regular) { CurrentVars().polygons.rectangle = !regular; }),
        Switch(231, [](bool on) { CurrentVars().symbols.baseAtCentre = on; }),
        Switch(235, [](bool on) { Write_Ini_Bool("Plot Preview", "DoPreview", on); }),
        Switch(237, [](bool on) { CurrentVars().text.sizeOnPaper = on; }),
        Switch(
            246,
            [](bool on) { Set(CurrentVars().dims.terminators.filled, on, on ? msg::ArrowsFilled : msg::ArrowsOpen); }),
        Switch(250, [](bool on) { CurrentVars().symbols.scaleByPlotScale = on; }),
        {252, 253, Unavailable<int>("Hatching")},
        {2107, [] { Flip(CurrentVars().xrefs.inheritHighlight); }},
        {7057,
         [] { ToggleWithMsg(CurrentVars().model.arcCounterClockwise, msg::ArcsAnticlockwise, msg::ArcsClockwise); }},
        {7058, [] { Flip(CurrentVars().model.closeArcs); }},

        {204, 205, Unavailable<int>("This setting")},
        {233, 234, Unavailable<int>("This setting")},
    };
}

}  // namespace zk
