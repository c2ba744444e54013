/*
 * Runs the menu that sets how walls are drawn, either as plain lines or as wall objects.
 * WallsMenuState builds the menu anew at each prompt from CurrentVars(), and its keys write
 * straight back into those variables, so the next prompt shows the result. The variable
 * walls.objects decides which of two faces the top step shows, and the other steps are submenus
 * for line styles. Prompt reports the settings through ShowStatus when the face changes, and code
 * that stores a typed value clears shown_ to have them reported again. RedrawWalls rebuilds the
 * wall objects after a change in how their vertices are marked.
 */
#include "arch/commands/walls_menu.h"

#include <fmt/format.h>
#include "arch/commands/style_replace.h"
#include "arch/ui/style_editors.h"

#include "arch/lines/messages.h"
#include "arch/objects/arch_object.h"
#include "arch/openings/messages.h"
#include "arch/walls/messages.h"
#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_style.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/messages.h"
#include "kernel/derived/reports.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/search/search.h"
#include "kernel/vars/current_vars.h"
#include "text/messages.h"

namespace zk {
namespace {

constexpr int WeightDigits = 2;

std::string Distance(double units) { return cvdisst(units, CurrentVars().units.distance); }

// Each caption is followed directly by its value, so any spacing has to come from the messages.
std::string StyleText(int colour, int weight, int lineType) {
    return fmt::format("{}{}{}{}{}{}", GetMsg(msg::StatusColour), GetColorNameStr(colour), GetMsg(msg::StatusWeight),
                       weight, GetMsg(msg::StatusLineType), lineTypeByIndex(lineType).name);
}

Msg DrawingKindMessage(WallKind kind) {
    switch (kind) {
    case WallKind::TwoLine: return msg::DrawingTwoLineWalls;
    case WallKind::ThreeLine: return msg::DrawingThreeLineWalls;
    case WallKind::FourLine: return msg::DrawingFourLineWalls;
    }
    // Reached just for a value outside the enumeration, which is treated as two-line walls.
    return msg::DrawingTwoLineWalls;
}

// What the error line shows beside each face of the menu.
enum class Status { Widths, InnerLines, SideStyle, Style };

void ShowStatus(Status status) {
    const WallVars& walls = CurrentVars().walls;
    std::string text;
    switch (status) {
    case Status::Widths:
        // Four-line walls are described by two leaves and the cavity between them, the other kinds
        // by a single width.
        text = walls.kind != WallKind::FourLine
                   ? GetMsg(msg::StatusWidth) + Distance(walls.width)
                   : GetMsg(msg::StatusOuterLeaf) + Distance(walls.outerLeaf) + GetMsg(msg::StatusInnerLeaf) +
                         Distance(walls.innerLeaf) + GetMsg(msg::StatusCavity) + Distance(walls.cavity);
        break;
    case Status::InnerLines: {
        // One status serves two submenus, and the wall kind tells them apart. That works because
        // the menu offers the centre line for three-line walls alone and the inner faces for
        // four-line walls alone.
        const bool centre = walls.kind == WallKind::ThreeLine;
        const WallLineVars& lines = centre ? walls.centreLine : walls.innerLines;
        text = GetMsg(centre ? msg::StatusCentreLine : msg::StatusInnerFaces) +
               StyleText(lines.colour, lines.weight, lines.lineType);
        break;
    }
    case Status::SideStyle:
        // With the side style off, the text stays empty.
        if (!walls.side.on) break;
        text = GetMsg(msg::StatusSideStyle) + GetMsg(msg::StatusOnFace) +
               std::string((walls.side.outside ? lbl::OuterFace : lbl::InnerFace).longCaption) +
               StyleText(walls.side.colour, walls.side.weight, walls.side.lineType);
        break;
    case Status::Style:
        // The style is named just while walls are being drawn; in line mode the text stays empty.
        if (walls.mode == DrawingMode::Walls) text = GetMsg(msg::CurrentWallStyleIs) + walls.style;
        break;
    }
    WrtReport(text);
}

}  // namespace

// The walls are generated afresh, so that a display switch shows at once.
void RedrawWalls(Drawing& drawing) {
    for (const TEntityRec& ent : Entities(drawing)) {
        // Every wall is marked first and the rebuilding is done once at the end. An entity of the
        // wall kind for which ArchOf gives no object is passed over.
        if (TZKArch* wall = ent.kind == EntityKind::Wall ? ArchOf(ent) : nullptr) wall->MarkEdgesChanged();
    }
    RebuildChangedArches(drawing);
}

namespace {

class WallsMenuState final : public Command {
    enum class Step { Top, SideStyle, InnerFaces, CentreLine };
    // The steps, and the top one in either of its faces.
    enum class Face { Lines, SideStyle, InnerFaces, CentreLine, Objects, None };

