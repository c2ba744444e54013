#include "arch/walls/wall_follow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "arch/network/edge_network.h"
#include "arch/walls/wall.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

Segment Moved(const Segment& line, Point by) { return {line.from + by, line.to + by}; }

auto LinkOrder(const WallSurroundings::Link& link) {
    const auto& [from, to] = link.line;
    return std::tuple(link.owner, from.x, from.y, from.z, to.x, to.y, to.z, link.covered);
}

bool SameEnd(const EdgeEnd& a, const EdgeEnd& b) {
    return a.joins == b.joins && a.capped == b.capped && a.mode == b.mode;
}

bool SameEdge(const WallSurroundings::Edge& before, const WallSurroundings::Edge& now, Point by) {
    const EdgeShape& was = before.shape;
    const EdgeShape& is = now.shape;
    return Moved(was.line, by) == is.line && SameEnd(was.start, is.start) && SameEnd(was.finish, is.finish) &&
           was.number == is.number && before.covered == now.covered && before.links == now.links;
}

// In the order of LinkOrder, which moving them all by one vector keeps.
bool SameLinks(const std::vector<WallSurroundings::Link>& before, const std::vector<WallSurroundings::Link>& now,
               Point by) {
    return std::ranges::equal(before, now, [by](const WallSurroundings::Link& was, const WallSurroundings::Link& is) {
        return was.owner == is.owner && Moved(was.line, by) == is.line && was.covered == is.covered &&
               was.opening == is.opening;
    });
}

bool SameStyleLines(const WallSurroundings& a, const WallSurroundings& b) {
    return a.lineCount == b.lineCount &&
           std::equal(a.styleLines.begin(), a.styleLines.begin() + a.lineCount, b.styleLines.begin(),
                      [](const WallStyleLine& x, const WallStyleLine& y) {
                          return x.inherit == y.inherit && x.offset == y.offset && x.look == y.look;
                      });
}

// A coordinate that a build worked out with rounding, as along a wall at a slant, would come out of a build from the
// moved walls rounded otherwise. One on this grid came out exact, but for a chance too small to meet, and so does the
// same plus a vector on the grid: the sum is what a build gives, to the last bit.
constexpr double GridSteps = 1024;  // to the drawing unit
constexpr double GridReach = 0x1p40;

bool OnGrid(double value) {
    const double steps = value * GridSteps;
    return std::abs(value) < GridReach && static_cast<double>(static_cast<std::int64_t>(steps)) == steps;
}

bool OnGrid(Point point) { return OnGrid(point.x) && OnGrid(point.y) && OnGrid(point.z); }

// A vector on the grid moves a value on it exactly. The vector is checked once, by the caller: an entity has many.
bool MovedAlongGrid(double& value, double by) {
    const bool exact = OnGrid(value);
    value += by;
    return exact;
}

bool MovedAlongGrid(Point& point, Point by) {
    return MovedAlongGrid(point.x, by.x) & MovedAlongGrid(point.y, by.y) & MovedAlongGrid(point.z, by.z);
}

bool MovedAlongGrid(std::span<Point> points, Point by) {
    bool exact = true;
    for (Point& point : points) exact = MovedAlongGrid(point, by) && exact;
    return exact;
}

bool MovedExactly(Point& point, Point by) { return OnGrid(by) & MovedAlongGrid(point, by); }

bool MovePolygon(TEntityRec& ent, Point by) {
    for (TEntityRec hole : Voids(ent)) {
        if (!MovedAlongGrid(hole.polygon.Vertices(), by) || !void_update(hole)) return false;
    }
    return MovedAlongGrid(ent.polygon.Vertices(), by);
}

// The translation of a solid's matrix, which moves what it places as the matrix of a build from the moved points
// would, where the rest of it is unchanged.
bool MoveMatrix(Matrix& matrix, Point by) {
    Point at{matrix.cell[3][0], matrix.cell[3][1], matrix.cell[3][2]};
    const bool exact = MovedAlongGrid(at, by);
    matrix.cell[3][0] = at.x;
    matrix.cell[3][1] = at.y;
    matrix.cell[3][2] = at.z;
    return exact;
}

