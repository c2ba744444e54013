// The two autosave files beside a drawing. One that this run neither wrote nor loaded may be all that is left of
// somebody's work: it is never deleted, only moved to the recovery folder when its place is needed.
#pragma once

#include <array>
#include <vector>

#include "base/files/file.h"

namespace zk {

class Autosaves {
public:
    explicit Autosaves(const FilePath& drawing);

    // Those that are newer than the drawing, in the order in which to try them.
    std::vector<FilePath> Recoverable() const;
    // This one has been loaded. The other is set aside, or it would be recovered in its turn.
    void Adopt(const FilePath& loaded);

    // The new file is on the disk before the first becomes the second.
    Result<> Write(const File& working);
    // Ours go along to another name of the drawing, where there is room.
    void HandOver(Autosaves& successor);
    void Delete();

private:
    struct Slot {
        FilePath name;
        bool ours = false;
    };

    static Result<> Vacate(Slot& slot);
    static Result<> Move(Slot& from, Slot& to);

    FilePath drawing_;
    std::array<Slot, 2> slots_;  // the newer first
};

// Keeps a copy of a file in the recovery folder, under the first free number.
Result<> CopyToRecoveryFolder(const FilePath& file);

}  // namespace zk
