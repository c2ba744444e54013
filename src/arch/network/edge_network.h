// The edges of a drawing's walls and openings. Edges of objects that may join are split where they cross or overlap,
// and linked where they share an end; that is how a wall finds its corners, its tees and its openings.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <span>

#include "arch/network/edge.h"
#include "arch/network/plan_grid.h"
#include "arch/network/stable_table.h"
#include "base/function_ref.h"
#include "base/scoped.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/records/address.h"
#include "kernel/records/drawing.h"
#include "kernel/records/handle.h"

namespace zk {

struct KeptEdges;

// Every change marks the objects that it concerns with MarkEdgesChanged.
class EdgeNetwork : Pinned {
public:
    // Shared, because a closing drawing may drop its slots before its objects.
    static std::shared_ptr<EdgeNetwork> Of(Drawing& drawing);

    EdgeNetwork() { Touch(); }
    // Makes room for the edges and places of as many more objects, as a relink is about to join.
    static void Expect(Drawing& drawing, std::size_t objects);

    // In order along the object.
    TArchEdgeList EdgesOf(const TZKArch& owner);
    // The same without a copy, for a look that ends before anything changes the network.
    const TArchEdgeList& EdgesInPlaceOf(const TZKArch& owner);

    // Appends to the owner's edges, in as many pieces as it takes. The wall edges under an opening's become covered.
    void InsertSegment(TZKArch& owner, const EdgeShape& shape);
    // Appends edges that are linked only one to the next.
    void AddChain(TZKArch& owner, std::span<const EdgeShape> shapes);
    // Returns the other objects that they were linked with, unmarked.
    std::vector<TZKArch*> RemoveEdges(TZKArch& owner);

    // While a run of writes is under way, a wall that has changed joins its neighbours only once the run has changed
    // them all: joined at once, it would be split where they are about to leave, and they again where it stood.
    void Postpone(TZKArch& owner) {
        SettleLeaving();
        Touch();
        postponed_.emplace_back(owner);
    }
    // Joins the postponed walls, in the order in which they changed. Whoever looks at the edges of an object or at
    // the walls near a place has this done first.
    void JoinPostponed();

    // The box in which the objects that a line may join are looked for.
    static Box JoinSurroundings(const Segment& line);

    void SetCovered(TArchEdge& edge, bool covered);

    // Changes with every change to the edges, their links and their owners, and is never the same in two networks:
    // what is worked out from the edges holds while it stays the same.
    std::uint64_t Version() const { return version_; }
    // For a change to an owner that the network does not see, such as its lines.
    void Touch();

    // Undoes the splitting and covering whose cause has gone.
    void MergeCollinearEdges(TZKArch& wall);

    // Runs `leave`, which takes the object's edges out of the network, and returns what that changed: each edge and
    // list as it was and as it became, an edge that stays by the count of its changes and as it was by what it lost
    // and gained. The objects that go under one GeometryHold share a record, a few dozen to each, which holds each
    // edge and list once, and they leave their neighbours' collinear edges to be merged once, as the record is closed.
    // Null, with `leave` run all the same, while walls wait to join, since their joins would then be made as if it
    // were still there. The caller adds to the object's place among the members the rest of what the object left.
    std::shared_ptr<KeptEdges> Keep(TZKArch& object, FunctionRef<void()> leave);
    // The rest of the going of the objects that went under the hold that is ending.
    void FinishLeaving() { SettleLeaving(); }
    // The object is back. Once every object that went with it is back, puts back what Keep took out, with their places
    // in the grid, and marks every object whose edges come back, when each edge and list that they changed is as they
    // left them and their owners are still in the drawing: true then. False, with nothing changed, otherwise.
    bool Restore(TZKArch& object, KeptEdges& kept);

    PlanGrid grid;
    std::set<lgl_addr> outdatedOnScreen;

    // The object whose going, coming or change causes the marks that are put while one lives: the outermost.
    class [[nodiscard]] Cause : Pinned {
    public:
        Cause(EdgeNetwork& network, TZKArch& object)
            : cause_(network.cause_, network.cause_ ? network.cause_ : &object) {}

    private:
        Override<TZKArch*> cause_;
    };
    const TZKArch* CauseOfMarks() const { return cause_; }

private:
    // Before each change to an edge or an owner's list, while Keep runs; of an edge as soon as it is made.
    void Note(TArchEdge& edge);
    void NoteAsItWas(TArchEdge& edge, std::uint64_t changed);
    void NoteMade(TArchEdge& edge);
    void NoteList(TZKArch& owner);
    void ReserveNotes();
    // Merges the collinear edges that the objects which went under the hold left, and notes how each edge and list
    // ended up. Every entry point does this first, but while an object leaves.
    void SettleLeaving();
    void NoteWhatBecame(KeptEdges& kept);
    bool PutBack(KeptEdges& kept);
    void MergeNow(TZKArch& wall);
    void Link(TArchEdge& a, TArchEdge& b);