bool MovePolyline(TEntityRec& ent, Point by) {
    for (const VertexRange& outline : Outlines(ent)) {
        for (TPolyvertRec vertex : outline) {
            if (!MovedAlongGrid(vertex.point, by)) return false;
            polyvert_update(vertex);
        }
    }
    return MovedAlongGrid(ent.polyline.baseZ, by.z) & MovedAlongGrid(ent.polyline.heightZ, by.z);
}

// The lists of the surroundings that were last let go of, for the next to fill: a move follows thousands of walls, and
// each follow lets go of those it was built among. A call within a call finds none, and takes its own.
WallSurroundings& Spare() {
    thread_local WallSurroundings spare;
    return spare;
}

}  // namespace

WallSurroundings SurroundingsOf(TZKWalls& wall) {
    EdgeNetwork& network = wall.Network();
    network.JoinPostponed();
    return SurroundingsOf(wall, network.EdgesInPlaceOf(wall));
}

WallSurroundings SurroundingsOf(TZKWalls& wall, const TArchEdgeList& edges) {
    WallSurroundings seen;
    seen.edges = std::move(Spare().edges);
    seen.links = std::move(Spare().links);
    seen.members = std::move(Spare().members);
    seen.edges.clear();
    seen.links.clear();
    seen.members.clear();
    const TWallStyleObj& style = wall.WallStyle();
    seen.style = &style;
    seen.lineCount = std::min(style.NLines(), TWallStyleObj::MostLines);
    for (int i = 0; i < seen.lineCount; ++i) seen.styleLines[i] = style.LineAt(i);
    seen.capsIn = style.capsIn;
    seen.openingsIn = style.openingsIn;
    const WallVars& vars = wall.Owner().Vars().walls;
    seen.vertexNumbers = !vars.hideVertexNumbers;
    seen.plainVertexMarks = vars.plainVertexMarks;

    seen.edges.reserve(edges.size());
    std::size_t links = 0;
    for (const TArchEdge* edge : edges) links += edge->links.size();
    seen.links.reserve(links);
    for (const TArchEdge* edge : edges) {
        const auto firstLink = std::ssize(seen.links);
        for (const TArchEdge* link : edge->links)
            seen.links.push_back({link->owner, link->line, link->covered, edge->IsOpeningEdge(*link)});
        const auto byOrder = [](const auto& a, const auto& b) { return LinkOrder(a) < LinkOrder(b); };
        // The network lists them in this order for about half the edges, and a sort would move each of them anyway.
        if (!std::is_sorted(seen.links.begin() + firstLink, seen.links.end(), byOrder))
            std::sort(seen.links.begin() + firstLink, seen.links.end(), byOrder);
        seen.edges.push_back({.shape = *edge, .covered = edge->covered, .links = edge->links.size()});
    }

    // Every other object that owns a link or lies on an edge, once each and in the order of their addresses: the
    // network may list them in another order once they have joined again. An edge's links of one owner lie together.
    // Room for each run of them, counted first: a wall among slivers has millions of links from a few dozen owners.
    const auto startsRun = [&](const WallSurroundings::Link& link, const TZKArch* last) {
        return link.owner != &wall && link.owner != last;
    };
    std::size_t runs = 1;
    const TZKArch* last = &wall;
    for (const WallSurroundings::Link& link : seen.links) {
        if (!startsRun(link, last)) continue;
        ++runs;
        last = link.owner;
    }
    seen.members.reserve(runs);
    seen.members.push_back({wall, &wall, wall.Changes()});
    for (const WallSurroundings::Link& link : seen.links) {
        if (startsRun(link, seen.members.back().arch))
            seen.members.push_back({*link.owner, link.owner, link.owner->Changes()});
    }
    const auto byAddress = [](const auto& a, const auto& b) { return a.arch < b.arch; };
    const auto sameObject = [](const auto& a, const auto& b) { return a.arch == b.arch; };
    std::sort(seen.members.begin() + 1, seen.members.end(), byAddress);
    seen.members.erase(std::unique(seen.members.begin() + 1, seen.members.end(), sameObject), seen.members.end());
    return seen;
}

