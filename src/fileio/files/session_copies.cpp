/*
 * Keeps numbered copies of a saved drawing, with their pictures, in a folder of their own.
 * RotateSessionCopies finds the folder and the number to keep; AddCopy fills the next free slot
 * or, once the last is taken, has DropOldest shift the others down to make room.
 */
#include "fileio/files/session_copies.h"

#include <tuple>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "fileio/files/names.h"
#include "fileio/messages.h"

namespace zk {
namespace {

FilePath PreviewOf(FilePath drawing) {
    return drawing.replace_extension(Read_Ini_String("File Dialog", "Extension", "png"));
}

FilePath FolderFor(const FilePath& drawing) {
    const bool beside = Prefs().sessionFilesLiveWithDrawing || ReadPathEntry(PathEntry::Sessions).empty();
    return (beside ? drawing.parent_path() : GetPathDir(PathEntry::Sessions)) /
           NameWithin(GetFileBaseName(drawing), GetMsg(msg::SessionFolderSuffix));
}

// Slot 1 is the oldest.
FilePath SlotName(const FilePath& base, int slot) {
    return NumberedName(base, msg::SessionNumberOpens, slot, GetDwgExt());
}

void DropOldest(const FilePath& base, int kept) {
    std::ignore = RemoveFile(SlotName(base, 1));
    std::ignore = RemoveFile(PreviewOf(SlotName(base, 1)));
    // Upwards, so that each name is vacated before the next copy moves to it. With three kept, 2
    // becomes 1 and 3 becomes 2, which frees slot 3; with one kept, nothing is left to shift.
    for (int slot = 2; slot <= kept; ++slot) {
        const FilePath from = SlotName(base, slot);
        const FilePath to = SlotName(base, slot - 1);
        if (RenameFile(from, to)) std::ignore = RenameFile(PreviewOf(from), PreviewOf(to));
    }
}

Result<> AddCopy(const FilePath& drawing, const FilePath& base, int kept) {
    // The last slot alone tells whether the set is full. Otherwise the lowest free slot is taken:
    // with five kept and 1 and 2 present, slot 3.
    const bool full = FileExists(SlotName(base, kept));
    int slot = full ? kept : 1;
    while (slot < kept && FileExists(SlotName(base, slot))) ++slot;

    const auto source = File::Open(drawing);
    if (!source) return source.error();
    SafeWriter writer(SlotName(base, slot));
    writer.WriteContentOf(*source);
    // A copy that cannot be written returns here, before any older one is touched. The shift must
    // come before Commit, which takes the name that it frees.
    if (auto written = writer.Finish(); !written) return written;
    if (full) DropOldest(base, kept);
    if (auto placed = writer.Commit(); !placed) return placed;

    if (!PreviewsWanted() || !FileExists(PreviewOf(drawing))) return {};
    return CopyFile(PreviewOf(drawing), PreviewOf(SlotName(base, slot)));
}

}  // namespace

Result<> RotateSessionCopies(const FilePath& drawing) {
    if (!Prefs().createSessionFiles) return {};
    const FilePath folder = FolderFor(drawing);
    if (!ForceDirs(folder)) return Error{GetMsg(msg::NoSessionFolder)};

    // The count must be positive, since slots are numbered from 1.
    const int kept = PositiveOrDefault(Read_Ini_Integer("General", "Drawing Sessions", 1), 1);
    const auto added = AddCopy(drawing, folder / GetFileBaseName(drawing), kept);
    return added ? added : Error{GetMsg(msg::BackupFailed) + added.error().text};
}

bool PreviewsWanted() { return Read_Ini_Bool("File Dialog", "Preview", true); }

}  // namespace zk
