/*
 * Builds the table of tools that run an action at once, or that work on the picked object or on
 * the detail under the cursor. The tools for xrefs and for dragging take the first member of the
 * Picked set, and those for details go through HeldDetail, which tells the user when there is
 * none. A tool that needs an answer returns the next question, and its callback holds only the
 * address of the record, which is used when the answer arrives. Rows such as Cut and MoveDetail
 * name in Needs the state that their action asks for.
 */
#include "arch/ui/style_editors.h"
#include "base/text/strings.h"
#include "commands/tools/messages.h"
#include "commands/tools/tool_tables.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/object_drags.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/editing.h"
#include "fileio/export/export_command.h"
#include "fileio/import/import_command.h"
#include "fileio/ui/memo_window.h"
#include "geometry/matrix.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/texts/messages.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/ui/layer_manager_window.h"
#include "plot/layout/detail_rects.h"
#include "plot/layout/sheets.h"
#include "plot/menu/messages.h"
#include "plot/menu/states.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "symbols/hooks.h"
#include "text/columns/column_text.h"
#include "text/objects/messages.h"
#include "view3d/shade/shading_settings.h"
#include "view3d/ui/material_dialogs.h"
#include "view3d/ui/material_preferences.h"
#include "view3d/ui/shading_settings_dialog.h"

