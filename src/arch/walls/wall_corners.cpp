#include "arch/walls/wall_corners.h"

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "arch/network/edge_network.h"
#include "arch/walls/wall.h"
#include "arch/walls/wall_sector.h"
#include "geometry/angles.h"

namespace zk {
namespace {

constexpr double NarrowSector = radians(3);
constexpr double BehindTolerance = 0.001;
constexpr double DegenerateLine = 1e-5;
constexpr double StandInLength = 100;
constexpr int MostBuriedEdges = 8;

using LinePair = std::array<std::size_t, 2>;
constexpr LinePair Faces{FirstFace, SecondFace};
constexpr LinePair InnerLines{FirstInnerLine, SecondInnerLine};

struct EdgeCorners;
// Kept while the network stays as it is, for the cleaning that CleanEdge has begun.
EdgeCorners& CornersOf(const TArchEdge& edge);

Segment MiddleLine(const WallLines& lines, LinePair pair) {
    const Segment &a = lines[pair[0]], &b = lines[pair[1]];
    return {pnt_mean(a.from, b.from), pnt_mean(a.to, b.to)};
}

// The middle of the junction of two walls: where the lines midway between a pair of lines of each cross, given the
// own wall's by `ownMiddle`.
std::optional<Point> IntersectWallLines(const Segment& ownMiddle, const WallLines& other, LinePair pair) {
    return IntersectLines(ownMiddle, MiddleLine(other, pair));
}

// The way in which an edge leaves one of its ends.
Way WayFrom(const TArchEdge& edge, End end) {
    return {edge.DirectionFrom(end), SnappedDirection(EndOf(edge.line, Opposite(end)) - EndOf(edge.line, end))};
}

// The edges that are met first on turning left, and on turning right, about one end of an edge.
struct TZKNeighbour {
    const TArchEdge* left = nullptr;
    const TArchEdge* right = nullptr;
    double leftTurn = TwoPi;  // both are measured anticlockwise
    double rightTurn = -1;
    End leftEnd = End::Start;  // of each, at the junction
    End rightEnd = End::Start;
    int count = 0;
};

TZKNeighbour NeighboursAt(const TArchEdge& edge, End end) {
    TZKNeighbour found;
    if (edge.Length() <= JoinTolerance || !edge.Flags(end).joins) return found;

    const Point vertex = EndOf(edge.line, end);
    const double direction = edge.DirectionFrom(end);
    // Of walls that overlap, leaving the vertex the same way, the one at the lower address in the drawing is met, as
    // where they join in the drawing's order: the order of the links follows the order in which they joined, which
    // after an edit is not a regeneration's.
    const auto before = [](const TArchEdge* link, const TArchEdge* other) {
        return link->owner->EntityAddr() < other->owner->EntityAddr();
    };
    // The links at the other end are passed over first, by the cheapest test.
    for (const TArchEdge* link : edge.links) {
        if (!link->HasEndpoint(vertex) || link->covered || !link->ofWall) continue;
        if (link->Length() <= JoinTolerance || link->HasBothEnds(edge.line)) continue;
        const End at = link->EndAt(vertex);
        const double turn = WrapAngle(link->DirectionFrom(at) - direction);
        ++found.count;
        if (turn < found.leftTurn || (turn == found.leftTurn && before(link, found.left)))
            std::tie(found.left, found.leftTurn, found.leftEnd) = std::tuple(link, turn, at);
        if (turn > found.rightTurn || (turn == found.rightTurn && before(link, found.right)))
            std::tie(found.right, found.rightTurn, found.rightEnd) = std::tuple(link, turn, at);
    }
    return found;
}

// The face of another edge on which a face ends.
struct Mate {
    const TArchEdge* edge;
    EdgeCorners* corners;  // of that edge
    End end;               // of that edge
    std::size_t position;
};

// One end of one edge, cleaned against its two nearest neighbours.
class Corner {
public:
    // `along` are the lines of the edge, which outlive the corner.
    Corner(const TArchEdge& edge, End end, const WallLines& along)
        : edge_(edge),
          end_(end),
          along_(along),
          lines_(along_),
          mode_(edge.Flags(end).EffectiveMode()),
          neighbours_(NeighboursAt(edge, end)) {
        const TZKNeighbour& neighbours = neighbours_;
        if (!neighbours.left || edge.OpeningAt(end)) return;
        const Way own = WayFrom(edge, end);
        const Way right = WayFrom(*neighbours.right, neighbours.rightEnd);
        const Segment facesMiddle = MiddleLine(along_, Faces);
        MitreEnd(*neighbours.left,
                 Sector::Between(own, neighbours.leftTurn, WayFrom(*neighbours.left, neighbours.leftEnd)), facesMiddle);
        MitreEnd(*neighbours.right,
                 Sector::Between({own.angle + neighbours.rightTurn, right.vector}, TwoPi - neighbours.rightTurn, own),
                 facesMiddle);
        if (mode_ == WallJoinMode::Butt && (mates_[FirstFace] || mates_[SecondFace])) CloseInnerLines();
    }

