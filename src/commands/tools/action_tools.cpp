#include "arch/ui/style_editors.h"
#include "commands/tools/messages.h"
#include "commands/tools/tool_tables.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_value.h"
#include "fileio/export/export_command.h"
#include "fileio/import/import_command.h"
#include "fileio/ui/memo_window.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/texts/messages.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/ui/layer_manager_window.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "symbols/hooks.h"
#include "text/columns/column_text.h"
#include "view3d/shade/shading_settings.h"
#include "view3d/ui/material_dialogs.h"
#include "view3d/ui/material_preferences.h"
#include "view3d/ui/shading_settings_dialog.h"

namespace zk {
namespace {

void SetDisplayName(lgl_addr address, std::string_view name) {
    auto ent = ent_get(address);
    if (!ent || !MayChangeEntity(*ent)) return;
    DelAtrsNamed(*ent, XRefDisplayNameAttrib);
    if (!name.empty()) AddAtrToChain(*ent, TextAttrib(XRefDisplayNameAttrib, name));
    ent_update(*ent);
}

std::optional<Next> RenamePickedXRef() {
    const auto picked = SsMembers(CurrentDrawing(), SelectionSet::Picked);
    const auto ent = picked.empty() ? std::nullopt : ent_get(picked.front());
    if (!ent) return std::nullopt;

    const auto named = AtrFindInChain(*ent, XRefDisplayNameAttrib);
    const std::string present = named ? std::string(named->text) : GetXRefDisplayName(*ent);
    return AskString(Menu(lbl::Rename).Exit(), msg::NewName, {present},
                     [address = ent->addr](const std::string& name) { SetDisplayName(address, name); });
}

}  // namespace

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
        Unavailable(tool::RenameDetail, "Renaming a plot detail"),
        Unavailable(tool::MoveDetail, "Moving a plot detail"),
        Unavailable(tool::TurnDetail, "Turning a plot detail"),
        Unavailable(tool::MoveDetailAgain, "Moving a plot detail"),
        Unavailable(tool::MoveDetailBy, "Moving a plot detail"),
        Switch(tool::SymbolBrowser, SetBrowserWindowVisible),
        Unavailable(tool::BrowserSwitchOn, tool::BrowserSwitchOff, "This setting"),
        Unavailable(tool::Viewer3d, "The 3D viewer"),
        {tool::AssignMaterial, [] { ShowMaterialAssignment(CurrentDrawing(), AssignMode::General); }},
        {tool::AbortToRoot, [] { CurrentMachine().AbortToRoot(); }},
        {tool::RenderSettings, [] { SwitchBackdrop(CurrentDrawing(), false); }},
        {tool::RenderSettingsAgain, [] { SwitchBackdrop(CurrentDrawing(), true); }},
        {tool::MaterialEditor, [] { ShowMaterialEditor(CurrentDrawing()); }},
        {tool::RenderOptions, [] { ShowMaterialPreferences(CurrentDrawing()); }},
        Unavailable(tool::PenTableFirst, tool::PenTableLast, "These pen-table choices"),
        Unavailable(tool::Viewer3dAgain, "The 3D viewer"),
        Unavailable(tool::ViewDialog, "The view dialog"),
        Unavailable(tool::DragObject, "Dragging an object"),
    };
}

}  // namespace zk
