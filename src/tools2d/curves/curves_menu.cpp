// The menu of arcs, circles and other curves.
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/polyline/arc_options.h"
#include "engine/polyline/ask_polyline.h"
#include "engine/prompts/ask_key.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/curves/messages.h"
#include "tools2d/curves/states.h"
#include "tools2d/new_figure.h"

namespace zk {
namespace {

struct ToolKey {
    Key key;
    Label label;
    StateId state;
};

// Each of these states is started with the menu's own options_, so a new row must name a state
// that takes ArcOptions. That is how a tool learns that its arc is wanted as part of a polyline.
constexpr ToolKey ArcKeys[] = {
    {Key::F1, lbl::Arc2Point, StateId::Arc2Point},
    {Key::F2, lbl::Arc3Point, StateId::Arc3Point},
    {Key::F3, lbl::ArcCentreAngle, StateId::ArcCentreAngle},
    {Key::F4, lbl::ArcCentreArc, StateId::ArcCentreArc},
    {Key::F5, lbl::ArcCentreChord, StateId::ArcCentreChord},
    {Key::F6, lbl::ArcEndsRadius, StateId::ArcEndsRadius},
    {Key::F7, lbl::ArcEndsAngle, StateId::ArcEndsAngle},
    {Key::F8, lbl::ArcEndsDirection, StateId::ArcEndsDirection},
    {Key::F9, lbl::ArcTangent, StateId::ArcTangent},
    {Key::ShiftF1, lbl::CircleRadius, StateId::CircleRadius},
    {Key::ShiftF2, lbl::CircleDiameter, StateId::CircleDiameter},
    {Key::ShiftF3, lbl::Circle3Point, StateId::Circle3Point},
};

// These cannot hand what they draw to a polyline.
constexpr ToolKey OtherKeys[] = {
    {Key::ShiftF5, lbl::Ellipse, StateId::Ellipse},
    {Key::ShiftF7, lbl::Bezier, StateId::Bezier},
    {Key::ShiftF8, lbl::BSpline, StateId::BSpline},
    {Key::ShiftF9, lbl::ArcSolver, StateId::ArcSolver},
};

// Works in two modes: the menu of tools, and polylines drawn one after another. Only
// drawsPolylines_ tells them apart, and it is looked at afresh each time Prompt runs.
class CurvesMenuState final : public Command {
public:
    explicit CurvesMenuState(const ArcOptions& options = {}) : options_(options) {}

private:
    Next Prompt() override {
        if (drawsPolylines_) return AskNextPolyline();

        Menu menu(lbl::Curves);
        // The action holds a reference to the row itself, which stays valid after the loop because
        // the table has static storage.
        for (const ToolKey& tool : ArcKeys)
            menu.Act(tool.key, tool.label, [this, &tool] { return Next::Start(tool.state, options_); })
                .Needs(tool.state);
        // When the menu was opened for a polyline, both the tools that take no options and the
        // Polyline key are left out, so a polyline cannot be begun from inside another.
        if (!options_.asPolyline) {
            for (const ToolKey& tool : OtherKeys) menu.Start(tool.key, tool.label, tool.state);
            menu.Act(Key::ShiftF6, lbl::Polyline, [this] { drawsPolylines_ = true; });
        }
        return AskKey(menu.Exit(), msg::ChooseCurve);
    }

    Next AskNextPolyline() {
        // The closed flag and covered_ are read when the polyline is handed over, so changes made
        // to them while its points are clicked still count.
        const auto add = [this](const VertexList& vertices) { AddPolyline(vertices, polyline_.closed, covered_); };
        return AskPolyline(Menu(lbl::Polyline).Back(drawsPolylines_, false), polyline_, add);
    }

    ArcOptions options_;
    bool drawsPolylines_ = false;
    // Must stay above polyline_: members are initialised in the order of their declaration, and
    // polyline_ takes the address of what this refers to.
    bool& covered_ = CurrentDrawing().Vars().curves.polylineCovered;
    TPlinArgs polyline_{.prompt = GetMsg(msg::ThePolyline),
                        .options = {.covered = &covered_, .curvesKey = true, .extraKeys = true}};
};

}  // namespace

void RegisterCurvesMenu() { RegisterState<CurvesMenuState, ArcOptions>(StateId::Curves); }

}  // namespace zk
