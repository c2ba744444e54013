#include "commands/quick/messages.h"
#include "commands/quick/quick_tables.h"
#include "engine/cursor/cursor.h"
#include "engine/input/tool_code.h"
#include "engine/machine/machine.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "fileio/saving.h"
#include "kernel/vars/current_vars.h"
#include "text/messages.h"
#include "view3d/navigation/pan_zoom.h"

namespace zk {
namespace {

constexpr int FirstObjectState = 4000;
constexpr Key CentreKey{375};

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
        {203, [] { return AskFor(msg::SymbolHeight, CurrentVars().symbols.fixedHeight); }},
        {529, [] { return AskFor(msg::LineSpacing, CurrentVars().style.spacing); }},
        {538, [] { return AskFor(msg::Overshoot, CurrentVars().style.overshoot); }},
        {CodeOf(CentreKey), AskCentre},
        {534, StateId::ReferencePoint, "The reference point"},
        {578, [] { SaveDrawing(CurrentDrawing()); }},

        {239, StateId::QuickShade, "Quick shading"},
        {394, StateId::SetPerspective, "Setting a perspective view"},
        {395, StateId::SetOblique, "Setting an oblique view"},
        {530, StateId::WindowIn, "Zooming to a window"},
        {532, StateId::ObjectSnap, "The object snap settings"},
        {535, StateId::SnapPoints, "Placing snap points"},
        {552, StateId::GotoView3d, "3D views"},
        {566, StateId::Tangents, "Tangents"},
        {568, StateId::LabelCoordinates, "Labelling a point with its coordinates"},
        {572, StateId::InsertSymbol, "Inserting a symbol"},
        {577, StateId::Viewer, "The 3D viewer"},
        {579, StateId::Identify, "Identifying entities"},
        {593, StateId::ColumnText, "Text in columns"},
        {6050, StateId::Hide, "Hiding lines"},
        {6051, StateId::QuickShade, "Quick shading"},
        {6052, StateId::GotoView3d, "3D views"},
        {6054, StateId::GlSettings, "The shading settings"},
        {6501, StateId::Viewer, "The 3D viewer"},
        {6502, StateId::Identify, "Identifying entities"},
        {6503, StateId::WindowIn, "Zooming to a window"},
        {6507, StateId::ImportModel, "Importing 3D models"},
        {6508, StateId::TextureOrigins, "Texture origins"},
        {6509, StateId::ImportModel, "Importing 3D models"},
        {6510, StateId::ImportModel, "Importing 3D models"},
        {6522, StateId::ImportModel, "Importing 3D models"},
        {7101, StateId::ObjectSnap, "The object snap settings"},
        {7104, StateId::TextToFile, "Writing text to a file"},
        {7105, StateId::Aliases, "Aliases"},

        {FirstObjectState, 4100, [](int n) { return Next::Start(StateId{FirstObjectState + n}); }},
        {CodeOf(Key::PostedCommand), 6299, [](int) { return RunTool(CurrentMachine().Input().postedCommand); }},
        {8000, 12000, RunTool},
    };
}

}  // namespace zk
