/*
 * Writes open drawings to disk, in place or under another name, and autosaves them. A save flushes
 * the drawing into its working file and then writes that file, or a purged copy of it, to the
 * target; edit sessions go back to their source through a hook instead. The writing step only
 * returns what went wrong, and the functions around it tell the user. A save in place that fails
 * leads on to asking for another name. While working, a drawing saved under another name is
 * replaced by a successor loaded from the new file.
 */
#include "fileio/saving.h"

#include <algorithm>
#include <optional>

#include "base/files/file_system.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "fileio/choosers.h"
#include "fileio/crunch/messages.h"
#include "fileio/crunch/reduced_copy.h"
#include "fileio/files/lock_file.h"
#include "fileio/files/names.h"
#include "fileio/files/session_copies.h"
#include "fileio/files/working_file.h"
#include "fileio/load/loading.h"
#include "fileio/messages.h"
#include "kernel/records/hooks.h"

namespace zk {
namespace {

enum class KeepBackup : bool { No, Yes };

// Why a write did not happen. The write only finds out; the command that asked for it tells the user.
struct WriteFailure {
    enum class Why { Failed, DiskFull };
    Why why = Why::Failed;
    std::string text;
};
using Written = Result<DrawingWritten, WriteFailure>;

WriteFailure Failure(const Error& error) { return {WriteFailure::Why::Failed, error.text}; }

// Where the space cannot be told, the write itself will say what is wrong.
bool HasFreeSpace(const File& working, const FilePath& file) {
    std::error_code unknown;
    const auto space = std::filesystem::space(file.parent_path(), unknown);
    // A capacity of 0 counts as unknown, and a working file whose size cannot be read counts as 0
    // bytes. The comparison is strict: 1000 bytes need at least 1001 available.
    return unknown || space.capacity == 0 || working.Size().value_or(0) < space.available;
}

// The drawing's file is resolved once, here, and every step writes to what it leads to. A purged copy, when there is
// one, is written in place of the working file.
Written Write(Document& document, const FilePath& target, KeepBackup backup, ReducedCopy* purged = nullptr) {
    const BusyCursor busy;
    const FilePath file = FollowLinks(target);
    // Flushing comes first, since the working file is what gets written and would otherwise lack
    // the latest changes.
    if (const Result<> flushed = document.FlushDrawing(); !flushed) return Failure(flushed.error());
    const File* content = &document.WorkingFile();
    if (purged) {
        // Closing the copy's store yields the file to write. A failure here ends the save before
        // the target is touched.
        auto closed = purged->CloseStore();
        if (!closed) return Failure(closed.error());
        content = *closed;
    }
    const File& working = *content;
    // Measured after the content is chosen, so a purged copy is judged by its own size and not by
    // that of the working file.
    if (!HasFreeSpace(working, file)) return WriteFailure{WriteFailure::Why::DiskFull, {}};
    // The backup is named after the target as given, not after the file that a link leads to. An
    // empty name stands for no backup.
    const FilePath backupName = backup == KeepBackup::Yes ? SideFileName(target, msg::BackupExtension) : FilePath();
    auto written = WriteDrawingFile(working, document.Content().Store().fileKind, file, backupName);
    if (!written) return Failure(written.error());
    return *std::move(written);
}

// What the user hears of a write that went wrong, or went plain.
void TellWriteFailure(const WriteFailure& failure, const FilePath& target) {
    // A full disk brings no text of its own, so its message is put together here; the other
    // failures carry the text of their error.
    if (failure.why == WriteFailure::Why::DiskFull) {
        const std::string text =
            GetMsg(msg::CannotWriteDrawing) + '\r' + GetMsg(msg::NotEnoughSpace) + FromUtf8(target.native());
        ShowCaptionMsgDlg(GetMsg(msg::DiskFullCaption), text, BoxKind::Warning);
        return;
    }
    ShowMsgDlg(FromUtf8(target.native()) + '\r' + GetMsg(msg::CannotWriteDrawing) + '\r' + failure.text,
               BoxKind::Error);
}

void Tell(const Written& written, const FilePath& target) {
    if (!written) return TellWriteFailure(written.error(), target);
    // A write can succeed and still have something to tell. The save counts as done all the same.
    if (written->notCompressed) ShowMsgText(*written->notCompressed);
}

// True when written. The user has been told what went wrong.
bool WriteTelling(Document& document, const FilePath& target, KeepBackup backup, ReducedCopy* purged) {
    const Written written = Write(document, target, backup, purged);
    Tell(written, target);
    return static_cast<bool>(written);
}

// What is written on closing leaves out what the drawing does not use: the copy to write in place of the working file,
// which a purge that failed leaves the drawing to be saved without. Its outcome is told once the save is written, so
// that a save that fails is told alone.
class PurgeOnClosing {
public:
    PurgeOnClosing(Document& document, SaveOccasion occasion) {
        const bool due = occasion == SaveOccasion::Closing && Read_Ini_Bool("General", "PurgeDrawingsOnExit", true);
        if (!due) return;
        if (const Result<> flushed = document.FlushDrawing(); !flushed) return;  // the write will say why
        // The purge tells its progress on the message line, which a close that fails leaves to the prompt.
        const std::string prompt = GetMsgLineText();
        purge_ = PurgeForSaving(document.Content());
        wrtmsg(prompt);
    }

