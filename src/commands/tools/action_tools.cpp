#include "arch/ui/style_editors.h"
#include "commands/tools/messages.h"
#include "commands/tools/tool_tables.h"
#include "engine/machine/machine.h"
#include "engine/prompts/ask_value.h"
#include "fileio/export/export_command.h"
#include "fileio/import/import_command.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/xrefs/xref.h"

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
        {34, Unavailable("Drawing information")},
        {108, Unavailable("OpenGL shading")},
        {113, [] { ImportFileDialog(); }},
        {114, [] { ExportDwgDxfDialog(LayerScope::All, ExportKind::Dxf); }},
        {117, Unavailable("This macro command")},
        {119, [] { GetUndoBuf().Undo(); }},
        {120, [] { GetUndoBuf().Redo(); }},
        {123, Unavailable("Cutting to the clipboard")},
        {126, Unavailable("Pasting text")},
        {141, Unavailable("The layer manager")},
        {142, [] { ShowWallStyleForm(CurrentDrawing()); }},
        {144, Unavailable("Plot stamps")},
        {182, RenamePickedXRef},
        {183, Unavailable("Renaming a plot detail")},
        {184, Unavailable("Moving a plot detail")},
        {185, Unavailable("Turning a plot detail")},
        {186, Unavailable("Moving a plot detail")},
        {189, Unavailable("Moving a plot detail")},
        {1010, Unavailable("The symbol browser")},
        {1011, Unavailable("The symbol browser")},
        {1014, 1015, Unavailable<int>("This setting")},
        {1022, Unavailable("The 3D viewer")},
        {1023, Unavailable("Assigning materials")},
        {1026, [] { CurrentMachine().AbortToRoot(); }},
        {1027, Unavailable("Render settings")},
        {1028, Unavailable("Render settings")},
        {1029, Unavailable("The material editor")},
        {1030, Unavailable("Render settings")},
        {1033, 1035, Unavailable<int>("These pen-table choices")},
        {1036, Unavailable("The 3D viewer")},
        {1039, Unavailable("The view dialog")},
        {3004, Unavailable("Dragging an object")},
        {5002, Unavailable("Inserting from the symbol browser")},
    };
}

}  // namespace zk
