#include "fileio/opening.h"

#include <set>

#include "fileio/import/dxf_import.h"

#include "base/files/coded_files.h"
#include "base/files/file.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "fileio/choosers.h"
#include "fileio/documents.h"
#include "fileio/files/autosaves.h"
#include "fileio/files/lock_file.h"
#include "fileio/files/names.h"
#include "fileio/hooks.h"
#include "fileio/load/damage.h"
#include "fileio/load/fixups.h"
#include "fileio/load/loading.h"
#include "fileio/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/heap_pages.h"
#include "plot/batch/messages.h"

namespace zk {
namespace {

// The name that a drawing is about to have, and its lock where one could be had.
struct Place {
    FilePath name;
    HeldFile::Owner lock;
};

HeldFile::Owner LockOrNull(Result<HeldFile::Owner> lock) { return lock ? *std::move(lock) : nullptr; }

FilePath FindFreeNumberedName(const FilePath& base, Msg opening, std::string_view extension) {
    for (int number = 1;; ++number) {
        FilePath name = NumberedName(base, opening, number, extension);
        if (!FileExists(name) && !IsDrawingOpen(name) && !IsLocked(name) && Autosaves(name).Recoverable().empty()) {
            return name;
        }
    }
}

// An open writes most of its memory fresh, from the top of the heap on: the file as it is read, the store, the objects
// that it builds and the display list of the first regenerate, each page of which its thread would stop for while the
// kernel made it. So a thread aside has the kernel make, as the open starts, as much of the top as so many times the
// file, which no open measured writes less of: the large plan of make-plan, a file of 9.9 MB, writes 53 MB there, and a
// drawing of 150,000 lines, a file of 33.5 MB, about 44 MB. An import writes more for each byte of its file, the text
// of a DXF file taking more room than the entities read from it: importing those two as DXF files of 16.8 and 10.3 MB
// holds no more memory at its peak with twice the file made ahead than without. A page made that the open does not
// write is held for nothing until the heap gives it out. The relink of the drawing's objects, which knows how many it
// makes, has what they write made in its turn.
constexpr double HeapWrittenPerDrawingByte = 1.25;
constexpr double HeapWrittenPerImportedByte = 2;

void FaultInWhatAnOpenWrites(const FilePath& source, double perFileByte) {
    (void)FaultInHeapTopAside(static_cast<std::size_t>(perFileByte * static_cast<double>(f_size(source))));
}

Drawing* Open(const FilePath& source, Place place, DocumentRole role = DocumentRole::Drawing) {
    FaultInWhatAnOpenWrites(source, HeapWrittenPerDrawingByte);
    auto copy = LoadForEditing(source, place.name);
    return copy ? ShowDocument(*std::move(copy), std::move(place.lock), role) : nullptr;
}

// Under the first free numbered name beside the drawing.
Drawing* OpenAsCopy(const FilePath& source, const FilePath& name) {
    const FilePath copy = FindFreeNumberedName(FilePath(name).replace_extension(), msg::CopyNumberOpens, GetDwgExt());
    return Open(source, {copy, LockOrNull(WriteLockFile(copy))});
}

Drawing* OfferCopy(const FilePath& source, const FilePath& name) {
    if (!FileExists(source) || IsImportFile(source)) {
        AskOpenLockedDrawing(name, {Button::Ok});
        return nullptr;
    }
    if (AskOpenLockedDrawing(name, {Button::Ok, Button::Cancel}, msg::OpenACopy) != Button::Ok) return nullptr;
    return OpenAsCopy(source, name);
}

// Recovery

struct Recovered {
    FilePath autosave;
    WorkingCopy copy;
};

// The newest autosave that loads whole, if any; one that is damaged, or that cannot be read at all (as another user's
// may not), is passed over. An autosave that can be read but could not be loaded for what the system reported, as a
// disk without room for its working copy, stops the open: the drawing's file, older, would stand in for it, and a save
// of that would leave the autosave's work behind for good.
Result<std::optional<Recovered>> LoadAutosave(const FilePath& name) {
    for (const FilePath& autosave : Autosaves(name).Recoverable()) {
        auto copy = File::Open(autosave) ? LoadDrawingIntoStore(autosave, name) : Error{};
        if (!copy && copy.error().cause) return copy.error();
        if (copy && IsWhole(*copy->drawing)) return std::optional(Recovered{autosave, *std::move(copy)});
        ShowMsgDlg(GetMsg(msg::AutosaveDamaged) + FromUtf8(autosave.native()), BoxKind::Warning);
    }
    return std::optional<Recovered>();
}

void ReportFailure(const Result<>& step) {
    if (!step) ShowMsgDlg(step.error().text, BoxKind::Error);
}

void KeepTracesOfLostSession(const FilePath& name, const FilePath& workingFile) {
    if (const FilePath log = GetSessionLogName(workingFile); FileExists(log)) ReportFailure(CopyToRecoveryFolder(log));
    if (!FileExists(name)) return;
    const FilePath base = GetPathDir(PathEntry::Recovery, CreateFolder::Yes) / GetFileBaseName(name);
    ReportFailure(CopyFile(name, FindFreeNumberedName(base, msg::RecoveryNumberOpens, GetMsg(msg::RecoveryExtension))));
}

Drawing* Recover(Recovered recovered, Place place) {
    std::string text = FromUtf8(GetFileBaseName(place.name)) + GetMsg(msg::WasNotClosed);
    if (FileExists(place.name)) text += GetMsg(msg::SavedStateIsKept);
    ShowCaptionMsgDlg(GetMsg(msg::RecoveryCaption), text, BoxKind::Warning);
    if (!ApplyLoadFixups(*recovered.copy.drawing)) return nullptr;

    KeepTracesOfLostSession(place.name, recovered.copy.file->Name());
    Drawing* drawing = ShowDocument(std::move(recovered.copy), std::move(place.lock));
    if (!drawing) return nullptr;
    if (Document& document = DocumentOf(*drawing); document.HoldsLock())
        document.AutosaveFiles().Adopt(recovered.autosave);
    return drawing;
}

// New drawings

std::optional<WorkingCopy> CreateReporting(const FilePath& name) {
    auto copy = CreateEmptyDrawing(name);
    if (copy) return *std::move(copy);
    ShowMsgDlg(copy.error().text, BoxKind::Warning);
    return std::nullopt;
}

// A template's history is not the new drawing's.
void StartHistory(TDrawingVars& vars) {
    vars.project.totalMinutes = vars.project.periodMinutes = vars.project.plotSeconds = 0;
    vars.project.created = vars.project.lastUsed = GetTimeStamp();
    StartSession(vars);
}

Drawing* Create(Place place, const FilePath& templateFile) {
    auto copy = FileExists(templateFile) ? LoadForEditing(templateFile, place.name) : CreateReporting(place.name);
    if (!copy) return nullptr;
    StartHistory(copy->drawing->Vars());
    return ShowDocument(*std::move(copy), std::move(place.lock));
}

Drawing* Import(const FilePath& source, Place place, const FilePath& templateFile) {
    if (!FileHooks().importDrawing) {
        NotAvailable("Importing DWG and DXF files");
        return nullptr;
    }
    FaultInWhatAnOpenWrites(source, HeapWrittenPerImportedByte);
    Drawing* drawing = Create(std::move(place), templateFile);
    if (!drawing) return nullptr;
    bool imported = false;
    {
        const auto occupied = DocumentOf(*drawing).Occupy();
        imported = FileHooks().importDrawing(*drawing, source);
    }
    if (!imported) {
        ReleaseDrawing(*drawing, CloseMode::Discard);
        return nullptr;
    }
    return &OfferSelfReferences(*drawing);
}

// An import never takes over the lock or the autosaves of a drawing that has its name: it gets a numbered name then.
Drawing* ImportBeside(const FilePath& source, const FilePath& name, const FilePath& templateFile);

// Questions

bool Confirm(const FilePath& name, Msg fact, Msg question) {
    return ConfirmYesNo(GetMsg(msg::TheFile) + FromUtf8(name.filename().native()) + GetMsg(fact) + '\r' +
                        GetMsg(question));
}

bool ConfirmTakingName(const FilePath& source, const FilePath& name);

Drawing* ImportBeside(const FilePath& source, const FilePath& name, const FilePath& templateFile) {
    FilePath target = name;
    if (IsDrawingOpen(name) || IsLocked(name) || !Autosaves(name).Recoverable().empty()) {
        target = FindFreeNumberedName(FilePath(name).replace_extension(), msg::CopyNumberOpens, GetDwgExt());
    } else if (FileExists(name) && !ConfirmTakingName(source, name)) {
        return nullptr;
    }
    return Import(source, {target, LockOrNull(WriteLockFile(target))}, templateFile);
}

// A name beside the source needs no folder; one elsewhere is named in full, so that the user knows where it is. Names
// are shown as they are spelt: here case tells files apart, so an upper-cased name would be another file.
std::string NamedForTheUser(const FilePath& source, const FilePath& name) {
    return FromUtf8(source.parent_path() == name.parent_path() ? name.filename().native() : name.native());
}

bool ConfirmTakingName(const FilePath& source, const FilePath& name) {
    const std::string text = GetMsg(msg::WillBeOpened) + FromUtf8(source.filename().native()) +
                             GetMsg(msg::WillBeOpenedAs) + NamedForTheUser(source, name) + GetMsg(msg::WhichExists) +
                             "\r\r" + GetMsg(msg::SavingReplacesIt);
    return ShowMsgDlg(text, BoxKind::Warning, {Button::Yes, Button::No}) == Button::Yes;
}

}  // namespace

Drawing* OpenOrCreateDrawing(const FilePath& asked, OpenIntent intent, const FilePath& templateFile) {
    if (asked.empty() || (IsImportFile(asked) && !FileExists(asked))) return nullptr;
    const FilePath name = DrawingNameFor(asked);
    const FilePath source = FileExists(asked) ? ResolveName(std::filesystem::absolute(WithSlashes(asked))) : name;
    if (source != name && IsImportFile(source)) return ImportBeside(source, name, templateFile);
    // A backup or an autosave of an open drawing holds other work than the drawing shows.
    if (source != name && IsDrawingOpen(name)) return OpenAsCopy(source, name);

    if (Drawing* open = FindOpenDrawing(name)) {
        ActivateDrawing(open);
        return open;
    }
    auto lock = WriteLockFile(name);
    if (!lock && HeldFile::MetHolder(lock.error())) return OfferCopy(source, name);
    if (lock) RemoveLeftoverTemporaries(name);
    Place place{name, LockOrNull(std::move(lock))};

    auto recovered = LoadAutosave(name);
    if (!recovered) {
        ShowMsgDlg(FromUtf8(GetFileBaseName(name)) + GetMsg(msg::AutosaveNotOpened) + '\r' + recovered.error().text,
                   BoxKind::Error);
        return nullptr;
    }
    if (*recovered) return Recover(**std::move(recovered), std::move(place));

    if (source != name) {
        if (FileExists(name) && !ConfirmTakingName(source, name)) return nullptr;
        return IsImportFile(source) ? Import(source, std::move(place), templateFile) : Open(source, std::move(place));
    }
    if (FileExists(name)) {
        if (intent == OpenIntent::New && !Confirm(name, msg::IsThereAlready, msg::OpenItInstead)) return nullptr;
        return Open(name, std::move(place));
    }
    if (intent == OpenIntent::Open && !Confirm(name, msg::IsMissing, msg::CreateIt)) return nullptr;
    return Create(std::move(place), templateFile);
}

Drawing* ImportDrawingAs(const FilePath& source, const FilePath& name) { return ImportBeside(source, name, {}); }

Drawing* OpenDrawingFile(const FilePath& name, ReportMissing report) {
    // A drawing that was never saved may be open, or live on in its autosave.
    const bool exists = FileExists(name) || IsDrawingOpen(name) || !Autosaves(name).Recoverable().empty();
    if (exists) return OpenOrCreateDrawing(name, OpenIntent::Open);
    if (report == ReportMissing::Yes) {
        ShowMsgDlg(GetMsg(msg::DrawingNotFound) + '\r' + GetMsg(msg::MayHaveMoved), BoxKind::Warning);
    }
    return nullptr;
}

Drawing* OpenEditSession(const FilePath& source, const FilePath& name) {
    return Open(source, {name, LockOrNull(WriteLockFile(name))}, DocumentRole::EditSession);
}

namespace {

std::set<const Drawing*>& BatchOpened() {
    static std::set<const Drawing*> opened;
    return opened;
}

}  // namespace

Result<BatchDocuments::Opened> OpenDrawingForBatch(const FilePath& asked, bool ignoreBusy) {
    const FilePath source = ResolveName(std::filesystem::absolute(WithSlashes(asked)));
    if (!FileExists(source)) return Error{GetMsg(msg::BatchDrawingMissing)};
    const FilePath name = DrawingNameFor(source);
    if (Drawing* open = FindOpenDrawing(name)) return BatchDocuments::Opened{open};
    auto lock = WriteLockFile(name);
    if (!lock && HeldFile::MetHolder(lock.error()) && !ignoreBusy) return Error{GetMsg(msg::BatchDrawingInUse)};
    if (!ignoreBusy && !Autosaves(name).Recoverable().empty()) return Error{GetMsg(msg::BatchDrawingNewerAutosave)};
    // Its log says what a box would have said, where the box would stop the run until someone came to answer it.
    auto loaded = LoadUnattended(source, name);
    if (!loaded) {
        switch (loaded.error()) {
        case UnattendedRefusal::Unreadable: return Error{GetMsg(msg::BatchDrawingUnreadable)};
        case UnattendedRefusal::Password: return Error{GetMsg(msg::BatchDrawingHasPassword)};
        }
    }
    Drawing* opened = ShowDocument(std::move(loaded->copy), LockOrNull(std::move(lock)));
    if (!opened) return Error{GetMsg(msg::BatchDrawingUnreadable)};
    BatchOpened().insert(opened);
    return BatchDocuments::Opened{opened, std::move(loaded->warnings)};
}

// A drawing that the user had open stays open.
void CloseBatchDrawing(Drawing& drawing) {
    if (!BatchOpened().erase(&drawing)) return;
    ReleaseDrawing(drawing, CloseMode::Discard);
}

void OpenDrawingDialog(OpenIntent intent, const FilePath& startFolder) {
    const FileChoice choice = ChooseDrawings(intent, startFolder);
    for (const FilePath& name : choice.names) OpenOrCreateDrawing(name, intent, choice.templateFile);
}

}  // namespace zk
