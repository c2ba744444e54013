#include "kernel/journal/journal.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "kernel/journal/messages.h"
#include "kernel/journal/records.h"
#include "kernel/journal/snapshot.h"
#include "kernel/records/hooks.h"
#include "kernel/records/stamps.h"
#include "kernel/store/db_error.h"
#include "platform/boxes.h"

namespace zk {
namespace {

constexpr std::size_t MaxReportLength = 80;

// Where a stop point would have been, had no transaction been running.
class TZKUndoRecFalseStop final : public TZKUndoRecBase {
public:
    Verdict Accept(const TZKUndoRecBase& current) const override {
        return dynamic_cast<const TZKUndoRecFalseStop*>(&current) ? Verdict::Drop : Verdict::Append;
    }
    std::string Describe() const override { return "'False' Stop Point"; }
};

bool Ask(const std::function<bool()>& question) { return question && question(); }

Msg WordFor(Direction direction) { return direction == Direction::Undo ? msg::UndoWord : msg::RedoWord; }

std::string Caption(Direction direction, std::string_view label) {
    return label.empty() ? GetMsg(WordFor(direction)) : fmt::format("{} {}", GetMsg(WordFor(direction)), label);
}

void Report(Msg first, Msg second, Tone tone, std::string_view label = {}) {
    std::string report = fmt::format("{} {}", Trim(GetMsg(first)), GetMsg(second));
    if (!label.empty()) report += fmt::format(" {}{}{}", GetMsg(msg::NameOpens), label, GetMsg(msg::NameCloses));
    report.resize(std::min(report.size(), MaxReportLength));
    tone == Tone::Report ? WrtReport(report) : wrterr(report);
}

// The rest of the step is worth more than the record that met a damaged store.
void Attempt(const auto& action) {
    try {
        action();
    } catch (const EZandrikInvalidOperation& error) {
        if (!error.Shown()) wrterr(error.what());
    }
}

}  // namespace

// It closes the step before it, and carries that step's label.
class TZKUndoBuf::TZKUndoRecStop final : public TZKUndoRecBase {
public:
    explicit TZKUndoRecStop(std::string stepLabel = {}) : label(std::move(stepLabel)) {}

    std::string Describe() const override { return fmt::format("--------Stop---------- ({})", label); }
    bool IsStopPoint() const override { return true; }

    std::string label;
    std::uint32_t barrier = 0;  // undo stops here while exactly these sets are tracked
};

// All that one erase recorded, in the order in which it came: the screen's records, the deletions and those of what
// the erased entities owned. It takes all of it back, and does it again, in one move.
class TZKUndoBuf::TZKUndoRecErasure final : public TZKUndoRecBase {
public:
    bool Empty() const { return parts_.empty(); }
    const TZKUndoRecBase& Last() const { return *parts_.back(); }
    void Add(Record record) { parts_.push_back(std::move(record)); }
    Record TakeLast() {
        Record last = std::move(parts_.back());
        parts_.pop_back();
        return last;
    }
    // The one part, which stands for the whole; nothing when there are more.
    Record TakeSinglePart() { return parts_.size() == 1 ? std::move(parts_.front()) : nullptr; }

    // Each part as the walk would carry it out, had it been in the list alone.
    void Apply(Replay& replay, Direction direction) override {
        ReplayFloorHooks().together(replay.drawing, [&] {
            const auto apply = [&](TZKUndoRecBase& part) {
                Attempt([&] { replay.BringBackWaiting(); });
                Attempt([&] { part.Apply(replay, direction); });
            };
            const std::size_t count = parts_.size();
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t at = direction == Direction::Undo ? count - 1 - i : i;
                if (i + PartsAhead < count) AskFor(direction == Direction::Undo ? at - PartsAhead : at + PartsAhead);
                apply(*parts_[at]);
            }
        });
    }

