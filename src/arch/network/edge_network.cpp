#include "arch/network/edge_network.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <iterator>
#include <utility>

#include "arch/objects/arch_object.h"
#include "arch/walls/wall_follow.h"
#include "kernel/model/objects/object_index.h"

namespace zk {
namespace {

struct NetworkSlot {
    std::shared_ptr<EdgeNetwork> network = std::make_shared<EdgeNetwork>();
};

// The search that splits and links asks this of every edge near a segment: grown by each end in turn, as Box::Around
// grows it, without a loop to keep it from being inlined.
inline Box Surroundings(const Segment& line) {
    Box box;
    box.Grow(line.from);
    box.Grow(line.to);
    return box.Inflated(2 * JoinTolerance);
}

Along PositionOn(const Segment& line, Point p, double tolerance) {
    return SegmentPointPosition(line.from, line.to, p, tolerance);
}

bool StrictlyInside(const Segment& line, Point p) { return PositionOn(line, p, ArchTolerance) == Along::Inside; }

// The segment being inserted, as each edge that it may meet is told against it.
struct Inserted {
    explicit Inserted(const Segment& line)
        : surroundings(Surroundings(line)), longEnough(distance2(line.from, line.to) >= JoinTolerance) {}

    Box surroundings;
    bool longEnough;
};

// False only where InsertAgainst would find the two apart and change nothing: they cross or touch within the join
// tolerance of both, or lie along each other. Lines that long are parallel only within a small fraction of the
// tolerance over their length, so what lies along the other lies within its box grown by twice the tolerance.
bool MayMeet(const Segment& edge, const Inserted& inserted) {
    const bool longEnough = inserted.longEnough && distance2(edge.from, edge.to) >= JoinTolerance;
    return !longEnough || Surroundings(edge).OverlapsInPlan(inserted.surroundings);
}

bool Parallel(const Segment& a, const Segment& b) {
    return SameDirection(a.to - a.from, b.to - b.from) || SameDirection(a.to - a.from, b.from - b.to);
}

// What telling a shape against an edge comes to, decided by their lines alone, before anything changes. The search asks
// it of every edge near each segment that it inserts, most of them found apart at a corner in a few tests: it is worked
// out inline, where a call would cost as much again and hand the answer back through memory.
struct Meeting {
    enum class Way {
        Apart,
        ShapeEndWithin,  // an end of the shape lies strictly within the edge, which is split there
        EdgeEndWithin,   // an end of the edge lies strictly within the shape, which goes in in two pieces there
        Cross,           // they cross within one of them at least
    };
    Way way = Way::Apart;
    Point at{};
    End end = End::Start;                          // of the shape or the edge, whichever lies within the other
    bool splitsEdge = false, splitsShape = false;  // where they cross
};

[[gnu::always_inline]] inline bool NearLine(const Segment& line, Point p) {
    return dis_from_line(line.from, line.to, p) < JoinTolerance * JoinTolerance;
}

// Between the ends of the line and within the join tolerance of it. Lines are told parallel by the area that their
// directions span, so a piece shorter than the tolerance is parallel to any short line at any angle: the foot of a
// point far off it may fall between its ends, and a split there would take the piece off the line, to meet the same
// edges again as a longer one.
[[gnu::always_inline]] inline bool WithinAlong(const Segment& line, Point p) {
    return StrictlyInside(line, p) && NearLine(line, p);
}

// A line told against another, with the whole line that its owner put into the network, of which it is a piece.
struct Piece {
    const Segment& line;
    const Segment& whole;
};

// Whether a split of the piece at the point keeps its ends within the join tolerance of the whole line, and both of
// its parts running the way that the whole line runs. The piece's own line may lie up to the tolerance off it already,
// where an earlier split drew an end onto a neighbour's line: a split at a point within the tolerance of that alone
// would take the piece farther off at each turn, a wall's face drawn away from the wall. A piece shorter than the
// tolerance may run across the whole line, and a point between its ends may then lie behind its start along the
// whole line: split there, the wall would run back over itself.
[[gnu::always_inline]] inline bool SplitStaysAlong(const Piece& piece, Point p) {
    const Point way = piece.whole.to - piece.whole.from;
    return dis_from_seg(piece.whole.from, piece.whole.to, p) < JoinTolerance * JoinTolerance &&
           vec_dot(p - piece.line.from, way) > 0 && vec_dot(piece.line.to - p, way) > 0;
}

// Of lines that lie along each other, if the shape's start lies within the join tolerance of the edge's line, as it
// then need not be asked again. A split that would take a piece off its whole line is not made: the next is looked for.
[[gnu::always_inline]] inline Meeting MeetingAlong(const Piece& edge, const Piece& shape) {
    if (!NearLine(edge.line, shape.line.from)) return {};
    if (StrictlyInside(edge.line, shape.line.from) && SplitStaysAlong(edge, shape.line.from)) {
        return {Meeting::Way::ShapeEndWithin, shape.line.from, End::Start};
    }
    if (WithinAlong(edge.line, shape.line.to) && SplitStaysAlong(edge, shape.line.to)) {
        return {Meeting::Way::ShapeEndWithin, shape.line.to, End::Finish};
    }
    for (const End end : {End::Start, End::Finish}) {
        const Point at = EndOf(edge.line, end);
        if (WithinAlong(shape.line, at) && SplitStaysAlong(shape, at)) return {Meeting::Way::EdgeEndWithin, at, end};
    }
    return {};
}

// An edge that starts or finishes at an end of the shape, as the walls of a plan most often meet at corners and end to
// end, crosses it at an end of both, or within a fraction of the join tolerance of one of each, which is the same to
// what follows: only lines along each other can meet more. A crossing lies on both pieces, and so within the tolerance
// of their whole lines wherever their ends do.
[[gnu::always_inline]] inline Meeting MeetingOf(const Piece& edgePiece, const Piece& shapePiece) {
    const Segment& edge = edgePiece.line;
    const Segment& shape = shapePiece.line;
    if (CrossesAtStart(edge, shape) || CrossesNearFinish(edge, shape)) {
        return Parallel(edge, shape) ? MeetingAlong(edgePiece, shapePiece) : Meeting{};
    }
    const std::optional<Point> crossing = IntersectLines(edge, shape);
    if (!crossing) return MeetingAlong(edgePiece, shapePiece);

    const Along onEdge = PositionOn(edge, *crossing, JoinTolerance);
    const Along onShape = PositionOn(shape, *crossing, JoinTolerance);
    if (!IsOnSegment(onEdge) || !IsOnSegment(onShape)) return {};
    if (onEdge != Along::Inside && onShape != Along::Inside) {
        return Parallel(edge, shape) ? MeetingAlong(edgePiece, shapePiece) : Meeting{};
    }
    return {Meeting::Way::Cross, *crossing, End::Start, onEdge == Along::Inside, onShape == Along::Inside};
}

// Pieces of one line that their owner put into the network, or of one segment running one way, that meet at a point
// which nothing else uses. A split may have drawn the joint up to the join tolerance off the line, onto a neighbour's,
// so pieces of one line need not run the same way: once nothing else ends there, they make that line's piece again.
bool SplitForNothing(const TArchEdge& first, const TArchEdge& second) {
    const auto atJoint = [&](const TArchEdge* link) { return link != &first && link->HasEndpoint(second.line.from); };
    const bool alongOneLine = first.whole == second.whole ||
                              SameDirection(first.line.to - first.line.from, second.line.to - second.line.from);
    return first.number == second.number && Coincide(first.line.to, second.line.from) && alongOneLine &&
           std::ranges::none_of(second.links, atJoint);
}

// The two pieces of one opening that lie on the pieces of a wall, split with them where nothing else is: once what
// split them has gone, as a wall that left a tee under a wide opening, they are merged with them. The first of the two
// ends at the joint, the way that the opening runs.
std::optional<std::pair<TArchEdge*, TArchEdge*>> OpeningSplitWith(const TArchEdge& first, const TArchEdge& second) {
    if (first.number != second.number || !Coincide(first.line.to, second.line.from) ||
        !SameDirection(first.line.to - first.line.from, second.line.to - second.line.from))
        return std::nullopt;
    const Point joint = second.line.from;
    TArchEdge* onFirst = nullptr;
    TArchEdge* onSecond = nullptr;
    for (TArchEdge* link : second.links) {
        if (link == &first || !link->HasEndpoint(joint)) continue;
        if (second.IsOpeningEdge(*link) && !onSecond) {
            onSecond = link;
        } else if (first.IsOpeningEdge(*link) && !onFirst) {
            onFirst = link;
        } else {
            return std::nullopt;
        }
    }
    if (!onFirst || !onSecond || onFirst->owner != onSecond->owner) return std::nullopt;
    const auto onlyTheWall = [&](const TArchEdge& piece, const TArchEdge& other) {
        return std::ranges::all_of(piece.links, [&](const TArchEdge* link) {
            return link == &other || link == &first || link == &second || !link->HasEndpoint(joint);
        });
    };
    if (!onlyTheWall(*onFirst, *onSecond) || !onlyTheWall(*onSecond, *onFirst)) return std::nullopt;
    if (Coincide(onFirst->line.to, joint)) return std::pair{onFirst, onSecond};
    return std::pair{onSecond, onFirst};
}

// The pieces of other walls that lie along two pieces of one segment, split at the joint with them and at nothing
// else there, as an opening splits walls that overlap: once it has gone, each pair is merged with the two, the first
// of each pair ending at the joint the way that its wall runs. None where anything else ends at the joint.
std::optional<std::vector<std::pair<TArchEdge*, TArchEdge*>>> OverlapsSplitWith(const TArchEdge& first,
                                                                                const TArchEdge& second) {
    if (first.number != second.number || !Coincide(first.line.to, second.line.from) ||
        !SameDirection(first.line.to - first.line.from, second.line.to - second.line.from))
        return std::nullopt;
    const Point joint = second.line.from;
    std::vector<std::pair<TArchEdge*, TArchEdge*>> pairs;  // along the first, along the second
    for (TArchEdge* link : second.links) {
        if (link == &first || !link->HasEndpoint(joint)) continue;
        if (!link->ofWall || link->owner == first.owner) return std::nullopt;
        const bool alongFirst = link->HasBothEnds(first.line);
        if (!alongFirst && !link->HasBothEnds(second.line)) return std::nullopt;
        auto pair = std::ranges::find_if(
            pairs, [&](const auto& one) { return (one.first ? one.first : one.second)->owner == link->owner; });
        if (pair == pairs.end()) pair = pairs.insert(pairs.end(), {nullptr, nullptr});
        TArchEdge*& place = alongFirst ? pair->first : pair->second;
        if (place) return std::nullopt;
        place = link;
    }
    if (pairs.empty()) return std::nullopt;
    // An opening that the two do not meet may end at the joint on the others.
    const auto atJointAmong = [&](const TArchEdge* link) {
        return !link->HasEndpoint(joint) || link == &first || link == &second ||
               std::ranges::any_of(pairs, [&](const auto& one) { return link == one.first || link == one.second; });
    };
    for (auto& [alongFirst, alongSecond] : pairs) {
        if (!alongFirst || !alongSecond || alongFirst->number != alongSecond->number) return std::nullopt;
        if (!std::ranges::all_of(alongFirst->links, atJointAmong) ||
            !std::ranges::all_of(alongSecond->links, atJointAmong))
            return std::nullopt;
        if (Coincide(alongSecond->line.to, joint)) std::swap(alongFirst, alongSecond);
    }
    return pairs;
}

// Pieces of walls that pass one point along each other, each wall in two pieces of one line that meet there, with
// nothing else at the point: the splits that a wall made as it crossed them all near there, within the join tolerance
// of each other, which stay once it has gone, each held by the others. The walls' own lines do not cross near the
// point, as walls that cross each other are split where they cross. Each wall's two, the one that ends at the point
// first, but those of the two given; none where anything else is at the point.
std::optional<std::vector<std::pair<TArchEdge*, TArchEdge*>>> PassingAlongSplitWith(TArchEdge& first,
                                                                                    TArchEdge& second) {
    // Where slivers gather, a point holds a few walls' pieces; past that many it is left as it is.
    constexpr std::size_t MostAtAPoint = 32;
    if (first.number != second.number || !Coincide(first.line.to, second.line.from) || first.whole != second.whole)
        return std::nullopt;
    const Point joint = second.line.from;
    const auto crossesNearJoint = [&](const Segment& a, const Segment& b) {
        const std::optional<Point> crossing = IntersectLines(a, b);
        return crossing && distance2(*crossing, joint) < JoinTolerance;
    };
    // A wall that ends at the joint, or crosses there, and an opening, are told at once, as most joints are.
    const auto mayPassAlong = [&](const TArchEdge* link) {
        return link == &first || link == &second || !link->HasEndpoint(joint) ||
               (link->ofWall && link->owner != first.owner && !crossesNearJoint(link->whole, first.whole));
    };
    if (!std::ranges::all_of(first.links, mayPassAlong) || !std::ranges::all_of(second.links, mayPassAlong))
        return std::nullopt;
    std::vector<TArchEdge*> atJoint{&first, &second};
    for (std::size_t next = 0; next < atJoint.size(); ++next) {
        for (TArchEdge* link : atJoint[next]->links) {
            if (!link->HasEndpoint(joint) || std::ranges::count(atJoint, link) > 0) continue;
            if (!link->ofWall || atJoint.size() == MostAtAPoint) return std::nullopt;
            atJoint.push_back(link);
        }
    }
    if (atJoint.size() == 2) return std::nullopt;
    std::vector<std::pair<TArchEdge*, TArchEdge*>> pairs;  // ending at the joint, starting there
    for (TArchEdge* piece : std::span(atJoint).subspan(2)) {
        if (piece->owner == first.owner) return std::nullopt;
        auto pair = std::ranges::find_if(
            pairs, [&](const auto& one) { return (one.first ? one.first : one.second)->owner == piece->owner; });
        if (pair == pairs.end()) pair = pairs.insert(pairs.end(), {nullptr, nullptr});
        TArchEdge*& place = Coincide(piece->line.to, joint) ? pair->first : pair->second;
        if (place) return std::nullopt;
        place = piece;
    }
    const auto twoPieces = [&](const auto& pair) {
        const auto& [ending, starting] = pair;
        return ending && starting && ending->number == starting->number && ending->whole == starting->whole;
    };
    if (!std::ranges::all_of(pairs, twoPieces)) return std::nullopt;
    for (std::size_t one = 0; one < pairs.size(); ++one) {
        const Segment& line = pairs[one].first->whole;
        if (crossesNearJoint(line, first.whole)) return std::nullopt;
        for (std::size_t other = one + 1; other < pairs.size(); ++other) {
            if (crossesNearJoint(line, pairs[other].first->whole)) return std::nullopt;
        }
    }
    return pairs;
}

// A record of a few dozen objects stays in the caches while they go, where one of a whole plan's would not.
constexpr std::size_t MostTogether = 64;

KeptEdges::Edge CopyOf(const TArchEdge& edge, std::vector<EdgeId>& links) {
    const auto first = static_cast<std::uint32_t>(links.size());
    for (const TArchEdge* link : edge.links) links.push_back(link->id);
    return {.shape = edge,
            .owner = edge.owner,
            .covered = edge.covered,
            .madeInPass = edge.madeInPass,
            .firstLink = first,
            .linkCount = static_cast<std::uint32_t>(edge.links.size()),
            .whole = edge.whole};
}

KeptEdges::Listed CopyOf(const TArchEdgeList& list, std::vector<EdgeId>& listed) {
    const auto first = static_cast<std::uint32_t>(listed.size());
    for (const TArchEdge* edge : list) listed.push_back(edge->id);
    return {first, static_cast<std::uint32_t>(list.size())};
}

// How the edge was before, where it is still there after: its links are held as those that it lost and the count
// that it gained, at the end, since a link is taken out with the others keeping their order and made at the end. The
// links before are those after that it still has, in their order, with the lost ones at their places among them.
void HoldAgainstAfter(KeptEdges::Edge& before, const TArchEdge& after, const std::vector<EdgeId>& links,
                      std::vector<KeptEdges::Taken>& taken) {
    before.firstTaken = static_cast<std::uint32_t>(taken.size());
    std::size_t still = 0;
    for (std::uint32_t place = 0; place < before.linkCount; ++place) {
        const EdgeId id = links[before.firstLink + place];
        if (still < after.links.size() && after.links[still]->id == id) {
            ++still;
        } else {
            taken.push_back({place, id});
        }
    }
    before.takenCount = static_cast<std::uint32_t>(taken.size()) - before.firstTaken;
    before.linkedSince = static_cast<std::uint32_t>(after.links.size() - still);
    before.againstAfter = true;
}

// Of an edge held against its state after, which it is in now.
void LinksBefore(const KeptEdges& kept, const KeptEdges::Edge& before, const TArchEdge& now,
                 std::vector<EdgeId>& links) {
    const auto taken = std::span(kept.taken).subspan(before.firstTaken, before.takenCount);
    assert(before.againstAfter && now.links.size() - before.linkedSince == before.linkCount - before.takenCount);
    links.clear();
    std::size_t next = 0;
    for (std::uint32_t place = 0; place < before.linkCount; ++place) {
        if (next < taken.size() && taken[next].place == place) {
            links.push_back(taken[next++].id);
        } else {
            links.push_back(now.links[place - next]->id);
        }
    }
}

bool Matches(const TArchEdge& edge, const KeptEdges::Edge& kept) {
    return edge.changed == kept.changed && static_cast<const EdgeShape&>(edge) == kept.shape &&
           edge.owner == kept.owner && edge.covered == kept.covered && edge.links.size() == kept.linkCount &&
           edge.whole == kept.whole;
}

}  // namespace

bool EdgeNetwork::ObjectSet::Insert(const TZKArch* object) {
    if (2 * (count_ + 1) > slots_.size()) Rehash(std::max<std::size_t>(64, 2 * slots_.size()));
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = HomeOf(object);
    while (slots_[at] && slots_[at] != object) at = (at + 1) & mask;
    if (slots_[at]) return false;
    slots_[at] = object;
    ++count_;
    return true;
}

void EdgeNetwork::ObjectSet::Reserve(std::size_t count) {
    if (2 * count <= slots_.size()) return;
    Rehash(std::max<std::size_t>(64, std::bit_ceil(2 * count)));
}

void EdgeNetwork::ObjectSet::Rehash(std::size_t slots) {
    std::vector<const TZKArch*> held = std::exchange(slots_, std::vector<const TZKArch*>(slots));
    count_ = 0;
    for (const TZKArch* each : held) {
        if (each) Insert(each);
    }
}

bool EdgeNetwork::ObjectSet::Contains(const TZKArch* object) const {
    if (slots_.empty()) return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = HomeOf(object); slots_[at]; at = (at + 1) & mask) {
        if (slots_[at] == object) return true;
    }
    return false;
}

