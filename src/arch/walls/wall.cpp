#include "arch/walls/wall.h"

#include <typeinfo>

#include "arch/network/edge_network.h"
#include "arch/walls/wall_entities.h"
#include "arch/walls/walls_ahead.h"
#include "base/scoped.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/extents/deferred_extents.h"
#include "kernel/model/views/view.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

static_assert(WallLines::MostLines == TWallStyleObj::MostLines);

namespace {

// A snap may not bring a point nearer than this to the one before it.
constexpr double ShortestSnappedSegment = 0.5;

Box BoxOf(const Segment& line) { return Box::Around({line.from, line.to}); }

// How far the end of the ray is, along it, from the nearest line of the wall beside the edge.
double DistanceToWall(TZKWalls& wall, const Segment& edge, const Segment& ray) {
    double nearest = HUGE_VAL;
    for (const Segment& line : wall.ComputeLines(edge)) {
        if (const auto crossing = IntersectLines(line, ray)) nearest = std::min(nearest, distance2(ray.to, *crossing));
    }
    return nearest;
}

}  // namespace

TZKWalls::TZKWalls(const ObjectOrigin& origin) : TZKArch(origin) {
    AddStreamObject(record_);
    SetStyleName(origin.drawing.Vars().walls.style);
    SetWallStamp(NewUniqueStamp());
}

// The class is final, so the type alone tells, and much sooner than a search of the bases would.
TWallStyleObj& TZKWalls::WallStyle() {
    TStyleStringListObject& style = *GetStyleObject();
    if (typeid(style) != typeid(TWallStyleObj)) throw std::bad_cast();
    return static_cast<TWallStyleObj&>(style);
}

WallJustification TZKWalls::Justification() { return JustificationIn(WallStyle()); }

WallJustification TZKWalls::JustificationIn(const TWallStyleObj& style) const {
    const int lines = style.NLines();
    if (static_cast<int>(Record().justification) < lines) return Record().justification;
    return lines == TWallStyleObj::FewestLines ? WallJustification::SecondLine : WallJustification::ThirdLine;
}

// The style is looked up once: the corners of a build ask for the lines along each edge many times.
WallLines TZKWalls::ComputeLines(const Segment& along) {
    const TWallStyleObj& style = WallStyle();
    return OffsetWallLines(along, style.Depths(), JustificationIn(style), Record().flip);
}

int TZKWalls::AddVertex(Point point, const TWallPointDataObject& data, SnapVertex snap) {
    TZDRKPointList& points = Points();
    if (snap == SnapVertex::Yes && points.Count() > 0) {
        point = SnapWallPoint(Owner(), point, points.GetPoint(points.Count() - 1));
    }
    const int index = points.Add(point);
    points.SetPointData(index, data);
    return index;
}

int TZKWalls::AddPoint(Point point) {
    const TObjectDefaultsRec& toggles = Owner().Vars().objects;
    return AddVertex(point, {toggles.joinWalls, toggles.capWalls, toggles.joinMode});
}

std::optional<int> TZKWalls::NearestEdge(Point point, EdgeSearch search) {
    return NearestEdge(point, search, BuildEdgesFromPoints());
}

std::optional<int> TZKWalls::NearestEdge(Point point, EdgeSearch search, std::span<const EdgeShape> edges) {
    return NearestEdge(point, search, edges, search == EdgeSearch::Anywhere ? 0 : WallPickDistance(Owner()));
}

std::optional<int> TZKWalls::NearestEdge(Point point, EdgeSearch search, std::span<const EdgeShape> edges,
                                         double pickDistance) {
    const bool anywhere = search == EdgeSearch::Anywhere;
    double best = anywhere ? HUGE_VAL : WallStyle().TotalWidth() + pickDistance;
    std::optional<int> nearest;
    for (const EdgeShape& edge : edges) {
        const Point foot = project(edge.line.from, edge.line.to, point);
        const Along place = SegmentPointPosition(edge.line.from, edge.line.to, foot, ArchTolerance);
        const bool pastTheWall = &edge == (place == Along::BeforeStart ? &edges.front() : &edges.back());
        if ((IsOnSegment(place) || (anywhere && pastTheWall)) && distance2(point, foot) < best) {
            best = distance2(point, foot);
            nearest = edge.number;
        }
    }
    return nearest;
}

void TZKWalls::Changed(const TEntityRec& ent) {
    const EdgeNetwork::Cause cause(Network(), *this);
    TZKArch::Changed(ent);
    if (EdgesInPlace()) return;
    if (JoinsLater()) return Network().Postpone(*this);
    RebuildEdges();
}

bool TZKWalls::JoinsLater() { return DeferringObjects(Owner()); }

void TZKWalls::RebuildEdges() {
    const std::vector<EdgeShape> edges = BuildEdgesFromPoints();
    if (!Layer()) return Network().AddChain(*this, edges);

    Box extents;
    for (const EdgeShape& edge : edges) {
        Network().InsertSegment(*this, edge);
        Network().grid.Occupy(*this, BoxOf(edge.line).Inflated(WallStyle().TotalWidth()));
        extents.Grow(BoxOf(edge.line));
    }
    if (!Network().grid.HoldsUnassociated()) return;
    for (TZKArch* other : Network().grid.Near(extents.Inflated(JoinTolerance))) {
        if (!other->IsAssociated()) other->RefitIntoWalls();
    }
}