    // Each part goes as soon as it has left, while it is still in the caches: the thousands of an erase, left all
    // first and then destroyed, would each be fetched twice.
    void Leave(Replay& replay) override {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (i + PartsAhead < parts_.size()) AskFor(i + PartsAhead);
            if (parts_[i]) parts_[i]->Leave(replay);
            parts_[i].reset();
        }
        parts_.clear();
    }

    std::string Describe() const override {
        const TZKUndoRecBase* first = nullptr;
        const TZKUndoRecBase* last = nullptr;
        int count = 0;
        for (const Record& part : parts_) {
            if (!part->DeletesEntity()) continue;
            ++count;
            if (!first) first = part.get();
            last = part.get();
        }
        if (count == 0) return fmt::format("Erase, {} records", parts_.size());
        if (count == 1) return "Erase Entity" + first->Subject();
        return fmt::format("Erase {} Entities, from{} to{}", count, first->Subject(), last->Subject());
    }

    bool IsGroupMark() const override {
        return std::ranges::all_of(parts_, [](const Record& part) { return part->IsGroupMark(); });
    }

private:
    // The parts were made one by one over the whole erase and lie far apart: each is asked for a few parts before its
    // turn, so that the wait for it passes while those before it are carried out.
    static constexpr std::size_t PartsAhead = 4;
    void AskFor(std::size_t part) const { __builtin_prefetch(parts_[part].get()); }

    std::vector<Record> parts_;
};

TZKUndoBuf::TZKUndoBuf(Drawing& drawing) : drawing_(drawing), replay_(std::make_unique<Replay>(drawing)) {}

TZKUndoBuf::~TZKUndoBuf() = default;

std::optional<std::string> RunningMacro() { return Hooks().runningMacro ? Hooks().runningMacro() : std::nullopt; }

// The list

void TZKUndoBuf::AddRecord(Record record) {
    if (erasedAttributes_) JournalRecordMakers().erasedAttributes(*this);
    if (openBulk_ && !record->MayPrecedeAdditions()) CloseBulk();
    if (eraseLevel_ > 0 && !record->RedrawsAll()) return JoinErasure(std::move(record));
    CloseErasure();
    if (JoinsList(*record)) return Append(std::move(record));
    Dismiss(std::move(record));
}

void TZKUndoBuf::Dismiss(Record record) {
    if (record) record->Leave(*replay_);
}

// Judged against the last record of the list, which it may cancel or take the place of; a record that is to be
// appended ends what could still be redone, and names the step it opens.
bool TZKUndoBuf::JoinsList(TZKUndoRecBase& record) {
    if (records_.empty()) Append(std::make_unique<TZKUndoRecStop>());
    const Verdict verdict = record.Accept(*records_[current_].record);
    if (verdict == Verdict::Cancel) DropLast();
    if (verdict != Verdict::Append) return false;

    TruncateRedo();
    if (StopAt(current_) && !labelSet_ && Hooks().menuTitle) stopLabel_ = Trim(Hooks().menuTitle());
    return true;
}

void TZKUndoBuf::RecordAddDel(Edit edit, lgl_addr address, FunctionRef<Record()> make) {
    if (edit == Edit::Add) replay_->addresses.NoteRemoved(address);
    if (IsRecording()) {
        if (Record record = make()) AddRecord(std::move(record));
    }
    if (edit == Edit::Delete) replay_->addresses.NoteRemoved(address);
}

// The entry points that the entities' floors call, whose records the model's undo floor makes.

void TZKUndoBuf::RecordAddEnt(const TEntityRec& ent) { JournalRecordMakers().addEnt(*this, ent); }

void TZKUndoBuf::RecordDelEnt(const TEntityRec& ent) { JournalRecordMakers().delEnt(*this, ent); }

bool TZKUndoBuf::RecordChangeEnt(const TEntityRec& ent) { return JournalRecordMakers().changeEnt(*this, ent); }

bool TZKUndoBuf::RecordChangeEntHdr(const TEntityRec& ent) { return JournalRecordMakers().changeEntHdr(*this, ent); }

void TZKUndoBuf::RecordChangeSets(lgl_addr entity, std::uint32_t sets) {
    JournalRecordMakers().changeSets(*this, entity, sets);
}