// Objects lie apart by more than their alignment, which the multiplication spreads over the high bits.
std::size_t EdgeNetwork::ObjectSet::HomeOf(const TZKArch* object) const {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) * 0x9E3779B97F4A7C15ull) >> 32) &
           (slots_.size() - 1);
}

void EdgeNetwork::ObjectSet::Clear() {
    std::ranges::fill(slots_, nullptr);
    count_ = 0;
}

std::shared_ptr<EdgeNetwork> EdgeNetwork::Of(Drawing& drawing) { return drawing.Get<NetworkSlot>().network; }

// An open or an edit of a whole plan touches the network by the hundred thousand, so each network takes a run of
// versions at a time from the counter that all of them share, rather than each version from it in turn.
void EdgeNetwork::Touch() {
    constexpr std::uint64_t VersionsInRun = std::uint64_t{1} << 16;
    static std::atomic<std::uint64_t> lastRun = 0;
    const bool runGoesOn = version_ != 0 && (version_ + 1) % VersionsInRun != 0;
    version_ = runGoesOn ? version_ + 1 : ++lastRun * VersionsInRun;
}

// Grown by doubling as they come, the tables would be copied a dozen times over during the relink of a plan. A wall is
// most often split once, where another meets it or an opening stands in it.
void EdgeNetwork::Expect(Drawing& drawing, std::size_t objects) {
    constexpr std::size_t UsualEdgesOfAnObject = 2;
    EdgeNetwork& network = *Of(drawing);
    network.edges_.Reserve(network.edges_.Count() + UsualEdgesOfAnObject * objects);
    network.lists_.Reserve(network.lists_.Count() + objects);
    network.grid.Reserve(objects);
}

