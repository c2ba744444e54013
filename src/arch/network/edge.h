// One straight piece of the reference line of a wall or an opening.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "arch/network/segments.h"
#include "kernel/vars/object_defaults.h"

namespace zk {

class TZKArch;

// Never used twice, so an id that outlives its edge leads to nothing.
enum class EdgeId : std::uint64_t {};

enum class End { Start, Finish };
constexpr End Opposite(End end) { return end == End::Start ? End::Finish : End::Start; }
constexpr Point& EndOf(Segment& line, End end) { return end == End::Start ? line.from : line.to; }
constexpr Point EndOf(const Segment& line, End end) { return end == End::Start ? line.from : line.to; }

// The default is that of an end made by splitting.
struct EdgeEnd {
    bool joins = true;
    bool capped = false;
    WallJoinMode mode = WallJoinMode::Mitre;

    WallJoinMode EffectiveMode() const { return capped ? WallJoinMode::Butt : mode; }
    bool operator==(const EdgeEnd&) const = default;
};

struct EdgeShape {
    Segment line;
    EdgeEnd start = {};
    EdgeEnd finish = {};
    int number = 0;  // it is part of the segment that leaves this point of its owner

    bool operator==(const EdgeShape&) const = default;

    const EdgeEnd& Flags(End end) const { return end == End::Start ? start : finish; }
    double Length() const { return distance2(line.from, line.to); }
    bool HasEndpoint(Point p) const { return Coincide(line.from, p) || Coincide(line.to, p); }
    bool HasBothEnds(const Segment& other) const { return HasEndpoint(other.from) && HasEndpoint(other.to); }
    // For a point that is one of the two.
    End EndAt(Point p) const { return Coincide(line.from, p) ? End::Start : End::Finish; }
    // The direction in which it leaves an end, in 0..2 pi.
    double AngleFrom(End end) const;

    // The parts before and after a point.
    EdgeShape UpTo(Point p, EdgeEnd flags = {}) const { return {{line.from, p}, start, flags, number}; }
    EdgeShape From(Point p, EdgeEnd flags = {}) const { return {{p, line.to}, flags, finish, number}; }
};

// The directions in which an edge leaves its ends, as AngleFrom gives them, worked out once for each line it takes.
class EdgeDirections {
public:
    double From(const EdgeShape& edge, End end) const {
        // To the bit, as a zero's sign may turn an angle.
        if (std::memcmp(&of_, &edge.line, sizeof of_) != 0) {
            of_ = edge.line;
            start_ = edge.AngleFrom(End::Start);
            finish_ = edge.AngleFrom(End::Finish);
        }
        return end == End::Start ? start_ : finish_;
    }

private:
    static_assert(sizeof(Segment) == 6 * sizeof(double), "compared as its bits");
    static constexpr double None = std::numeric_limits<double>::quiet_NaN();  // the bits of no coordinate
    mutable Segment of_{{None, None, None}, {None, None, None}};
    mutable double start_ = 0;
    mutable double finish_ = 0;
};

// Where what a build works out along an edge is kept, for as long as the build's memo says: the network only carries
// it, so that the memo finds an edge's without a search.
struct EdgeMemo {
    std::uint64_t generation = 0;  // of the memo; 0 is none
    std::uint32_t place = 0;
};

struct TArchEdge;

// The edges that one is linked with, each once, in the order in which they were linked. A wall's edge meets a neighbour
// or two at each end and perhaps an opening: that many are kept in place, and more in a row of their own, whose room
// stays.
class EdgeLinks {
public:
    TArchEdge* const* begin() const { return Data(); }
    TArchEdge* const* end() const { return Data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    TArchEdge* operator[](std::size_t index) const { return Data()[index]; }

    // Inline, as the network links, unlinks and puts back edges by the thousand in one edit.
    void push_back(TArchEdge* link) {
        if (size_ >= InPlace) return Spill(link);
        inPlace_[size_++] = link;
    }
    // The others keep their order. A link is held once, and it is sought from the last: an edge that is taken out of
    // its neighbours' links is most often a piece of a split, linked after those that were there already, and where
    // short pieces are split again and again among walls that nearly meet, an end gathers thousands.
    void Remove(const TArchEdge* link) {
        if (Spilled()) return RemoveSpilled(link);
        for (std::size_t i = size_; i-- > 0;) {
            if (inPlace_[i] != link) continue;
            std::copy(inPlace_.begin() + i + 1, inPlace_.begin() + size_, inPlace_.begin() + i);
            --size_;
            return;
        }
    }
    // Every link of the owner's edges at once, the others keeping their order: where an end among slivers gathers
    // thousands of one wall's, taken out one by one each would move those after it.
    void RemoveAllOf(const TZKArch* owner);
    void clear() {
        if (Spilled()) more_.clear();
        size_ = 0;
    }

private:
    static constexpr std::size_t InPlace = 6;
    bool Spilled() const { return size_ > InPlace; }
    void Spill(TArchEdge* link);
    void RemoveSpilled(const TArchEdge* link);
    TArchEdge* const* Data() const { return Spilled() ? more_.data() : inPlace_.data(); }

    std::array<TArchEdge*, InPlace> inPlace_{};
    std::size_t size_ = 0;
    std::vector<TArchEdge*> more_;  // all of them while there are more than fit in place
};

// Edges belong to the network, which splits and merges them: keep an id, not a pointer, across a change. The network
// sets each field of one that it makes in the room of one that went, so a field added here is set there too.
//
// What the searches and the corners read of each edge that they meet, few of which are in the caches, lies next to its
// shape, so that a look at one fetches as little as it can.
struct TArchEdge : EdgeShape {
    TZKArch* owner = nullptr;
    std::uint64_t madeInPass = 0;
    bool covered = false;  // it lies inside an opening
    // Whether the owner is a wall, which an object stays: the searches and the corners ask it of every edge that they
    // meet, whose owner's object is seldom in the caches.
    bool ofWall = false;
    EdgeDirections directions = {};
    EdgeId id{};
    EdgeLinks links;            // those that share an end with it, and each has this one among its own
    std::uint64_t notedIn = 0;  // while objects go: the going that last noted how it was
    std::uint64_t changed = 0;  // the network's count of changes to edges, as this one was made or last changed
    mutable EdgeMemo memo = {};
    // The line that its owner put into the network, of which it is a piece. Its ends, where splits have drawn them
    // onto the lines of neighbours, lie within the join tolerance of it, and no split takes them farther.
    Segment whole;

    // As AngleFrom, for the corners that ask it of each edge again and again.
    double DirectionFrom(End end) const { return directions.From(*this, end); }

    // The openings that have an edge exactly like this one.
    std::vector<TZKArch*> OpeningsOnEdge() const;
    // Whether the edge linked with it is one of an opening of OpeningsOnEdge.
    bool IsOpeningEdge(const TArchEdge& link) const;
    // An opening with an edge that ends here; null when there is none.
    TZKArch* OpeningAt(End end) const;
};

using TArchEdgeList = std::vector<TArchEdge*>;

}  // namespace zk