void TZKUndoBuf::RecordChangeEntLayer(const TEntityRec& ent, lgl_addr oldLayer, lgl_addr newLayer,
                                      lgl_addr oldPrevious) {
    JournalRecordMakers().changeEntLayer(*this, ent, oldLayer, newLayer, oldPrevious);
}

void TZKUndoBuf::RecordLinkEnts(const TEntityRec& anchor, const TEntityRec& moved) {
    JournalRecordMakers().linkEnts(*this, anchor, moved);
}

void TZKUndoBuf::RecordEntStopLink(lgl_addr entity, bool groupEnd) {
    JournalRecordMakers().entStopLink(*this, entity, groupEnd);
}

void TZKUndoBuf::RecordAddAttrib(const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner) {
    JournalRecordMakers().addAttrib(*this, attribute, ownerKind, owner);
}

void TZKUndoBuf::RecordDelAttrib(const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner) {
    JournalRecordMakers().delAttrib(*this, attribute, ownerKind, owner);
}

void TZKUndoBuf::RecordChangeAttrib(const TAttribRec& attribute) {
    JournalRecordMakers().changeAttrib(*this, attribute);
}

void TZKUndoBuf::RecordInitLayer(const TLayerRec& layer) { JournalRecordMakers().initLayer(*this, layer); }

void TZKUndoBuf::RecordChangeLayer(const TLayerRec& layer) { JournalRecordMakers().changeLayer(*this, layer); }

void TZKUndoBuf::RecordMaterialsByColour(std::span<const std::uint16_t> before, std::span<const std::uint16_t> after) {
    JournalRecordMakers().materialsByColour(*this, before, after);
}

void TZKUndoBuf::RecordSavedViews() { JournalRecordMakers().savedViews(*this); }

void TZKUndoBuf::RecordSymbolDefinition(const TSymbolRec& symbol, SymbolChange change) {
    JournalRecordMakers().symbolDefinition(*this, symbol, change);
}

void TZKUndoBuf::NoteSymbolDeleted(lgl_addr symbol) { replay_->addresses.NoteRemoved(symbol); }

void TZKUndoBuf::RecordMarker(std::string_view text) {
    if (IsRecording()) AddRecord(std::make_unique<TZKUndoRecPlaceMarker>(text));
}

void TZKUndoBuf::Append(Record record) {
    current_ = Count();
    records_.push_back({std::move(record), ++lastSerial_});
    if (StopAt(current_)) stops_.push_back(current_);
    Events().undoRecordWritten(drawing_, current_);
}

// The first record of an erase is judged against the list, and opens the step as any record does; the others are
// judged against the record of the erase before them.
void TZKUndoBuf::JoinErasure(Record record) {
    if (openErasure_ && !openErasure_->Empty()) {
        const Verdict verdict = record->Accept(openErasure_->Last());
        if (verdict == Verdict::Cancel) Dismiss(openErasure_->TakeLast());
        if (verdict == Verdict::Append) return openErasure_->Add(std::move(record));
        return Dismiss(std::move(record));
    }
    if (!openErasure_) {
        if (!JoinsList(*record)) return Dismiss(std::move(record));
        openErasure_ = std::make_unique<TZKUndoRecErasure>();
    }
    openErasure_->Add(std::move(record));
}

void TZKUndoBuf::EndBulkErase() {
    eraseLevel_ -= eraseLevel_ > 0;
    if (eraseLevel_ == 0) CloseErasure();
}

// It joins the list whole, so that the history and the session log give it one line.
void TZKUndoBuf::CloseErasure() {
    if (erasedAttributes_) JournalRecordMakers().erasedAttributes(*this);
    std::unique_ptr<TZKUndoRecErasure> erasure = std::move(openErasure_);
    if (!erasure || erasure->Empty()) return;
    if (Record single = erasure->TakeSinglePart()) return Append(std::move(single));
    Append(std::move(erasure));
}

void TZKUndoBuf::EndBulkAdd() {
    bulkLevel_ -= bulkLevel_ > 0;
    if (bulkLevel_ == 0) CloseBulk();
}

