// The records that keep the screen in step with a walk.
#include <fmt/format.h>

#include <typeinfo>

#include "kernel/journal/journal.h"
#include "kernel/journal/records.h"
#include "kernel/journal/replay.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"
#include "kernel/records/hooks.h"

namespace zk {
namespace {

constexpr int Black = 0;
constexpr int White = 1;

void Draw(const TEntityRec& ent, int mode, bool toDisplayList) {
    if (Hooks().drawEntity) Hooks().drawEntity(ent, mode, toDisplayList);
}

std::uint64_t KeptWhenErased(const TEntityRec& ent) { return Hooks().keptWhenErased ? Hooks().keptWhenErased(ent) : 0; }

class TZKUndoRecDrawEnt final : public TZKUndoAddrRec {
public:
    TZKUndoRecDrawEnt(TrackedAddress entity, EntityKind kind, int mode, bool toDisplayList, std::uint64_t kept)
        : TZKUndoAddrRec(entity),
          kind_(kind),
          mode_(mode),
          toDisplayList_(toDisplayList || RunningMacro()),
          kept_(mode == Black ? kept : 0) {}

    Verdict Accept(const TZKUndoRecBase& current) const override {
        // The class is final, and a look at the type is cheaper than a cast that fails, as most do.
        const auto* drawn =
            typeid(current) == typeid(TZKUndoRecDrawEnt) ? static_cast<const TZKUndoRecDrawEnt*>(&current) : nullptr;
        if (!drawn || drawn->subject_ != subject_) return Verdict::Append;
        if (drawn->mode_ == mode_) return Verdict::Drop;
        return mode_ != Black || RunningMacro() ? Verdict::Cancel : Verdict::Append;
    }

    void Apply(Replay& replay, Direction direction) override {
        const bool inverted = direction == Direction::Undo && (mode_ == Black || mode_ == White);
        const int mode = inverted ? White - mode_ : mode_;
        // Whichever way the walk goes, the entity stands here as it did when this record last took it off the screen,
        // so what the display list kept of it then is what drawing it would list.
        const std::uint64_t shows = mode == White ? std::exchange(kept_, 0) : 0;
        if (replay.drawObjectsLast && IsObjectEntityKind(kind_)) {
            if (mode == White) return replay.DrawLast(subject_, toDisplayList_, shows);
            replay.DrawWaitingObjects(subject_);
        }
        if (shows && Hooks().showKept) {
            replay.Settle();
            const lgl_addr address = replay.Find(subject_);
            if (!address) return;
            if (Hooks().showKept(replay.drawing, address, shows)) return;
        }
        if (mode == Black && toDisplayList_ && EraseListed(replay)) return;
        const auto ent = replay.Fetch(subject_);
        if (!ent) return;
        // Taking an object off the screen leaves what it generated: a record that changes it clears that anyway, and
        // one that takes it out gives it to the journal.
        const GeometrySpared spared(mode == Black ? ObjectOf(*ent) : nullptr);
        const std::uint64_t keptBefore = mode == Black ? KeptWhenErased(*ent) : 0;
        Draw(*ent, mode, toDisplayList_);
        if (mode == Black && KeptWhenErased(*ent) != keptBefore) kept_ = KeptWhenErased(*ent);
    }

    void Leave(Replay& replay) override {
        if (kept_ && Hooks().forgetKept) Hooks().forgetKept(replay.drawing, std::exchange(kept_, 0));
    }

    std::string Describe() const override {
        return fmt::format("Draw in {} {} {}to Display List", mode_ == White ? "White" : "Black",
                           EntityLabel(kind_, subject_), toDisplayList_ ? "" : "NOT ");
    }

private:
    // Most of an erase's entities are taken off the screen by the display list, which needs only their addresses: a
    // walk need not read each of them whole for it. False where it must.
    bool EraseListed(Replay& replay) {
        if (!Hooks().eraseListed) return false;
        replay.Settle();
        const lgl_addr address = replay.Find(subject_);
        if (!address) return true;
        // An object that the index does not hold is made as its record is read, which the full way does.
        TZKEntityObj* object = IsObjectEntityKind(kind_) ? ObjectIndex(replay.drawing).ObjectOf(address) : nullptr;
        if (IsObjectEntityKind(kind_) && !object) return false;
        const GeometrySpared spared(object);
        const std::optional<std::uint64_t> kept = Hooks().eraseListed(replay.drawing, address);
        if (kept) kept_ = *kept;
        return kept.has_value();
    }

    EntityKind kind_;
    int mode_;
    bool toDisplayList_;
    std::uint64_t kept_;  // what the display list kept when this record last erased the entity, or 0
};

class TZKUndoRecHighlightEnt final : public TZKUndoAddrRec {
public:
    TZKUndoRecHighlightEnt(TrackedAddress entity, EntityKind kind, HighlightChange change)
        : TZKUndoAddrRec(entity), kind_(kind), change_(change) {}

    void Apply(Replay& replay, Direction direction) override {
        std::optional<TEntityRec> ent = replay.Fetch(subject_);
        if (!ent) return;
        HighlightChange change = change_;
        if (direction == Direction::Undo) {
            change.on = !change.on;
            std::swap(change.black, change.white);
        }

        if (replay.drawing.Journal().IsSetTracked(SelectionSet::Highlight)) return HiliteEntity(*ent, change);
        if (change.black) Draw(*ent, Black, true);
        if (change.white) Draw(*ent, White, true);
    }

    std::string Describe() const override {
        return fmt::format("{} {} ({}{}{})", change_.on ? "Highlight" : "Un-Highlight", EntityLabel(kind_, subject_),
                           change_.black ? "Black" : "", change_.black && change_.white ? "," : "",
                           change_.white ? "White" : "");
    }

private:
    EntityKind kind_;
    HighlightChange change_;
};

class TZKUndoRecLayoutRedrawTotal final : public TZKUndoRecBase {
public:
    explicit TZKUndoRecLayoutRedrawTotal(int flags) : flags_(flags) {}

    void Apply(Replay& replay, Direction) override {
        replay.Settle();
        if (Hooks().updateDisplay) Hooks().updateDisplay(replay.drawing, flags_);
    }

    std::string Describe() const override { return fmt::format("LayoutRedrawTotal({})", flags_); }
    bool RedrawsAll() const override { return true; }

private:
    int flags_;
};

}  // namespace

void TZKUndoBuf::RecordDrawEnt(const TEntityRec& ent, int mode, bool toDisplayList, std::uint64_t kept) {
    if (!Records(ent.drawing) || !ent.addr) return;
    AddRecord(std::make_unique<TZKUndoRecDrawEnt>(replay_->Track(ent.addr), ent.kind, mode, toDisplayList, kept));
}

void TZKUndoBuf::RecordHighlightEnt(const TEntityRec& ent, HighlightChange change) {
    if (!Records(ent.drawing) || !IsSetTracked(SelectionSet::Highlight)) return;
    change.keepInSet = change.keepInSet && change.on != ssMember(SelectionSet::Highlight, ent);
    AddRecord(std::make_unique<TZKUndoRecHighlightEnt>(replay_->Track(ent.addr), ent.kind, change));
}

void TZKUndoBuf::RecordLayoutRedraw(int flags) {
    if (IsRecording()) AddRecord(std::make_unique<TZKUndoRecLayoutRedrawTotal>(flags));
}

}  // namespace zk
