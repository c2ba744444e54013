#include "arch/walls/wall_entities.h"

#include <random>
#include <ranges>
#include <utility>

#include "arch/walls/wall.h"
#include "arch/walls/wall_corners.h"
#include "arch/walls/walls_ahead.h"
#include "base/in_place_row.h"
#include "base/prefetch.h"
#include "base/scoped.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::array<StyleTag, 3> TagsByLineCount{TwoLineWallTag, ThreeLineWallTag, FourLineWallTag};

constexpr double NumberHeight = 128;
constexpr int NumberColours = 14;
constexpr MarkStyle PlainMark{100};

// The cut of each opening that a wall's pieces meet, worked out once: an opening ends two pieces and covers a third.
class OpeningCuts {
public:
    const std::optional<OpeningCut>& Of(TZKArch& opening) { return Find(opening).cut; }
    // True only the first time.
    bool Place(TZKArch& opening) { return !std::exchange(Find(opening).placed, true); }

private:
    struct Met {
        TZKArch* opening;
        std::optional<OpeningCut> cut;
        bool placed = false;
    };

    Met& Find(TZKArch& opening) {
        const auto found = std::ranges::find(met_, &opening, &Met::opening);
        return found != met_.end() ? *found : met_.emplace_back(&opening, opening.Cut());
    }

    std::vector<Met> met_;
};

// The openings that an edge's links belong to, found in one pass over them: the first at each end, as OpeningAt finds
// it, and each one on the whole edge, as OpeningsOnEdge lists them.
struct EdgeOpenings {
    TZKArch* atStart = nullptr;
    TZKArch* atFinish = nullptr;
    std::vector<TZKArch*> onEdge;  // its room is kept from one edge to the next

    void Find(const TArchEdge& edge) {
        atStart = atFinish = nullptr;
        onEdge.clear();
        for (const TArchEdge* link : edge.links) {
            if (link->ofWall) continue;
            const bool startsThere = link->HasEndpoint(edge.line.from);
            const bool finishesThere = link->HasEndpoint(edge.line.to);
            if (startsThere && !atStart) atStart = link->owner;
            if (finishesThere && !atFinish) atFinish = link->owner;
            if (startsThere && finishesThere) onEdge.push_back(link->owner);
        }
    }
};

double GapAt(TZKArch* opening, OpeningCuts& cuts) {
    const std::optional<OpeningCut> none;
    const std::optional<OpeningCut>& cut = opening ? cuts.Of(*opening) : none;
    return cut && cut->jambCutEnd > 0 ? std::max(cut->jambCutStart, 0.0) : 0;
}

WallOpening OpeningOn(TZKWalls& wall, const Segment& edge, const OpeningCut& cut) {
    Segment span{perp_foot(cut.span.from, edge.from, edge.to), perp_foot(cut.span.to, edge.from, edge.to)};
    if (vec_dot(span.to - span.from, edge.to - edge.from) < 0) std::swap(span.from, span.to);
    return {cut, wall.ComputeLines(span)};
}

// Into a row that is emptied first.
void PiecesOf(TZKWalls& wall, const TArchEdgeList& edges, std::vector<WallPiece>& pieces) {
    pieces.clear();
    pieces.reserve(edges.size());
    OpeningCuts cuts;
    EdgeOpenings openings;
    for (const TArchEdge* edge : edges) {
        openings.Find(*edge);
        const CleanedEdge cleaned = CleanEdge(*edge);
        const double startGap = GapAt(openings.atStart, cuts);
        const double finishGap = GapAt(openings.atFinish, cuts);
        // Made where it is kept: a piece is large.
        WallPiece& piece = pieces.emplace_back(*edge, cleaned.lines, !openings.onEdge.empty(), startGap, finishGap);
        piece.startCovered = cleaned.startCovered;
        piece.finishCovered = cleaned.finishCovered;
        for (TZKArch* opening : openings.onEdge) {
            const std::optional<OpeningCut>& cut = cuts.Of(*opening);
            if (cut && cuts.Place(*opening)) piece.openings.push_back(OpeningOn(wall, edge->line, *cut));
        }
    }
}

// The row of pieces that the last shape was worked out from, whose room the next takes over: a drawing's walls take
// room for their pieces once. A shape that another began while it lasts finds none, and takes room of its own.
std::vector<WallPiece>& SparePieces() {
    thread_local std::vector<WallPiece> pieces;
    return pieces;
}

