#include "commands/quick/messages.h"
#include "commands/quick/quick_tables.h"
#include "engine/cursor/cursor.h"
#include "engine/input/tool_code.h"
#include "engine/machine/machine.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "fileio/saving.h"
#include "kernel/vars/drawing_vars.h"
#include "text/messages.h"
#include "view3d/navigation/pan_zoom.h"

namespace zk {
namespace {

constexpr int FirstObjectState = 4000;
constexpr Key CentreKey{375};

TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

Next RunTool(int code) { return Ask(StateId::ToolCommand, ToolCode{code}); }

Next AskFor(Msg prompt, double& distance) { return AskDistance(prompt, distance, Into(distance)); }

// Every key but Exit asks again.
Next AskCentre() {
    const Menu menu = Menu().Exit({}).On(CentreKey, AskCentre).Otherwise([](Key) { return AskCentre(); });
    return AskPoint(menu, msg::SelectViewCentre, [last = Cursor().lastPoint](Point centre) {
        Cursor().lastPoint = last;
        CentreOn(CurrentDrawing(), centre);
    });
}

}  // namespace

CodeTable::Rows QuestionCodes() {
    return {
        {203, [] { return AskFor(msg::SymbolHeight, Vars().symbols.fixedHeight); }},
        {529, [] { return AskFor(msg::LineSpacing, Vars().style.spacing); }},
        {538, [] { return AskFor(msg::Overshoot, Vars().style.overshoot); }},
        {CodeOf(CentreKey), AskCentre},
        {534, StateId::ReferencePoint},
        {578, [] { SaveDrawing(CurrentDrawing()); }},

        {239, StateId::QuickShade},
        {394, StateId::SetPerspective},
        {395, StateId::SetOblique},
        {530, StateId::WindowIn},
        {532, StateId::ObjectSnap},
        {535, StateId::SnapPoints},
        {552, StateId::GotoView3d},
        {566, StateId::Tangents},
        {568, StateId::LabelCoordinates},
        {572, StateId::InsertSymbol},
        {577, StateId::Viewer},
        {579, StateId::Identify},
        {593, StateId::ColumnText},
        {6050, StateId::Hide},
        {6051, StateId::QuickShade},
        {6052, StateId::GotoView3d},
        {6054, StateId::GlSettings},
        {6501, StateId::Viewer},
        {6502, StateId::Identify},
        {6503, StateId::WindowIn},
        {6507, StateId::ImportModel},
        {6508, StateId::TextureOrigins},
        {6509, StateId::ImportModel},
        {6510, StateId::ImportModel},
        {6522, StateId::ImportModel},
        {7101, StateId::ObjectSnap},
        {7104, StateId::TextToFile},
        {7105, StateId::Aliases},

        {FirstObjectState, 4100, [](int n) { return Next::Start(StateId{FirstObjectState + n}); }},
        {CodeOf(Key::PostedCommand), 6299, [](int) { return RunTool(CurrentMachine().Input().postedCommand); }},
        {8000, 12000, RunTool},
    };
}

}  // namespace zk