    // Each face says what it sets when it appears, and leaves the error line to its keys after that.
    Next Prompt() override {
        // The top step with wall objects on is the one case the cast does not cover.
        const Face face = step_ == Step::Top && CurrentVars().walls.objects ? Face::Objects : static_cast<Face>(step_);
        // While the face stays the same nothing is written, so the message of the key just pressed
        // is not overwritten.
        if (face != shown_) ShowStatus(StatusOf(face));
        shown_ = face;
        switch (step_) {
        case Step::Top: return CurrentVars().walls.objects ? AskObjectWalls() : AskLineWalls();
        case Step::SideStyle: return AskSideStyle();
        case Step::InnerFaces: return AskInnerFaces();
        case Step::CentreLine: return AskCentreLine();
        }
        return Next::Return();
    }

    // Walls of lines

    Next AskLineWalls() {
        WallVars& walls = CurrentVars().walls;
        Menu menu(lbl::Architect);
        menu.Act(
            Key::F1, lbl::Walls, [] { SwitchWalls(); }, SwitchLook(walls.mode == DrawingMode::Walls));
        ChooseKind(menu, Key::F2, lbl::TwoLineWalls, WallKind::TwoLine);
        ChooseKind(menu, Key::F3, lbl::ThreeLineWalls, WallKind::ThreeLine);
        ChooseKind(menu, Key::F4, lbl::FourLineWalls, WallKind::FourLine);
        menu.Act(Key::F5, lbl::WallSettings, [] { ShowWallStyleForm(CurrentDrawing()); });
        // F6 to F8 depend on the wall kind: two leaves and the inner faces for four lines,
        // otherwise one width, with the centre line added for three.
        if (walls.kind == WallKind::FourLine) {
            menu.Act(Key::F6, lbl::OuterLeaf,
                     [this, &walls] { return AskWidth(msg::EnterOuterLeaf, walls.outerLeaf); });
            menu.Act(Key::F7, lbl::InnerLeaf,
                     [this, &walls] { return AskWidth(msg::EnterInnerLeaf, walls.innerLeaf); });
            menu.Act(Key::F8, lbl::InnerFaces, [this] { step_ = Step::InnerFaces; });
        } else {
            menu.Act(Key::F6, lbl::WallWidth, [this, &walls] { return AskWidth(msg::EnterWallWidth, walls.width); });
            if (walls.kind == WallKind::ThreeLine)
                menu.Act(Key::F7, lbl::CentreLine, [this] { step_ = Step::CentreLine; });
        }
        menu.Act(
            Key::F9, lbl::SideStyle,
            [this, &walls] {
                // Turning the side style on leads straight into its submenu. Turning it off stays
                // in this menu.
                walls.side.on = !walls.side.on;
                if (walls.side.on) step_ = Step::SideStyle;
            },
            SwitchLook(walls.side.on));
        // The step remains Top. The next prompt sees the changed variable and shows the other
        // face.
        menu.Toggle(Key::F10, lbl::WallObjects, walls.objects, msg::WallObjectsOn, msg::WallObjectsOff);
        ChooseJustify(menu, Key::ShiftF1, lbl::ByOuterFace, WallJustify::Outside, msg::WallsByOuterFace);
        ChooseJustify(menu, Key::ShiftF2, lbl::ByInnerFace, WallJustify::Inside, msg::WallsByInnerFace);
        ChooseJustify(menu, Key::ShiftF3, lbl::ByCentre, WallJustify::Centre, msg::WallsByCentre);
        ChooseJustify(menu, Key::ShiftF4, lbl::ByCavity, WallJustify::CavityCentre, msg::WallsByCavity);
        SwitchEnds(menu, Key::ShiftF5, lbl::JoinWallEnds, WallEnds::Join, msg::JoinOn, msg::JoinOff);
        SwitchEnds(menu, Key::ShiftF6, lbl::CapWallEnds, WallEnds::Cap, msg::CapOn, msg::CapOff);
        AddOpeningKeys(menu, false);
        return AskKey(menu.Exit(), msg::ChooseWallSetting);
    }

