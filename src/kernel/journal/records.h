// The base classes of the journal's records. Each family lives in one file with the entry points that make it.
#pragma once

#include <string>
#include <string_view>

#include "kernel/journal/chain_image.h"
#include "kernel/journal/replay.h"

namespace zk {

// What becomes of a record that is offered to the journal.
enum class Verdict {
    Append,
    Drop,
    Cancel,  // it takes back the record before it, and both go
};

class TZKUndoRecBase : Pinned {
public:
    virtual ~TZKUndoRecBase() = default;

    // An erase makes a record for each entity, and the step after its undo drops them all: their room is the
    // journal's, as is that of the images that they keep.
    static void* operator new(std::size_t bytes) { return TakeJournalRoom(bytes); }
    static void operator delete(void* room, std::size_t bytes) noexcept { GiveJournalRoom(room, bytes); }

    virtual Verdict Accept(const TZKUndoRecBase& /*current*/) const { return Verdict::Append; }
    // What it cannot find in the store any more, it leaves alone.
    virtual void Apply(Replay& /*replay*/, Direction /*direction*/) {}
    // It leaves the journal, or never joins it: what it had kept outside the journal for a walk may go.
    virtual void Leave(Replay& /*replay*/) {}
    // Its line in the history.
    virtual std::string Describe() const = 0;

    // Whether no entity can depend on what it does, so that it may go before the entities that are being added in
    // bulk meanwhile: a layer that they are added to is made first.
    virtual bool MayPrecedeAdditions() const { return false; }
    // A step of nothing but group marks is joined to the one before.
    virtual bool IsGroupMark() const { return false; }
    // An undo carries out only the earliest such record of a step, after all the others.
    virtual bool RedrawsAll() const { return false; }
    // Whether it is the journal's own record of a stop point, which every new record asks of the one before it.
    virtual bool IsStopPoint() const { return false; }
    // Whether it takes an entity out of the drawing, and how the history names that entity.
    virtual bool DeletesEntity() const { return false; }
    virtual std::string Subject() const { return {}; }
};

// A line of the history that changes nothing.
class TZKUndoRecPlaceMarker : public TZKUndoRecBase {
public:
    explicit TZKUndoRecPlaceMarker(std::string_view text) : text_(text.substr(0, MaxLength)) {}

    std::string Describe() const override { return text_; }

private:
    static constexpr std::size_t MaxLength = 80;

    std::string text_;
};

// A record about one thing in the store.
class TZKUndoAddrRec : public TZKUndoRecBase {
protected:
    explicit TZKUndoAddrRec(TrackedAddress subject) : subject_(subject) {}

    TrackedAddress subject_;
};

enum class Edit : bool { Add, Delete };

// An addition or a deletion: undoing the one is redoing the other.
class TZKUndoRecAddDel : public TZKUndoAddrRec {
public:
    void Apply(Replay& replay, Direction direction) final {
        replay.Settled(subject_);
        if ((direction == Direction::Redo) == (edit_ == Edit::Add)) {
            Make(replay);
        } else if (const lgl_addr address = replay.Find(subject_)) {
            Remove(replay, address);
        }
    }

protected:
    TZKUndoRecAddDel(TrackedAddress subject, Edit edit) : TZKUndoAddrRec(subject), edit_(edit) {}

    virtual void Make(Replay& replay) = 0;
    virtual void Remove(Replay& replay, lgl_addr address) = 0;

    std::string_view Verb() const { return edit_ == Edit::Add ? "Add" : "Delete"; }

    Edit edit_;
};

// The file name of the macro that is running.
std::optional<std::string> RunningMacro();

// How the history names an entity or a void.
std::string EntityLabel(EntityKind kind, TrackedAddress entity, Role role = Role::Entity);

}  // namespace zk
