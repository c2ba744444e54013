#include "arch/openings/opening.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <variant>

#include "arch/network/edge_network.h"
#include "arch/openings/piece_entities.h"
#include "arch/walls/wall.h"
#include "arch/walls/walls_ahead.h"
#include "geometry/angles.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/extents/deferred_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/private_layer.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/records/material.h"
#include "kernel/records/stamps.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Beyond this, an opening runs against its wall.
constexpr double RunsAgainst = 0.0174532925;
constexpr double NoLength = 1e-12;

// The openings of a drawing whose stored values lag behind their objects.
struct RefittedOpenings {
    std::set<lgl_addr> addresses;
    bool storing = false;
};

Point Unit(Point v) {
    const double length = vec_len(AtZ(v, 0));
    return length > NoLength ? AtZ(v, 0) / length : Point{};
}

double DistanceFromLine(const Segment& line, Point p) { return std::sqrt(dis_from_line(line.from, line.to, p)); }

bool OnEdge(const Segment& edge, Point p) { return PointOnSegment(edge.from, edge.to, p, ArchTolerance); }

double DistanceFromSegment(const Segment& edge, Point p) {
    if (OnEdge(edge, project(edge.from, edge.to, p))) return DistanceFromLine(edge, p);
    return std::min(distance2(edge.from, p), distance2(edge.to, p));
}

// Where the commands look for walls: the wall layer alone, every layer that is on, or the current layer.
bool OnSearchedLayer(Drawing& drawing, const TZKWalls& wall) {
    const OpeningVars& vars = drawing.Vars().openings;
    if (vars.onWallLayer) return wall.Layer() == vars.wallLayer && DbLayerIsOn(drawing, vars.wallLayer);
    if (vars.allLayers) return DbLayerIsOn(drawing, wall.Layer());
    return wall.Layer() == drawing.Vars().layers.current;
}

// Walls that lie on each other in plan, as those of the storeys of a house do, are each as near to a click: the
// opening goes into one on the current layer before one on another, and among those into one that stands at the
// drawing's base height.
std::vector<TZKWalls*> CurrentStoreyFirst(Drawing& drawing, std::vector<TZKWalls*> walls) {
    const lgl_addr current = drawing.Vars().layers.current;
    const double base = drawing.Vars().z.base;
    const auto rank = [&](const TZKWalls* wall) {
        const double bottom = wall->GetBaseZ();
        const bool atBase = base >= bottom && base < bottom + wall->Height();
        return (wall->Layer() == current ? 0 : 2) + (atBase ? 0 : 1);
    };
    std::ranges::stable_sort(walls, {}, rank);
    return walls;
}

// An opening that has lost its wall looks for any other at its place, on the current layer or on all that are on.
bool OnForcedLayer(Drawing& drawing, const TZKWalls& wall) {
    if (wall.Layer() == drawing.Vars().layers.current) return true;
    return drawing.Vars().openings.allLayers && DbLayerIsOn(drawing, wall.Layer());
}

std::vector<Segment> SegmentsOf(std::span<const EdgeShape> edges) {
    std::vector<Segment> segments;
    segments.reserve(edges.size());
    for (const EdgeShape& edge : edges) segments.push_back(edge.line);
    return segments;
}

// The straight pieces of a wall, as their points give them.
std::vector<Segment> WallSegments(const TZKWalls& wall) { return SegmentsOf(wall.BuildEdgesFromPoints()); }