// Where an edge starts within its segment, its start is marked only where something begins there: the chords that
// draw a curved segment meet where nothing does, and a mark at each would dot the curve. Most edges start at their
// point, which tells so without reading the point's data.
bool MarksItsStart(const TZKWalls& wall, const TArchEdge& edge, const TArchEdge* before) {
    const TZDRKPointList& points = wall.Points();
    if (edge.number < 0 || edge.number >= points.Count() || Coincide(edge.line.from, points.GetPoint(edge.number)))
        return true;
    if (points.GetPointData(edge.number).bulge == 0) return true;
    return edge.OpeningAt(End::Start) || (before && before->OpeningAt(End::Finish));
}

double NumberOffset(double firstSegment) {
    if (firstSegment > 2 * NumberHeight) return NumberHeight;
    return firstSegment > NumberHeight ? firstSegment / 4 : -firstSegment / 10;
}

// Read by the walk's thread before the threads began, for a wall built on one of them.
TEntityStyleRec OwnStyle(const TZKWalls& wall) {
    const std::optional<TEntityStyleRec> ahead = EntityStyleAhead(wall);
    return ahead ? *ahead : wall.GetStyle();
}

class WallWriter {
public:
    explicit WallWriter(TZKWalls& wall)
        : wall_(wall), store_(wall.Geometry().Store()), ownStyle_(OwnStyle(wall)), vertices_(wall.Points()) {
        const TWallStyleObj& style = wall.WallStyle();
        const std::size_t count = style.NLines();
        for (std::size_t position = 0; position < count; ++position) {
            const WallStyleLine& line = style.LineAt(StyleLineAt(position, count));
            TEntityStyleRec look = line.inherit ? ownStyle_ : line.look;
            look.tag = TagsByLineCount[count - TWallStyleObj::FewestLines];
            looks_.Add(look);
        }
    }

    // As each would be added in turn; those that follow one another in one look go in together.
    void AddPlanLines(std::span<const WallPlanLine> lines) {
        InPlaceRow<Segment, 16> inOneLook;
        const TEntityStyleRec* look = nullptr;
        const auto add = [&] {
            if (!inOneLook.IsEmpty())
                wall_.AddGeometryLines(EntityKind::Line, inOneLook.Items(), MakeStyle2DOnly(*look));
            inOneLook.Clear();
        };
        for (const WallPlanLine& line : lines) {
            const TEntityStyleRec& lineLook = looks_.Items()[line.look];
            if (inOneLook.IsFull() || (look && !(lineLook == *look))) add();
            look = &lineLook;
            inOneLook.Add(line.line);
        }
        add();
    }

    void AddWallPanel(const WallFace& face) {
        TEntityRec panel = Polygon(face.corners);
        const Completion completion = face.voids.empty() ? Completion::Finished : Completion::Extended;
        if (!wall_.AddGeometryEntity(panel, MakeStyle3DOnly(looks_.Items()[face.look]), completion)) return;
        bool pierced = false;
        for (const std::vector<Point>& corners : face.voids) {
            TEntityRec hole = Polygon(corners);
            pierced = void_append(panel, hole) || pierced;
        }
        if (pierced) StoreEntityNoUndo(panel);
    }

    void AddWallOutline(const WallFace& face) {
        TEntityRec outline = DbInitEntity(store_, EntityKind::Polyline);
        outline.polyline.closed = outline.polyline.surface = true;
        outline.polyline.baseZ = outline.polyline.heightZ = face.corners.front().z;
        if (!wall_.AddGeometryEntity(outline, MakeStyle3DOnly(looks_.Items()[face.look]))) return;
        AddVertices(outline, face.corners);
        for (const std::vector<Point>& corners : face.voids) {
            TEntityRec hole;
            if (!plvoid_append(outline, hole)) break;
            AddVertices(hole, corners);
            void_write(hole);
        }
        StoreEntityNoUndo(outline);
    }

    void AddVertexMarker(Point point) {
        const WallVars& vars = wall_.Owner().Vars().walls;
        const auto indexes = std::views::iota(0, vertices_.Count());
        const auto vertex =
            std::ranges::find_if(indexes, [&](int index) { return Coincide(vertices_.GetPoint(index), point); });
        const bool isVertex = vertex != indexes.end();
        if (isVertex && !vars.hideVertexNumbers && !vars.plainVertexMarks) AddVertexNumber(*vertex);

        const MarkStyle style = vars.plainVertexMarks ? PlainMark
                                : isVertex            ? MarkStyle::LargeCross
                                                      : MarkStyle::LargeDiamond;
        wall_.AddGeometryMarker({.position = point, .second = point, .style = style}, ownStyle_);
    }

private:
    TEntityRec Polygon(const std::vector<Point>& corners) const {
        TEntityRec ent = DbInitEntity(store_, EntityKind::Polygon);
        ent.polygon.count = static_cast<std::int32_t>(corners.size());
        std::ranges::copy(corners, ent.polygon.vertices.begin());
        return ent;
    }