    TArchEdge& Create(TZKArch& owner, const EdgeShape& shape, const Segment& whole);
    // With the objects that may join it, as Joinable finds them for its line or for a line that it is part of.
    TArchEdge& AddLinkedEdge(TZKArch& owner, const EdgeShape& shape, const Segment& whole,
                             std::span<TZKArch* const> joinable);
    void Destroy(TArchEdge& edge);
    // Unlinked, unowned and in no list.
    TArchEdge& Fresh(EdgeId id);
    void Forget(const TArchEdge& edge) { edges_.Remove(edge.id); }
    void ForgetList(const TZKArch& owner);
    // Made where there is none.
    TArchEdgeList& ListOf(const TZKArch& owner);
    // As EdgesOf gives them, without settling first or copying: for what an entry point does once it has settled.
    const TArchEdgeList& ListedOf(const TZKArch& owner) const;
    // Parts it from every edge that it is linked with.
    void UnlinkAll(TArchEdge& edge);
    // Parts it from those that share no end with it.
    void UnlinkApart(TArchEdge& edge);
    // The edges made from now on are new to the segment being inserted.
    void ClearVisitMarks() { ++pass_; }
    // Or more, found for a line around it: enough to link an edge along the line with, but not to search.
    enum class Found : bool { Exactly, OrMore };
    // Stays as it is until the segment is in.
    const std::vector<TZKArch*>& Joinable(TZKArch& owner, const Segment& line, Found wanted = Found::Exactly);

    // The objects that a going or a move concerns, held without a node for each.
    class ObjectSet {
    public:
        // False where it was in already.
        bool Insert(const TZKArch* object);
        // Room for as many more as there are in all, taken at once.
        void Reserve(std::size_t count);
        bool Contains(const TZKArch* object) const;
        // Keeps the room, which the next going most often needs as much of.
        void Clear();

    private:
        std::size_t HomeOf(const TZKArch* object) const;
        void Rehash(std::size_t slots);

        std::vector<const TZKArch*> slots_;  // a power of two of them, at most half taken
        std::size_t count_ = 0;
    };

    // Moves the edges of the postponed walls that kept theirs as they moved, where a join of each would give them
    // just so; otherwise takes them out, to join afresh.
    void FollowPostponedMoves(std::span<const Handle<TZKEntityObj>> postponed);
    bool MoveTogether(std::span<TZKArch* const> movers, const ObjectSet& moving, Point by);

    void Insert(TZKArch& owner, const EdgeShape& shape);
    // What became of the shape told against one edge. The edge may be gone unless they are apart; split where an end
    // of the shape lies within it, it has its pieces in its place in its owner's list, and the shape is still to go in.
    // Past apart, the first of them is apart from the shape.
    enum class Met { Apart, Inserted, SplitAtAnEnd, SplitPastApart };
    Met InsertAgainst(TZKArch& owner, const EdgeShape& shape, TArchEdge& edge);
    // The shape starts strictly within the edge. Where it finishes strictly within the half that the search would
    // split next, as an opening's span lies within its wall's edge, both cuts are made at once, with the ids, ends,
    // links and order that the two splits give one after the other. None, with nothing changed, where the two could
    // give anything else: then the first is made alone.
    std::optional<Met> SplitAtBothEnds(const EdgeShape& shape, TArchEdge& edge);
    void InsertInTwo(TZKArch& owner, const EdgeShape& shape, Point at, EdgeEnd flags = {});
    // Counts what taking the edge out of the links of those linked with it, as it is split, looks through.
    void NoteUnlinking(const TArchEdge& edge);
    // Whether a split of the piece at the point would give the owner a piece that it holds already, end for end.
    bool SplitRepeatsAPiece(const TZKArch& owner, const EdgeShape& piece, Point at) const;

    // Whether the segment that is being inserted has done with the halves.
    enum class Halves : bool { Open, Settled };
    void SplitEdge(EdgeId id, Point at, Halves halves);
    void Merge(TArchEdge& first, TArchEdge& second);

    // What Joinable found while one segment is inserted, which splits and links the same few edges over and over.
    // Meanwhile the grid stays as it is and no object's joining rules change, so what may join an owner's line
    // depends only on the cells that its surroundings reach. The first `joinableUsed_` are this segment's; the rest
    // keep their room for the next, and none moves as more are found, since the searches hold them.
    struct JoinableFound {
        const TZKArch* owner = nullptr;
        PlanGrid::Reach reach;
        std::vector<TZKArch*> objects;
    };
    std::deque<JoinableFound> joinableFound_;
    std::size_t joinableUsed_ = 0;
    bool inserting_ = false;
    // The shapes whose insertion is under way, the outermost first, each with the count of edges gone as it began.
    struct Underway {
        const TZKArch* owner;
        const EdgeShape* shape;
        std::uint64_t edgesGone;
    };
    std::vector<Underway> underway_;
    // The line of the segment that is being inserted, of which each shape under way is a piece.
    const Segment& InsertedWhole() const { return underway_.front().shape->line; }
    // What the splits have taken apart, ever: each link that goes with the links that it is found among, which are
    // looked through for it. Past the last count, the rest of the segment that is being inserted goes in whole.
    std::uint64_t unlinked_ = 0, lastUnlinkedOfInsertion_ = 0;

