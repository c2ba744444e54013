/*
 * Keeps two autosaves beside a drawing and shifts them along at each write: the first becomes the
 * second, and the new file takes the first place. The flag of each slot travels with its file and
 * decides whether Vacate may simply remove it or must copy it to the recovery folder first.
 */
#include "fileio/files/autosaves.h"

#include <tuple>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "fileio/files/names.h"
#include "fileio/messages.h"

namespace zk {

Autosaves::Autosaves(const FilePath& drawing)
    : drawing_(drawing),
      slots_{Slot{SideFileName(drawing, msg::FirstAutosaveExtension)},
             Slot{SideFileName(drawing, msg::SecondAutosaveExtension)}} {}

std::vector<FilePath> Autosaves::Recoverable() const {
    const auto saved = InspectFile(drawing_);
    std::vector<FilePath> newer;
    for (const Slot& slot : slots_) {
        const auto autosave = InspectFile(slot.name);
        // If the drawing itself cannot be inspected, every autosave found counts as newer.
        if (autosave && (!saved || autosave->modified > saved->modified)) newer.push_back(slot.name);
    }
    return newer;
}

void Autosaves::Adopt(const FilePath& loaded) {
    for (Slot& slot : slots_) {
        slot.ours = slot.name == loaded;
        // The flag has just been cleared, so Vacate copies the file before removing it.
        if (!slot.ours) std::ignore = Vacate(slot);
    }
}

Result<> Autosaves::Write(const File& working) {
    auto& [first, second] = slots_;
    SafeWriter writer(first.name, drawing_);
    writer.WriteContentOf(working);
    if (auto written = writer.Finish(); !written) return written;

    if (FileExists(first.name)) {
        if (auto vacated = Vacate(second); !vacated) return vacated;
        if (auto moved = Move(first, second); !moved) return moved;
    }
    // If this fails after the move, the previous autosave is still there under the second name.
    if (auto placed = writer.Commit(); !placed) return placed;
    first.ours = true;
    return {};
}

void Autosaves::HandOver(Autosaves& successor) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].ours) std::ignore = Move(slots_[i], successor.slots_[i]);
    }
}

void Autosaves::Delete() {
    for (Slot& slot : slots_) {
        if (slot.ours) std::ignore = Vacate(slot);
    }
}

Result<> Autosaves::Vacate(Slot& slot) {
    if (!FileExists(slot.name)) return {};
    if (!slot.ours) {
        // A failed copy ends here, with the file still in place.
        if (auto kept = CopyToRecoveryFolder(slot.name); !kept) return kept;
    }
    auto removed = RemoveFile(slot.name);
    if (removed) slot.ours = false;
    return removed;
}

Result<> Autosaves::Move(Slot& from, Slot& to) {
    auto moved = RenameFile(from.name, to.name);
    // The flag changes hands only after the rename has succeeded.
    if (moved) to.ours = std::exchange(from.ours, false);
    return moved;
}

Result<> CopyToRecoveryFolder(const FilePath& file) {
    GetPathDir(PathEntry::Recovery, CreateFolder::Yes);
    return CopyFile(file, MakeNumberedFileName(PathEntry::Recovery, file, Numbered::Yes));
}

}  // namespace zk
