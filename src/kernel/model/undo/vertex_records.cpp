// The records of polyline vertices.
#include <fmt/format.h>

#include "kernel/journal/journal.h"
#include "kernel/journal/records.h"
#include "kernel/journal/snapshot.h"
#include "kernel/model/polylines/vertices.h"

namespace zk {
namespace {

// The ends of the chain are its owner's, whose own records restore them.
class TZKUndoRecAddDelPvert final : public TZKUndoRecAddDel {
public:
    TZKUndoRecAddDelPvert(Replay& replay, Edit edit, lgl_addr vertex) : TZKUndoRecAddDel(replay.Track(vertex), edit) {
        // An added vertex needs no image yet: Remove takes one when the addition is undone.
        if (edit == Edit::Add) return;
        snapshot_.Keep(replay, vertex, ChainImage(replay.store, vertex, 1));
        // A vertex lacking a neighbour on either side was an end of its chain.
        if (!snapshot_.Place().previous || !snapshot_.Place().next) replay.firstLast.NoteLost(subject_);
    }

    std::string Describe() const override {
        return fmt::format("{} polyvert at {}", Verb(), AddrText(subject_.recorded));
    }

private:
    void Make(Replay& replay) override {
        const auto [previous, next] = snapshot_.Place();
        // The first vertex matters only when this one had none before it. If it stood in front of
        // B and B is now first, the walk back from B gives B, and Link puts the vertex ahead of
        // it.
        ChainEnds chain{.first = previous ? lgl_addr{} : ChainEndFrom(replay.store, replay.Find(next), stored::Prev)};
        if (const lgl_addr address = snapshot_.Restore(replay, subject_))
            replay.Link(address, snapshot_.Place(), chain);
    }

    void Remove(Replay& replay, lgl_addr address) override {
        // Left empty, so Unlink finds no end to move and only joins the neighbours.
        ChainEnds chain;
        snapshot_.Remove(replay, address, ChainImage(replay.store, address, 1), chain);
    }

    Snapshot snapshot_;
};

// The state that a change can alter. Neighbours are held as tracked addresses, so they can still
// be found after being recreated elsewhere.
struct TPvtData {
    TPvtData(Replay& replay, const TPolyvertRec& vertex)
        : next(replay.Track(vertex.next)),
          previous(replay.Track(vertex.prev)),
          segment(vertex.segment),
          point(vertex.point),
          bulge(vertex.bulge),
          hidden(vertex.hidden) {}

    bool operator==(const TPvtData&) const = default;

    TrackedAddress next;
    TrackedAddress previous;
    SegmentKind segment;
    Point point;
    double bulge;
    bool hidden;
};

class TZKUndoRecPvert final : public TZKUndoAddrRec {
public:
    TZKUndoRecPvert(TrackedAddress vertex, TPvtData before, TPvtData after)
        : TZKUndoAddrRec(vertex), before_(before), after_(after) {}

    void Apply(Replay& replay, Direction direction) override {
        std::optional<TPolyvertRec> vertex = DbPolyvertGet(replay.drawing, replay.Find(subject_));
        if (!vertex) return;
        const TPvtData& wanted = direction == Direction::Redo ? after_ : before_;
        // A link is written only if the recorded change altered it. Undoing a change of bulge from
        // 0 to 0.5 thus leaves the present links alone, while the other fields are written
        // regardless.
        if (before_.next != after_.next) vertex->next = replay.Find(wanted.next);
        if (before_.previous != after_.previous) vertex->prev = replay.Find(wanted.previous);
        vertex->segment = wanted.segment;
        vertex->point = wanted.point;
        vertex->bulge = wanted.bulge;
        vertex->hidden = wanted.hidden;
        polyvert_update(*vertex);
    }

    std::string Describe() const override { return fmt::format("Change polyvert at {}", AddrText(subject_.recorded)); }

private:
    TPvtData before_;
    TPvtData after_;
};

}  // namespace

void TZKUndoBuf::RecordAddPvert(const TPolyvertRec& vertex) {
    // Without recording, a note of a lost end under this address is dropped, so it is not taken to
    // concern the new vertex.
    if (!IsRecording()) replay_->firstLast.ForgetLost(vertex.addr);
    verticesChanged_ |= IsRecording();
    RecordAddDel(Edit::Add, vertex.addr,
                 [&] { return std::make_unique<TZKUndoRecAddDelPvert>(*replay_, Edit::Add, vertex.addr); });
}

// Must be called while the vertex is still stored and linked, since the record's constructor
// copies it and its neighbours from the store.
void TZKUndoBuf::RecordDelPvert(const TPolyvertRec& vertex) {
    verticesChanged_ |= IsRecording();
    RecordAddDel(Edit::Delete, vertex.addr,
                 [&] { return std::make_unique<TZKUndoRecAddDelPvert>(*replay_, Edit::Delete, vertex.addr); });
}

// Must be called before the vertex is updated: the old state is read from the store and the new
// one from the argument. Once stored, both would be equal and no record would be made.
void TZKUndoBuf::RecordChangePvert(const TPolyvertRec& vertex) {
    if (!Records(vertex.drawing)) return;
    const std::optional<TPolyvertRec> stored = DbPolyvertGet(drawing_, vertex.addr);
    if (!stored) return;

    const TPvtData before(*replay_, *stored);
    const TPvtData after(*replay_, vertex);
    if (before == after) return;
    // Set only after a real difference is found, so rewriting a vertex with the same values does
    // not count as a change.
    verticesChanged_ = true;
    AddRecord(std::make_unique<TZKUndoRecPvert>(replay_->Track(vertex.addr), before, after));
}

}  // namespace zk