    // The lines of the edge before either end is cleaned.
    const WallLines& Along() const { return along_; }
    Point At(std::size_t position) const { return EndOf(lines_[position], end_); }
    std::optional<Mate> MateOf(std::size_t face) const { return mates_[face]; }
    const TZKNeighbour& Neighbours() const { return neighbours_; }

private:
    struct Meeting {
        std::size_t own;
        std::size_t other;
    };

    // `facesMiddle` is the line midway between the faces that the corner's edge runs along.
    void MitreEnd(const TArchEdge& neighbour, Sector sector, const Segment& facesMiddle);

    // The first of the pair's lines that can end on one of the other wall's, in the sector seen from the middle.
    std::optional<Meeting> TrimOneOf(LinePair pair, const WallLines& other, Point middle, Sector sector) {
        for (const std::size_t own : pair) {
            const Segment line = WithDirection(own);
            for (const std::size_t theirs : pair) {
                if (TrimToNeighbour(own, line, other, theirs, middle, sector)) return Meeting{own, theirs};
            }
        }
        return std::nullopt;
    }

    // `line` is the one at `own` as WithDirection gives it, which stays so until a trim is accepted.
    bool TrimToNeighbour(std::size_t own, const Segment& line, const WallLines& other, std::size_t theirs, Point middle,
                         Sector sector) {
        const auto crossing = IntersectLines(line, other[theirs]);
        if (!crossing) return false;
        const bool accepted =
            sector.width < NarrowSector ? LiesAhead(line, *crossing, other) : sector.Contains(*crossing - middle);
        if (accepted) EndOf(lines_[own], end_) = *crossing;
        return accepted;
    }

    // A line that has been trimmed to nothing still runs along the edge.
    Segment WithDirection(std::size_t position) const {
        const Segment& line = lines_[position];
        if (!samepnt2(line.from, line.to, DegenerateLine)) return line;
        return {line.from, pnt_polar(line.from, edge_.DirectionFrom(End::Start), StandInLength)};
    }

    // Stands in for a sector that is too narrow to tell.
    bool LiesAhead(const Segment& line, Point crossing, const WallLines& other) const {
        const Point moving = EndOf(line, end_), fixed = EndOf(line, Opposite(end_));
        const double deviation = vertex_angle(crossing, fixed, moving);
        const double reach = distance2(other[FirstFace].from, other[SecondFace].from);
        const bool justBehind = Pi - deviation < BehindTolerance && distance2(crossing, moving) <= reach;
        return deviation < NarrowSector || justBehind;
    }

    void JoinInnerLines(const WallLines& other, Sector sector) {
        const bool cavity = lines_.size() > SecondInnerLine;
        const bool otherCavity = other.size() > SecondInnerLine;
        if (cavity && otherCavity) {
            const auto middle = IntersectWallLines(MiddleLine(along_, InnerLines), other, InnerLines);
            if (middle) TrimOneOf(InnerLines, other, *middle, sector);
        } else if (otherCavity) {
            EndOnNearer(other[FirstInnerLine], other[SecondInnerLine]);
        } else {
            EndInnerLinesOn(other[FirstInnerLine]);
        }
    }

    void EndOnNearer(const Segment& a, const Segment& b) {
        Segment& line = lines_[FirstInnerLine];
        const auto onA = Crossing(line, a), onB = Crossing(line, b);
        const Point fixed = EndOf(line, Opposite(end_));
        if (onA && onB) EndOf(line, end_) = distance2(fixed, *onA) <= distance2(fixed, *onB) ? *onA : *onB;
    }