// The record joins the list whole, so that the history and the session log give it one line.
void TZKUndoBuf::CloseBulk() {
    if (Record bulk = std::move(openBulk_)) AddRecord(std::move(bulk));
}

void TZKUndoBuf::DropLast() {
    Dismiss(std::move(records_.back().record));
    records_.pop_back();
    replay_->ForgetRecordsFrom(Count());
    if (stops_.back() == Count()) stops_.pop_back();
    current_ = std::min(current_, Count() - 1);
}

void TZKUndoBuf::TruncateRedo() {
    if (Count() <= current_ + 1) return;
    while (Count() > current_ + 1) DropLast();
    replay_->addresses.CutLives(current_);
}

std::optional<std::uint64_t> TZKUndoBuf::Position() const {
    if (openBulk_ || openErasure_ || erasedAttributes_ || records_.empty()) return std::nullopt;
    return records_[current_].serial;
}

std::string TZKUndoBuf::Describe(int index) const { return records_.at(index).record->Describe(); }

const TAddressChanges& TZKUndoBuf::AddressChanges() const { return replay_->addresses; }

void TZKUndoBuf::Clear() {
    openBulk_.reset();
    Dismiss(std::move(openErasure_));
    erasedAttributes_.reset();
    for (Entry& entry : records_) Dismiss(std::move(entry.record));
    records_.clear();
    stops_.clear();
    current_ = 0;
    replay_ = std::make_unique<Replay>(drawing_);
    ForceStopPoint();
    Events().undoCleared(drawing_);
    Events().undoStateChanged(drawing_);
}

bool TZKUndoBuf::ConfirmClear(Msg caption, Asking asking) {
    if (Count() <= 1 && asking == Asking::WhenNotEmpty) return true;
    const std::string question = fmt::format("{}{}\n\n{}", GetMsg(msg::ClearsUndoHistory),
                                             GetMsg(msg::NothingSoFarUndoable), GetMsg(msg::ClearUndoAnyway));
    if (!MsgBoxAnswerIs(question, GetMsg(caption), BoxKind::Warning, {Button::Yes, Button::No}, Button::Yes)) {
        return false;
    }
    Clear();
    return true;
}

// Steps

void TZKUndoBuf::PlaceStopPoint() {
    if (!std::exchange(started_, true)) {
        disabled_ = Read_Ini_Bool("Undo", "Disabled", false);
        macroAsTransaction_ = Read_Ini_Bool("Undo", "TreatMacroAsTransaction", false);
    }
    if (!IsRecording() || (!stopForced_ && (Ask(Hooks().gestureRunning) || Ask(Hooks().inputFieldShown)))) return;
    CloseErasure();
    if (records_.empty()) Append(std::make_unique<TZKUndoRecStop>());

    if (InTransaction()) {
        if (IsMacroTransaction()) SetStopLabel(StrApplyCase(RunningMacro().value(), CaseRule::Upper));
        if (!StopAt(current_)) AddRecord(std::make_unique<TZKUndoRecFalseStop>());
    } else {
        const bool highlighting = !IsSetTracked(SelectionSet::Highlight) &&
                                  drawing_.Store().heads.sets[static_cast<int>(SelectionSet::Highlight)].count > 0;
        const bool forced = std::exchange(stopForced_, false);
        if (!StopAt(current_) && (forced || !highlighting)) CloseStep();
    }
    Events().undoStateChanged(drawing_);
}

void TZKUndoBuf::ForceStopPoint() {
    if (!IsRecording()) return;
    stopForced_ = true;
    PlaceStopPoint();
}

void TZKUndoBuf::CloseStep() {
    CloseBulk();
    CloseErasure();
    Append(std::make_unique<TZKUndoRecStop>(stopLabel_));
    JoinStepOfGroupMarks();
    ClearStopLabel();
    verticesChanged_ = false;
    replay_->firstLast.ForgetLost();
}