    static void SwitchWalls() {
        WallVars& walls = CurrentVars().walls;
        walls.mode = walls.mode == DrawingMode::Walls ? DrawingMode::Lines : DrawingMode::Walls;
        // Turning walls on names the kind that was chosen before, as the kind is kept while lines
        // are drawn.
        WrtReport(walls.mode == DrawingMode::Walls ? DrawingKindMessage(walls.kind) : msg::WallsOff);
    }

    static void ChooseKind(Menu& menu, Key key, Label label, WallKind kind) {
        WallVars& walls = CurrentVars().walls;
        menu.Act(
            key, label,
            [&walls, kind] {
                walls.kind = kind;
                // Choosing a kind also turns wall drawing on, so F1 need not be pressed first.
                walls.mode = DrawingMode::Walls;
                wrterri(DrawingKindMessage(kind));
            },
            SwitchLook(walls.kind == kind));
    }

    static void ChooseJustify(Menu& menu, Key key, Label label, WallJustify justify, Msg said) {
        WallVars& walls = CurrentVars().walls;
        menu.Act(
            key, label,
            [&walls, justify, said] {
                walls.justify = justify;
                wrterri(said);
            },
            SwitchLook(walls.justify == justify));
    }

    // A second press of the key in force opens the ends again.
    static void SwitchEnds(Menu& menu, Key key, Label label, WallEnds ends, Msg nowOn, Msg nowOff) {
        WallVars& walls = CurrentVars().walls;
        menu.Act(
            key, label,
            [&walls, ends, nowOn, nowOff] {
                // Worked out before the setting changes. With Join in force, the Join key gives
                // false and sets Open, while the Cap key gives true and replaces Join, since one
                // variable holds both.
                const bool on = walls.ends != ends;
                walls.ends = on ? ends : WallEnds::Open;
                WrtReport(on ? nowOn : nowOff);
            },
            SwitchLook(walls.ends == ends));
    }

    // The callback keeps a reference to the setting and runs after this method has returned, so
    // width has to be bound to a lasting variable and not to a local one.
    Next AskWidth(Msg prompt, double& width) {
        const auto store = [this, &width](double value) {
            width = value;
            // Makes the next prompt report the widths or line styles again, now with the new
            // value.
            shown_ = Face::None;
        };
        return AskDistance(prompt, width, store, Sign::Dropped);
    }

    // The styles of single wall lines

    Next AskSideStyle() {
        WallSideVars& side = CurrentVars().walls.side;
        Menu menu(lbl::SideStyle);
        // Both keys write the same flag, true for the outer face and false for the inner one, so
        // one of them is always in force.
        menu.Choice(Key::F1, lbl::OuterFace, side.outside, true);
        menu.Choice(Key::F2, lbl::InnerFace, side.outside, false);
        AddLineStyleKeys(menu, {Key::F4, Key::F5, Key::F6}, side.colour, side.weight, side.lineType,
                         {msg::EnterSideColour, msg::EnterSideWeight, msg::ChooseSideLineType});
        return AskKey(menu.Back(step_, Step::Top), msg::ChooseSideStyle);
    }