Box EdgeNetwork::JoinSurroundings(const Segment& line) { return Surroundings(line); }

void EdgeNetwork::JoinPostponed() {
    SettleLeaving();
    if (joining_ || postponed_.empty()) return;
    Touch();
    const Override joining(joining_, true);
    const std::vector<Handle<TZKEntityObj>> postponed = std::exchange(postponed_, {});
    FollowPostponedMoves(postponed);
    for (const Handle<TZKEntityObj>& object : postponed) {
        auto* arch = static_cast<TZKArch*>(object.get());
        // One that changed twice is in the list twice, and joins once.
        const TArchEdgeList* list = arch ? lists_.Find(arch) : nullptr;
        // One that has gone meanwhile, to be kept by the journal, joins nothing.
        if (!arch || arch->IsWithdrawn() || (list && !list->empty())) continue;
        const Cause cause(*this, *arch);
        arch->JoinNetwork();
    }
}

// A join of walls that have all moved by one vector, and meet only each other where they stood and where they stand,
// splits and links their edges as they were, moved by it: the crossings that split them lie where they lay, moved
// by it, wherever the ends of the edges lie on the grid of MovesExactly. So they move together or not at all.
void EdgeNetwork::FollowPostponedMoves(std::span<const Handle<TZKEntityObj>> postponed) {
    std::vector<TZKArch*> movers;
    ObjectSet moving;
    // A move of a whole plan postpones thousands of walls.
    moving.Reserve(postponed.size());
    std::optional<Point> by;
    bool together = true;
    for (const Handle<TZKEntityObj>& object : postponed) {
        auto* arch = static_cast<TZKArch*>(object.get());
        if (!arch || arch->IsWithdrawn()) continue;
        const std::optional<Point>& move = arch->EdgesToMove();
        if (!move) {
            // One that took its edges out joins afresh, and those that moved meet it where it joins.
            together = false;
            continue;
        }
        together = together && (!by || *move == *by);
        by = *move;
        if (moving.Insert(arch)) movers.push_back(arch);
    }
    if (movers.empty() || (together && MoveTogether(movers, moving, *by))) return;
    for (TZKArch* mover : movers) {
        const Cause cause(*this, *mover);
        grid.Vacate(*mover);
        mover->DetachEdges();
    }
}

