/*
 * Handles exceptions that reached the top: AppException aborts the running command, then
 * ReportFailure tells the listeners and shows the user a box. An EZandrikInvalidOperation in a
 * drawing that has a document goes further: its working file is copied to the recovery folder and
 * the drawing is closed.
 */
#include "mainwindow/failures.h"

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "engine/machine/machine.h"
#include "fileio/document.h"
#include "kernel/records/drawing.h"
#include "kernel/store/db_error.h"
#include "mainwindow/messages.h"
#include "platform/boxes.h"

namespace zk {
namespace {

Result<FilePath> WriteRecoveryCopy(Document& document) {
    std::ignore = document.FlushDrawing();  // failing that, what has reached the working file is still worth keeping
    GetPathDir(PathEntry::Recovery, CreateFolder::Yes);
    const FilePath name = MakeNumberedFileName(PathEntry::Recovery, document.Path(), Numbered::Yes);
    // The working file is copied, not the file at the document's path, which only lends the copy
    // its name.
    if (const Result<> copied = CopyFile(document.WorkingFile().Name(), name); !copied) return copied.error();
    return name;
}

void CloseBrokenDrawing(Drawing& drawing) {
    const Result<FilePath> copy = WriteRecoveryCopy(DocumentOf(drawing));
    const std::string outcome =
        copy ? GetMsg(msg::RecoveryCopyIs) + FromUtf8(copy->string()) : GetMsg(msg::NoRecoveryCopy) + copy.error().text;
    ShowMsgDlg(GetMsg(msg::StoreBroken) + '\n' + outcome, BoxKind::Error);
    // Comes last, after the copy and the box, and happens even when no copy could be written.
    ReleaseDrawing(drawing, CloseMode::Forced);
}

}  // namespace

Signal<const std::exception&>& FailureReported() {
    static Signal<const std::exception&> signal;
    return signal;
}

void AppException(const std::exception& failure) {
    // A failure in painting would come again with every box that reports it.
    static bool reporting = false;
    // A failure that arrives while another is being reported is dropped, and the listeners do not
    // hear of it either.
    if (reporting) return;
    const Override guard(reporting, true);

    if (FindCurrentDrawing()) CurrentMachine().AbortToRoot();
    // The current drawing is looked up again after the abort instead of being held across it.
    ReportFailure(FindCurrentDrawing(), failure);
}

void ReportFailure(Drawing* drawing, const std::exception& failure) {
    FailureReported()(failure);
    // Without a document there is no working file to rescue, so such a drawing gets the plain
    // message and stays open.
    if (dynamic_cast<const EZandrikInvalidOperation*>(&failure) && drawing && FindDocument(*drawing)) {
        CloseBrokenDrawing(*drawing);
    } else {
        const Msg failed = drawing ? msg::CommandFailed : msg::CommandFailedWithoutDrawing;
        ShowMsgDlg(GetMsg(failed) + failure.what(), BoxKind::Error);
    }
}

}  // namespace zk