    void EndInnerLinesOn(const Segment& limit) {
        for (Segment& line : std::span(lines_).subspan(FirstInnerLine)) {
            if (const auto crossing = Crossing(line, limit)) EndOf(line, end_) = *crossing;
        }
    }

    void CloseInnerLines() { EndInnerLinesOn({At(FirstFace), At(SecondFace)}); }

    // A line that runs straight on is left as it is.
    static std::optional<Point> Crossing(const Segment& a, const Segment& b) {
        const bool parallel =
            SameDirection(a.to - a.from, b.to - b.from) || SameDirection(a.to - a.from, b.from - b.to);
        return parallel ? std::nullopt : IntersectLines(a, b);
    }

    const TArchEdge& edge_;
    End end_;
    const WallLines& along_;  // as they run before either end is cleaned
    WallLines lines_;
    WallJoinMode mode_;
    TZKNeighbour neighbours_;
    std::array<std::optional<Mate>, 2> mates_;
};

// What is worked out along one edge while the network stays as it is: the lines of its wall, and the corners at its
// ends once they are asked for. Each stays in place while others are added.
struct EdgeCorners {
    WallLines lines;
    std::optional<Corner> start = {};
    std::optional<Corner> finish = {};
};

void Corner::MitreEnd(const TArchEdge& neighbour, Sector sector, const Segment& facesMiddle) {
    EdgeCorners& theirs = CornersOf(neighbour);
    const WallLines& other = theirs.lines;
    const auto middle = IntersectWallLines(facesMiddle, other, Faces);
    if (!middle) return;

    const End otherEnd = neighbour.EndAt(EndOf(edge_.line, end_));
    if (const auto met = TrimOneOf(Faces, other, *middle, sector))
        mates_[met->own] = {&neighbour, &theirs, otherEnd, met->other};
    if (!neighbour.Flags(otherEnd).joins) mode_ = WallJoinMode::Butt;
    if (mode_ == WallJoinMode::Mitre && lines_.size() > 2 && other.size() > 2) JoinInnerLines(other, sector);
}

// Its ends have been trimmed past each other.
bool IsBuried(const Segment& line, const TArchEdge& edge) {
    return vec_dot(line.to - line.from, edge.line.to - edge.line.from) < 0;
}

}  // namespace

// Each is given here by the thread that worked it out first, from its own memo, where it is never written again while
// the numbering lives: other threads read it there rather than work it out again, and all would have worked out the
// same, to the bit. Two threads that work one out together both give theirs, either of which does.
struct EdgesNumbered::Shared {
    std::atomic<const WallLines*> lines = nullptr;
    std::array<std::atomic<const Corner*>, 2> corners{};  // at the start and at the finish
};

namespace {

// Counted for all threads' memos and numberings together, so that no two give an edge the same generation.
std::uint64_t NewGeneration() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

// The corners of a drawing's edges, kept while its network stays as it was when they were worked out: a build works
// out each corner for its own edge, and again for each neighbour whose face ends on that edge. Each edge notes its
// place among them, so that they are found without a search. What was kept for an older network leaves its room to
// the next, in chunks that stay where they are, since the corners of one edge point at those of another.
//
// A memo kept apart, for a build that runs beside others, writes nothing into the edges: it finds its places by the
// numbers that an EdgesNumbered gave them, and takes what another thread has shared of an edge rather than work it out
// again.
class CornerMemo {
public:
    // Before the lookups of one cleaning, which changes no edge: the network is asked its version once, rather than
    // through the owner of each edge that the cleaning meets, whose object is seldom in the caches. A memo kept apart
    // is begun by CornersApart instead.
    void Begin(const EdgeNetwork& network) {
        if (!numbered_) UpTo(network.Version());
    }
    void BeginApart(const EdgesNumbered& numbered) {
        numbered_ = &numbered;
        shared_ = numbered.SharedEdges();
        if (numbered.Generation() == numbering_) return;
        numbering_ = numbered.Generation();
        UpTo(0);
        places_.assign(numbered.Count(), Unplaced);
    }
    void EndApart() {
        numbered_ = nullptr;
        shared_ = nullptr;
    }