bool EdgeNetwork::MoveTogether(std::span<TZKArch* const> movers, const ObjectSet& moving, Point by) {
    const auto moves = [&](const TZKArch* arch) { return moving.Contains(arch); };
    // Where every object that the grid holds moves, as all of a plan does, none of those that a search of it finds
    // stays behind, and the search is not made.
    const auto heldByGrid = [&](TZKArch* mover) { return grid.Occupies(*mover); };
    const bool everythingMoves = static_cast<std::size_t>(std::ranges::count_if(movers, heldByGrid)) == grid.Count();
    std::vector<TZKArch*> near;
    for (TZKArch* mover : movers) {
        Box extents;
        for (const TArchEdge* edge : ListedOf(*mover)) {
            if (!MovesExactly(edge->line.from, by) || !MovesExactly(edge->line.to, by)) return false;
            if (!std::ranges::all_of(edge->links, [&](const TArchEdge* link) { return moves(link->owner); })) {
                return false;
            }
            extents.Grow(Box::Around({edge->line.from + by, edge->line.to + by}));
        }
        if (everythingMoves) continue;
        // Nothing else that it could join may lie where it now stands, nor an opening that waits for a wall, which
        // would be fitted as each of them joins, while the others are not yet there.
        grid.Near(PlanGrid::ReachOf(extents.Inflated(2 * JoinTolerance)), near);
        for (TZKArch* other : near) {
            if (moves(other)) continue;
            if (mover->CanJoin(*other) || (!other->IsWall() && !other->IsAssociated())) return false;
        }
    }

    Touch();
    for (TZKArch* mover : movers) {
        for (TArchEdge* edge : ListedOf(*mover)) {
            Note(*edge);
            edge->line = {edge->line.from + by, edge->line.to + by};
            edge->whole = {edge->whole.from + by, edge->whole.to + by};
        }
    }
    for (TZKArch* mover : movers) {
        const Cause cause(*this, *mover);
        mover->EdgesMoved();
    }
    return true;
}

TArchEdgeList EdgeNetwork::EdgesOf(const TZKArch& owner) { return EdgesInPlaceOf(owner); }

const TArchEdgeList& EdgeNetwork::EdgesInPlaceOf(const TZKArch& owner) {
    SettleLeaving();
    return ListedOf(owner);
}

const TArchEdgeList& EdgeNetwork::ListedOf(const TZKArch& owner) const {
    static const TArchEdgeList none;
    const TArchEdgeList* list = lists_.Find(&owner);
    return list ? *list : none;
}

const std::vector<TZKArch*>& EdgeNetwork::Joinable(TZKArch& owner, const Segment& line, Found wanted) {
    const PlanGrid::Reach reach = PlanGrid::ReachOf(Surroundings(line));
    const auto covers = [&](const PlanGrid::Reach& around) {
        return around.left <= reach.left && reach.right <= around.right && around.bottom <= reach.bottom &&
               reach.top <= around.top;
    };
    const auto same = [&](const JoinableFound& found) {
        return found.owner == &owner && (wanted == Found::OrMore ? covers(found.reach) : found.reach == reach);
    };
    const auto used = joinableFound_.begin() + static_cast<std::ptrdiff_t>(joinableUsed_);
    if (const auto found = std::find_if(joinableFound_.begin(), used, same); found != used) return found->objects;
    if (!inserting_) joinableUsed_ = 0;
    if (joinableUsed_ == joinableFound_.size()) joinableFound_.emplace_back();
    JoinableFound& found = joinableFound_[joinableUsed_++];
    found.owner = &owner;
    found.reach = reach;
    grid.Near(reach, found.objects);
    std::erase_if(found.objects, [&](TZKArch* other) { return !owner.CanJoin(*other); });
    return found.objects;
}

// Each edge and list as it was before the first change of the objects that go together, once. How each ended up is
// noted as the record is settled, since nothing but their going changes them meanwhile.
//
// Each change is counted on the edge as it is about to be made, and an edge that is put back as it was takes the count
// that it had then, which any other record that holds it as it was then holds too.
void EdgeNetwork::Note(TArchEdge& edge) {
    const std::uint64_t was = std::exchange(edge.changed, ++edgeChanges_);
    if (keeping_ && edge.notedIn != leaving_.serial) NoteAsItWas(edge, was);
}

void EdgeNetwork::NoteAsItWas(TArchEdge& edge, std::uint64_t changed) {
    ReserveNotes();
    edge.notedIn = leaving_.serial;
    keeping_->edges.emplace_back(edge.id, CopyOf(edge, keeping_->links)).before->changed = changed;
}

void EdgeNetwork::NoteMade(TArchEdge& edge) {
    if (!keeping_) return;
    ReserveNotes();
    edge.notedIn = leaving_.serial;
    keeping_->edges.push_back({edge.id});
}

// A wall with its neighbours and openings changes up to about ten edges with some six links each: room for as many,
// taken at the first, seldom moves what is noted and leaves little unused in the journal.
void EdgeNetwork::ReserveNotes() {
    constexpr std::size_t UsualEdges = 10, UsualLinks = 64;
    if (!keeping_->edges.empty()) return;
    keeping_->edges.reserve(UsualEdges);
    keeping_->links.reserve(UsualLinks);
}

void EdgeNetwork::NoteList(TZKArch& owner) {
    if (!keeping_) return;
    if (!leaving_.listsNoted.Insert(&owner)) return;
    const TArchEdgeList* list = lists_.Find(&owner);
    keeping_->lists.push_back({&owner, list ? std::optional(CopyOf(*list, keeping_->listed)) : std::nullopt});
}

// An edge's state after is held by the count of its last change, and one that it had before against it, so that the
// record of a wall that leaves a neighbour with thousands of links holds the few that it took, not the thousands.
void EdgeNetwork::NoteWhatBecame(KeptEdges& kept) {
    bool against = false;
    for (KeptEdges::EdgeChange& change : kept.edges) {
        const TArchEdge* edge = edges_.Find(change.id);
        if (!edge) continue;
        change.after = {.shape = *edge,
                        .owner = edge->owner,
                        .covered = edge->covered,
                        .madeInPass = edge->madeInPass,
                        .linkCount = static_cast<std::uint32_t>(edge->links.size()),
                        .whole = edge->whole,
                        .changed = edge->changed};
        if (change.before) {
            HoldAgainstAfter(*change.before, *edge, kept.links, kept.taken);
            against = true;
        }
    }
    if (against) {
        std::size_t count = 0;
        for (const KeptEdges::EdgeChange& change : kept.edges) {
            if (change.before && !change.before->againstAfter) count += change.before->linkCount;
        }
        std::vector<EdgeId> links;
        links.reserve(count);
        for (KeptEdges::EdgeChange& change : kept.edges) {
            if (!change.before || change.before->againstAfter) continue;
            const auto ids = std::span(kept.links).subspan(change.before->firstLink, change.before->linkCount);
            change.before->firstLink = static_cast<std::uint32_t>(links.size());
            links.insert(links.end(), ids.begin(), ids.end());
        }
        kept.links = std::move(links);
    }
    for (KeptEdges::ListChange& change : kept.lists) {
        if (const TArchEdgeList* list = lists_.Find(change.owner)) change.after = CopyOf(*list, kept.listed);
    }
}

void EdgeNetwork::Link(TArchEdge& a, TArchEdge& b) {
    Touch();
    Note(a);
    Note(b);
    a.links.push_back(&b);
    b.links.push_back(&a);
}

TArchEdge& EdgeNetwork::Create(TZKArch& owner, const EdgeShape& shape, const Segment& whole) {
    Touch();
    TArchEdge& edge = Fresh(EdgeId{++edgesMade_});
    NoteMade(edge);
    static_cast<EdgeShape&>(edge) = shape;
    edge.owner = &owner;
    edge.ofWall = owner.IsWall();
    edge.whole = whole;
    return edge;
}

