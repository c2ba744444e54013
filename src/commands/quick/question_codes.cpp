/*
 * Builds table rows whose actions run when their code arrives, not when the table is made. Many
 * rows just name a StateId to start, with a label for it; others call a function here that asks
 * for a distance or a point, and some are marked Unavailable. The last rows cover ranges of codes,
 * where the action gets the place of the code within its range or reads the posted command from
 * the machine's input.
 */
#include "commands/quick/messages.h"
#include "commands/quick/quick_tables.h"
#include "engine/cursor/cursor.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/machine/tool_command.h"
#include "engine/navigation/pan_zoom.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "fileio/saving.h"
#include "kernel/vars/current_vars.h"
#include "text/messages.h"
#include "view3d/models/model_commands.h"

namespace zk {
namespace {

Next RunTool(int number) { return callToolCommand(ToolOf(number)); }

// The same variable supplies the value to ask about and receives the answer. It is held by
// reference until the user replies, so pass a field that outlives this call, such as one of the
// current variables, and not a local.
Next AskFor(Msg prompt, double& distance) { return AskDistance(prompt, distance, Into(distance)); }

// Every key but Exit asks again.
Next AskCentre() {
    // The code for this command is bound here as well, so sending it while the question is open
    // asks afresh instead of stacking a second centring on the first.
    const Menu menu = Menu().Exit({}).On(KeyOf(cmd::CentreView), AskCentre).Otherwise([](Key) { return AskCentre(); });
    // The last point is copied when the question is put, before the click can replace it. Putting
    // it back in the handler keeps relative input counting from where the user was drawing, not
    // from the new centre.
    return AskPoint(menu, msg::SelectViewCentre, [last = Cursor().lastPoint](Point centre) {
        Cursor().lastPoint = last;
        CentreOn(CurrentDrawing(), centre);
    });
}

// Each code starts the state of its own number.
CodeTable::Row ObjectStates() {
    // The action gets the distance from the first code, so the first code's number is added back:
    // place 3 starts the state numbered three above FirstObjectState.
    CodeTable::Row row{cmd::FirstObjectState, cmd::LastObjectState,
                       [](int place) { return Next::Start(StateId{CodeOf(cmd::FirstObjectState) + place}); }};
    // Tells the table that the code doubles as a StateId, which the action alone does not show.
    row.codeIsState = true;
    return row;
}

// The import dialog for 3DS models, the one kind of its models that is read here.
CodeTable::Row Import3dsCode() {
    return CodeTable::Row(cmd::Import3ds,
                          [] {
                              // Static, so that the arguments outlive this call and can still be
                              // read when the state starts.
                              static ImportModelArgs threeDs{ModelKind::ThreeDs};
                              return Next::Start(StateId::ImportModel, threeDs);
                          })
        .Needs({StateId::ImportModel}, "Importing 3D models");
}

}  // namespace

// Codes ending in Again start the same state as their plain partners, so a change to one row of
// such a pair usually belongs in both. The PostedTool range ignores the place it is given and
// reads the posted command when it runs, while the FirstTool range passes its place on as the tool
// number.
CodeTable::Rows QuestionCodes() {
    return {
        {cmd::SymbolHeight, [] { return AskFor(msg::SymbolHeight, CurrentVars().symbols.fixedHeight); }},
        {cmd::LineSpacing, [] { return AskFor(msg::LineSpacing, CurrentVars().style.spacing); }},
        {cmd::Overshoot, [] { return AskFor(msg::Overshoot, CurrentVars().style.overshoot); }},
        {cmd::CentreView, AskCentre},
        {cmd::ReferencePoint, StateId::ReferencePoint, "The reference point"},
        {cmd::Save, [] { SaveDrawing(CurrentDrawing()); }},

        {cmd::QuickShade, StateId::QuickShade, "Quick shading"},
        {cmd::SetPerspective, StateId::SetPerspective, "Setting a perspective view"},
        {cmd::SetOblique, StateId::SetOblique, "Setting an oblique view"},
        {cmd::WindowIn, StateId::WindowIn, "Zooming to a window"},
        {cmd::ObjectSnapSettings, StateId::ObjectSnap, "The object snap settings"},
        {cmd::SnapPoints, StateId::SnapPoints, "Placing snap points"},
        {cmd::GotoView, StateId::GotoView3d, "3D views"},
        {cmd::Tangents, StateId::Tangents, "Tangents"},
        {cmd::LabelCoordinates, StateId::LabelCoordinates, "Labelling a point with its coordinates"},
        {cmd::InsertSymbol, StateId::InsertSymbol, "Inserting a symbol"},
        {cmd::Viewer, StateId::Viewer, "The 3D viewer"},
        {cmd::Identify, StateId::Identify, "Identifying entities"},
        {cmd::ColumnText, StateId::ColumnText, "Text in columns"},
        {cmd::HideLines, StateId::Hide, "Hiding lines"},
        {cmd::QuickShadeAgain, StateId::QuickShade, "Quick shading"},
        {cmd::GotoViewAgain, StateId::GotoView3d, "3D views"},
        {cmd::ShadingSettings, StateId::GlSettings, "The shading settings"},
        {cmd::ViewerAgain, StateId::Viewer, "The 3D viewer"},
        {cmd::IdentifyAgain, StateId::Identify, "Identifying entities"},
        {cmd::WindowInAgain, StateId::WindowIn, "Zooming to a window"},
        Unavailable(cmd::ImportObjects, "Importing o2c models"),
        {cmd::TextureOrigins, StateId::TextureOrigins, "Texture origins"},
        Unavailable(cmd::ImportModel, "Importing o2c models"),
        Import3dsCode(),
        Unavailable(cmd::InsertSketchUp, "Importing SketchUp models"),
        {cmd::InsertXRef, StateId::XRefPlacement, "External references"},
        {cmd::ClipBoundary, StateId::ClipBoundary, "Clip boundaries"},
        {cmd::ObjectSnap, StateId::ObjectSnap, "The object snap settings"},
        {cmd::ExportText, StateId::TextToFile, "Writing text to a file"},
        {cmd::Aliases, StateId::Aliases, "Aliases"},
        {cmd::DimStyleLibrary, StateId::DimStyles, "The dimension style library"},

        ObjectStates(),
        {cmd::PostedTool, cmd::PostedToolLast, [](int) { return RunTool(CurrentMachine().Input().postedCommand); }},
        {CommandCode::FirstTool, cmd::ToolByCodeLast, RunTool},
    };
}

}  // namespace zk
