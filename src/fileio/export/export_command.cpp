/*
 * Takes the user from the menu to a finished export: choose a file, choose the options, settle
 * whether the file may be written, then convert. Any step can end the command, and nothing is
 * exported until all of them have passed. The program INI and the drawing's distance units give
 * the options their starting values, and the file type picked in the chooser is stored back there
 * and decides the version code. The name gets its extension before it is checked, so the question
 * about replacing concerns the file that will really be written.
 */
#include "fileio/export/export_command.h"

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "engine/input/feed.h"
#include "fileio/documents.h"
#include "fileio/export/dxf_export.h"
#include "fileio/export/messages.h"
#include "fileio/messages.h"
#include "fileio/ui/prompts.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/messages.h"

namespace zk {
namespace {

constexpr std::string_view Section = "DXF_DWG";

// The name with the extension of the chosen kind, unless it has one.
FilePath WithExtension(FilePath name, ExportKind kind) {
    // The message text brings its own dot, which is why the dialog strips its first character for
    // the chooser. A different extension that the user typed is kept.
    if (!name.has_extension()) name += GetMsg(kind == ExportKind::Dwg ? msg::DwgExtension : msg::DxfExtension);
    return name;
}

// A file that is there is replaced only when the user says so.
bool MayWrite(const FilePath& name) {
    if (FileExists(name)) {
        const std::string question = GetMsg(msg::TheFile) + FromUtf8(name.filename().native()) +
                                     GetMsg(msg::IsThereAlready) + '\n' + GetMsg(msg::ReplaceIt);
        if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) != Button::Yes) return false;
    }
    // Checked after the question and before the conversion, so a file that is locked or read-only
    // is reported before any work is done.
    const Result<> writable = CheckWritable(name);
    if (writable) return true;
    const bool inUse = writable.error().cause == std::errc::operation_would_block;
    wrterr(GetMsg(msg::ExportFailed) +
           (inUse ? GetMsg(msg::ExportFileInUse) + FromUtf8(name.filename().native()) + '.' : writable.error().text));
    return false;
}

}  // namespace

UnitSystem ExportUnitChoice(UnitSystem drawingUnits) {
    using enum UnitSystem;
    switch (drawingUnits) {
    case FeetInchesFractions:
    case InchesFractions: return FeetInchesFractions;
    case Millimetres: return Millimetres;
    case Centimetres: return Centimetres;
    case FeetInchesHundredths:
    case DecimalFeet:
    case DecimalInches: return FeetInchesHundredths;
    default: return Metres;
    }
}

DxfExportChoices InitialExportChoices(UnitSystem drawingUnits) {
    const bool xrefExport = Read_Ini_Bool(Section, "Xref Export", false);
    // Two rules hide in these arguments: "Custom Lines" is passed inverted, and binding references
    // to symbols is forced off while they go out as files, whatever the INI says.
    return {.options =
                SetExportOptions(Read_Ini_Bool(Section, "TBL File", true), Read_Ini_Bool(Section, "Explode 3D", false),
                                 !Read_Ini_Bool(Section, "Custom Lines", true), xrefExport,
                                 Read_Ini_Bool(Section, "Merge Symbol Layers", false),
                                 !xrefExport && Read_Ini_Bool(Section, "Bind XRefs to Symbols", false),
                                 Read_Ini_Bool(Section, "Self Xrefs Only", false)),
            .units = ExportUnitChoice(drawingUnits)};
}

int VersionCodeOfFilter(int filterIndex) {
    switch (filterIndex) {
    case 2: return 13;
    case 3: return 12;
    // Index 1 lands here, and so does any index out of range. The cases must keep the order in
    // which the dialog joins its filters.
    default: return 14;
    }
}

void ExportDwgDxfDialog(LayerScope scope, ExportKind kind) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing) return;
    const bool dwg = kind == ExportKind::Dwg;
    const FileRequest request{
        .purpose = FilePurpose::Save,
        .title = GetMsg(msg::ExportTitle),
        .filter = dwg ? GetMsg(msg::DwgR14Filter) + GetMsg(msg::DwgR13Filter) + GetMsg(msg::DwgR12Filter)
                      : GetMsg(msg::DxfR14Filter) + GetMsg(msg::DxfR13Filter) + GetMsg(msg::DxfR12Filter),
        .extension = std::string(GetMsg(dwg ? msg::DwgExtension : msg::DxfExtension)).substr(1),
        .folder = FolderBesideOr(drawing->Path(), PathEntry::Transfer),
        .proposal = WithExtension(FilePath(GetDrawingName()).stem(), kind),
        .filterIndex = Read_Ini_Integer(Section, "Last Export", 1)};

    const Override busy(ActivityMode(), Activity::Dialog);
    const FileChoice file = ChooseFiles(request);
    if (file.names.empty()) return;
    // Stored before the options are asked, so the file type is remembered even when the options
    // are cancelled.
    Write_Ini_Integer(Section, "Last Export", file.filterIndex);
    const std::optional<DxfExportChoices> choices =
        AskDxfExportOptions(InitialExportChoices(drawing->Vars().units.distance.unitSystem));
    if (!choices) return;
    if (dwg) return wrterri(msg::NoDwgWriter);

    const FilePath name = WithExtension(file.names.front(), kind);
    if (!MayWrite(name)) return;
    const Override exporting(ActivityMode(), Activity::Import);
    const Result<> exported = ExportDwgDxfFile(*drawing, {.file = name,
                                                          .versionCode = VersionCodeOfFilter(file.filterIndex),
                                                          .scope = scope,
                                                          .options = choices->options,
                                                          .units = choices->units});
    // Only a successful export moves the folder that the next exchange starts from.
    if (exported) SetPathDir(name.parent_path(), PathEntry::Transfer);
}

}  // namespace zk