void EdgeNetwork::UnlinkApart(TArchEdge& edge) {
    const auto apart = [&](const TArchEdge* link) {
        return !link->HasEndpoint(edge.line.from) && !link->HasEndpoint(edge.line.to);
    };
    std::vector<TArchEdge*> gone;
    std::ranges::copy_if(edge.links, std::back_inserter(gone), apart);
    if (gone.empty()) return;
    Touch();
    Note(edge);
    for (TArchEdge* link : gone) {
        Note(*link);
        link->links.Remove(&edge);
        edge.links.Remove(link);
        link->owner->MarkEdgesChanged();
    }
}

void EdgeNetwork::UnlinkAll(TArchEdge& edge) {
    Touch();
    Note(edge);
    for (TArchEdge* link : edge.links) {
        Note(*link);
        link->links.Remove(&edge);
    }
    edge.links.clear();
}

void EdgeNetwork::Destroy(TArchEdge& edge) {
    Touch();
    ++edgesGone_;
    UnlinkAll(edge);
    NoteList(*edge.owner);
    std::erase(ListOf(*edge.owner), &edge);
    Forget(edge);
}

// One that takes the room of one that went keeps only the room of its links. Each field is set in place, without a
// new edge to copy from, since an open makes one for every wall and every piece of a split.
TArchEdge& EdgeNetwork::Fresh(EdgeId id) {
    TArchEdge& edge = edges_.Obtain(id);
    static_cast<EdgeShape&>(edge) = {};
    edge.id = id;
    edge.owner = nullptr;
    edge.ofWall = false;
    edge.links.clear();
    edge.covered = false;
    edge.madeInPass = 0;
    edge.notedIn = 0;
    edge.changed = ++edgeChanges_;
    edge.directions = {};
    edge.memo = {};
    edge.whole = {};
    return edge;
}

// An object that goes is most often back soon, with an undo, and takes the room of its list again.
void EdgeNetwork::ForgetList(const TZKArch& owner) {
    TArchEdgeList* list = lists_.Find(&owner);
    if (!list) return;
    list->clear();
    lists_.Remove(&owner);
}

// An owner's edge is most often split by an opening in it or a wall that meets it: room for a few, taken at once,
// rather than grown at each split.
TArchEdgeList& EdgeNetwork::ListOf(const TZKArch& owner) {
    constexpr std::size_t UsualEdges = 4;
    TArchEdgeList& list = lists_.Obtain(&owner);
    if (list.capacity() == 0) list.reserve(UsualEdges);
    return list;
}

// The caller gives it its place in the owner's list.
TArchEdge& EdgeNetwork::AddLinkedEdge(TZKArch& owner, const EdgeShape& shape, const Segment& whole,
                                      std::span<TZKArch* const> joinable) {
    TArchEdge& edge = Create(owner, shape, whole);
    edge.madeInPass = pass_;
    for (TZKArch* other : joinable) {
        // Linking changes no list, so the other's is read where it lies.
        const TArchEdgeList* list = lists_.Find(other);
        if (!list) continue;
        for (TArchEdge* candidate : *list) {
            if (!candidate->HasEndpoint(shape.line.from) && !candidate->HasEndpoint(shape.line.to)) continue;
            Link(edge, *candidate);
            other->MarkEdgesChanged();
        }
    }
    return edge;
}

void EdgeNetwork::AddChain(TZKArch& owner, std::span<const EdgeShape> shapes) {
    SettleLeaving();
    TArchEdge* previous = nullptr;
    for (const EdgeShape& shape : shapes) {
        TArchEdge& edge = Create(owner, shape, shape.line);
        NoteList(owner);
        ListOf(owner).push_back(&edge);
        if (previous) Link(*previous, edge);
        previous = &edge;
    }
}

// The list goes whole, so no edge is taken out of it one by one, and an edge is taken out of the links of the edges
// of other owners only: those of the owner's own go with it. An edge of another's that is linked with more than a
// corner's few, as where slivers gather at points within the join tolerance of each other, loses all of the owner's at
// once, once: one by one, each of thousands would be sought and the rest moved, for each of the owner's thousands.
std::vector<TZKArch*> EdgeNetwork::RemoveEdges(TZKArch& owner) {
    SettleLeaving();
    NoteList(owner);
    const TArchEdgeList* list = lists_.Find(&owner);
    if (!list) return {};
    Touch();
    // A wall meets a few neighbours and openings: room for as many, taken at once.
    constexpr std::size_t UsualMet = 8;
    constexpr std::size_t MostAtACorner = 32;
    std::vector<TZKArch*> met;
    met.reserve(UsualMet);
    std::vector<TArchEdge*> crowded;
    for (TArchEdge* const listed : *list) {
        TArchEdge& edge = *listed;
        Note(edge);
        for (TArchEdge* link : edge.links) {
            Note(*link);
            if (link->owner == &owner) continue;
            if (std::ranges::count(met, link->owner) == 0) met.push_back(link->owner);
            // Left as it is until the end, so it is crowded each time that it is met.
            if (link->links.size() > MostAtACorner) {
                crowded.push_back(link);
            } else {
                link->links.Remove(&edge);
            }
        }
    }
    if (!crowded.empty()) {
        std::ranges::sort(crowded);
        const auto [repeated, last] = std::ranges::unique(crowded);
        crowded.erase(repeated, last);
        for (TArchEdge* link : crowded) link->links.RemoveAllOf(&owner);
    }
    for (TArchEdge* const edge : *list) {
        edge->links.clear();
        Forget(*edge);
    }
    ForgetList(owner);
    return met;
}

void EdgeNetwork::InsertSegment(TZKArch& owner, const EdgeShape& shape) {
    SettleLeaving();
    ClearVisitMarks();
    grid.Occupy(owner, Surroundings(shape.line));
    joinableUsed_ = 0;
    const Override inserting(inserting_, true);
    const Finally forget([this] { joinableUsed_ = 0; });
    Insert(owner, shape);
}

