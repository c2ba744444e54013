/*
 * Settles which pen table a drawing plots with, and keeps that choice in an attribute on the
 * drawing itself. InitPenTable takes the given name, or the one from GetDrawingPenTable, searches
 * for a file, and then reads, converts or creates it. It returns the table without applying it;
 * LoadPenAssignments copies the pens and the colour choice into the drawing's variables.
 */
#include "plot/pens/drawing_pens.h"

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/records/drawing.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/messages.h"

namespace zk {
namespace {

constexpr std::string_view PenTableAttrib = "ZK-PenTable";

// Empty when the attribute is missing or is not of a text kind, which GetDrawingPenTable takes as
// no choice made.
FilePath FileNamedBy(Drawing& drawing, std::string_view attribute) {
    const auto stored = AtrFindInChain(drawing, attribute);
    return stored && IsTextKind(stored->kind) ? WithSlashes(std::string_view(stored->text)) : FilePath();
}

// The second and third candidates keep only the file name, so a table whose stored folder has gone
// is still found by a namesake.
std::optional<FilePath> FindPenTable(const Drawing& drawing, const FilePath& name) {
    const FilePath folder = GetPathDir(PathEntry::PenTables);
    for (const FilePath& candidate : {name, folder / name.filename(), drawing.Path().parent_path() / name.filename(),
                                      folder / DefaultPenTableName()}) {
        if (FileExists(candidate)) return candidate;
    }
    return std::nullopt;
}

Result<NamedPenTable> CreateDefaultPenTable() {
    const NamedPenTable made{GetPathOrDefault(PathEntry::PenTables) / DefaultPenTableName(), {}};
    const Result<> saved = SavePenFile(made.file, made.table);
    if (!saved) return saved.error();
    return made;
}

}  // namespace

std::string DefaultPenTableName() { return GetMsg(msg::DefaultPenTableBase) + GetMsg(msg::PenTableExtension); }

FilePath GetDrawingPenTable(Drawing& drawing) {
    if (const FilePath own = FileNamedBy(drawing, PenTableAttrib); !own.empty()) return own;

    const FilePath configured = Read_Ini_String("PaletteFile", "PenFile", GetMsg(msg::DefaultPenTableFile));
    const FilePath name = GetPathDir(PathEntry::PenTables) / WithSlashes(configured).filename();
    // Kept for the next plot, but the settings' table is no choice of the user's: no change to save.
    const NoWorkWrites recorded(drawing.Store());
    SetDrawingPenTable(drawing, name);
    return name;
}

// Where the folder does not fit, the file's own name is enough to find it.
void SetDrawingPenTable(Drawing& drawing, const FilePath& name) {
    const Unrecorded pause(drawing);
    TAttribRec attribute = atr_init(AttribKind::LongText, PenTableAttrib);
    attribute.text = (name.native().size() <= attribute.text.Capacity ? name : name.filename()).native();
    // Removed first, so that repeated calls leave one entry in the chain instead of adding another
    // each time.
    DelAtrsNamed(drawing, PenTableAttrib);
    AddAtrToChain(drawing, attribute);
}

Result<NamedPenTable> InitPenTable(Drawing& drawing, const FilePath& name) {
    std::optional<FilePath> file = FindPenTable(drawing, name.empty() ? GetDrawingPenTable(drawing) : name);
    if (!file) return CreateDefaultPenTable();

    Result<PenFile> read = ReadPenFile(*file);
    if (!read) return read.error();
    // An old table that cannot be written anew still plots as it is.
    if (read->old) {
        if (const Result<FilePath> converted = ConvertOldPenFile(*file, !drawing.Vars().plot.colour)) {
            file = *converted;
            read = ReadPenFile(*file);
            if (!read) return read.error();
        }
        // Only the drawing's own table is recorded under the file now in use; one asked for by
        // name leaves the attribute alone.
        if (name.empty()) SetDrawingPenTable(drawing, *file);
    }
    return NamedPenTable{*file, read->table};
}

// Overwrites the plot.colour that InitPenTable hands to ConvertOldPenFile, so loading one table
// before converting another changes what that conversion is given.
void LoadPenAssignments(Drawing& drawing, const PenTable& table) {
    drawing.Vars().session.pens = table.penOfColour;
    drawing.Vars().plot.colour = !table.allBlack;
}

}  // namespace zk