namespace zk {
namespace {

// Replaces the name by removing the attribute and adding a new one, so an empty name just removes
// it, and the next rename then offers what GetXRefDisplayName gives. The record is read anew, as
// it may have changed since the question was asked.
void SetDisplayName(lgl_addr address, std::string_view name) {
    auto ent = ent_get(address);
    // A record that cannot be read or may not be written back is left as it is, without a message.
    if (!ent || !MayWriteBack(*ent)) return;
    DelAtrsNamed(*ent, XRefDisplayNameAttrib);
    if (!name.empty()) AddAtrToChain(*ent, TextAttrib(XRefDisplayNameAttrib, name));
    // The chain is changed first and the record written back last, so that it is stored as the
    // changes left it.
    ent_update(*ent);
}

std::optional<Next> RenamePickedXRef() {
    // Only the first picked entity is renamed; with nothing picked the tool ends without a
    // question.
    const auto picked = SsMembers(CurrentDrawing(), SelectionSet::Picked);
    const auto ent = picked.empty() ? std::nullopt : ent_get(picked.front());
    if (!ent) return std::nullopt;

    const auto named = AtrFindInChain(*ent, XRefDisplayNameAttrib);
    // A name given earlier through the attribute goes before the one that GetXRefDisplayName
    // finds.
    const std::string present = named ? std::string(named->text) : GetXRefDisplayName(*ent);
    return AskString(Menu(lbl::Rename).Exit(), msg::NewName, {present},
                     [address = ent->addr](const std::string& name) { SetDisplayName(address, name); });
}

// The detail of the sheet that the cursor points at, for the tools that change it.
std::optional<SavedViewRec> HeldDetail() {
    Drawing& drawing = CurrentDrawing();
    // Two steps can fail, finding a detail at the cursor and reading its saved view, and both end
    // in the same message. Callers therefore just stop on an empty result and report nothing
    // themselves.
    const auto hint = DetailHintAt(drawing, Cursor(drawing).raw);
    const auto detail = hint ? ReadSavedView(drawing, hint->detail) : std::nullopt;
    if (!detail) wrterri(msg::NoDetailHere);
    return detail;
}

std::optional<Next> RenameHeldDetail() {
    const auto detail = HeldDetail();
    if (!detail) return std::nullopt;
    // The present name is offered without the blanks around it, and MaxViewName goes with it as
    // the limit.
    return AskString(Menu(lbl::LayoutTitle).Exit(), msg::NewDetailName,
                     {std::string(Trim(detail->name.view())), MaxViewName},
                     [address = detail->addr](const std::string& name) {
                         // The new name can be refused; the reason is then shown to the user.
                         if (const Result<> renamed = RenameDetail(CurrentDrawing(), address, name); !renamed) {
                             wrterr(renamed.error().text);
                         }
                     });
}

// It takes the layers that are on now and the clip box of the view.
void UpdateHeldDetail(lgl_addr detail) {
    // Serves both MoveHeldDetail, after the frame has been placed, and the tool that refreshes a
    // detail where it stands.
    Drawing& drawing = CurrentDrawing();
    UpdateDetail(drawing, detail, CurrentLayerChoice(drawing), ClipCubeOf(view_getcurr(drawing)));
}

// The user places the detail on its sheet, which then shows what the view shows.
std::optional<Next> MoveHeldDetail() {
    const auto detail = HeldDetail();
    if (!detail) return std::nullopt;
    // The update waits for the answer, so it takes the layers and the view as they are when the
    // detail has been placed, not as they were when the tool started.
    return Ask(StateId::LayoutFrame, LayoutFrameArgs{.detail = detail->addr},
               [address = detail->addr](LayoutFrameArgs&) { UpdateHeldDetail(address); });
}

void TurnHeldDetailAsThePlot() {
    // Asks nothing: the angle is the rotation set for the plot. Without a detail, the message from
    // HeldDetail is all that happens.
    if (const auto detail = HeldDetail())
        TurnDetail(CurrentDrawing(), detail->addr, CurrentDrawing().Vars().plot.rotation);
}

std::optional<Next> TurnHeldDetail() {
    const auto detail = HeldDetail();
    if (!detail) return std::nullopt;
    // The angle is the one the detail is to have, not an amount to add: with 30 offered and 45
    // typed, 45 is passed on. Where the detail yields no angle, 0 is offered.
    return AskAngle(msg::TurnDetailTo, DetailAngle(*detail).value_or(0),
                    [address = detail->addr](double angle) { TurnDetail(CurrentDrawing(), address, angle); });
}

// What the tool drags keeps its own record, as the question that it follows does not outlive it.
class PickedObjectDrag final : public Drag {
public:
    explicit PickedObjectDrag(const TEntityRec& ent) : Drag(DragMode::ObjectLastPoint), ent_(ent) {}
    void Draw(Point cursor) const override { drag_.Draw(cursor); }

private:
    // Has to stay before drag_, since members are initialised in the order of their declaration
    // and drag_ is built from this record.
    TEntityRec ent_;
    ObjectDrag drag_{ent_};
};

// The object that the user picked generates itself with the cursor as its next point, and takes the point that is
// clicked.
std::optional<Next> DragPickedObject() {
    const auto picked = SsMembers(CurrentDrawing(), SelectionSet::Picked);
    const auto ent = picked.empty() ? std::nullopt : ent_get(picked.front());
    // Only an entity that has an object behind it can take a point, so for others the tool ends
    // here.
    if (!ent || !ObjectOf(*ent)) return std::nullopt;
    SetDrag<PickedObjectDrag>(*ent);
    return AskPoint(Menu(lbl::WidenTextObject).Exit(), msg::PickTextObjectWidth, [address = ent->addr](Point to) {
        Modify(address, [to](TEntityRec& dragged) {
            // The object is fetched again from the record that Modify hands over, because the
            // change has to land in that record and not in the one read before the question.
            TZKEntityObj* object = ObjectOf(dragged);
            if (!object) return;
            // The click is brought into the object's own coordinates by the inverse of its
            // placement: for an object moved by 100 along x, a click at (130, 20) adds the point
            // (30, 20). Where there is no inverse, Matrix{} is used.
            object->AddPoint(xform_xy(to, matinvert(object->Placement()).value_or(Matrix{})));
        });
    });
}

}  // namespace

// Actions whose work ends within the call return nothing, while those that go on with a question
// return it. The row of MoveDetailAgain turns the detail to the rotation of the plot.
CodeTable::Rows ActionTools() {
    return {
        {tool::DrawingInformation, [] { ShowDrawingMemo(CurrentDrawing()); }},
        {tool::Shading, [] { (void)RunShadingSettings(CurrentDrawing()); }},
        {tool::ImportFile, [] { ImportFileDialog(); }},
        {tool::ExportDxf, [] { ExportDwgDxfDialog(LayerScope::All, ExportKind::Dxf); }},
        Unavailable(tool::MacroCommand, "This macro command"),
        {tool::Undo, [] { GetUndoBuf().Undo(); }},
        {tool::Redo, [] { GetUndoBuf().Redo(); }},
        CodeTable::Row(tool::Cut, [] { return Ask(StateId::ClipboardCopy, ClipboardCopyArgs{.cut = true}); })
            .Needs({StateId::ClipboardCopy}),
        {tool::PasteText, StateId::PlaceTextBlock},
        {tool::LayerManager, [] { ShowLayerManager(CurrentDrawing()); }},
        {tool::WallStyles, [] { ShowWallStyleForm(CurrentDrawing()); }},
        CodeTable::Row(tool::PlotStampText,
                       [] { return callTextIn({.source = ColumnTextSource::PlotStamp, .title = lbl::PlotStampText}); })
            .Needs({StateId::PlaceTextBlock}),
        {tool::RenameXRef, RenamePickedXRef},
        {tool::RenameDetail, RenameHeldDetail},
        CodeTable::Row(tool::MoveDetail, MoveHeldDetail).Needs({StateId::LayoutFrame}),
        {tool::TurnDetail, TurnHeldDetail},
        {tool::MoveDetailAgain, TurnHeldDetailAsThePlot},
        {tool::MoveDetailBy,
         [] {
             // Takes over the layers and the clip box without asking for a new place on the sheet.
             if (const auto detail = HeldDetail()) UpdateHeldDetail(detail->addr);
         }},
        Switch(tool::SymbolBrowser, SetBrowserWindowVisible),
        Unavailable(tool::BrowserSwitchOn, tool::BrowserSwitchOff, "This setting"),
        Unavailable(tool::Viewer3d, "This command of the 3D viewer"),
        {tool::AssignMaterial, [] { ShowMaterialAssignment(CurrentDrawing(), AssignMode::General); }},
        {tool::AbortToRoot, [] { CurrentMachine().AbortToRoot(); }},
        {tool::RenderSettings, [] { SwitchBackdrop(CurrentDrawing(), false); }},
        {tool::RenderSettingsAgain, [] { SwitchBackdrop(CurrentDrawing(), true); }},
        {tool::MaterialEditor, [] { ShowMaterialEditor(CurrentDrawing()); }},
        {tool::RenderOptions, [] { ShowMaterialPreferences(CurrentDrawing()); }},
        Unavailable(tool::PenTableFirst, tool::PenTableLast, "These pen-table choices"),
        Unavailable(tool::Viewer3dAgain, "This command of the 3D viewer"),
        Unavailable(tool::ViewDialog, "The view dialog"),
        {tool::DragObject, DragPickedObject},
    };
}

}  // namespace zk