    void AddVertices(TEntityRec& polyline, const std::vector<Point>& corners) {
        outlineVertices_.assign(corners.size(), polyvert_init(store_));
        for (std::size_t i = 0; i < corners.size(); ++i) outlineVertices_[i].point = corners[i];
        DbPolyvertAddAll(store_, outlineVertices_, polyline.polyline.vertices);
    }

    void AddVertexNumber(int index) {
        const Point vertex = AtZ(vertices_.GetPoint(index), wall_.GetBaseZ());
        const double towards = angle(vertex, vertices_.GetPoint(index == 0 ? 1 : index - 1));

        TEntityRec ent = DbInitEntity(store_, EntityKind::Text);
        TextPart& text = ent.text;
        text.position = text.second =
            pnt_polar(vertex, towards, NumberOffset(distance2(vertices_.GetPoint(0), vertices_.GetPoint(1))));
        text.baseZ = text.heightZ = vertex.z;
        text.size = NumberHeight;
        text.content.string = std::to_string(index + 1);

        // Each wall has a colour of its own, so that the numbers at a junction can be told apart.
        TEntityStyleRec style = ownStyle_;
        style.colour = 1 + static_cast<int>(std::minstd_rand(wall_.WallStamp().second)() % NumberColours);
        wall_.AddGeometryEntity(ent, style);
    }

    TZKWalls& wall_;
    Drawing& store_;
    TEntityStyleRec ownStyle_;
    const TZDRKPointList& vertices_;                           // the wall's own, which a build leaves as they are
    InPlaceRow<TEntityStyleRec, WallLines::MostLines> looks_;  // by position, one for each of the style's lines
    std::vector<TPolyvertRec> outlineVertices_;                // of the outline or void being added, kept for the room
};

}  // namespace

WallShape ShapeOfWall(TZKWalls& wall, bool model) { return ShapeOfWall(wall, wall.Edges(), model); }

WallShape ShapeOfWall(TZKWalls& wall, const TArchEdgeList& edges, bool model, bool boxBarePanels) {
    std::vector<WallPiece>& spare = SparePieces();
    std::vector<WallPiece> pieces = std::move(spare);
    PiecesOf(wall, edges, pieces);
    const Finally giveBack([&] { spare = std::move(pieces); });
    if (pieces.empty()) return {};
    const TWallStyleObj& style = wall.WallStyle();
    return ShapeWall(pieces, {wall.GetBaseZ(), wall.GetBaseZ() + wall.Height(), style.capsIn ? SecondFace : FirstFace,
                              style.openingsIn ? SecondFace : FirstFace, model, boxBarePanels});
}

// The shape is worked out before the marks are added, so that the rows of what is generated grow once. The edges that
// the marks read lie in the network, and a shape worked out ahead was written on another thread: each is asked for as
// soon as it is known, so that they arrive together while the shape is found and the rows make room, rather than one
// after the other as the marks and the lines come to them.
void AddWallEntities(TZKWalls& wall, const TArchEdgeList& edges) {
    PrefetchRow(std::span(edges));
    WallWriter writer(wall);
    const bool model = wall.Makes3d();
    // A measure still keeps the outlines and the pierced panels, which a walk of what the 3D shares with the plan
    // meets.
    const bool boxBarePanels = model && wall.MeasuresLeftOut();
    std::optional<WallShape> ahead = TakeWallShapeAhead(wall, model, boxBarePanels);
    for (const TArchEdge* edge : edges) PrefetchBytes(edge, sizeof(EdgeShape));
    WallShape shape = ahead ? std::move(*ahead) : ShapeOfWall(wall, edges, model, boxBarePanels);
    PrefetchRow(std::span(std::as_const(shape.plan)));
    if (!model || !shape.model.IsEmpty()) wall.LeftOutBox(shape.model);
    wall.Geometry().Expect(edges.size() + 1 + shape.plan.size() + shape.panels.size() + shape.outlines.size());

    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (MarksItsStart(wall, *edges[i], i > 0 ? edges[i - 1] : nullptr)) writer.AddVertexMarker(edges[i]->line.from);
    }
    if (!edges.empty()) writer.AddVertexMarker(edges.back()->line.to);
    writer.AddPlanLines(shape.plan);
    GiveBackPlanRoom(std::move(shape.plan));
    for (const WallFace& panel : shape.panels) writer.AddWallPanel(panel);
    for (const WallFace& outline : shape.outlines) writer.AddWallOutline(outline);
}

}  // namespace zk