    // While the memo is kept apart and the threads share what they work out.
    bool Shares() const { return shared_ != nullptr; }
    // What they share of a numbered edge, while they do.
    EdgesNumbered::Shared* SharedOf(const TArchEdge& edge) const {
        return shared_ && IsNumbered(edge) ? &shared_[edge.memo.place] : nullptr;
    }

    EdgeCorners& Of(const TArchEdge& edge) {
        if (numbered_) return OfNumbered(edge);
        if (edge.memo.generation == generation_) return At(edge.memo.place);
        const std::size_t place = used_;
        EdgeCorners& corners = Fill(edge);
        edge.memo = {generation_, static_cast<std::uint32_t>(place)};
        return corners;
    }

private:
    static constexpr std::size_t PerChunk = 64;
    static constexpr std::uint32_t Unplaced = UINT32_MAX;

    // An edge that was not numbered is worked out each time that it is met.
    EdgeCorners& OfNumbered(const TArchEdge& edge) {
        const bool numbered = IsNumbered(edge);
        if (numbered && places_[edge.memo.place] != Unplaced) return At(places_[edge.memo.place]);
        // Noted once it is filled, since working out the lines may throw.
        const std::size_t place = used_;
        EdgesNumbered::Shared* shared = SharedOf(edge);
        EdgeCorners& corners = shared ? FillShared(edge, *shared) : Fill(edge);
        if (numbered) places_[edge.memo.place] = static_cast<std::uint32_t>(place);
        return corners;
    }

    bool IsNumbered(const TArchEdge& edge) const {
        return edge.memo.generation == numbering_ && edge.memo.place < places_.size();
    }

    EdgeCorners& FillShared(const TArchEdge& edge, EdgesNumbered::Shared& shared) {
        if (const WallLines* lines = shared.lines.load(std::memory_order_acquire)) {
            EdgeCorners& corners = Take();
            corners.lines = *lines;
            return corners;
        }
        EdgeCorners& corners = Fill(edge);
        shared.lines.store(&corners.lines, std::memory_order_release);
        return corners;
    }

    void UpTo(std::uint64_t version) {
        if (version == version_ && version != 0) return;
        version_ = version;
        generation_ = NewGeneration();
        // The room of a whole drawing's edges is kept for the next build of as many, but not for ever after.
        const std::size_t chunksUsed = (used_ + PerChunk - 1) / PerChunk;
        if (4 * chunksUsed < chunks_.size()) chunks_.resize(chunksUsed);
        used_ = 0;
    }

    EdgeCorners& At(std::size_t place) { return chunks_[place / PerChunk][place % PerChunk]; }

    EdgeCorners& Fill(const TArchEdge& edge) {
        const WallLines lines = AsWall(edge.owner)->ComputeLines(edge.line);
        EdgeCorners& corners = Take();
        corners.lines = lines;
        return corners;
    }

    EdgeCorners& Take() {
        if (used_ == chunks_.size() * PerChunk) chunks_.push_back(std::make_unique<EdgeCorners[]>(PerChunk));
        EdgeCorners& corners = At(used_++);
        corners.start.reset();
        corners.finish.reset();
        return corners;
    }

