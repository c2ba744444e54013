#include "fileio/import/import_command.h"

#include "base/scoped.h"
#include "base/settings/extensions.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "engine/input/feed.h"
#include "fileio/crunch/drawing_import.h"
#include "fileio/hooks.h"
#include "fileio/import/dxf_import.h"
#include "fileio/import/messages.h"
#include "fileio/ui/prompts.h"
#include "kernel/journal/journal.h"
#include "kernel/records/drawing.h"
#include "widgets/messages.h"

namespace zk {

void ImportFileDialog() {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing) return;
    FileRequest request;
    request.purpose = FilePurpose::Open;
    request.title = GetMsg(msg::ImportTitle);
    request.filter = GetMsg(msg::DwgDxfFilter) + GetMsg(msg::ImportDrawingFilter) + GetMsg(msg::ImportAllFilter);
    request.extension = GetMsg(msg::ImportExtension);
    request.folder = GetPathDir(PathEntry::Transfer, CreateFolder::Yes);
    request.filterIndex = Read_Ini_Integer("General", "Last Import Type", 2);
    FileChoice choice;
    {
        const Override dialog(ActivityMode(), Activity::Dialog);
        choice = ChooseFiles(request);
    }
    if (choice.names.empty()) return;
    const FilePath file = choice.names.front();
    SetPathDir(file.parent_path(), PathEntry::Transfer);
    Write_Ini_Integer("General", "Last Import Type", choice.filterIndex);

    // One that the "All files" filter let through: read as a DXF file, it failed at its first line. Its import is a
    // command, which the drawing's machine makes a step of undo.
    if (!IsDwgFileExt(file.extension().native()) && FileHooks().importModel && FileHooks().importModel(file)) return;
    // The import runs from the menu, beside whatever command waits: it is a step of undo of its own at once, apart from
    // what the command did before it, and named for itself.
    TZKUndoBuf& journal = drawing->Journal();
    journal.ForceStopPoint();
    journal.SetStopLabel(GetMsg(msg::ImportTitle));
    const Finally closeStep([&journal] { journal.ForceStopPoint(); });
    if (IsDwgFileExt(file.extension().native())) {
        (void)ImportOwnDrawing(*drawing, file);
        return;
    }
    const std::string messageLine = GetMsgLineText();
    {
        const Override importing(ActivityMode(), Activity::Import);
        ImportDwgDxfFile(*drawing, file);
    }
    // The count of an import that left something out stays until the command asks again.
    if (GetMsgLineText() == GetMsg(msg::ImportDone)) wrtmsg(messageLine);
}

}  // namespace zk