// The piece that a point stands beside, and its place in the list.
std::optional<std::size_t> NearestSegment(std::span<const EdgeShape> edges, Point p) {
    std::optional<std::size_t> nearest;
    double best = HUGE_VAL;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Segment& s = edges[i].line;
        const Along place = SegmentPointPosition(s.from, s.to, project(s.from, s.to, p), ArchTolerance);
        const double distance = dis_from_line(s.from, s.to, p);
        if (IsOnSegment(place) && distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

}  // namespace

TZKArchOpening::TZKArchOpening(const ObjectOrigin& origin) : TZKArch(origin) { AddStreamObject(switches_); }

double TZKArchOpening::BottomZ() { return Record().bySill ? GetBaseZ() : GetBaseZ() - GetHeight(); }

double TZKArchOpening::TopZ() { return Record().bySill ? GetBaseZ() + GetHeight() : GetBaseZ(); }

Segment TZKArchOpening::Span() const {
    const Point first = Points().GetPoint(0);
    const Point second = AtZ(Points().GetPoint(1), first.z);
    return {Record().centred ? first * 2 - second : first, second};
}

std::optional<OpeningCut> TZKArchOpening::Cut() {
    if (Points().Count() < 2) return std::nullopt;
    const CutSizes sizes = GetCutSizes();
    const bool bySill = Record().bySill != 0;
    const double base = GetBaseZ();
    const double bottom = bySill ? base : base - sizes.height;
    const double top = bySill ? base + sizes.height : base;
    return OpeningCut{Span(), bottom, top, bySill, sizes.jambCutStart, sizes.jambCutEnd};
}

std::optional<double> TZKArchOpening::SpanWidth() {
    if (!HasFixedWidth()) return std::nullopt;
    return Record().centred ? GetFixedWidth() / 2 : GetFixedWidth();
}

int TZKArchOpening::AddPoint(Point point) {
    TZDRKPointList& points = Points();
    const double height = GetStyleName() == PreviewStyleName ? 0 : PlacementHeight();
    if (points.Count() == 0) {
        SetWallStamp(EmptyStamp);
    } else {
        point.z = points.GetPoint(0).z;
    }

    if (IsAssociable() && points.Count() == 0) {
        PlaceFirstPoint(point, height);
    } else if (IsAssociable() && points.Count() == 1 && PlaceSecondPoint(point)) {
        return 1;
    } else if (!IsAssociable()) {
        if (points.Count() == 1 && HasFixedWidth()) {
            point = points.GetPoint(0) + Unit(point - points.GetPoint(0)) * *SpanWidth();
        }
        if (points.Count() == 2) Record().mirrored = 1;
        point.z = Owner().Vars().z.base + height;
    }

    const int index = points.Add(point);
    points.SetPointListZ(point.z);
    return index;
}

void TZKArchOpening::PlaceFirstPoint(Point& point, double height) {
    Drawing& drawing = Owner();
    double pick = WallPickDistance(drawing);
    const Point clicked = point;
    point.z = drawing.Vars().z.base + height;
    for (TZKWalls* wall : CurrentStoreyFirst(drawing, WallsNear(drawing, {clicked, clicked}, pick))) {
        if (!wall->Layer() || wall->GroupStamp() != Stamp{} || !OnSearchedLayer(drawing, *wall)) continue;
        if (wall->Height() < height) continue;
        const double reach = pick + wall->WallStyle().TotalWidth();
        for (const Segment& edge : WallSegments(*wall)) {
            const Point foot = AtZ(project(edge.from, edge.to, clicked), clicked.z);
            if (!(DistanceFromLine(edge, clicked) < reach) || !OnEdge(edge, foot)) continue;
            for (const Segment& line : wall->ComputeLines(edge)) {
                const double distance = DistanceFromLine(line, clicked);
                if (distance < pick && OnEdge(line, project(line.from, line.to, clicked))) {
                    pick = distance;
                    point = AtZ(foot, wall->GetBaseZ() + height);
                    SetWallStamp(wall->WallStamp());
                }
            }
        }
        if (pick == 0) break;
    }
}

bool TZKArchOpening::PlaceSecondPoint(Point& point) {
    Drawing& drawing = Owner();
    const Point first = Points().GetPoint(0);
    const Point given = point;
    for (TZKWalls* wall : WallsNear(drawing, {first, first}, WallPickDistance(drawing))) {
        if (wall->WallStamp() != WallStamp()) continue;
        const std::vector<EdgeShape> shapes = wall->BuildEdgesFromPoints();
        const std::optional<std::size_t> nearest = NearestSegment(shapes, first);
        const std::vector<Segment> segments = SegmentsOf(shapes);
        if (!nearest) continue;

        std::size_t index = *nearest;
        // A first point on the corner of two pieces lies on both: the piece meant is the one nearer the second.
        for (const std::size_t other : {index - 1, index + 1}) {
            const bool touches = other < segments.size() &&
                                 (Coincide(segments[other].from, first) || Coincide(segments[other].to, first));
            if (!touches) continue;
            if (DistanceFromSegment(segments[other], given) < DistanceFromSegment(segments[index], given)) {
                index = other;
                break;
            }
        }
        const auto footOn = [&](const Segment& s) {
            const bool parallel = std::abs(vec_cross(Unit(given - first), Unit(s.to - s.from)).z) < 1e-24;
            return parallel ? given : AtZ(project(s.from, s.to, given), first.z);
        };
        point = footOn(segments[index]);
        if (Coincide(point, first)) {
            if (Coincide(first, segments[index].from) && index > 0)
                --index;
            else if (Coincide(first, segments[index].to) && index + 1 < segments.size())
                ++index;
            point = footOn(segments[index]);
        }
        if (const auto width = SpanWidth()) {
            const bool onFirst = dist2sq(point, first) < 1e-6;
            const Point towards = onFirst ? segments[index].from - segments[index].to : point - first;
            point = first + Unit(towards) * *width;
        }
        point.z = first.z;
        Points().Add(point);

        const WallLines lines = OpeningCutLines(*this, *wall, static_cast<int>(index));
        for (const Point corner : FrameCorners(lines)) Points().Add(corner);
        Points().SetPointListZ(first.z);

        const double width = wall->WallStyle().TotalWidth();
        Record().mirrored = std::abs(width + DistanceFromLine(lines[FirstFace], given) -
                                     DistanceFromLine(lines[SecondFace], given)) < ArchTolerance;
        return true;
    }
    return false;
}

namespace {

// The same, along that segment as the wall's points give it.
WallLines CutLinesAlong(TZKArchOpening& opening, TZKWalls& wall, const Segment& edge) {
    const Segment span = opening.Span();

    const double turn = std::abs(WrapAngle(angle(span.from, span.to) - angle(edge.from, edge.to)));
    const bool reversed = std::min(turn, TwoPi - turn) > RunsAgainst;
    WallLines lines = wall.ComputeLines(reversed ? Segment{span.to, span.from} : span);
    if (reversed) {
        for (Segment& line : lines) std::swap(line.from, line.to);
    }
    return lines;
}

}  // namespace

WallLines OpeningCutLines(TZKArchOpening& opening, TZKWalls& wall, int segment) {
    return CutLinesAlong(opening, wall, WallSegments(wall).at(static_cast<std::size_t>(segment)));
}

namespace {

bool SpanLiesWithin(const Segment& span, const TArchEdgeList& edges) {
    const auto onWall = [&](Point p) {
        return std::ranges::any_of(edges, [p](const TArchEdge* edge) { return OnEdge(edge->line, p); });
    };
    return onWall(span.from) && onWall(span.to);
}

}  // namespace

bool TZKArchOpening::LiesWithin(const TZKWalls& wall) const { return SpanLiesWithin(Span(), wall.Edges()); }

bool TZKArchOpening::WiderThanCurvedPiece(const TZKWalls& wall) const {
    if (wall.Straight()) return false;
    const std::vector<EdgeShape> shapes = wall.BuildEdgesFromPoints();
    if (shapes.empty()) return false;
    const Segment span = Span();
    const Segment& first = shapes.front().line;
    const Segment& last = shapes.back().line;
    const bool closed = Coincide(first.from, last.to);
    bool onCurvedPiece = false;
    for (const Point end : {span.from, span.to}) {
        const auto nearest = std::ranges::min_element(
            shapes, {}, [end](const EdgeShape& shape) { return DistanceFromSegment(shape.line, end); });
        const bool pastStart = nearest == shapes.begin() && vec_dot(end - first.from, first.to - first.from) < 0;
        const bool pastFinish = nearest + 1 == shapes.end() && vec_dot(end - last.to, last.to - last.from) > 0;
        if (!closed && (pastStart || pastFinish)) return false;
        for (const EdgeShape& shape : shapes) {
            if (OnEdge(shape.line, end) && wall.CurvedAt(shape.number)) onCurvedPiece = true;
        }
    }
    return onCurvedPiece;
}

bool TZKArchOpening::FindHostWallEdge(bool process, Search search) {
    Drawing& drawing = Owner();
    EdgeNetwork& network = Network();
    const Segment span = Span();
    const ForceJoin force = search == Search::Anywhere ? ForceJoin::Yes : ForceJoin::No;
    // The search of the walls near it has joined those that waited, and nothing changes the network until the opening
    // goes in, once the look is over: each wall's edges are read where they lie.
    const std::vector<TZKWalls*> near = WallsNear(drawing, span, JoinTolerance);
    // A wall that joined in that search fitted the openings near it that stood apart, as this one does while it
    // looks: where it was fitted so, it stands in its host already, and another edge of it would lie on the first.
    if (process && IsAssociated()) return true;
    for (TZKWalls* wall : near) {
        if (!wall->Layer() || (search == Search::Anywhere && !OnForcedLayer(drawing, *wall))) continue;
        // CanJoin refuses these too, but only after its dearer tests: most walls near it are its host's neighbours.
        if (search == Search::ByStamp && wall->WallStamp() != WallStamp()) continue;
        if (!CanJoin(*wall, force)) continue;
        const TArchEdgeList& edges = network.EdgesInPlaceOf(*wall);
        // One that reached past the wall's end would open the corner there and stand half in the air.
        if (!SpanLiesWithin(span, edges)) continue;
        const auto host = std::ranges::find_if(
            edges, [&](const TArchEdge* edge) { return OnEdge(edge->line, span.from) || OnEdge(edge->line, span.to); });
        if (host == edges.end()) continue;
        if (!process) return true;
        if (WallStamp() != wall->WallStamp()) {
            SetWallStamp(wall->WallStamp());
            WriteBackLater();
        }
        const Segment& line = (*host)->line;
        const Segment onWall{perp_foot(span.from, line.from, line.to), perp_foot(span.to, line.from, line.to)};
        network.InsertSegment(*this, {onWall});
        SetAssociated(true);
        return true;
    }
    return false;
}

bool TZKArchOpening::AssociateWithWalls(bool process, bool useTracker) {
    SetAssociated(false);
    if (Points().Count() < 2) return false;

    const Stamp remembered = WallStamp();
    if (FindHostWallEdge(process, Search::ByStamp) || !useTracker) return IsAssociated() || !process;

    // Copied with its wall, it finds the copy by the stamp that the copy was given.
    const TTimeStampUpdateList& update = CurrentUpdate();
    if (update.GetCurrentKind() == UpdateKind::Plain) {
        if (const auto renewed = update.FindNewStamp(remembered)) {
            SetWallStamp(*renewed);
            if (FindHostWallEdge(process, Search::ByStamp)) {
                WriteBackLater();
                return true;
            }
            SetWallStamp(remembered);
        }
    }
    return update.GetCurrentKind() != UpdateKind::Fixed && FindHostWallEdge(process, Search::Anywhere);
}

void TZKArchOpening::RefitIntoWalls() {
    if (!IsAssociable() || !Layer()) return;
    AssociateWithWalls(true, true);
    MarkEdgesChanged();
}

void TZKArchOpening::UnassociateIfAssociable() {
    if (IsAssociated() && IsAssociable()) SetAssociated(false);
}

bool TZKArchOpening::StandsIn(TZKWalls& wall) {
    return wall.WallStamp() == WallStamp() && wall.NearestEdge(Points().GetPoint(0), EdgeSearch::Near);
}

bool TZKArchOpening::StandsIn(TZKWalls& wall, std::span<const EdgeShape> edges) {
    return StandsIn(wall, edges, WallPickDistance(Owner()));
}

bool TZKArchOpening::StandsIn(TZKWalls& wall, std::span<const EdgeShape> edges, double pickDistance) {
    return wall.WallStamp() == WallStamp() &&
           wall.NearestEdge(Points().GetPoint(0), EdgeSearch::Near, edges, pickDistance);
}

TZKWalls* TZKArchOpening::FindHostWall() {
    for (TZKWalls* wall : WallsNear(Owner(), Span(), JoinTolerance)) {
        if (StandsIn(*wall)) return wall;
    }
    return nullptr;
}

// Its edges are read where they lie: nothing changes the network before the last look at their links.
std::optional<TZKArchOpening::LinkedWall> TZKArchOpening::LinkedHost() {
    EdgeNetwork& network = Network();
    network.JoinPostponed();
    return LinkedHost(network.EdgesInPlaceOf(*this));
}

std::optional<TZKArchOpening::LinkedWall> TZKArchOpening::LinkedHost(const TArchEdgeList& edges) {
    if (edges.empty()) return std::nullopt;
    for (const TArchEdge* link : edges.front()->links) {
        TZKWalls* wall = AsWall(link->owner);
        if (!wall) continue;
        std::vector<EdgeShape> shapes = wall->BuildEdgesFromPoints();
        const auto segment = NearestSegment(shapes, link->line.from + (link->line.to - link->line.from) / 2);
        if (!segment) continue;
        const WallLines lines = CutLinesAlong(*this, *wall, shapes[*segment].line);
        return LinkedWall{*wall, std::move(shapes), lines};
    }
    return std::nullopt;
}

std::optional<WallLines> TZKArchOpening::HostCutLines() {
    const std::optional<LinkedWall> host = LinkedHost();
    return host ? std::optional(host->lines) : std::nullopt;
}

// Both ends on the second face and, beside the second of them, the end on the first.
std::array<Point, 3> TZKArchOpening::FrameCorners(const WallLines& lines) const {
    return {lines[SecondFace].from, lines[SecondFace].to, lines[FirstFace].to};
}

void TZKArchOpening::SetPoints(int from, std::span<const Point> points) {
    bool changed = false;
    for (const Point point : points) {
        const bool adds = from == Points().Count();
        if (!adds && samepnt3(Points().GetPoint(from), point, ArchTolerance)) {
            ++from;
            continue;
        }
        // The cuts of the walls that are worked out ahead read the points.
        if (!changed) FinishShapesAhead();
        changed = true;
        if (adds) {
            Points().Add(point);
        } else {
            Points().SetPoint(from, point);
        }
        ++from;
    }
    if (changed) WriteBackLater();
}

void TZKArchOpening::Reverse() {
    if (Points().Count() < 2) return;
    const Point first = Points().GetPoint(0);
    const Point second = Points().GetPoint(1);
    if (Record().centred) return Points().SetPoint(1, AtZ(first * 2 - second, second.z));
    Points().SetPoint(0, second);
    Points().SetPoint(1, first);
}

bool TZKArchOpening::KeepFixedWidth() {
    const auto width = SpanWidth();
    if (!width || Points().Count() < 2) return false;
    const Point first = Points().GetPoint(0);
    const Point second = Points().GetPoint(1);
    const double distance = distance2(first, second);
    if (std::abs(distance - *width) <= ArchTolerance || distance < NoLength) return false;
    Points().SetPoint(1, AtZ(first + Unit(second - first) * *width, second.z));
    return true;
}

void TZKArchOpening::Changed(const TEntityRec& ent) {
    if (Owner().Get<RefittedOpenings>().storing) return;
    const EdgeNetwork::Cause cause(Network(), *this);
    TZKArch::Changed(ent);
    if (Points().Count() < 2) return;
    if (KeepFixedWidth()) WriteBackLater();
    if (!IsAssociable() || !Layer() || EdgesInPlace()) return;
    // Fitted at once, it would join the walls moved so far, and split those that are about to leave.
    if (JoinsLater()) return Network().Postpone(*this);
    AssociateWithWalls(true, true);
}

bool TZKArchOpening::JoinsLater() { return IsAssociable() && DeferringObjects(Owner()); }

// The walls that the run changed join in the order of their changes, which an undo runs backwards: one that has not
// joined yet fits it as it joins, and finds it where the grid holds it.
void TZKArchOpening::JoinNetwork() {
    if (!IsAssociable() || !Layer() || Points().Count() < 2) return;
    OccupyWhereItCuts();
    AssociateWithWalls(true, true);
}

void TZKArchOpening::Transform(const Matrix& matrix) {
    TZDRKPointList& points = Points();
    const auto acrossSpan = [&](int i) {
        const Point first = points.GetPoint(0);
        return vec_cross(Unit(points.GetPoint(1) - first), points.GetPoint(i) - first).z;
    };
    // The points of the cut keep their distances from the span, which a transform that scales would change.
    std::vector<double> distances;
    for (int i = 2; i < points.Count(); ++i) distances.push_back(std::abs(acrossSpan(i)));

    TZKArch::Transform(matrix);
    KeepFixedWidth();
    if (points.Count() < 3) return;

    const Point first = points.GetPoint(0);
    const Point along = Unit(points.GetPoint(1) - first);
    const Point normal{-along.y, along.x, 0};
    const std::optional<double> width = SpanWidth();
    for (int i = 2; i < points.Count(); ++i) {
        const Point p = points.GetPoint(i);
        double at = vec_dot(p - first, along);
        if (width && at > *width + ArchTolerance) at = *width;
        const double side = acrossSpan(i) < 0 ? -1 : 1;
        points.SetPoint(i, AtZ(first + along * at + normal * (side * distances[i - 2]), p.z));
    }
}

bool TZKArchOpening::Assign(const TZKEntityObj& other) {
    if (!TZKArch::Assign(other)) return false;
    if (const auto renewed = CurrentUpdate().FindNewStamp(WallStamp())) SetWallStamp(*renewed);
    return true;
}

void TZKArchOpening::BuildInFrame() {
    if (Points().Count() < 2) return;
    EdgeNetwork& network = Network();
    if (Record().inWall) network.JoinPostponed();
    // Asked once, as a build asks it: the asking notes what the build leaves out.
    std::optional<bool> model;
    std::optional<OpeningShape> shape = TakeOpeningShapeAhead(*this);
    if (shape && shape->model && *shape->model != (model = Makes3d())) shape.reset();
    if (!shape) {
        FinishShapesAhead();
        static const TArchEdgeList none;
        const auto makes3d = [&] { return model ? *model : Makes3d(); };
        shape =
            ShapeInFrame(Record().inWall ? network.EdgesInPlaceOf(*this) : none, {makes3d, WallPickDistance(Owner())});
    }
    builtFrame_.reset();
    if (shape && AddInFrame(std::move(*shape), network)) NoteBuiltStyle();
}

bool TZKArchOpening::AddInFrame(OpeningShape&& shape, EdgeNetwork& network) {
    // A frame whose base a search of the walls near it found may stand otherwise once any of them changes.
    const bool follows = shape.frame && !shape.sources.searched && !LooksUpSymbols();
    if (follows) {
        builtFrame_ = BuiltFrame{shape.sources, shape.corners.has_value(), MembersNow(network.EdgesInPlaceOf(*this)),
                                 HiddenMarkerColour()};
    }
    AddShape(std::move(shape));
    return follows;
}

namespace {

// Whether the piece makes an entity that a build for the plan keeps beside its layer, as PrivateLayer::Add does a
// finished one of a kind kept whole in its blocks: a symbol's reference is stored, and so is a pierced slab, whose
// hole goes on a chain. What only the 3D shows is left out.
bool KeptBesideLayer(const Piece& piece) {
    if (piece.look.objectPart == Representation::Only3d) return true;
    if (piece.look.material != NoMaterial) return false;
    if (std::holds_alternative<piece::Symbol>(piece.shape)) return false;
    const auto* slab = std::get_if<piece::Slab>(&piece.shape);
    return !slab || slab->hole.empty();
}

}  // namespace

// A line along its span takes its entity's style, which lies in the store, and corners that differ from those that
// its points keep are written into them, which the cuts of its walls read.
bool TZKArchOpening::AddsApart(const OpeningShape& shape) {
    if (!shape.frame || !std::ranges::all_of(*shape.frame, KeptBesideLayer)) return false;
    if (!shape.corners) return true;
    if (Points().Count() < FrameStart + static_cast<int>(shape.corners->size())) return false;
    for (std::size_t i = 0; i < shape.corners->size(); ++i) {
        if (!samepnt3(Points().GetPoint(FrameStart + static_cast<int>(i)), (*shape.corners)[i], ArchTolerance))
            return false;
    }
    return true;
}

void TZKArchOpening::BuildAlongside(OpeningShape&& shape, EdgeNetwork& network) {
    // Asked as BuildInFrame asks it: the asking notes what the build leaves out.
    if (shape.model && *shape.model != Makes3d())
        throw std::logic_error("A door or window built beside the walk was worked out for other 3D than it builds.");
    builtFrame_.reset();
    AddInFrame(std::move(shape), network);
}

// A build for the plan boxes what it leaves out only where its entity gives no texture's origin, which the build beside
// the walk could not read: it is built again where it gives one.
bool TZKArchOpening::AwaitBuildApart(const TEntityRec& owner) {
    if (!TakeOpeningBuiltApart(*this)) return false;
    if (AtrFindInChain(owner, TextureOriginAttribute)) {
        Geometry().Clear();
        return false;
    }
    if (builtFrame_) NoteBuiltStyle();
    return true;
}

std::vector<WallSurroundings::Member> TZKArchOpening::MembersNow(const TArchEdgeList& edges) {
    // Sized once: each build of an opening makes this list, and growing it cost more than filling it.
    std::size_t links = 0;
    for (const TArchEdge* edge : edges) links += edge->links.size();
    std::vector<WallSurroundings::Member> members;
    members.reserve(1 + links);
    members.push_back({*this, this, Changes()});
    for (const TArchEdge* edge : edges) {
        for (const TArchEdge* link : edge->links) {
            if (link->owner != this) members.push_back({*link->owner, link->owner, link->owner->Changes()});
        }
    }
    const auto byAddress = [](const auto& a, const auto& b) { return a.arch < b.arch; };
    const auto sameObject = [](const auto& a, const auto& b) { return a.arch == b.arch; };
    std::sort(members.begin() + 1, members.end(), byAddress);
    members.erase(std::unique(members.begin() + 1, members.end(), sameObject), members.end());
    return members;
}

namespace {

bool MovedBy(const std::optional<std::array<Point, 3>>& now, const std::optional<std::array<Point, 3>>& then,
             Point by) {
    if (now.has_value() != then.has_value()) return false;
    return !now || std::ranges::equal(*now, *then, [by](Point is, Point was) { return is == was + by; });
}

}  // namespace

// A build takes its frame from the wall that its first edge is linked with, where the opening stands in it, or else
// from the points that it keeps of its last frame, and its pieces from that frame, the base, its own parameters,
// its style and the background, whose colour its hidden markers take: where every one of those is what it was, moved by
// the vector, the build would give what it gave moved, as the grid tells of each entity. The points that it keeps are
// those that the build would leave.
bool TZKArchOpening::FollowInFrame() {
    FinishShapesAhead();
    std::optional<BuiltFrame> built = std::exchange(builtFrame_, std::nullopt);
    if (!built) return false;
    if (Geometry().Count() == 0 || Geometry().textureOrigin) return false;
    const std::optional<Point> by = MoveOfMembers(built->members);
    if (!by || LooksUpSymbols() || !StyleAsBuilt() || built->hiddenMarkerColour != HiddenMarkerColour()) return false;

    static const TArchEdgeList none;
    EdgeNetwork& network = Network();
    if (Record().inWall) network.JoinPostponed();
    const TArchEdgeList& edges = Record().inWall ? network.EdgesInPlaceOf(*this) : none;
    std::vector<WallSurroundings::Member> members = MembersNow(edges);
    if (!std::ranges::equal(members, built->members, {}, &WallSurroundings::Member::arch,
                            &WallSurroundings::Member::arch))
        return false;
    // Where the frame comes from asks nothing of the model.
    const auto unasked = [] { return false; };
    const std::optional<FrameSources> sources = FrameSourcesOf(edges, {unasked, WallPickDistance(Owner())});
    if (!sources || sources->searched || !(sources->baseZ == built->sources.baseZ + by->z) ||
        !MovedBy(sources->inWall, built->sources.inWall, *by) || !MovedBy(sources->kept, built->sources.kept, *by))
        return false;
    if (built->inWall && sources->kept) {
        for (std::size_t i = 0; i < sources->kept->size(); ++i) {
            if (!samepnt3((*sources->kept)[i], (*sources->inWall)[i], ArchTolerance)) return false;
        }
    }

    switch (MoveRetired(*by, MarkerSecond::Nothing)) {
    case Followed::Moved:
        // Those pieces were kept where they stood.
        leftOutToWalk_.reset();
        builtFrame_ = BuiltFrame{*sources, built->inWall, std::move(members), built->hiddenMarkerColour};
        return true;
    case Followed::WaitsForBox: builtFrame_ = std::move(built); return false;
    case Followed::Refused: return false;
    }
    return false;
}

std::optional<FrameSources> TZKArchOpening::FrameSourcesOf(const TArchEdgeList& edges, const ShapeWork& work) {
    FrameSources sources{.baseZ = Owner().Vars().z.base};
    if (Record().inWall) {
        if (const std::optional<LinkedWall> host = LinkedHost(edges)) {
            // The wall that its edge is linked with is the one that the search by stamp and place would find, unless
            // another wall has the same stamp.
            const bool linkedStands = StandsIn(host->wall, host->edges, work.pickDistance);
            if (!linkedStands && work.apart) return std::nullopt;
            sources.searched = !linkedStands;
            if (const TZKWalls* wall = linkedStands ? &host->wall : FindHostWall()) sources.baseZ = wall->GetBaseZ();
            sources.inWall = FrameCorners(host->lines);
        }
    }
    if (Points().Count() == PointsInWall) {
        sources.kept = {Points().GetPoint(FrameStart), Points().GetPoint(FrameEnd), Points().GetPoint(FrameDepth)};
    } else if (Points().Count() > 2) {
        const Segment span = Span();
        sources.kept = {span.from, span.to, Points().GetPoint(FrameStart)};
    }
    return sources;
}

std::optional<OpeningShape> TZKArchOpening::ShapeInFrame(const TArchEdgeList& edges, const ShapeWork& work) {
    if (work.apart && LooksUpSymbols()) return std::nullopt;
    const std::optional<FrameSources> sources = FrameSourcesOf(edges, work);
    if (!sources) return std::nullopt;
    std::optional<bool> model;
    const auto makes3d = [&] {
        model = work.makes3d();
        return *model;
    };
    // A shape that leaves out the model works out its box in its place, as a wall's does, so that the first measure of
    // the plan need not build it again.
    ModelBox boxed;
    const auto leftOut = [&](OpeningShape& shape) {
        if (model != false || !boxed.bounded) return;
        shape.leftOut = boxed.box;
        shape.leftOutToWalk = std::move(boxed.walked);
    };
    const double baseZ = sources->baseZ;
    if (const std::optional<std::array<Point, 3>>& frame = sources->inWall) {
        if (std::optional<Pieces> pieces = FramePieces((*frame)[0], (*frame)[1], (*frame)[2], baseZ, makes3d, &boxed)) {
            OpeningShape shape{.frame = std::move(pieces), .corners = frame, .model = model, .sources = *sources};
            leftOut(shape);
            return shape;
        }
    }

    OpeningShape shape{.sources = *sources};
    if (const std::optional<std::array<Point, 3>>& frame = sources->kept) {
        shape.frame = FramePieces((*frame)[0], (*frame)[1], (*frame)[2], baseZ, makes3d, &boxed);
    } else {
        shape.line = Span();
    }
    shape.model = model;
    if (shape.frame) leftOut(shape);
    return shape;
}

void TZKArchOpening::AddShape(OpeningShape&& shape) {
    if (shape.frame) {
        AddPieces(*this, std::move(*shape.frame));
        // A build measured under a texture's origin forms each piece that it leaves out, rather than boxing its points.
        if (shape.leftOut && !Geometry().textureOrigin) {
            LeftOutBox(*shape.leftOut);
            leftOutToWalk_ = PiecesToWalk{Geometry().Generation(), std::move(shape.leftOutToWalk)};
        }
        if (shape.corners) SetPoints(FrameStart, *shape.corners);
    } else if (shape.line) {
        TEntityRec line = DbInitEntity(Geometry().Store(), EntityKind::Line);
        line.line = {shape.line->from, shape.line->to};
        AddGeometryEntity(line, GetStyle());
    }
}

// As the build that left them out would have measured them.
bool TZKArchOpening::MeasureLeftOutPieces() {
    if (!leftOutToWalk_ || leftOutToWalk_->generation != Geometry().Generation()) return false;
    AddPieces(*this, leftOutToWalk_->pieces);
    return true;
}

void TZKArchOpening::WriteBackLater() {
    if (EntityAddr() && Layer()) Owner().Get<RefittedOpenings>().addresses.insert(EntityAddr());
}

void StoreRefittedOpenings(Drawing& drawing) {
    RefittedOpenings& refitted = drawing.Get<RefittedOpenings>();
    if (refitted.addresses.empty()) return;
    const std::set<lgl_addr> addresses = std::exchange(refitted.addresses, {});
    const Override storing(refitted.storing, true);
    // What fitting works out again from the walls at every open: no change of the user's to save.
    const NoWorkWrites fitted(drawing.Store());
    for (const lgl_addr address : addresses) {
        std::optional<TEntityRec> ent = DbGetEntity(drawing, address);
        if (ent && AsOpening(ObjectOf(*ent))) std::ignore = StoreEntityNoUndo(*ent);
    }
}

}  // namespace zk
