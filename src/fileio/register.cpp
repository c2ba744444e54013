/*
 * Connects open drawings to the program's events and hooks. The listeners carry message lines,
 * menu titles and journal records into the log of a drawing's document, flush that log while input
 * is awaited, and keep the editing clocks and autosave timers in step with activation and opening.
 * Lines and menus go to the current drawing, records to the drawing that they belong to. The hooks
 * supply working copies, imports and batch documents.
 */
#include "fileio/register.h"

#include "base/files/file_system.h"
#include "base/text/lines.h"
#include "engine/menu/function_keys.h"
#include "fileio/autosave_timer.h"
#include "fileio/document.h"
#include "fileio/edit_sessions.h"
#include "fileio/files/names.h"
#include "fileio/files/working_file.h"
#include "fileio/hooks.h"
#include "fileio/import/dxf_import.h"
#include "fileio/layer_sets_state.h"
#include "fileio/load/loading.h"
#include "fileio/opening.h"
#include "kernel/journal/journal.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"
#include "platform/desktop.h"
#include "platform/termination.h"
#include "plot/batch/batch_run.h"

namespace zk {
namespace {

Document* CurrentDocument() { return FindCurrentDrawing() ? FindDocument(CurrentDrawing()) : nullptr; }

void LogLine(const LineWrite& write) {
    Document* document = CurrentDocument();
    if (const auto entry = LogEntryFor(write); entry && document) document->Log(*entry);
}

struct LoggedMenu {
    std::string title;
};

// The last title logged is kept with each drawing, so a label change that leaves the title alone
// adds nothing: "Edit", "Edit", "Layers" gives two lines.
void LogMenu() {
    Document* document = CurrentDocument();
    const std::string& title = ShownLabels().title;
    if (!document || title.empty()) return;
    if (std::exchange(document->Content().Get<LoggedMenu>().title, title) != title) document->Log("Menu: " + title);
}

void LogAction(Drawing& drawing, int record) {
    Document* document = FindDocument(drawing);
    if (!document) return;
    std::string line = "Action: ";
    line += drawing.Journal().Describe(record);
    document->Log(line);
}

void FlushLog(Drawing& drawing) {
    if (Document* document = FindDocument(drawing)) document->FlushLog();
}

// One pass over all open drawings stops the clock of the drawing being left and starts the new
// one's. With null no drawing matches, and none is counted as current.
void SwitchEditingClocks(Drawing* current) {
    for (Drawing* drawing : OpenDrawings()) TrackEditTime(*drawing, drawing == current);
}

void StartAutosaving(Drawing& drawing) {
    if (HasDesktop()) drawing.Get<AutosaveTimer>();
}

// A DWG or DXF file is translated into a drawing of its own, whose store becomes the copy.
bool TranslateForReference(const FilePath& file, const FilePath& copy) {
    auto translated = CreateEmptyDrawing(copy);
    if (!translated || !ImportForReference(*translated->drawing, file)) return false;
    // The store must be brought up to date before its file is copied, or the copy would lack what
    // is not yet written.
    return UpdateDrawingFile(*translated->drawing) && CopyFile(translated->file->Name(), copy);
}

bool MakeWorkingCopy(const FilePath& file, const FilePath& copy) {
    if (IsImportFile(file)) return TranslateForReference(file, copy);
    auto target = File::Open(copy, File::Mode::Create);
    // Close belongs to the test, so an error that shows only on closing fails the copy too.
    return target && FillWorkingFile(file, *target) && target->Close();
}

}  // namespace

void RegisterFileIo() {
    RegisterEditSessions();
    // Static, because the observer and the subscriptions must outlive this call. A second call
    // would not subscribe again.
    static const LineObserver lines(LogLine);
    static const Subscription subscriptions[] = {
        ShownLabelsChanged().Listen(LogMenu),           Events().undoRecordWritten.Listen(LogAction),
        Events().waitingForInput.Listen(FlushLog),      Events().drawingActivated.Listen(SwitchEditingClocks),
        Events().drawingOpened.Listen(StartAutosaving),
    };
    Hooks().makeWorkingCopy = MakeWorkingCopy;
    FileHooks().importDrawing = ImportDrawingFile;
    TheBatchDocuments() = {.open = OpenDrawingForBatch, .close = CloseBatchDrawing};
    RegisterLayerSets();
}

void AbandonDrawingsOnTermination(std::function<void()> quit) {
    EndAtOnceOnAnExitFromTheLoop();
    CatchTermination([quit = std::move(quit)] {
        // False while a command is half done puts the end off. The drawings are abandoned before
        // `quit` runs.
        if (AnyDrawingBusy()) return false;
        AbandonAllDrawings();
        quit();
        return true;
    });
}

}  // namespace zk
