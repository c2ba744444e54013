// Trims the lines of a wall against the walls that meet it: corners are mitred, and tees and crossings opened.
#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "arch/network/edge.h"
#include "arch/walls/wall_lines.h"
#include "base/scoped.h"

namespace zk {

// The lines along an edge of a wall, cleaned at both ends, and whether each end meets one wall that runs straight on
// past it, as at a tee, and nothing else, so that the body of that wall covers the end.
struct CleanedEdge {
    WallLines lines;  // one that lies wholly inside a junction has no length
    bool startCovered = false;
    bool finishCovered = false;
};
CleanedEdge CleanEdge(const TArchEdge& edge);

// The edges that builds on several threads may meet, numbered on one thread before they begin: while a CornersApart
// of the numbering lives on a thread, the cleaning there keeps what it works out in a memo of the thread's own, which
// finds it by those numbers, and writes nothing into the edges. Nothing may change the network meanwhile, nor clean
// its edges on a thread without a CornersApart.
class EdgesNumbered : Pinned {
public:
    // What the threads have worked out of each numbered edge, for the others to take (wall_corners.cpp).
    struct Shared;

    EdgesNumbered();
    ~EdgesNumbered();
    // The edges of a few objects, list by list. Also works out the directions in which they leave their ends, which a
    // cleaning reads. Threads may number the edges of different objects together: each takes its numbers for all the
    // lists at once, since a count that they all take from for each object passes from core to core.
    void Number(std::span<const TArchEdgeList* const> lists);
    // Once every edge is numbered, before the cleanings begin: from then on the lines and the corners that a thread
    // works out for an edge are the others' too, rather than worked out again on each thread whose walls meet it.
    void Share();

    std::uint64_t Generation() const { return generation_; }
    std::uint32_t Count() const { return count_; }
    // Beside each number, once shared; none before.
    Shared* SharedEdges() const { return shared_.get(); }

private:
    std::uint64_t generation_;
    std::atomic<std::uint32_t> count_ = 0;
    std::unique_ptr<Shared[]> shared_;
};

class [[nodiscard]] CornersApart : Pinned {
public:
    explicit CornersApart(const EdgesNumbered& edges);
    ~CornersApart();

private:
    bool was_;
};

// Its lines alone.
WallLines CleanedLines(const TArchEdge& edge);

}  // namespace zk