// Marking the end of a group belongs to the command that drew it, although the next one does it.
void TZKUndoBuf::JoinStepOfGroupMarks() {
    const int previous = StopBeside(Direction::Undo);
    const auto isMark = [](const Entry& entry) { return entry.record->IsGroupMark(); };
    if (previous == 0 || !std::all_of(records_.begin() + previous + 1, records_.end() - 1, isMark)) return;

    records_.back().record =
        std::exchange(records_[previous].record, std::make_unique<TZKUndoRecPlaceMarker>("--Stop Point Auto-Removed"));
    stops_.erase(stops_.end() - 2);
    Events().undoRecordWritten(drawing_, previous);
    Events().undoRecordWritten(drawing_, current_);
}

void TZKUndoBuf::SetStopLabel(std::string_view label) {
    labelSet_ = true;
    stopLabel_ = label;
}

void TZKUndoBuf::ClearStopLabel() {
    labelSet_ = false;
    stopLabel_.clear();
}

TZKUndoBuf::TZKUndoRecStop* TZKUndoBuf::StopAt(int index) const {
    TZKUndoRecBase* record = index < Count() ? records_[index].record.get() : nullptr;
    return record && record->IsStopPoint() ? static_cast<TZKUndoRecStop*>(record) : nullptr;
}

// The other end of the step that lies that way from the current stop point.
int TZKUndoBuf::StopBeside(Direction direction) const {
    return std::ranges::lower_bound(stops_, current_)[direction == Direction::Undo ? -1 : 1];
}

void TZKUndoBuf::SetTrackedSet(SelectionSet set, bool tracked) {
    const std::uint32_t bit = 1U << static_cast<int>(set);
    if (bit & UserSets) return;
    trackedSets_ = tracked ? trackedSets_ | bit : trackedSets_ & ~bit;
    if (TZKUndoRecStop* stop = StopAt(current_)) stop->barrier = trackedSets_;
}

void TZKUndoBuf::ResetTrackedSets() { trackedSets_ = UserSets; }

// Walking

bool TZKUndoBuf::AtBarrier() const {
    const TZKUndoRecStop* stop = StopAt(current_);
    return stop && stop->barrier == trackedSets_;
}

bool TZKUndoBuf::HasStep(Direction direction) const {
    if (!StopAt(current_) || groupLevel_ > 0 || walking_ || IsMacroTransaction()) return false;
    return direction == Direction::Undo ? current_ > 0 && !AtBarrier() : current_ < stops_.back();
}

bool TZKUndoBuf::CanWalk(Direction direction) const { return HasStep(direction) && !Ask(Hooks().inputFieldShown); }

UndoItem TZKUndoBuf::GetUndoItem() const {
    if (AtBarrier()) return {false, GetMsg(msg::UndoBarred)};
    const bool enabled = CanWalk(Direction::Undo);
    return {enabled, Caption(Direction::Undo, enabled ? StopAt(current_)->label : "")};
}

UndoItem TZKUndoBuf::GetRedoItem() const {
    const bool enabled = CanWalk(Direction::Redo);
    return {enabled, Caption(Direction::Redo, enabled ? StopAt(StopBeside(Direction::Redo))->label : "")};
}

void TZKUndoBuf::Undo() { WalkAndReport(Direction::Undo); }

void TZKUndoBuf::Redo() { WalkAndReport(Direction::Redo); }

void TZKUndoBuf::WalkAndReport(Direction direction) {
    if (!StopAt(current_)) return;
    if (!CanWalk(direction)) return Report(msg::NothingToWalk, WordFor(direction), Tone::Warning);

    const BusyCursor busy;
    const int end = StopBeside(direction);
    const std::string label = StopAt(std::max(current_, end))->label;
    const std::uint64_t refused = drawing_.Store().AllocationsRefused();
    WalkTo(end);
    // A record that finds no room keeps what it would bring back, for the next walk over it.
    if (drawing_.Store().AllocationsRefused() != refused) {
        wrterri(msg::WalkFoundNoRoom);
    } else {
        Report(WordFor(direction), msg::WalkDone, Tone::Report, label);
    }
    Events().undoStateChanged(drawing_);
}