    // Null when no purge ran and also when it failed; in both cases Write takes the working file.
    // The copy stays owned by this object, which must therefore outlive the write.
    ReducedCopy* Copy() const { return purge_ && *purge_ ? (**purge_).get() : nullptr; }
    void TellOnceWritten() const {
        if (purge_) TellPurge(*purge_);
    }

private:
    // Empty when no purge was due or the flush failed, and then nothing is told. Otherwise it
    // holds the copy or the error, and TellOnceWritten reports either.
    std::optional<Result<std::unique_ptr<ReducedCopy>>> purge_;
};

// A closing save always counts as due; a save while working does so only with the setting, which
// is off by default. Either way previews must be wanted and the hook must be set.
void WritePreviewIfDue(Drawing& drawing, const FilePath& name, SaveOccasion occasion) {
    const bool due = occasion == SaveOccasion::Closing || Read_Ini_Bool("File Dialog", "Preview Forced Save", false);
    if (due && PreviewsWanted() && FileHooks().writePreview) FileHooks().writePreview(drawing, name);
}

bool MaySaveInPlace(Document& document) {
    if (!document.RegainLock()) {
        // The lock can be lost without another lock being there. Then no box is shown here, and
        // the save goes straight on to asking for another name.
        if (IsLocked(document.Path())) AskOpenLockedDrawing(document.Path(), {Button::Ok});
        return false;
    }
    const auto file = InspectFile(document.Path());
    // A file that cannot be inspected, for instance because it is gone, does not stop the save:
    // the write will find out. Only one known to be read-only is refused.
    if (!file || !file->isReadOnly) return true;
    ShowMsgDlg(GetMsg(msg::CannotSaveHere) + GetMsg(msg::MayBeReadOnly) + GetMsg(msg::SaveElsewhere), BoxKind::Warning);
    return false;
}

bool WriteBack(Drawing& drawing, const FilePath& name, AskUser ask) {
    if (FileHooks().writeBackEditSession) return FileHooks().writeBackEditSession(drawing, name, ask);
    NotAvailable("Saving an edited symbol or reference");
    return false;
}

// Declined arises in one place, SaveAndReopen: the new file was written but could not be loaded
// for editing. Another name would not help there, so nothing more is asked and the old document
// stays open. Failed is the value that makes the callers offer another name.
enum class Outcome { Saved, Declined, Failed };

Outcome SaveInPlace(Document& document, SaveOccasion occasion) {
    const auto occupied = document.Occupy();
    Drawing& drawing = document.Content();
    // Made current for the length of the save, since SaveAllDrawings also passes drawings that are
    // not.
    const ScopedDrawing current(drawing);
    const FilePath& name = document.Path();

    // An edit session has no purge, backup, preview or autosave handling here: the hook alone
    // takes it back to its source, without a question.
    if (document.IsEditSession()) {
        if (!WriteBack(drawing, name, AskUser::No)) return Outcome::Failed;
        document.NoteSaved();
        return Outcome::Saved;
    }
    if (!MaySaveInPlace(document)) return Outcome::Failed;
    const PurgeOnClosing purge(document, occasion);
    if (!WriteTelling(document, name, KeepBackup::Yes, purge.Copy())) return Outcome::Failed;
    purge.TellOnceWritten();
    document.NoteSaved();

    WritePreviewIfDue(drawing, name, occasion);
    // Noted after the preview, so that a preview which changes the file is covered by the time
    // noted.
    document.NoteFileTime();
    if (occasion == SaveOccasion::Closing) {
        // By now the drawing is written, so a session copy that fails is only a warning. The
        // autosaves go last, when the file itself holds the work.
        if (const auto copied = RotateSessionCopies(name); !copied) ShowMsgDlg(copied.error().text, BoxKind::Warning);
        document.AutosaveFiles().Delete();
    }
    WrtReport(msg::DrawingSaved);
    if (FileHooks().addRecentFile) FileHooks().addRecentFile(name);
    return Outcome::Saved;
}

Outcome SaveEditSessionAs(Document& document, const FilePath& name) {
    if (!WriteBack(document.Content(), name, AskUser::Yes)) return Outcome::Failed;
    document.NoteSaved();
    // The work is already written back, so a name that cannot be locked does not undo the save:
    // the document then takes the new name with a null lock.
    auto lock = WriteLockFile(name);
    document.Rename(name, lock ? *std::move(lock) : nullptr);
    SetPathDir(name, PathEntry::SymbolInsert, PathIs::File);
    if (FileHooks().drawingRenamed) FileHooks().drawingRenamed(document.Content());
    return Outcome::Saved;
}

FileKind FileKindOf(SaveKind kind) {
    switch (kind) {
    case SaveKind::Drawing: return FileKind::Drawing13;
    case SaveKind::Version11: return FileKind::Drawing11;
    case SaveKind::Version12: return FileKind::Drawing12;
    }
    // Reached only with a value outside the enumerators.
    return FileKind::Drawing13;
}

// A copy for an older version, which leaves out what the drawing does not use as a purge would.
Outcome SaveReducedCopy(Document& document, const SaveTarget& target) {
    Drawing& drawing = document.Content();
    const ScopedDrawing current(drawing);
    if (const Result<> flushed = document.FlushDrawing(); !flushed) {
        TellWriteFailure(Failure(flushed.error()), target.name);
        return Outcome::Failed;
    }
    // Begins with everything in the drawing, then sets the older file kind and what to drop. The
    // open document keeps its name, and NoteSaved is not called, because the result is a copy
    // beside the drawing.
    ReducedCopyOptions options = EverythingOf(drawing);
    options.kind = FileKindOf(target.kind);
    options.drop = ReadPurgeSwitches(PurgeUse::Automatic);
    if (const Result<> written = RunReducedCopy(drawing, target.name, options); !written) {
        TellWriteFailure(Failure(written.error()), target.name);
        return Outcome::Failed;
    }
    wrtmsg(GetMsg(msg::DrawingPurged));
    return Outcome::Saved;
}

// The open drawing stays as it is, whatever happens: its references are right for the new place only meanwhile.
Outcome WriteUnderName(Document& document, const FilePath& name, SaveOccasion occasion) {
    Drawing& drawing = document.Content();
    const ScopedDrawing current(drawing);
    const PurgeOnClosing purge(document, occasion);

    const auto rebase = [&](const FilePath& from, const FilePath& to) {
        if (FileHooks().rebaseXRefPaths) FileHooks().rebaseXRefPaths(drawing, from, to);
    };
    rebase(document.Path(), name);
    const Written written = Write(document, name, KeepBackup::No, purge.Copy());
    // Turned back before the outcome is told or tested, so a failed write leaves the references as
    // they were too.
    rebase(name, document.Path());
    Tell(written, name);
    if (!written) return Outcome::Failed;
    purge.TellOnceWritten();
    WritePreviewIfDue(drawing, name, occasion);
    return Outcome::Saved;
}

void RenameSideFiles(Document& old, Document& successor) {
    // Autosaves pass to the successor only while the old document holds its lock; without it they
    // are left alone.
    if (old.HoldsLock()) old.AutosaveFiles().HandOver(successor.AutosaveFiles());
    const auto companionOf = [&](const Document& document) {
        return old.Path().parent_path() /
               (GetFileBaseName(document.Path()) + GetMsg(msg::CompanionSuffix) + GetMsg(msg::DrawingExtension));
    };
    // The result is dropped, because the new drawing is open by now and a companion that keeps its
    // old name does not undo the save.
    if (FileExists(companionOf(old))) std::ignore = RenameFile(companionOf(old), companionOf(successor));
}

Outcome SaveAndReopen(Document& document, const FilePath& name, SaveOccasion occasion) {
    auto lock = WriteLockFile(name);
    // A name that another holds stops the save on either occasion. Any other lock error, such as a
    // folder where no lock file can be made, stops it only while working, when the successor needs
    // the lock; on closing the write is still tried.
    if (!lock && (HeldFile::MetHolder(lock.error()) || occasion == SaveOccasion::Working)) {
        TellWriteFailure(Failure(lock.error()), name);
        return Outcome::Failed;
    }
    const Outcome outcome = WriteUnderName(document, name, occasion);
    if (outcome != Outcome::Saved || occasion == SaveOccasion::Closing) return outcome;

    // The old document goes, so the new one must have a whole working copy before that.
    auto copy = LoadForEditing(name, name, FillCheck::AtLoad);
    if (!copy) return Outcome::Declined;
    // The lock has a value here: while working, a missing one has already ended the call above.
    if (Drawing* successor = ShowDocument(*std::move(copy), *std::move(lock)))
        RenameSideFiles(document, DocumentOf(*successor));
    // Discard, since the work is already in the file of the new name. After this the drawing that
    // the caller passed in is closed and must not be used.
    ReleaseDrawing(document.Content(), CloseMode::Discard);
    return Outcome::Saved;
}

Outcome SaveTo(Document& document, const SaveTarget& target, SaveOccasion occasion) {
    // Tested first, so the chosen kind has no bearing on an edit session.
    if (document.IsEditSession()) return SaveEditSessionAs(document, target.name);
    if (target.kind != SaveKind::Drawing) return SaveReducedCopy(document, target);
    return SaveAndReopen(document, target.name, occasion);
}

// The file name, or the whole path where another open drawing has the same name.
std::string NameToAsk(const Document& document) {
    const FilePath& path = document.Path();
    const auto sameName = [&](const Drawing* other) {
        return other != &document.Content() && other->Path().filename() == path.filename();
    };
    return FromUtf8(std::ranges::any_of(OpenDrawings(), sameName) ? path.native() : path.filename().native());
}

std::string SaveQuestion(const Document& document) {
    const std::string start = GetMsg(msg::SaveChangesTo) + NameToAsk(document);
    // The longer question needs all three: an edit session, the preference, and a hook that gives
    // the title.
    if (!document.IsEditSession() || !Prefs().symbolEditorUpdatesMaterials || !FileHooks().editSessionTitle) {
        return start + GetMsg(msg::SaveQuestionEnds);
    }
    return start + "'" + GetMsg(msg::AndItsMaterialsIn) + FileHooks().editSessionTitle(document.Content()) +
           GetMsg(msg::QuestionMark);
}

}  // namespace

bool SaveDrawing(Drawing& drawing, SaveOccasion occasion) {
    const Outcome outcome = SaveInPlace(DocumentOf(drawing), occasion);
    if (outcome != Outcome::Failed) return outcome == Outcome::Saved;
    wrterri(msg::DrawingNotSaved);
    // The occasion is passed on, so a drawing that is closing is still handled as closing under
    // its new name.
    return SaveDrawingAs(drawing, occasion);
}

bool SaveDrawingAs(Drawing& drawing, SaveOccasion occasion) {
    Document& document = DocumentOf(drawing);
    const auto occupied = document.Occupy();
    // A failure asks for a name again. The loop ends with a save, with Declined, or when no name
    // is chosen.
    while (const auto target = AskSaveAsName(document)) {
        const Outcome outcome = SaveTo(document, *target, occasion);
        if (outcome == Outcome::Saved) WrtReport(msg::DrawingSaved);
        if (outcome != Outcome::Failed) return outcome == Outcome::Saved;
    }
    return false;
}

void SaveAllDrawings() {
    for (Drawing* drawing : OpenDrawings()) SaveDrawing(*drawing);
}

Button AskSaveDrawing(Drawing& drawing, MoreToClose more) {
    using enum Button;
    const auto occupied = DocumentOf(drawing).Occupy();
    const Buttons buttons =
        more == MoreToClose::Yes ? Buttons{Yes, No, Cancel, NoToAll, YesToAll} : Buttons{Yes, No, Cancel};
    const Button answer = ShowMsgDlg(SaveQuestion(DocumentOf(drawing)), BoxKind::Confirmation, buttons);
    const bool save = answer == Yes || answer == YesToAll;
    // Yes or YesToAll turns into Cancel when the save does not succeed, which keeps the caller
    // from closing the drawing and losing work. No and NoToAll come back as pressed, with nothing
    // saved.
    return !save || SaveDrawing(drawing, SaveOccasion::Closing) ? answer : Cancel;
}

bool AutosaveDrawing(Drawing& drawing) {
    Document& document = DocumentOf(drawing);
    const auto occupied = document.Occupy();
    if (!document.RegainLock()) {
        document.WarnOfMissingLock();
        return false;
    }
    // Both steps leave their error in `done`, so one message serves for either, and a failed flush
    // skips the copy. NoteSaved is not called: an autosave does not make the drawing count as
    // saved.
    Result<> done = document.FlushDrawing();
    if (done) done = document.AutosaveFiles().Write(document.WorkingFile());
    if (done) {
        WrtReport(msg::Autosaved);
    } else {
        wrterr(FromUtf8(document.Path().filename().native()) + ": " + GetMsg(msg::AutosaveFailed) + done.error().text);
    }
    return static_cast<bool>(done);
}

}  // namespace zk