// Found in the grid where RebuildEdges would put it, and marked as a join marks it, but for the screen: all that it
// meets moved with it, and what moved it draws it again, as an undo shows again what the screen kept of it.
void TZKWalls::EdgesMoved() {
    TZKArch::EdgesMoved();
    const std::vector<EdgeShape> edges = BuildEdgesFromPoints();
    std::vector<Box> places;
    places.reserve(2 * edges.size());
    for (const EdgeShape& edge : edges) {
        places.push_back(EdgeNetwork::JoinSurroundings(edge.line));
        places.push_back(BoxOf(edge.line).Inflated(WallStyle().TotalWidth()));
    }
    Network().grid.Reoccupy(*this, places);
    MarkEdgesChanged(OnScreen::RedrawnByItsChange);
}

void TZKWalls::BuildGeometry() {
    EdgeNetwork& network = Network();
    network.JoinPostponed();
    // Where its shape is worked out ahead, the threads found where its edges lie, which a lookup would read cold.
    const TArchEdgeList* const listed = WallEdgesAhead(*this);
    // A wall that was read or copied without being regenerated stands alone.
    if (!listed && network.EdgesInPlaceOf(*this).empty()) {
        network.AddChain(*this, BuildEdgesFromPoints());
        network.JoinPostponed();
    }
    // Read where the network keeps them: a build changes no edge.
    const TArchEdgeList& edges = listed ? *listed : network.EdgesInPlaceOf(*this);
    AddWallEntities(*this, edges);
    if (builtAmong_) LetGo(*std::exchange(builtAmong_, std::nullopt));
    std::optional<WallSurroundings> ahead = TakeWallSurroundingsAhead(*this);
    builtAmong_ = ahead ? std::move(*ahead) : SurroundingsOf(*this, edges);
}

bool TZKWalls::AwaitBuildApart(const TEntityRec&) { return TakeWallBuiltApart(*this); }

// What it generated is moved where it stands only when a rebuild would give the same: the texture origin that the 3D
// entities carry stays where it was.
bool TZKWalls::FollowRetired() {
    FinishShapesAhead();
    std::optional<WallSurroundings> built = std::exchange(builtAmong_, std::nullopt);
    if (!built) return false;
    const Finally letGo([&built] {
        if (built) LetGo(std::move(*built));
    });
    PrivateLayer& geometry = Geometry();
    if (geometry.Count() == 0 || geometry.textureOrigin) return false;
    WallSurroundings now = SurroundingsOf(*this);
    const std::optional<Point> by = CommonMove(now, *built);
    if (!by) return false;
    switch (MoveRetired(*by, MarkerSecond::Position)) {
    case Followed::Moved: builtAmong_ = std::move(now); return true;
    case Followed::WaitsForBox: builtAmong_ = std::exchange(built, std::nullopt); return false;
    case Followed::Refused: return false;
    }
    return false;
}

void TZKWalls::Transform(const Matrix& matrix) {
    TZKArch::Transform(matrix);
    if (!mat_mirrors(matrix)) return;

    ToggleFlip();
    Record().side = !Record().side;
    for (int i = 0; i < Points().Count(); ++i) {
        TWallPointDataObject data = Points().GetPointData(i);
        if (data.bulge != 0) data.bulge = -data.bulge;
        Points().SetPointData(i, data);
    }
}

double WallPickDistance(Drawing& drawing) { return drawing.Vars().selection.aperture * CurrentView(drawing).pixelSize; }

std::vector<TZKWalls*> WallsNear(Drawing& drawing, const Segment& place, double reach) {
    EdgeNetwork& network = *EdgeNetwork::Of(drawing);
    network.JoinPostponed();
    const std::vector<TZKArch*> near = network.grid.Near(BoxOf(place).Inflated(reach));
    std::vector<TZKWalls*> walls;
    walls.reserve(near.size());
    for (TZKArch* arch : near) {
        if (TZKWalls* wall = AsWall(arch)) walls.push_back(wall);
    }
    return walls;
}

Point SnapWallPoint(Drawing& drawing, Point point, Point last) {
    const Segment ray{last, point};
    double pick = WallPickDistance(drawing);
    Point snapped = point;
    for (TZKWalls* wall : WallsNear(drawing, {point, point}, pick)) {
        if (wall->Layer() != drawing.Vars().layers.current || wall->GroupStamp() != Stamp{}) continue;
        for (const EdgeShape& edge : wall->BuildEdgesFromPoints()) {
            const auto crossing = IntersectLines(edge.line, ray);
            if (!crossing || !IsOnSegment(SegmentPointPosition(edge.line.from, edge.line.to, *crossing, ArchTolerance)))
                continue;

            double miss = distance2(point, *crossing);
            if (miss >= pick && miss < wall->WallStyle().TotalWidth() + pick)
                miss = DistanceToWall(*wall, edge.line, ray);
            if (miss < pick) {
                pick = miss;
                snapped = AtZ(*crossing, point.z);
            }
        }
    }
    return distance2(snapped, last) < ShortestSnappedSegment ? point : snapped;
}

WallLines WallFaceLines(const TEntityRec& ent) {
    TZKWalls* wall = WallOf(ent);
    if (!wall || wall->Points().Count() < 2) return {};
    return wall->ComputeLines({wall->Points().GetPoint(0), wall->Points().GetPoint(1)});
}

}  // namespace zk