    Next AskInnerFaces() {
        WallVars& walls = CurrentVars().walls;
        WallLineVars& lines = walls.innerLines;
        Menu menu(lbl::InnerFaces);
        // The cavity is set here and not beside the leaves in the top menu.
        menu.Act(Key::F1, lbl::Cavity, [this, &walls] { return AskWidth(msg::EnterCavity, walls.cavity); });
        AddLineStyleKeys(menu, {Key::F2, Key::F3, Key::F4}, lines.colour, lines.weight, lines.lineType,
                         {msg::EnterInnerColour, msg::EnterInnerWeight, msg::ChooseInnerLineType});
        menu.Act(Key::F5, lbl::LineSpacing, [this, &lines] { return AskWidth(msg::EnterSpacing, lines.spacing); });
        return AskKey(menu.Back(step_, Step::Top), msg::ChooseInnerFaces);
    }

    Next AskCentreLine() {
        WallLineVars& lines = CurrentVars().walls.centreLine;
        Menu menu(lbl::CentreLine);
        AddLineStyleKeys(menu, {Key::F1, Key::F2, Key::F3}, lines.colour, lines.weight, lines.lineType,
                         {msg::EnterCentreColour, msg::EnterCentreWeight, msg::ChooseCentreLineType});
        menu.Act(Key::F4, lbl::LineSpacing, [this, &lines] { return AskWidth(msg::EnterSpacing, lines.spacing); });
        return AskKey(menu.Back(step_, Step::Top), msg::ChooseCentreLine);
    }

    struct StyleKeys {
        Key colour, weight, lineType;
    };
    struct StylePrompts {
        Msg colour, weight, lineType;
    };

    // Shared by the three submenus, which differ in their keys, settings and prompts. The three
    // settings are kept by reference in the key actions, so they have to outlive the menu.
    void AddLineStyleKeys(Menu& menu, StyleKeys keys, int& colour, int& weight, int& lineType, StylePrompts prompts) {
        // Makes the callback that stores an answer in one given setting. The key actions hold a
        // copy of store, because this local one is gone by the time a key is pressed.
        const auto store = [this](int& setting) {
            return [this, &setting](int value) {
                setting = value;
                shown_ = Face::None;
            };
        };
        menu.Act(keys.colour, lbl::ByColour,
                 [&colour, prompts, store] { return AskColour(prompts.colour, colour, store(colour)); });
        menu.Act(keys.weight, lbl::LineWeight, [&weight, prompts, store] {
            return AskInteger(prompts.weight, weight, WeightDigits, store(weight), Sign::Dropped);
        });
        menu.Act(keys.lineType, lbl::LineType, [this, &lineType, prompts] {
            // Cleared before the question is asked, because AskLineType is static and cannot reach
            // shown_. The settings are therefore reported again even when the line type was left
            // as it was.
            shown_ = Face::None;
            return AskLineType(prompts.lineType, lineType);
        });
    }

    // The exit key leaves the line type as it was; another key asks again.
    static Next AskLineType(Msg prompt, int& lineType) {
        return Ask(StateId::LineTypeName, LineTypeNameArgs{prompt, lineType},
                   [&lineType, prompt](const LineTypeNameArgs& answer) -> std::optional<Next> {
                       if (!answer.key) lineType = answer.slot;
                       if (answer.key && *answer.key != Key::ShiftF10) return AskLineType(prompt, lineType);
                       return std::nullopt;
                   });
    }

    // Wall objects