    std::uint64_t version_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<std::unique_ptr<EdgeCorners[]>> chunks_;
    std::size_t used_ = 0;  // of the places in the chunks, in order
    // Kept apart: the numbering, and the place in the chunks of each edge that it numbered.
    const EdgesNumbered* numbered_ = nullptr;
    EdgesNumbered::Shared* shared_ = nullptr;
    std::uint64_t numbering_ = 0;
    std::vector<std::uint32_t> places_;
};

CornerMemo& Memo(bool apart) {
    thread_local CornerMemo inTheEdges;
    thread_local CornerMemo keptApart;
    return apart ? keptApart : inTheEdges;
}

thread_local bool apartOnThisThread = false;  // while a CornersApart lives on the thread

CornerMemo& Memo() { return Memo(apartOnThisThread); }

EdgeCorners& CornersOf(const TArchEdge& edge) { return Memo().Of(edge); }

std::optional<Corner>& OwnCornerAt(EdgeCorners& corners, End end) {
    return end == End::Start ? corners.start : corners.finish;
}

// While the threads share, the corners given may be another thread's, whose memo this one never writes: the corner
// is kept in this thread's own, where it is found by its edge's number.
const Corner& CornerAt(const TArchEdge& edge, EdgeCorners& corners, End end) {
    CornerMemo& memo = Memo();
    if (!memo.Shares()) {
        std::optional<Corner>& corner = OwnCornerAt(corners, end);
        if (!corner) corner.emplace(edge, end, corners.lines);
        return *corner;
    }
    EdgesNumbered::Shared* shared = memo.SharedOf(edge);
    std::atomic<const Corner*>* given = shared ? &shared->corners[end == End::Start ? 0 : 1] : nullptr;
    if (const Corner* found = given ? given->load(std::memory_order_acquire) : nullptr) return *found;
    EdgeCorners& own = memo.Of(edge);
    std::optional<Corner>& corner = OwnCornerAt(own, end);
    if (!corner) corner.emplace(edge, end, own.lines);
    if (given) given->store(&*corner, std::memory_order_release);
    return *corner;
}

// One wall runs straight on past the end, and nothing else meets it there.
bool CoversEnd(const TZKNeighbour& around) {
    return around.count == 2 && std::abs(around.rightTurn - around.leftTurn - Pi) < NarrowSector;
}

// What a face goes on to meet when its mate is buried, as on a short chord beside a tee.
std::optional<Mate> MateBeyond(const Mate& mate) {
    const Corner& far = CornerAt(*mate.edge, *mate.corners, Opposite(mate.end));
    Segment face;
    EndOf(face, mate.end) = CornerAt(*mate.edge, *mate.corners, mate.end).At(mate.position);
    EndOf(face, Opposite(mate.end)) = far.At(mate.position);
    return IsBuried(face, *mate.edge) ? far.MateOf(mate.position) : std::nullopt;
}

Point EndOfFace(const Corner& corner, std::size_t face, const Segment& line) {
    Point end = corner.At(face);
    std::optional<Mate> mate = corner.MateOf(face);
    for (int passed = 0; mate && passed < MostBuriedEdges; ++passed) {
        mate = MateBeyond(*mate);
        if (mate) end = IntersectLines(line, mate->corners->lines[mate->position]).value_or(end);
    }
    return end;
}

}  // namespace

EdgesNumbered::EdgesNumbered() : generation_(NewGeneration()) {}

EdgesNumbered::~EdgesNumbered() = default;

void EdgesNumbered::Share() { shared_ = std::make_unique<Shared[]>(count_); }

void EdgesNumbered::Number(std::span<const TArchEdgeList* const> lists) {
    std::size_t edges = 0;
    for (const TArchEdgeList* list : lists) edges += list->size();
    std::uint32_t number = count_.fetch_add(static_cast<std::uint32_t>(edges));
    for (const TArchEdgeList* list : lists) {
        for (const TArchEdge* edge : *list) {
            edge->DirectionFrom(End::Start);
            edge->memo = {generation_, number++};
        }
    }
}

CornersApart::CornersApart(const EdgesNumbered& edges) : was_(std::exchange(apartOnThisThread, true)) {
    Memo().BeginApart(edges);
}

CornersApart::~CornersApart() {
    Memo().EndApart();
    apartOnThisThread = was_;
}

CleanedEdge CleanEdge(const TArchEdge& edge) {
    Memo().Begin(edge.owner->Network());
    EdgeCorners& corners = CornersOf(edge);
    const Corner& start = CornerAt(edge, corners, End::Start);
    const Corner& finish = CornerAt(edge, corners, End::Finish);
    CleanedEdge cleaned{start.Along(), CoversEnd(start.Neighbours()), CoversEnd(finish.Neighbours())};
    WallLines& lines = cleaned.lines;
    for (std::size_t position = 0; position < lines.size(); ++position) {
        Segment line{start.At(position), finish.At(position)};
        if (position < FirstInnerLine && !IsBuried(line, edge)) {
            line = {EndOfFace(start, position, lines[position]), EndOfFace(finish, position, lines[position])};
        }
        lines[position] = IsBuried(line, edge) ? Segment{line.from, line.from} : line;
    }
    return cleaned;
}

WallLines CleanedLines(const TArchEdge& edge) { return CleanEdge(edge).lines; }

}  // namespace zk
