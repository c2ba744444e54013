// An open drawing, with the files that it holds for as long as it is open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fileio/documents.h"
#include "fileio/files/autosaves.h"
#include "fileio/files/held_file.h"
#include "fileio/files/working_file.h"
#include "kernel/records/drawing.h"

namespace zk {

struct TDrawingVars;

// A drawing whose store lies in a working file.
struct WorkingCopy {
    HeldFile::Owner file;
    FirstWrite firstWrite;  // to the file, which outlives it
    std::unique_ptr<Drawing> drawing;
    bool readFromItsFile = false;  // rather than from a template, a backup or an autosave, or begun anew
};

enum class DocumentRole {
    Drawing,
    EditSession,  // a symbol or a reference, which is written back and not saved
};

class Document : Pinned {
public:
    // The lock may be null. The log begins here.
    Document(WorkingCopy copy, HeldFile::Owner lock, DocumentRole role);
    ~Document();

    Drawing& Content() const { return *copy_.drawing; }
    const FilePath& Path() const { return Content().Path(); }
    DocumentRole Role() const { return role_; }
    bool IsEditSession() const { return role_ == DocumentRole::EditSession; }

    // Without its lock, a drawing is neither saved over its file nor autosaved.
    bool HoldsLock() const { return lock_ && lock_->Stands(); }
    // A lock whose file went away with its folder is taken again once the folder is back, while nobody else holds it
    // and the drawing's file is as this document last read or wrote it.
    bool RegainLock();
    void NoteFileTime();
    // Tells the user so, the first time.
    void WarnOfMissingLock();

    // Whether closing would lose work: the drawing was not read from its own file, or its file is gone or was written
    // since by another, or its store or its settings have changed since it was read or last saved. Looking around,
    // which moves only the current view, changes nothing.
    bool HasUnsavedChanges() const;
    // The drawing's file now holds what the drawing holds.
    void NoteSaved();

    // Brings the working file up to date, editing times included. What a flush itself writes is no change.
    Result<> FlushDrawing();
    const File& WorkingFile() const { return copy_.file->Content(); }
    Autosaves& AutosaveFiles() { return autosaves_; }

    // Lines wait in memory until the drawing waits for input, or until many have gathered, so that long work costs
    // no write for each of its steps.
    void Log(std::string_view line);
    void FlushLog();

    void Rename(const FilePath& name, HeldFile::Owner lock);
    // Gives up every file. The drawing can still be read.
    void Release(CloseMode mode);

    // While a command runs or one of these lives, the drawing is neither autosaved nor destroyed.
    [[nodiscard]] Override<int> Occupy() { return {busy_, busy_ + 1}; }
    bool IsBusy() const;

private:
    WorkingCopy copy_;
    HeldFile::Owner lock_;
    HeldFile::Owner log_;
    std::uint64_t logSize_ = 0;
    std::string pendingLog_;
    Autosaves autosaves_;
    DocumentRole role_;
    int busy_ = 0;
    bool warnedOfLock_ = false;
    std::optional<std::filesystem::file_time_type> fileTime_;  // none while the drawing has no file
    std::uint64_t savedChanges_ = 0;                           // of the store, when the file last held it all
    std::unique_ptr<const TDrawingVars> savedVars_;            // none while the file holds another drawing than this

    bool MatchesSaved() const;
    // When the first content did not reach the working file, the store writes the whole of it there.
    Result<> RewriteWorkingFile();
};

// The log lies beside the working file.
FilePath GetSessionLogName(FilePath workingFile);

// Time spent in other drawings does not count as editing time.
void TrackEditTime(Drawing& drawing, bool isCurrent);

}  // namespace zk
