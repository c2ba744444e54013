// The edges of a drawing's walls and openings. Edges of objects that may join are split where they cross or overlap,
// and linked where they share an end; that is how a wall finds its corners, its tees and its openings.
#pragma once

#include <memory>
#include <set>
#include <span>
#include <unordered_map>

#include "arch/network/edge.h"
#include "arch/network/plan_grid.h"
#include "base/scoped.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/records/address.h"
#include "kernel/records/drawing.h"

namespace zk {

// Every change marks the objects that it concerns with MarkEdgesChanged.
class EdgeNetwork : Pinned {
public:
    // Shared, because a closing drawing may drop its slots before its objects.
    static std::shared_ptr<EdgeNetwork> Of(Drawing& drawing);

    EdgeNetwork() { Touch(); }

    // In order along the object.
    TArchEdgeList EdgesOf(const TZKArch& owner);

    // Appends to the owner's edges, in as many pieces as it takes. The wall edges under an opening's become covered.
    void InsertSegment(TZKArch& owner, const EdgeShape& shape);
    // Appends edges that are linked only one to the next.
    void AddChain(TZKArch& owner, std::span<const EdgeShape> shapes);
    // Returns the other objects that they were linked with, unmarked.
    std::vector<TZKArch*> RemoveEdges(TZKArch& owner);

    // While a run of writes is under way, a wall that has changed joins its neighbours only once the run has changed
    // them all: joined at once, it would be split where they are about to leave, and they again where it stood.
    void Postpone(TZKArch& owner) {
        Touch();
        postponed_.emplace_back(owner);
    }
    // Joins the postponed walls, in the order in which they changed. Whoever looks at the edges of an object or at
    // the walls near a place has this done first.
    void JoinPostponed();

    void SetCovered(TArchEdge& edge, bool covered);

    // Changes with every change to the edges, their links and their owners, and is never the same in two networks:
    // what is worked out from the edges holds while it stays the same.
    std::uint64_t Version() const { return version_; }
    // For a change to an owner that the network does not see, such as its lines.
    void Touch();

    // Undoes the splitting and covering whose cause has gone.
    void MergeCollinearEdges(TZKArch& wall);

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
    TArchEdge& Create(TZKArch& owner, const EdgeShape& shape);
    TArchEdge& AddLinkedEdge(TZKArch& owner, const EdgeShape& shape);
    // With the objects that may join it, as Joinable finds them for its line.
    TArchEdge& AddLinkedEdge(TZKArch& owner, const EdgeShape& shape, std::span<TZKArch* const> joinable);
    void Destroy(TArchEdge& edge);
    // Parts it from every edge that it is linked with. Returns those of openings.
    TArchEdgeList UnlinkAll(TArchEdge& edge);
    // The edges made from now on are new to the segment being inserted.
    void ClearVisitMarks() { ++pass_; }
    std::vector<TZKArch*> Joinable(TZKArch& owner, const Segment& line) const;

    void Insert(TZKArch& owner, const EdgeShape& shape);
    // True when the shape has been inserted; the edge may then be gone.
    bool InsertAgainst(TZKArch& owner, const EdgeShape& shape, TArchEdge& edge);
    bool InsertAlong(TZKArch& owner, const EdgeShape& shape, TArchEdge& edge);
    void InsertInTwo(TZKArch& owner, const EdgeShape& shape, Point at, EdgeEnd flags = {});

    // Whether the segment that is being inserted has done with the halves.
    enum class Halves : bool { Open, Settled };
    void SplitEdge(EdgeId id, Point at, Halves halves);
    void Merge(TArchEdge& first, TArchEdge& second);

    std::unordered_map<EdgeId, TArchEdge> edges_;
    std::unordered_map<const TZKArch*, std::vector<EdgeId>> lists_;
    std::uint64_t version_ = 0;
    std::uint64_t edgesMade_ = 0;
    std::uint64_t pass_ = 1;  // one for each inserted segment, which passes over the edges made during it
    std::vector<Handle<TZKEntityObj>> postponed_;  // one may change twice, or go, before it joins
    bool joining_ = false;
    TZKArch* cause_ = nullptr;
};

}  // namespace zk