// An edge that is split where an end of the segment lies within it leaves the edges before it as they were, and
// puts its halves in its place: the search goes on from the first half, as it would come to it again from the start.
void EdgeNetwork::Insert(TZKArch& owner, const EdgeShape& shape) {
    if (Coincide(shape.line.from, shape.line.to)) return;
    owner.MarkEdgesChanged();
    const std::vector<TZKArch*>& joinable = Joinable(owner, shape.line);
    // The search depends on nothing but the shape and the edges that it does not pass over, and those change only as
    // one of them goes: it passes over each edge made for this segment but the halves that a split leaves open, which
    // come only as the edge that they split goes. So a shape that comes back within its own insertion with no edge
    // gone since meets every edge as it did, and would come back for ever: it goes in whole.
    const auto isThis = [&](const Underway& outer) { return outer.owner == &owner && *outer.shape == shape; };
    const bool unchanged = std::ranges::any_of(
        underway_, [&](const Underway& outer) { return outer.edgesGone == edgesGone_ && isThis(outer); });
    // A shape that splits an edge that it crosses goes on whole, and so comes back at once. It comes back from within
    // the insertion of one of its own pieces where they go round points within the join tolerance of each other, each
    // splitting the short edges beside it at the next point: each round takes edges apart and makes them anew, so the
    // test above never holds. Some settle within three rounds, as the pieces run out of edges to split; of 1,500 plans
    // drawn at random off the grid, none whose pieces came round a fourth time ever settled, so it goes in whole then.
    constexpr std::ptrdiff_t EndlessRound = 4;
    const auto roundsOfPieces = [&] {
        const auto nearestOther = std::find_if_not(underway_.rbegin(), underway_.rend(), isThis);
        return std::count_if(nearestOther, underway_.rend(), isThis);
    };
    const bool endlessRound = std::ssize(underway_) > EndlessRound && roundsOfPieces() >= EndlessRound;
    // Where the ends of short edges lie within the tolerance of each other, the search may also split the pieces of a
    // wall's edges to and fro at them, at one level, each split adding an edge to the wall, with no shape coming back
    // for the tests above to see. So the work of the insertion of a segment is bounded too, and the rest goes in whole
    // once it is spent. Most of it goes in taking each edge that is split out of the links of those linked with it:
    // a segment splits a few edges for each edge near it, each linked with a few others at a corner, but with ever
    // more as slivers are made at points within the tolerance of each other, up to all those near. Of 1,500 plans of
    // 400 walls drawn at random off the grid, the insertions that ended looked through at most 7.3 billion links,
    // among 1,238 edges near, which is 0.58 of the bound, and none else more than 0.23 of it; those of 200 plans on
    // the grid looked through at most 76,000. Nine others, splitting the same few slivers over and over, would never
    // end.
    if (underway_.empty()) {
        constexpr std::uint64_t FewestUnlinked = 20'000'000, UnlinkedForEachNearSquared = 8192;
        std::uint64_t near = 0;
        for (const TZKArch* other : joinable) {
            if (const TArchEdgeList* list = lists_.Find(other)) near += list->size();
        }
        lastUnlinkedOfInsertion_ = unlinked_ + FewestUnlinked + UnlinkedForEachNearSquared * near * near;
    }
    const auto spent = [&] { return unlinked_ > lastUnlinkedOfInsertion_; };
    const bool again = unchanged || endlessRound || spent();
    underway_.push_back({&owner, &shape, edgesGone_});
    const Finally done([this] { underway_.pop_back(); });
    const Inserted inserted(shape.line);
    for (TZKArch* other : again ? std::span<TZKArch* const>() : std::span(joinable)) {
        if (spent()) break;
        const TArchEdgeList* found = lists_.Find(other);
        if (!found) continue;
        // What finds the edge apart changes nothing; a split changes only what the list holds, which stays in place.
        const TArchEdgeList& list = *found;
        for (std::size_t place = 0; place < list.size();) {
            TArchEdge& edge = *list[place];
            const bool apart = edge.madeInPass == pass_ || !MayMeet(edge.line, inserted);
            const Met met = apart ? Met::Apart : InsertAgainst(owner, shape, edge);
            if (met == Met::Inserted) return;
            if (met == Met::Apart || met == Met::SplitPastApart) ++place;
            if (met != Met::Apart && spent()) break;
        }
    }

    // Neither finding apart nor splitting changes the grid or the joining rules, so the same objects are joinable.
    TArchEdge& edge = AddLinkedEdge(owner, shape, InsertedWhole(), joinable);
    NoteList(owner);
    ListOf(owner).push_back(&edge);
    for (TArchEdge* link : edge.links) {
        const bool openingOnWall = link->ofWall != owner.IsWall() && link->HasBothEnds(shape.line);
        if (openingOnWall) SetCovered(owner.IsWall() ? edge : *link, true);
    }
}

void EdgeNetwork::NoteUnlinking(const TArchEdge& edge) {
    for (const TArchEdge* link : edge.links) unlinked_ += link->links.size();
}

// Among slivers at points within the join tolerance of each other, a wall's chain may pass one point twice, once along
// each of two segments that meet there: a later shape may end within an edge of each, a split of which gives the same
// piece to both, and the wall's own second segment, split at the ends of the short edges there, may come to a piece
// that its first holds, or to one that ends within an edge of its own from the same start. The wall would then hold
// exact duplicates, which every later split and link at that point repeats. Such a split is not made: the piece that
// the wall holds, or is given, is linked there already.
bool EdgeNetwork::SplitRepeatsAPiece(const TZKArch& owner, const EdgeShape& piece, Point at) const {
    const Segment before{piece.line.from, at}, after{at, piece.line.to};
    const auto repeats = [&](const Segment& line) { return line == before || line == after; };
    // The shape that is going in is the owner's too, once it is in.
    if (!underway_.empty() && underway_.back().owner == &owner && repeats(underway_.back().shape->line)) return true;
    const TArchEdgeList* list = lists_.Find(&owner);
    return list && std::ranges::any_of(*list, [&](const TArchEdge* held) { return repeats(held->line); });
}

void EdgeNetwork::InsertInTwo(TZKArch& owner, const EdgeShape& shape, Point at, EdgeEnd flags) {
    Insert(owner, shape.UpTo(at, flags));
    Insert(owner, shape.From(at, flags));
}

EdgeNetwork::Met EdgeNetwork::InsertAgainst(TZKArch& owner, const EdgeShape& shape, TArchEdge& edge) {
    const Meeting meeting = MeetingOf({edge.line, edge.whole}, {shape.line, InsertedWhole()});
    switch (meeting.way) {
    case Meeting::Way::Apart: return Met::Apart;
    case Meeting::Way::ShapeEndWithin:
        if (SplitRepeatsAPiece(*edge.owner, edge, meeting.at)) return Met::Apart;
        if (meeting.end == End::Start) {
            if (const std::optional<Met> met = SplitAtBothEnds(shape, edge)) return *met;
        }
        SplitEdge(edge.id, meeting.at, Halves::Open);
        return Met::SplitAtAnEnd;
    case Meeting::Way::EdgeEndWithin:
        if (SplitRepeatsAPiece(owner, shape, meeting.at)) return Met::Apart;
        InsertInTwo(owner, shape, meeting.at, edge.Flags(meeting.end));
        return Met::Inserted;
    case Meeting::Way::Cross:
        if (meeting.splitsEdge) SplitEdge(edge.id, meeting.at, Halves::Settled);
        meeting.splitsShape ? InsertInTwo(owner, shape, meeting.at) : Insert(owner, shape);
        return Met::Inserted;
    }
    return Met::Apart;  // no other way is ever made
}

