#include "fileio/saving.h"

#include <algorithm>

#include "base/files/file_system.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "fileio/choosers.h"
#include "fileio/files/lock_file.h"
#include "fileio/files/names.h"
#include "fileio/files/session_copies.h"
#include "fileio/files/working_file.h"
#include "fileio/load/loading.h"
#include "fileio/messages.h"
#include "kernel/records/hooks.h"

namespace zk {
namespace {

bool HasFreeSpace(const File& working, const FilePath& target) {
    // Where the space cannot be told, the write itself will say what is wrong.
    std::error_code unknown;
    const auto space = std::filesystem::space(FollowLinks(target).parent_path(), unknown);
    if (unknown || space.capacity == 0 || working.Size().value_or(0) < space.available) return true;

    const std::string text = GetMsg(msg::CannotWriteDrawing) + '\r' + GetMsg(msg::NotEnoughSpace) + target.native();
    ShowCaptionMsgDlg(GetMsg(msg::DiskFullCaption), text, BoxKind::Warning);
    return false;
}

bool Succeeded(const Result<>& step, const FilePath& target) {
    if (step) return true;
    ShowMsgDlg(target.native() + '\r' + GetMsg(msg::CannotWriteDrawing) + '\r' + step.error().text, BoxKind::Error);
    return false;
}

bool Write(Document& document, const FilePath& target, KeepBackup backup) {
    const BusyCursor busy;
    const File& working = document.WorkingFile();
    return Succeeded(document.FlushDrawing(), target) && HasFreeSpace(working, target) &&
           Succeeded(WriteDrawingFile(working, document.Content().Store().fileKind, target, backup), target);
}

// False when the user thinks better of it.
bool PurgeIfDue(Drawing& drawing, SaveOccasion occasion) {
    const bool due = occasion == SaveOccasion::Closing && Read_Ini_Bool("General", "PurgeDrawingsOnExit", true);
    return !due || !FileHooks().purge || FileHooks().purge(drawing);
}

void WritePreviewIfDue(Drawing& drawing, const FilePath& name, SaveOccasion occasion) {
    const bool due = occasion == SaveOccasion::Closing || Read_Ini_Bool("File Dialog", "Preview Forced Save", false);
    if (due && PreviewsWanted() && FileHooks().writePreview) FileHooks().writePreview(drawing, name);
}

bool MaySaveInPlace(Document& document) {
    if (!document.RegainLock()) {
        if (IsLocked(document.Path())) AskOpenLockedDrawing(document.Path(), {Button::Ok});
        return false;
    }
    const auto file = InspectFile(document.Path());
    if (!file || !file->isReadOnly) return true;
    ShowMsgDlg(GetMsg(msg::CannotSaveHere) + GetMsg(msg::MayBeReadOnly) + GetMsg(msg::SaveElsewhere), BoxKind::Warning);
    return false;
}

bool WriteBack(Drawing& drawing, const FilePath& name, AskUser ask) {
    if (FileHooks().writeBackEditSession) return FileHooks().writeBackEditSession(drawing, name, ask);
    NotAvailable("Saving an edited symbol or reference");
    return false;
}

enum class Outcome { Saved, Declined, Failed };

Outcome SaveInPlace(Document& document, SaveOccasion occasion) {
    const auto occupied = document.Occupy();
    Drawing& drawing = document.Content();
    const ScopedDrawing current(drawing);
    const FilePath& name = document.Path();

    if (document.IsEditSession()) return WriteBack(drawing, name, AskUser::No) ? Outcome::Saved : Outcome::Failed;
    if (!MaySaveInPlace(document)) return Outcome::Failed;
    if (!PurgeIfDue(drawing, occasion)) return Outcome::Declined;
    if (!Write(document, name, KeepBackup::Yes)) return Outcome::Failed;

    WritePreviewIfDue(drawing, name, occasion);
    document.NoteFileTime();
    if (occasion == SaveOccasion::Closing) {
        if (const auto copied = RotateSessionCopies(name); !copied) ShowMsgDlg(copied.error().text, BoxKind::Warning);
        document.AutosaveFiles().Delete();
    }
    WrtReport(msg::DrawingSaved);
    if (FileHooks().addRecentFile) FileHooks().addRecentFile(name);
    return Outcome::Saved;
}

Outcome SaveEditSessionAs(Document& document, const FilePath& name) {
    if (!WriteBack(document.Content(), name, AskUser::Yes)) return Outcome::Failed;
    auto lock = WriteLockFile(name);
    document.Rename(name, lock ? *std::move(lock) : nullptr);
    SetPathDir(name, PathEntry::SymbolInsert, PathIs::File);
    if (FileHooks().drawingRenamed) FileHooks().drawingRenamed(document.Content());
    return Outcome::Saved;
}

Outcome SaveReducedCopy(Drawing& drawing, const SaveTarget& target) {
    if (!FileHooks().writeReducedCopy) {
        NotAvailable("Saving for an earlier version");
        return Outcome::Declined;
    }
    return FileHooks().writeReducedCopy(drawing, target.name, target.kind) ? Outcome::Saved : Outcome::Failed;
}

// The open drawing stays as it is, whatever happens: its references are right for the new place only meanwhile.
Outcome WriteUnderName(Document& document, const FilePath& name, SaveOccasion occasion) {
    Drawing& drawing = document.Content();
    const ScopedDrawing current(drawing);
    if (!PurgeIfDue(drawing, occasion)) return Outcome::Declined;

    const auto rebase = [&](const FilePath& from, const FilePath& to) {
        if (FileHooks().rebaseXRefPaths) FileHooks().rebaseXRefPaths(drawing, from, to);
    };
    rebase(document.Path(), name);
    const bool written = Write(document, name, KeepBackup::No);
    rebase(name, document.Path());
    if (!written) return Outcome::Failed;
    WritePreviewIfDue(drawing, name, occasion);
    return Outcome::Saved;
}

void RenameSideFiles(Document& old, Document& successor) {
    if (old.HoldsLock()) old.AutosaveFiles().HandOver(successor.AutosaveFiles());
    const auto companionOf = [&](const Document& document) {
        return old.Path().parent_path() /
               (GetFileBaseName(document.Path()) + GetMsg(msg::CompanionSuffix) + GetMsg(msg::DrawingExtension));
    };
    if (FileExists(companionOf(old))) std::ignore = RenameFile(companionOf(old), companionOf(successor));
}

Outcome SaveAndReopen(Document& document, const FilePath& name, SaveOccasion occasion) {
    auto lock = WriteLockFile(name);
    if (!lock && (HeldFile::MetHolder(lock.error()) || occasion == SaveOccasion::Working)) {
        Succeeded(lock.error(), name);
        return Outcome::Failed;
    }
    const Outcome outcome = WriteUnderName(document, name, occasion);
    if (outcome != Outcome::Saved || occasion == SaveOccasion::Closing) return outcome;

    auto copy = LoadForEditing(name, name);
    if (!copy) return Outcome::Declined;
    if (Drawing* successor = ShowDocument(*std::move(copy), *std::move(lock)))
        RenameSideFiles(document, DocumentOf(*successor));
    ReleaseDrawing(document.Content(), CloseMode::Discard);
    return Outcome::Saved;
}

Outcome SaveTo(Document& document, const SaveTarget& target, SaveOccasion occasion) {
    if (document.IsEditSession()) return SaveEditSessionAs(document, target.name);
    if (target.kind != SaveKind::Drawing) return SaveReducedCopy(document.Content(), target);
    return SaveAndReopen(document, target.name, occasion);
}

// The file name, or the whole path where another open drawing has the same name.
std::string NameToAsk(const Document& document) {
    const FilePath& path = document.Path();
    const auto sameName = [&](const Drawing* other) {
        return other != &document.Content() && other->Path().filename() == path.filename();
    };
    return std::ranges::any_of(OpenDrawings(), sameName) ? path.native() : path.filename().native();
}

std::string SaveQuestion(const Document& document) {
    const std::string start = GetMsg(msg::SaveChangesTo) + NameToAsk(document);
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
    return SaveDrawingAs(drawing, occasion);
}

bool SaveDrawingAs(Drawing& drawing, SaveOccasion occasion) {
    Document& document = DocumentOf(drawing);
    const auto occupied = document.Occupy();
    while (const auto target = AskSaveAsName(document.Role())) {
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
    return !save || SaveDrawing(drawing, SaveOccasion::Closing) ? answer : Cancel;
}

bool AutosaveDrawing(Drawing& drawing) {
    Document& document = DocumentOf(drawing);
    const auto occupied = document.Occupy();
    if (!document.RegainLock()) {
        document.WarnOfMissingLock();
        return false;
    }
    Result<> done = document.FlushDrawing();
    if (done) done = document.AutosaveFiles().Write(document.WorkingFile());
    if (done) {
        wrterri(msg::Autosaved);
    } else {
        wrterr(document.Path().filename().native() + ": " + GetMsg(msg::AutosaveFailed) + done.error().text);
    }
    return static_cast<bool>(done);
}

}  // namespace zk