    StableTable<EdgeId, TArchEdge, Homes::InOrder> edges_;
    // Each owner's edges in order, as pointers into `edges_`, where they stay: the searches that split and link read
    // them edge after edge. One that goes is emptied first.
    StableTable<const TZKArch*, TArchEdgeList> lists_;
    std::uint64_t version_ = 0;
    std::uint64_t edgesMade_ = 0;
    std::uint64_t edgesGone_ = 0;    // taken apart or out, ever
    std::uint64_t edgeChanges_ = 0;  // to the links, shape, cover or owner of any edge, ever
    std::uint64_t pass_ = 1;         // one for each inserted segment, which passes over the edges made during it
    // Only Postpone adds to it, so each is a TZKArch. One may change twice, or go, before it joins.
    std::vector<Handle<TZKEntityObj>> postponed_;
    bool joining_ = false;
    TZKArch* cause_ = nullptr;
    KeptEdges* keeping_ = nullptr;
    // What the objects that go under the present hold have changed so far, which they share. One going follows
    // another in the room of the last.
    struct Leaving {
        bool open = false;
        std::weak_ptr<KeptEdges> kept;
        std::uint64_t serial = 0;  // of the edges noted in it
        ObjectSet listsNoted;
        std::vector<std::pair<Handle<TZKEntityObj>, TZKArch*>> toMerge;  // the walls that they met, once each
        ObjectSet merging;
    };
    void OpenLeaving(const std::shared_ptr<KeptEdges>& kept);
    void CloseLeaving();
    Leaving leaving_;
    std::uint64_t leavings_ = 0;
    ObjectSet ownersNoted_;  // of the edges and lists of a going, as it is settled
};

// What the going of an object, or of the objects that went together, changed in the network, which their journal
// records keep with them: each holds it while it is out, and the last to come back puts it back.
struct KeptEdges {
    struct Edge {
        EdgeShape shape;
        TZKArch* owner = nullptr;
        bool covered = false;
        std::uint64_t madeInPass = 0;
        std::uint32_t firstLink = 0, linkCount = 0;  // in `links`, but where it is held against the state after
        Segment whole;
        // The edge's count of changes: a state after holds while it stays the same, so its links are not kept.
        std::uint64_t changed = 0;
        // Of a state before whose edge is still there after, as a neighbour's is that loses a few of thousands of
        // links: the links that went, with their places, in `taken`, and the count of those linked since, at the end.
        bool againstAfter = false;
        std::uint32_t firstTaken = 0, takenCount = 0, linkedSince = 0;
    };
    struct Taken {
        std::uint32_t place;  // among the links before
        EdgeId id;
    };
    struct EdgeChange {
        EdgeId id;
        std::optional<Edge> before, after;  // none where it did not exist
    };
    struct Listed {
        std::uint32_t first = 0, count = 0;  // in `listed`
    };
    struct ListChange {
        TZKArch* owner;
        std::optional<Listed> before, after;
    };
    struct Neighbour {
        Handle<TZKEntityObj> handle;
        TZKArch* object;
    };
    struct Loosened {
        Handle<TZKEntityObj> handle;
        TZKArch* opening;
        bool associated;  // before its host left
        Stamp host;       // the stamp by which it found its host, as it then was
    };

    struct Member {
        Handle<TZKEntityObj> handle;
        TZKArch* object;
        PlanGrid::Cells cells;
    };

    std::vector<Member> members;  // in the order in which they went
    std::vector<EdgeChange> edges;
    std::vector<EdgeId> links;  // of each state of an edge above, in turn
    std::vector<Taken> taken;   // of each state before that is held against the state after
    std::vector<ListChange> lists;
    std::vector<EdgeId> listed;  // of each state of a list above, in turn
    // Every owner of an edge or list above, but the members: each must still be in the drawing.
    std::vector<Neighbour> neighbours;
    // The openings that lost their host with them, which the members give back.
    std::vector<Loosened> loosened;
    std::size_t away = 0;  // of the members
    bool settled = false;  // the states after their going are noted

    std::span<const EdgeId> Ids(Listed list) const { return std::span(listed).subspan(list.first, list.count); }
    // Of the edges' states, which the record holds for as long as the journal keeps it.
    std::size_t LinksHeld() const { return links.size() + taken.size(); }
};

}  // namespace zk