// The edges that the first split makes are linked as the second finds them, so the piece that it takes apart again
// leaves no trace: its id goes unused, and it comes and goes at the end of each list of links that it joins.
std::optional<EdgeNetwork::Met> EdgeNetwork::SplitAtBothEnds(const EdgeShape& shape, TArchEdge& edge) {
    const Point start = shape.line.from, finish = shape.line.to;
    const auto carriesOpening = [](const TArchEdge& link, const EdgeShape& along) {
        return !link.ofWall && link.HasBothEnds(along.line);
    };
    const EdgeShape old = edge;
    const Segment whole = edge.whole;
    if (keeping_ || old.HasEndpoint(start)) return std::nullopt;
    if (std::ranges::any_of(edge.links, [&](const TArchEdge* link) { return carriesOpening(*link, old); }))
        return std::nullopt;
    // Another wall's piece along it is split with it, one cut at a time.
    const auto overlaps = [&](const TArchEdge* link) {
        return link->ofWall && link->owner != edge.owner && link->HasBothEnds(old.line);
    };
    if (edge.ofWall && std::ranges::any_of(edge.links, overlaps)) return std::nullopt;

    // The search meets the finish within the first half, or within the second once it has found the first apart.
    const std::array<EdgeShape, 2> halves{old.UpTo(start), old.From(start)};
    const Inserted inserted(shape.line);
    const auto meetingOf = [&](const EdgeShape& half) {
        return MayMeet(half.line, inserted) ? MeetingOf({half.line, whole}, {shape.line, InsertedWhole()}) : Meeting{};
    };
    const auto splitsAtFinish = [](const Meeting& meeting) {
        return meeting.way == Meeting::Way::ShapeEndWithin && meeting.end == End::Finish;
    };
    const Meeting inFirst = meetingOf(halves[0]);
    const bool firstAgain = splitsAtFinish(inFirst);
    if (!firstAgain && (inFirst.way != Meeting::Way::Apart || !splitsAtFinish(meetingOf(halves[1]))))
        return std::nullopt;
    const EdgeShape& again = halves[firstAgain ? 0 : 1];
    if (again.HasEndpoint(finish)) return std::nullopt;
    if (SplitRepeatsAPiece(*edge.owner, again, finish)) return std::nullopt;

    // An opening's edge along the half that is split again would be split with it. Such an edge shares an end with the
    // other half, which is linked with it: where that half is made first, its links tell.
    TZKArch& host = *edge.owner;
    const std::vector<TZKArch*>& joinable = Joinable(host, old.line, Found::OrMore);
    if (!host.IsWall() && halves[firstAgain ? 1 : 0].HasBothEnds(again.line)) return std::nullopt;
    const auto carriesAgain = [&](const TArchEdge* candidate) {
        return candidate != &edge && carriesOpening(*candidate, again);
    };
    if (firstAgain) {
        for (TZKArch* other : joinable) {
            const TArchEdgeList* list = lists_.Find(other);
            if (list && std::ranges::any_of(*list, carriesAgain)) return std::nullopt;
        }
    }

    host.MarkEdgesChanged();
    const bool covered = edge.covered;
    NoteUnlinking(edge);
    UnlinkAll(edge);
    NoteList(host);
    TArchEdgeList& list = ListOf(host);
    const auto place = std::ranges::find(list, &edge) - list.begin();
    Destroy(edge);
    const auto add = [&](const EdgeShape& piece, std::span<TZKArch* const> joinableWith,
                         std::ptrdiff_t at) -> TArchEdge& {
        TArchEdge& made = AddLinkedEdge(host, piece, whole, joinableWith);
        made.covered = covered;
        made.madeInPass = 0;
        list.insert(list.begin() + at, &made);
        return made;
    };
    // The half that the second split takes apart had the first id of the two, or the second.
    if (firstAgain) {
        ++edgesMade_;
        add(halves[1], joinable, place);
    } else {
        const TArchEdge& first = add(halves[0], joinable, place);
        if (std::ranges::any_of(first.links, carriesAgain)) {
            // The first split is made whole, and the second as the search makes it.
            const EdgeId second = add(halves[1], joinable, place + 1).id;
            SplitEdge(second, finish, Halves::Open);
            return Met::SplitPastApart;
        }
        ++edgesMade_;
    }
    const std::vector<TZKArch*>& joinableAgain = Joinable(host, again.line, Found::OrMore);
    const std::ptrdiff_t at = firstAgain ? place : place + 1;
    add(again.UpTo(finish), joinableAgain, at);
    add(again.From(finish), joinableAgain, at + 1);
    return firstAgain ? Met::SplitAtAnEnd : Met::SplitPastApart;
}

void EdgeNetwork::SplitEdge(EdgeId id, Point at, Halves halves) {
    TArchEdge* const found = edges_.Find(id);
    if (!found || found->HasEndpoint(at)) return;
    // Its links are not needed once it has gone, only its shape.
    const EdgeShape old = *found;
    const Segment whole = found->whole;
    const bool covered = found->covered;
    NoteUnlinking(*found);
    TZKArch& owner = *found->owner;
    owner.MarkEdgesChanged();

    // What lies along the whole edge is split with it: an opening's edge on it, and, where an opening splits it, the
    // piece of another wall that overlaps it, which the opening does not meet. Walls that overlap share their pieces
    // so, in whatever order they and the openings on them join.
    const bool byOpening = !underway_.empty() && !underway_.front().owner->IsWall();
    std::vector<EdgeId> along;
    for (const TArchEdge* link : found->links) {
        if (!link->HasBothEnds(old.line)) continue;
        if (!link->ofWall || (byOpening && owner.IsWall() && link->owner != &owner)) along.push_back(link->id);
    }
    UnlinkAll(*found);
    NoteList(owner);
    TArchEdgeList& list = ListOf(owner);
    auto place = std::ranges::find(list, found) - list.begin();
    Destroy(*found);
    for (const EdgeId piece : along) SplitEdge(piece, at, Halves::Settled);

    // Whatever has an edge that ends where a half ends lies in the cells around that end, which the surroundings of
    // the whole edge, and of any line around it, reach too; what only those reach links with neither half.
    const std::vector<TZKArch*>& joinable = Joinable(owner, old.line, Found::OrMore);
    for (const EdgeShape& shape : {old.UpTo(at), old.From(at)}) {
        TArchEdge& half = AddLinkedEdge(owner, shape, whole, joinable);
        half.covered = covered;
        if (halves == Halves::Open) half.madeInPass = 0;
        list.insert(list.begin() + place++, &half);
    }
}

void EdgeNetwork::SetCovered(TArchEdge& edge, bool covered) {
    SettleLeaving();
    if (edge.covered == covered) return;
    Note(edge);
    edge.covered = covered;
    Touch();
    edge.owner->MarkEdgesChanged();
    for (const TArchEdge* link : edge.links) link->owner->MarkEdgesChanged();
}

void EdgeNetwork::Merge(TArchEdge& first, TArchEdge& second) {
    Touch();
    Note(first);
    first.line.to = second.line.to;
    first.finish = second.finish;
    for (TArchEdge* link : second.links) {
        if (link != &first && std::ranges::count(first.links, link) == 0) Link(first, *link);
    }
    Destroy(second);
    for (const TArchEdge* link : first.links) link->owner->MarkEdgesChanged();
}

// While objects go, each wall that they met is merged once, when the last has gone: a wall that goes after them
// would be merged only to be taken out.
void EdgeNetwork::MergeCollinearEdges(TZKArch& wall) {
    if (keeping_) {
        if (leaving_.merging.Insert(&wall)) leaving_.toMerge.emplace_back(wall, &wall);
        return;
    }
    SettleLeaving();
    MergeNow(wall);
}

// A merge takes the second edge out of the wall's list, which stays where it is, and the next comes to its place.
void EdgeNetwork::MergeNow(TZKArch& wall) {
    TArchEdgeList* const list = lists_.Find(&wall);
    if (!list) return;
    TArchEdge* current = nullptr;
    for (std::size_t place = 0; place < list->size();) {
        TArchEdge* const edge = (*list)[place];
        const auto openingOnIt = [&](const TArchEdge* link) { return edge->IsOpeningEdge(*link); };
        if (edge->covered && std::ranges::none_of(edge->links, openingOnIt)) SetCovered(*edge, false);
        if (current && SplitForNothing(*current, *edge)) {
            Merge(*current, *edge);
        } else if (const auto opening = current ? OpeningSplitWith(*current, *edge) : std::nullopt) {
            Merge(*opening->first, *opening->second);
            Merge(*current, *edge);
        } else if (const auto overlaps = current ? OverlapsSplitWith(*current, *edge) : std::nullopt) {
            for (const auto& [piece, next] : *overlaps) Merge(*piece, *next);
            Merge(*current, *edge);
        } else if (const auto passing = current ? PassingAlongSplitWith(*current, *edge) : std::nullopt) {
            for (const auto& [piece, next] : *passing) Merge(*piece, *next);
            Merge(*current, *edge);
            // The merged pieces were linked with each other at the point, which none of them ends at now.
            for (const auto& [piece, next] : *passing) {
                UnlinkApart(*piece);
                piece->owner->MarkEdgesChanged();
            }
            UnlinkApart(*current);
        } else {
            current = edge;
            ++place;
        }
    }
}

