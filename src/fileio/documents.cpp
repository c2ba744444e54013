#include "fileio/documents.h"

#include <algorithm>
#include <stdexcept>

#include "engine/machine/machine.h"
#include "fileio/document.h"
#include "fileio/files/names.h"
#include "fileio/saving.h"
#include "kernel/records/events.h"

namespace zk {
namespace {

struct Documents {
    std::vector<std::unique_ptr<Document>> open;
    std::vector<std::unique_ptr<Document>> closed;  // but still at work
};

Documents& All() {
    static Documents documents;
    return documents;
}

void DestroyClosedDocuments() {
    std::erase_if(All().closed, [](const auto& document) { return !document->IsBusy(); });
}

// A machine that has not been started stays so.
void EndRunningCommand(Drawing& drawing) {
    Machine* machine = drawing.Find<Machine>();
    if (machine && machine->StateDepth() > 0) machine->AbortToRoot();
}

// False when the user would rather keep the drawing open. The answer holds for all that follow once it is "to all".
bool SettleUnsavedWork(Drawing& drawing, MoreToClose more, Button& answer) {
    if (answer == Button::YesToAll) return SaveDrawing(drawing, SaveOccasion::Closing);
    if (answer == Button::NoToAll) return true;
    answer = AskSaveDrawing(drawing, more);
    return answer != Button::Cancel;
}

// A drawing whose file holds all of it closes without a question: what ending its command tidies up, as the group of
// the lines that it drew, is no work to be saved.
bool CloseWithAnswer(Drawing& drawing, MoreToClose more, Button& answer) {
    if (FindCurrentDrawing() != &drawing) ActivateDrawing(&drawing);
    const bool unsaved = DocumentOf(drawing).HasUnsavedChanges();
    EndRunningCommand(drawing);
    if (unsaved && !SettleUnsavedWork(drawing, more, answer)) return false;
    ReleaseDrawing(drawing, CloseMode::Discard);
    return true;
}

}  // namespace

std::vector<Drawing*> OpenDrawings() {
    std::vector<Drawing*> drawings;
    for (const auto& document : All().open) drawings.push_back(&document->Content());
    return drawings;
}

Drawing* FindOpenDrawing(const FilePath& name) {
    const FilePath wanted = FollowLinks(name).lexically_normal();
    for (Drawing* drawing : OpenDrawings()) {
        if (SameFileName(FollowLinks(drawing->Path()).lexically_normal().native(), wanted.native())) return drawing;
    }
    return nullptr;
}

Document* FindDocument(const Drawing& drawing) {
    const auto found = std::ranges::find_if(All().open, [&](const auto& each) { return &each->Content() == &drawing; });
    return found == All().open.end() ? nullptr : found->get();
}

Document& DocumentOf(const Drawing& drawing) {
    if (Document* document = FindDocument(drawing)) return *document;
    throw std::logic_error("The drawing is not open.");
}

bool AnyDrawingBusy() {
    const auto busy = [](const auto& document) { return document->IsBusy(); };
    return std::ranges::any_of(All().open, busy) || std::ranges::any_of(All().closed, busy);
}

std::string GetDrawingName() { return GetFileBaseName(CurrentDrawing().Path()); }

Drawing* AddDocument(std::unique_ptr<Document> document) {
    DestroyClosedDocuments();
    const auto occupied = document->Occupy();
    Drawing& drawing = All().open.emplace_back(std::move(document))->Content();
    ActivateDrawing(&drawing);
    Events().drawingOpened(drawing);
    return FindDocument(drawing) ? &drawing : nullptr;
}

bool CloseDrawing(Drawing& drawing) {
    Button answer = Button::Cancel;
    return CloseWithAnswer(drawing, MoreToClose::No, answer);
}

bool CloseAllDrawings() {
    Button answer = Button::Cancel;
    while (!All().open.empty()) {
        Drawing* current = FindCurrentDrawing();
        Drawing& next = current && FindDocument(*current) ? *current : All().open.back()->Content();
        const auto another = [&](const auto& document) {
            return &document->Content() != &next && document->HasUnsavedChanges();
        };
        if (!CloseWithAnswer(next, MoreToClose{std::ranges::any_of(All().open, another)}, answer)) return false;
    }
    return true;
}

void ReleaseDrawing(Drawing& drawing, CloseMode mode) {
    Document& document = DocumentOf(drawing);
    {
        const auto occupied = document.Occupy();
        Events().drawingClosing(drawing);
    }
    document.Release(mode);

    const auto place = std::ranges::find(All().open, &document, &std::unique_ptr<Document>::get);
    All().closed.push_back(std::move(*place));
    All().open.erase(place);
    if (FindCurrentDrawing() == &drawing) ActivateDrawing(All().open.empty() ? nullptr : &All().open.back()->Content());
    DestroyClosedDocuments();
}

void AbandonAllDrawings() {
    for (Drawing* drawing : OpenDrawings()) {
        const Document& document = DocumentOf(*drawing);
        // What its file holds as it stands is closed as the user would close it: an autosave of it would be offered
        // as work that a crash had left, at its next open.
        if (!document.HasUnsavedChanges()) {
            ReleaseDrawing(*drawing, CloseMode::Discard);
        } else if (document.HoldsLock()) {
            AutosaveDrawing(*drawing);
        }
    }
    for (Drawing* drawing : OpenDrawings()) ReleaseDrawing(*drawing, CloseMode::Forced);
}

}  // namespace zk
