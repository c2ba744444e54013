#include "fileio/document.h"

#include "base/files/file_system.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "engine/machine/machine.h"
#include "fileio/files/lock_file.h"
#include "fileio/load/damage.h"
#include "fileio/messages.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/views/current_view.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"

namespace zk {
namespace {

constexpr std::size_t LongestLogLine = 253;
constexpr std::size_t LogBatch = 64 * 1024;  // bytes

HeldFile::Owner StartLog(const FilePath& workingFile) {
    if (Read_Ini_Integer("General", "Logging", 1) != 1) return nullptr;
    auto log = HeldFile::Claim(GetSessionLogName(workingFile));
    return log ? *std::move(log) : nullptr;
}

int MinutesSince(PackedTime start) { return static_cast<int>(TimeDiff(GetTimeStamp(), start)); }

int PausedMinutes(const SessionVars& session) {
    return session.pausedMinutes + (session.paused ? MinutesSince(session.pausedSince) : 0);
}

}  // namespace

Document::Document(WorkingCopy copy, HeldFile::Owner lock, DocumentRole role)
    : copy_(std::move(copy)),
      lock_(std::move(lock)),
      log_(StartLog(copy_.file->Name())),
      autosaves_(Path()),
      role_(role) {
    NoteFileTime();
    if (copy_.readFromItsFile) NoteSaved();
}

Document::~Document() = default;

bool Document::HasUnsavedChanges() const {
    // A file that went away, or that was written since by another, does not hold this drawing.
    const std::optional<FileInfo> file = InspectFile(Path());
    return !file || file->modified != fileTime_ || !MatchesSaved();
}

void Document::NoteSaved() {
    savedChanges_ = Content().Store().ContentChanges();
    savedVars_ = std::make_unique<const TDrawingVars>(Content().Vars());
}

bool Document::MatchesSaved() const {
    if (!savedVars_ || Content().Store().ContentChanges() != savedChanges_) return false;
    TDrawingVars now = Content().Vars();
    now.view = savedVars_->view;
    now.session = savedVars_->session;                          // never stored
    now.selection.mode = savedVars_->selection.mode;            // a way of working, as the view is
    now.units.exchangeScale = savedVars_->units.exchangeScale;  // follows the last exchange of files, as an export
    now.project.plotSeconds = savedVars_->project.plotSeconds;  // counts the time that plots took, as the pen table
    now.display.lights = savedVars_->display.lights;            // never stored: each regeneration reads the lamps
    return now == *savedVars_;
}

void Document::WarnOfMissingLock() {
    if (std::exchange(warnedOfLock_, true)) return;
    ShowMsgDlg(FromUtf8(Path().filename().native()) + GetMsg(msg::NoLockNoAutosave), BoxKind::Warning);
}

Result<> Document::FlushDrawing() {
    const bool matchedSaved = MatchesSaved();
    // The file gets the times up to now, while the session goes on counting from its own start.
    const SessionVars& session = Content().Vars().session;
    ProjectVars& project = Content().Vars().project;
    const int paused = PausedMinutes(session);
    const Override total(project.totalMinutes, project.totalMinutes + MinutesSince(session.totalSince) - paused);
    const Override period(project.periodMinutes, project.periodMinutes + MinutesSince(session.periodSince) - paused);

    const ScopedDrawing current(Content());
    // A view that cannot be stored is no reason to leave the work unsaved.
    std::ignore = SurviveDamage([&] { StoreViewKindParams(Content()); });
    Result<> flushed = UpdateDrawingFile(Content());
    // Whoever reads the working file after a flush needs the whole of it.
    if (flushed && !copy_.firstWrite.Finish()) flushed = RewriteWorkingFile();
    if (matchedSaved) savedChanges_ = Content().Store().ContentChanges();
    return flushed;
}

Result<> Document::RewriteWorkingFile() {
    File& file = copy_.file->Content();
    bool written = true;
    std::uint64_t offset = 0;
    const bool read = SurviveDamage([&] {
        Content().Store().WriteImage([&](std::span<const std::byte> page) {
            written = written && file.WriteAt(offset, page);
            offset += page.size();
        });
    });
    if (!read || !written) return Error{GetMsg(msg::CannotMakeWorkingCopy)};
    copy_.firstWrite = {};
    return {};
}

void Document::Log(std::string_view line) {
    if (!log_) return;
    pendingLog_ += line.substr(0, LongestLogLine);
    pendingLog_ += "\r\n";
    if (pendingLog_.size() >= LogBatch) FlushLog();
}

void Document::FlushLog() {
    if (!log_ || pendingLog_.empty()) return;
    if (log_->Content().WriteAt(logSize_, std::as_bytes(std::span(pendingLog_)))) logSize_ += pendingLog_.size();
    pendingLog_.clear();
}

bool Document::RegainLock() {
    if (!lock_ || HoldsLock()) return HoldsLock();
    // Somebody may have opened and saved the drawing while it had no lock, and then the file is theirs.
    const std::optional<FileInfo> file = InspectFile(Path());
    if (file && file->modified != fileTime_) return false;
    if (IsLocked(Path())) return false;
    auto lock = WriteLockFile(Path());
    if (!lock) return false;
    lock_ = *std::move(lock);
    return true;
}

void Document::NoteFileTime() {
    const std::optional<FileInfo> file = InspectFile(Path());
    fileTime_ = file ? std::optional(file->modified) : std::nullopt;
}

void Document::Rename(const FilePath& name, HeldFile::Owner lock) {
    Autosaves successor(name);
    if (HoldsLock()) autosaves_.HandOver(successor);
    autosaves_ = std::move(successor);
    lock_ = std::move(lock);
    Content().SetPath(name);
    NoteFileTime();
}

void Document::Release(CloseMode mode) {
    FlushLog();
    if (mode == CloseMode::Forced) {
        copy_.file->Keep();
        if (log_) log_->Keep();
    } else if (HoldsLock()) {
        autosaves_.Delete();
    }
    log_.reset();
    std::ignore = copy_.firstWrite.Finish();  // whether it failed or not, the file is given up
    copy_.file.reset();
    lock_.reset();
}

bool Document::IsBusy() const {
    const Machine* machine = Content().Find<Machine>();
    return busy_ > 0 || (machine && machine->IsBusy());
}

FilePath GetSessionLogName(FilePath workingFile) { return workingFile.replace_extension(".log"); }

void TrackEditTime(Drawing& drawing, bool isCurrent) {
    SessionVars& session = drawing.Vars().session;
    session.pausedMinutes = PausedMinutes(session);
    session.pausedSince = GetTimeStamp();
    session.paused = !isCurrent;
}

}  // namespace zk