void LetGo(WallSurroundings&& surroundings) {
    WallSurroundings& spare = Spare();
    spare.edges = std::move(surroundings.edges);
    spare.links = std::move(surroundings.links);
    spare.members = std::move(surroundings.members);
}

std::optional<Point> MoveOfMembers(std::span<const WallSurroundings::Member> members) {
    std::optional<Point> by;
    for (const WallSurroundings::Member& member : members) {
        // The handle tells whether it is still there.
        if (!member.object) return std::nullopt;
        const TZKArch::ChangeCount& now = member.arch->Changes();
        const TZKArch::ChangeCount& then = member.changes;
        if (now.others != then.others || now.moves != then.moves + 1) return std::nullopt;
        if (by && !(now.lastMove == *by)) return std::nullopt;
        by = now.lastMove;
    }
    return by;
}

// Its own changes and those of every member, each moved once more by the wall's own move, and changed no other way.
std::optional<Point> CommonMove(const WallSurroundings& now, const WallSurroundings& built) {
    const std::optional<Point> by = MoveOfMembers(built.members);
    if (!by || now.edges.size() != built.edges.size() || now.members.size() != built.members.size())
        return std::nullopt;
    for (std::size_t i = 0; i < now.members.size(); ++i) {
        if (now.members[i].arch != built.members[i].arch) return std::nullopt;
    }
    for (std::size_t i = 0; i < now.edges.size(); ++i) {
        if (!SameEdge(built.edges[i], now.edges[i], *by)) return std::nullopt;
    }
    const bool sameLook = now.style == built.style && SameStyleLines(now, built) && now.capsIn == built.capsIn &&
                          now.openingsIn == built.openingsIn && now.vertexNumbers == built.vertexNumbers &&
                          now.plainVertexMarks == built.plainVertexMarks;
    return sameLook && SameLinks(built.links, now.links, *by) ? by : std::nullopt;
}

bool MoveGeneratedEntity(TEntityRec& ent, Point by, MarkerSecond second) {
    if (!OnGrid(by)) return false;
    using enum EntityKind;
    switch (ent.kind) {
    case Line:
    case Line3d: return MovedAlongGrid(ent.line.from, by) & MovedAlongGrid(ent.line.to, by);
    case Arc:
        return MovedAlongGrid(ent.arc.centre, by) & MovedAlongGrid(ent.arc.baseZ, by.z) &
               MovedAlongGrid(ent.arc.heightZ, by.z);
    case Block: return MovedAlongGrid(ent.block.corners, by);
    case Slab: return MovedAlongGrid(ent.polygon.reference, by) & MovePolygon(ent, by);
    case Cylinder: return MoveMatrix(ent.matrix, by);
    case Marker:
        return MovedAlongGrid(ent.marker.position, by) &
               (second == MarkerSecond::Nothing || MovedAlongGrid(ent.marker.second, by));
    case Text:
        return MovedAlongGrid(ent.text.position, by) & MovedAlongGrid(ent.text.second, by) &
               MovedAlongGrid(ent.text.baseZ, by.z) & MovedAlongGrid(ent.text.heightZ, by.z);
    case Polygon: return MovePolygon(ent, by);
    case Polyline: return MovePolyline(ent, by);
    default: return false;
    }
}

bool MovesExactly(Point from, Point by) { return MovedExactly(from, by); }

// Each side of the box is a coordinate of some entity as measuring found it, and the sides move as MovesExactly moves
// a point. The rounding of a measure that came out on the grid is that of the moved one, but for the same chance too
// small to meet; one that came out off it, as a glyph's, leaves the box to be measured.
std::optional<Box> MovedBox(const PrivateLayer::Measured& kept, const Matrix& placement, Point by) {
    if (!mat_isident(kept.Placement()) || !mat_isident(placement) || kept.box.IsEmpty()) return std::nullopt;
    Box moved = kept.box;
    if (!MovedExactly(moved.min, by) || !MovedExactly(moved.max, by)) return std::nullopt;
    return moved;
}

}  // namespace zk