// What the walk takes off the screen is painted over once it is over, as one repair of all that it covered.
void TZKUndoBuf::WalkTo(int index) {
    CloseBulk();
    CloseErasure();
    if (Hooks().eraseTogether) {
        // A record on the way may bring back a view or a setting.
        Hooks().eraseTogether(
            drawing_, [&] { ApplyRecordsTo(index); }, false);
    } else {
        ApplyRecordsTo(index);
    }
    if (std::exchange(replay_->pictureOutdated, false)) Events().pictureOutdated(drawing_);
    Events().undoWalked(drawing_);
}

// Objects are drawn and measured once the walk is over, when every one of them is back in place: a wall regenerates
// its entities only then, and once.
void TZKUndoBuf::ApplyRecordsTo(int index) {
    const Override walking(walking_, true);
    const TimeStampUpdate update;
    // What waits for room comes back as soon as there is some, so that the records after it find it in its place.
    const auto apply = [this](TZKUndoRecBase& record, Life life) {
        Attempt([this] { replay_->BringBackWaiting(); });
        replay_->life = life;
        Attempt([&] { record.Apply(*replay_, life.direction); });
    };
    {
        replay_->WalkBegins();
        const Finally ended([this] { replay_->WalkEnded(); });
        TZKUndoRecBase* redraw = nullptr;
        for (; current_ > index; --current_) {
            TZKUndoRecBase& record = *records_[current_].record;
            if (record.RedrawsAll()) {
                redraw = &record;
            } else {
                apply(record, {Direction::Undo, 0, current_});
            }
        }
        while (current_ < index) {
            ++current_;
            apply(*records_[current_].record, {Direction::Redo, current_, Count() - 1});
        }

        Attempt([this] { replay_->BringBackWaiting(); });
        Attempt([this] { ReplayFloorHooks().together(drawing_, [this] { replay_->Finish(); }); });
        // Before they are drawn, so that the neighbours that they left or came back to are built as they now stand.
        Attempt([this] { replay_->ObjectsSettled(); });
        Attempt([this] { ReplayFloorHooks().together(drawing_, [this] { replay_->DrawWaitingObjects(); }); });
        if (redraw) apply(*redraw, {Direction::Undo, 0, current_});
    }
}

// Transactions

bool TZKUndoBuf::IsMacroTransaction() const { return macroAsTransaction_ && RunningMacro(); }

bool TZKUndoBuf::BeginTransaction() {
    const bool opened = !InTransaction();
    transactionOpen_ = true;
    return opened;
}

bool TZKUndoBuf::EndTransaction() {
    const bool running = InTransaction();
    transactionOpen_ = false;
    return running;
}

void TZKUndoBuf::RollBackTransaction() {
    if (!EndTransaction()) return;
    ForceStopPoint();
    if (HasStep(Direction::Undo)) WalkTo(StopBeside(Direction::Undo));
    TruncateRedo();
    Events().undoStateChanged(drawing_);
}

void TZKUndoBuf::RollBackTo(std::uint64_t serial) {
    CloseBulk();
    CloseErasure();
    int kept = current_;
    while (kept > 0 && records_[kept].serial > serial) --kept;
    if (kept == current_) return;

    WalkTo(kept);
    TruncateRedo();
    if (StopAt(current_)) ClearStopLabel();
    Events().undoStateChanged(drawing_);
}

// Entities added in bulk before the transaction are kept when it is taken back.
std::uint64_t TZKUndoBuf::SerialOfWhole() {
    CloseBulk();
    CloseErasure();
    return lastSerial_;
}

Transaction::Transaction(Drawing& drawing)
    : journal_(drawing.Journal()), begunAfter_(journal_.SerialOfWhole()), outermost_(!journal_.transactionOpen_) {
    journal_.BeginTransaction();
}

Transaction::~Transaction() {
    if (committed_) return;
    journal_.RollBackTo(begunAfter_);
    Commit();
}

void Transaction::Commit() {
    if (!std::exchange(committed_, true) && outermost_) journal_.EndTransaction();
}

}  // namespace zk
