#include "widgets/reference_file.h"

#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// A reference is most often a drawing of the same job, so its dialog starts beside the drawing in front.
std::optional<FilePath> ChooseExisting(Msg title, Msg prompt, const std::string& filter, Msg extension,
                                       PathEntry entry) {
    wrtmsgi(prompt);
    FilePath folder = entry == PathEntry::Xrefs ? FolderOfCurrentDrawing() : FilePath();
    if (folder.empty()) folder = GetPathDir(ReadPathEntry(entry).empty() ? PathEntry::Drawings : entry);
    const FileChoice choice = ChooseFiles({FilePurpose::Open, GetMsg(title), filter, GetMsg(extension), folder});
    if (choice.names.empty()) return std::nullopt;
    SetPathDir(choice.names.front(), entry, PathIs::File);
    return choice.names.front();
}

}  // namespace

std::optional<FilePath> ChooseFileForState(InsertedFile kind) {
    switch (kind) {
    case InsertedFile::Reference:
        // A DWG or DXF file is read through the translator each time that the reference is loaded. All three kinds
        // are shown at first, so that a consultant's DWG is not hidden.
        return ChooseExisting(msg::ChooseReferenceTitle, msg::ChooseReferencePrompt,
                              GetMsg(msg::ReferenceFilter) + GetMsg(msg::DrawingFilter) + GetMsg(msg::DwgDxfFilter),
                              msg::DrawingExtension, PathEntry::Xrefs);
    case InsertedFile::Spreadsheet:
        return ChooseExisting(msg::ChooseSpreadsheetTitle, msg::ChooseSpreadsheetPrompt, GetMsg(msg::SpreadsheetFilter),
                              msg::SpreadsheetExtension, PathEntry::Spreadsheets);
    case InsertedFile::SketchUp: break;
    }
    NotAvailable("SketchUp references");
    return std::nullopt;
}

}  // namespace zk