    Next AskObjectWalls() {
        TDrawingVars& vars = CurrentVars();
        TObjectDefaultsRec& toggles = vars.objects;
        Menu menu(lbl::WallObjectsTitle);
        menu.Act(
            Key::F1, lbl::Walls,
            [&vars] {
                const bool on = vars.walls.mode != DrawingMode::Walls;
                vars.walls.mode = on ? DrawingMode::Walls : DrawingMode::Lines;
                // Only switching off is reported here.
                if (!on) WrtReport(msg::WallsOff);
            },
            SwitchLook(vars.walls.mode == DrawingMode::Walls));
        // Starts the command that wall_edit_tools.cpp registers under this state.
        menu.Start(Key::F2, lbl::WallToolsKey, StateId::WallObject);
        menu.Act(Key::F5, lbl::WallSettings, [] { RunWallStyleEditor(CurrentDrawing()); });
        menu.Act(Key::F6, lbl::ReplaceStyle,
                 [] { return Ask(StateId::SearchReplace, StyleReplaceArgs{ReplaceKind::Walls}, {}); });
        menu.Toggle(Key::F10, lbl::WallObjects, vars.walls.objects, msg::WallObjectsOn, msg::WallObjectsOff);
        // The key for vertex numbers is left out while plain marks are in use.
        if (!vars.walls.plainVertexMarks) {
            menu.Act(
                Key::ShiftF1, lbl::VertexNumbers,
                [&vars] {
                    // The variable says hidden and the key says shown, so the look below is the
                    // negation: the key is marked while hideVertexNumbers is false.
                    ToggleWithMsg(vars.walls.hideVertexNumbers, msg::VertexNumbersHidden, msg::VertexNumbersShown);
                    RedrawWalls(CurrentDrawing());
                },
                SwitchLook(!vars.walls.hideVertexNumbers));
        }
        menu.Act(
            Key::ShiftF2, lbl::JoinMarks,
            [&vars] {
                ToggleWithMsg(vars.walls.plainVertexMarks, msg::PlainVertexMarksOn, msg::PlainVertexMarksOff);
                // The marks belong to what is generated for each wall, so walls already drawn have
                // to be rebuilt to show the change.
                RedrawWalls(CurrentDrawing());
            },
            SwitchLook(!vars.walls.plainVertexMarks));
        // Joining and capping are separate switches for wall objects, unlike the single setting
        // for the ends of line walls. The kind of join is offered when walls are joined and not
        // capped.
        if (toggles.joinWalls && !toggles.capWalls) {
            ChooseJoinMode(menu, Key::ShiftF3, lbl::ButtJoin, WallJoinMode::Butt);
            ChooseJoinMode(menu, Key::ShiftF4, lbl::MitreJoin, WallJoinMode::Mitre);
        }
        menu.Toggle(Key::ShiftF5, lbl::JoinWallObjects, toggles.joinWalls, msg::VertexJoinOn, msg::VertexJoinOff);
        menu.Toggle(Key::ShiftF6, lbl::CapWallObjects, toggles.capWalls, msg::VertexCapOn, msg::VertexCapOff);
        AddOpeningKeys(menu, true);
        return AskKey(menu.Exit(), msg::ChooseWallSetting);
    }

    // A second press of the key in force leaves the walls unjoined there.
    static void ChooseJoinMode(Menu& menu, Key key, Label label, WallJoinMode mode) {
        WallJoinMode& joinMode = CurrentVars().objects.joinMode;
        menu.Act(
            key, label, [&joinMode, mode] { joinMode = joinMode == mode ? WallJoinMode::Unjoined : mode; },
            SwitchLook(joinMode == mode));
    }

    // The same three keys serve both faces of the menu: with objects they start the commands for
    // door, window and cut-out objects, without them the ones that work with lines.
    static void AddOpeningKeys(Menu& menu, bool objects) {
        using enum StateId;
        menu.Start(Key::ShiftF7, objects ? lbl::DoorTitle : lbl::DoorSwings, objects ? DoorObject : DoorSwing);
        menu.Start(Key::ShiftF8, objects ? lbl::WindowTitle : lbl::LineWindows, objects ? WindowObject : Windows);
        menu.Start(Key::ShiftF9, objects ? lbl::CutOut : lbl::CutWall, objects ? CutOutObject : CutWall);
    }

    static Status StatusOf(Face face) {
        switch (face) {
        case Face::SideStyle: return Status::SideStyle;
        case Face::InnerFaces:
        // Both submenus share one status, and ShowStatus picks the right settings from the wall
        // kind.
        case Face::CentreLine: return Status::InnerLines;
        case Face::Objects: return Status::Style;
        case Face::Lines:
        case Face::None: return Status::Widths;
        }
        return Status::Widths;
    }

    Step step_ = Step::Top;
    // Starting with None makes the first prompt report its settings, whichever face comes up.
    Face shown_ = Face::None;
};

}  // namespace

void RegisterWallsMenu() { RegisterState<WallsMenuState>(StateId::Architect); }

}  // namespace zk
