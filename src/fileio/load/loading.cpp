/*
 * Turns a drawing file, or nothing, into a working copy: a working file, the drawing opened on it,
 * and the write that may still be filling that file. LoadDrawingIntoStore reads without showing
 * anything; LoadForEditing and LoadUnattended build on it, add the fix-ups, and differ in how they
 * report a refusal. ShowDocument comes last and hands the finished copy to the list of open
 * documents. A failure before that returns early, and the owners on the stack let go of file and
 * drawing.
 */
#include "fileio/load/loading.h"

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "fileio/files/working_file.h"
#include "fileio/hooks.h"
#include "fileio/load/fixups.h"
#include "fileio/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/entity_heads.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"

namespace zk {
namespace {

// Takes the file by value, so when the drawing is an error the file's owner goes out of scope here
// and the error travels on alone.
Result<WorkingCopy> Pair(HeldFile::Owner file, Result<std::unique_ptr<Drawing>> drawing, const FilePath& name,
                         FirstWrite firstWrite = {}) {
    if (!drawing) return drawing.error();
    (*drawing)->SetPath(name);
    return WorkingCopy{.file = std::move(file), .firstWrite = std::move(firstWrite), .drawing = *std::move(drawing)};
}

}  // namespace

Result<WorkingCopy> LoadDrawingIntoStore(const FilePath& source, const FilePath& name) {
    const BusyCursor busy;
    auto file = CreateWorkingFile(name, source);
    if (!file) return file.error();
    // The drawing is read from the expanded content while that is written to the working file.
    const auto fill = StartFillingWorkingFile(source, (*file)->Content());
    if (!fill) return fill.error();
    auto pages = OpenWorkingStoreFile((*file)->Name(), fill->Content(), fill->Written());
    if (pages && pages->IsReadOnly()) return Error{GetMsg(msg::CannotMakeWorkingCopy)};  // it could never be saved
    auto drawing = OpenDrawing(std::move(pages));
    // The drawing opens, and is shown, while the rest of the content is written; a drawing that does not open takes its
    // file with it, and the write must be done with the file first. One whose checksum fails is refused as such,
    // whatever its store made of it.
    if (const Result<> checked = fill->Checked(); !checked) {
        std::ignore = fill->Finish();
        return checked.error();
    }
    if (!drawing) {
        std::ignore = fill->Finish();
        return drawing.error();
    }
    // The pending write that the store was given also goes into the copy, so a caller can still
    // wait for it, as LoadForEditing does for FillCheck::AtLoad.
    auto copy = Pair(*std::move(file), std::move(drawing), name, FirstWrite(fill->Written()));
    std::error_code unknown;
    // Compares the files themselves, so two spellings of one path count as the same. With an error
    // code nothing is thrown: a failed comparison gives false.
    if (copy) copy->readFromItsFile = std::filesystem::equivalent(source, name, unknown);
    return copy;
}

Result<WorkingCopy> CreateEmptyDrawing(const FilePath& name) {
    auto file = CreateWorkingFile(name);
    if (!file) return file.error();
    const WindowPixels window = FileHooks().newWindowSize ? FileHooks().newWindowSize() : WindowPixels();
    auto drawing = NewDrawing(CreateStoreFile((*file)->Name()), window, Presets::FromFiles);
    // A failed drawing skips the settings and goes on to Pair, which returns its error.
    if (drawing) {
        LoadDrawingPalette(**drawing, PaletteChoice::Configured);
        LoadViewerSettings(**drawing);
    }
    return Pair(*std::move(file), std::move(drawing), name);
}

std::optional<WorkingCopy> LoadForEditing(const FilePath& source, const FilePath& name, FillCheck check) {
    const SharedEntityHeads checksShareWalks;
    auto copy = LoadDrawingIntoStore(source, name);
    // Finish is reached only under AtLoad. Assigning the error also drops the drawing and file
    // that the copy held, and the box below then reports it.
    if (copy && check == FillCheck::AtLoad && !copy->firstWrite.Finish())
        copy = Error{GetMsg(msg::CannotMakeWorkingCopy)};
    if (!copy) {
        ShowMsgDlg(FromUtf8(source.native()) + '\r' + copy.error().text, BoxKind::Error);
        return std::nullopt;
    }
    // No error box here: none comes back only over the password, not over a damaged file.
    if (!ApplyLoadFixups(*copy->drawing)) return std::nullopt;
    KeepEntityRoute(*copy->drawing);  // for the first picture's walk
    return *std::move(copy);
}

Result<UnattendedCopy, UnattendedRefusal> LoadUnattended(const FilePath& source, const FilePath& name) {
    const SharedEntityHeads checksShareWalks;
    auto copy = LoadDrawingIntoStore(source, name);
    if (!copy) return UnattendedRefusal::Unreadable;
    auto warnings = ApplyLoadFixups(*copy->drawing, Attended::No);
    if (!warnings) return UnattendedRefusal::Password;
    KeepEntityRoute(*copy->drawing);
    return UnattendedCopy{*std::move(copy), *std::move(warnings)};
}

Drawing* ShowDocument(WorkingCopy copy, HeldFile::Owner lock, DocumentRole role) {
    if (FileHooks().loadPrinterSettings) FileHooks().loadPrinterSettings(*copy.drawing);
    copy.drawing->Vars().session.displayOnly = role == DocumentRole::EditSession;
    copy.drawing->Journal().ForceStopPoint();
    Drawing* drawing = AddDocument(std::make_unique<Document>(std::move(copy), std::move(lock), role));
    // An edit session ends here, so it does not enter the recent files and gives no warning about
    // a lock. Copy and lock have been moved away, hence the pointer from here on.
    if (!drawing || role == DocumentRole::EditSession) return drawing;

    if (FileHooks().addRecentFile && FileExists(drawing->Path())) FileHooks().addRecentFile(drawing->Path());
    if (!DocumentOf(*drawing).HoldsLock()) DocumentOf(*drawing).WarnOfMissingLock();
    return drawing;
}

}  // namespace zk