std::shared_ptr<KeptEdges> EdgeNetwork::Keep(TZKArch& object, FunctionRef<void()> leave) {
    if (keeping_) {
        leave();
        return nullptr;
    }
    const bool holding = ObjectIndex(object.Owner()).Holding();
    std::shared_ptr<KeptEdges> kept = leaving_.open ? leaving_.kept.lock() : nullptr;
    if (!kept || !holding || !postponed_.empty() || kept->members.size() >= MostTogether) {
        SettleLeaving();
        kept.reset();
    }
    if (!postponed_.empty()) {
        leave();
        return nullptr;
    }
    if (!kept) {
        kept = std::make_shared<KeptEdges>();
        OpenLeaving(kept);
    } else if (kept->members.size() == 1) {
        // Objects that go together are much alike: room for as many as the first, taken once, rather than grown
        // and moved half a dozen times; what a shorter run leaves unused goes as it is settled. Not past a few times
        // what a wall with its neighbours changes, though: the first may have left thousands of slivers, and room for
        // as many again for each of the others was more than the memory held.
        const auto roomAhead = [](auto& notes, std::size_t most) {
            notes.reserve(std::min(notes.size(), most) * MostTogether);
        };
        constexpr std::size_t MostEdgesAhead = 64, MostLinksAhead = 512, MostListsAhead = 32, MostListedAhead = 256;
        kept->members.reserve(MostTogether);
        roomAhead(kept->edges, MostEdgesAhead);
        roomAhead(kept->links, MostLinksAhead);
        roomAhead(kept->lists, MostListsAhead);
        roomAhead(kept->listed, MostListedAhead);
    }
    kept->members.push_back({object, &object, {}});
    ++kept->away;
    {
        const Override keeping(keeping_, kept.get());
        leave();
    }
    if (!holding) SettleLeaving();
    return kept;
}

void EdgeNetwork::OpenLeaving(const std::shared_ptr<KeptEdges>& kept) {
    leaving_.open = true;
    leaving_.kept = kept;
    leaving_.serial = ++leavings_;
    leaving_.listsNoted.Clear();
    leaving_.merging.Clear();
}

// What it held of the objects goes with it, and only its room stays.
void EdgeNetwork::CloseLeaving() {
    leaving_.open = false;
    leaving_.kept.reset();
    leaving_.toMerge.clear();
}

void EdgeNetwork::SettleLeaving() {
    if (!leaving_.open || keeping_) return;
    const std::shared_ptr<KeptEdges> kept = leaving_.kept.lock();
    const auto there = [](const auto& member) { return member.handle.get() == member.object; };
    const auto member = kept ? std::ranges::find_if(kept->members, there) : decltype(kept->members.begin()){};
    if (kept && member != kept->members.end()) {
        const Override keeping(keeping_, kept.get());
        const Cause cause(*this, *member->object);
        for (const auto& [handle, wall] : leaving_.toMerge) {
            if (handle.get() == wall && !wall->IsWithdrawn()) MergeNow(*wall);
        }
    }
    CloseLeaving();
    if (!kept) return;
    NoteWhatBecame(*kept);

    ObjectSet& noted = ownersNoted_;
    noted.Clear();
    for (const KeptEdges::Member& member : kept->members) noted.Insert(member.object);
    // The changes come in runs of one owner's: an edge as it was and became, the edges of one list.
    const TZKArch* last = nullptr;
    const auto noteOwner = [&](TZKArch* owner) {
        if (owner == last) return;
        last = owner;
        if (noted.Insert(owner)) kept->neighbours.push_back({*owner, owner});
    };
    for (const KeptEdges::EdgeChange& change : kept->edges) {
        if (change.before) noteOwner(change.before->owner);
        if (change.after) noteOwner(change.after->owner);
    }
    for (const KeptEdges::ListChange& change : kept->lists) noteOwner(change.owner);
    kept->settled = true;
    // What the journal keeps is held as long as the record.
    if (kept->members.capacity() > 2 * kept->members.size()) {
        kept->members.shrink_to_fit();
        kept->edges.shrink_to_fit();
        kept->links.shrink_to_fit();
        kept->taken.shrink_to_fit();
        kept->lists.shrink_to_fit();
        kept->listed.shrink_to_fit();
    }
}

bool EdgeNetwork::Restore(TZKArch&, KeptEdges& kept) {
    if (kept.away > 0 && --kept.away > 0) return false;
    SettleLeaving();
    return PutBack(kept);
}

bool EdgeNetwork::PutBack(KeptEdges& kept) {
    if (!kept.settled || keeping_ || joining_ || !postponed_.empty()) return false;
    for (const KeptEdges::Member& member : kept.members) {
        const TZKArch* object = member.object;
        if (member.handle.get() != object || object->IsWithdrawn() || grid.Occupies(*member.object)) return false;
    }
    for (const auto& [handle, owner] : kept.neighbours) {
        if (handle.get() != owner || owner->IsWithdrawn()) return false;
    }
    for (const KeptEdges::Loosened& loose : kept.loosened) {
        const TZKArch* opening = loose.opening;
        const bool stillLoose = loose.handle.get() == opening && !opening->IsWithdrawn() && !opening->IsAssociated() &&
                                opening->WallStamp() == loose.host;
        if (!stillLoose) return false;
    }
    // Each as it is found, which stays where it is while others come and go, and then as it is put back.
    std::vector<TArchEdge*> found;
    found.reserve(kept.edges.size());
    for (const KeptEdges::EdgeChange& change : kept.edges) {
        TArchEdge* const edge = edges_.Find(change.id);
        if ((edge != nullptr) != change.after.has_value() || (edge && !Matches(*edge, *change.after))) {
            return false;
        }
        found.push_back(edge);
    }
    for (const KeptEdges::ListChange& change : kept.lists) {
        const TArchEdgeList* list = lists_.Find(change.owner);
        if ((list != nullptr) != change.after.has_value() ||
            (change.after && !std::ranges::equal(*list, kept.Ids(*change.after), {}, &TArchEdge::id))) {
            return false;
        }
    }

    Touch();
    for (std::size_t i = 0; i < kept.edges.size(); ++i) {
        const KeptEdges::EdgeChange& change = kept.edges[i];
        if (!change.before) {
            if (found[i]) Forget(*found[i]);
            found[i] = nullptr;
            continue;
        }
        TArchEdge& edge = found[i] ? *found[i] : Fresh(change.id);
        found[i] = &edge;
        static_cast<EdgeShape&>(edge) = change.before->shape;
        edge.id = change.id;
        edge.owner = change.before->owner;
        edge.ofWall = edge.owner->IsWall();
        edge.covered = change.before->covered;
        edge.madeInPass = change.before->madeInPass;
        edge.whole = change.before->whole;
        edge.changed = change.before->changed;
        // One held against how it is now keeps its links until they are read.
        if (!change.before->againstAfter) edge.links.clear();
    }
    // Every edge that a restored one was linked with is restored too, or was never touched and still is.
    std::vector<EdgeId> linksBefore;  // of one edge at a time
    for (std::size_t i = 0; i < kept.edges.size(); ++i) {
        const KeptEdges::EdgeChange& change = kept.edges[i];
        if (!change.before) continue;
        TArchEdge& edge = *found[i];
        // One held against how it is now has no links of its own in `links`: they are worked out from its own.
        std::span<const EdgeId> links;
        if (change.before->againstAfter) {
            LinksBefore(kept, *change.before, edge, linksBefore);
            links = linksBefore;
            edge.links.clear();
        } else {
            links = std::span(kept.links).subspan(change.before->firstLink, change.before->linkCount);
        }
        for (const EdgeId link : links) edge.links.push_back(&edges_.At(link));
    }
    for (KeptEdges::ListChange& change : kept.lists) {
        if (change.before) {
            TArchEdgeList& list = ListOf(*change.owner);
            list.clear();
            for (const EdgeId id : kept.Ids(*change.before)) list.push_back(&edges_.At(id));
        } else {
            ForgetList(*change.owner);
        }
    }
    for (KeptEdges::Member& member : kept.members) grid.Occupy(*member.object, std::move(member.cells));
    for (const KeptEdges::Loosened& loose : kept.loosened) loose.opening->SetAssociated(loose.associated);

    const Cause cause(*this, *kept.members.back().object);
    for (const KeptEdges::Member& member : kept.members) member.object->MarkEdgesChanged();
    for (const auto& [handle, owner] : kept.neighbours) owner->MarkEdgesChanged();
    return true;
}

}  // namespace zk
