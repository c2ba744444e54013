#include "arch/walls/wall_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ranges>

namespace zk {
namespace {

// The body between a face and the style's second line. A wall of two lines is one leaf, and any other two.
struct Leaf {
    std::size_t face = FirstFace;
    std::size_t inner = SecondFace;
    std::vector<std::vector<Point>> topVoids = {};
    std::vector<std::vector<Point>> bottomVoids = {};
};

// The vertical face of one line along a straight run.
struct Panel {
    Segment line;
    std::size_t position;
};

// The cut of an opening through a panel, with its span on the panel's line.
struct PanelCut {
    std::size_t panel;  // in the shaper's row of panels
    OpeningCut cut;
};

bool HasLength(const Segment& line) { return !Coincide(line.from, line.to); }

// Whether projecting each end by no distance towards the other gives it back to the bit: the projection adds a zero
// to each coordinate, which turns a -0.0 into +0.0 unless the line runs on into the negatives from it, and a
// coordinate whose difference to the other end's is not finite into NaN.
bool ProjectsOntoItself(const Segment& line) {
    const auto keeps = [](double from, double to) {
        return std::isfinite(to - from) && !(from == 0 && std::signbit(from)) && !(to == 0 && std::signbit(to));
    };
    const auto& [from, to] = line;
    return keeps(from.x, to.x) && keeps(from.y, to.y) && keeps(from.z, to.z);
}

// Negative amounts lengthen it. Most lines have no gap at either end, and come back as they are where that is what
// the projection gives.
Segment Shortened(const Segment& line, double atStart, double atFinish) {
    if (atStart == 0 && atFinish == 0 && ProjectsOntoItself(line)) return line;
    const double length = distance2(line.from, line.to);
    atStart = std::min(atStart, length);
    atFinish = std::min(atFinish, length - atStart);
    return {proj_pnt(line.from, line.to, atStart), proj_pnt(line.to, line.from, atFinish)};
}

Point NearestOn(const Segment& line, Point p) {
    const Along place = SegmentPointPosition(line.from, line.to, p, ArchTolerance);
    return IsOnSegment(place) ? p : place == Along::BeforeStart ? line.from : line.to;
}

std::vector<Point> AllAtZ(std::vector<Point> points, double z) {
    for (Point& p : points) p.z = z;
    return points;
}

std::array<Point, 4> UprightCorners(const Segment& line, double bottom, double top) {
    return {AtZ(line.from, bottom), AtZ(line.from, top), AtZ(line.to, top), AtZ(line.to, bottom)};
}

std::vector<Point> Upright(const Segment& line, double bottom, double top) {
    const std::array corners = UprightCorners(line, bottom, top);
    return {corners.begin(), corners.end()};
}

// The rows that a shaper works in, which the next one takes over, so that a drawing's walls take room for them once. A
// shaper that another began while it lasts finds none, and takes room of its own.
struct ShaperRows {
    std::vector<Panel> panels;
    std::vector<PanelCut> cuts;
    std::vector<WallPlanLine> plan;  // as GiveBackPlanRoom leaves it, once the shape's plan lines are added
};

ShaperRows& SpareRows() {
    thread_local ShaperRows rows;
    return rows;
}

class Shaper {
public:
    Shaper(std::size_t lineCount, std::size_t pieceCount, const WallSection& section)
        : section_(section), lineCount_(lineCount), spare_(SpareRows()) {
        panels_ = std::move(spare_.panels);
        cuts_ = std::move(spare_.cuts);
        shape_.plan = std::move(spare_.plan);
        panels_.clear();
        cuts_.clear();
        shape_.plan.clear();
        // The leaves are set in place: their rows of voids are still empty.
        if (lineCount == 2) {
            leaves_[0].face = FirstFace;
            leaves_[0].inner = SecondFace;
            leafCount_ = 1;
        } else {
            leaves_[0].face = FirstFace;
            leaves_[0].inner = FirstInnerLine;
            leaves_[1].face = SecondFace;
            leaves_[1].inner = FirstInnerLine;
            leafCount_ = 2;
        }
        // A line of each position along each piece, and the caps at the two ends; openings' sides seldom add more.
        shape_.plan.reserve(pieceCount * lineCount + 2 * leafCount_);
        panels_.reserve(pieceCount * lineCount);
    }

    void Add(const WallPiece& piece) {
        for (std::size_t position = 0; position < lineCount_; ++position) AddLine(piece, position);
        for (const WallOpening& opening : piece.openings) AddOpening(opening);
        for (const End end : {End::Start, End::Finish}) {
            if (piece.edge.Flags(end).capped) AddCap(piece.lines, end);
        }
    }

    ~Shaper() {
        spare_.panels = std::move(panels_);
        spare_.cuts = std::move(cuts_);
    }

    // An end that is missing lies inside the body of another wall, and is left to it.
    WallShape Finish(std::optional<Point> start, std::optional<Point> finish) {
        for (std::size_t position = 0; position < lineCount_; ++position) {
            for (std::size_t panel = 0; panel < panels_.size(); ++panel) {
                if (panels_[panel].position == position) AddPanel(panel);
            }
        }
        // The last that is asked of the shaper: each leaf hands over what it holds.
        for (Leaf& leaf : Leaves()) {
            if (!section_.model) {
                MeasureOutline(leaf, start, finish);
                continue;
            }
            std::vector<Point> outline = OutlineOf(leaf, start, finish);
            if (outline.size() < 3) continue;
            const std::size_t look = LookOf(leaf, section_.capLine);
            shape_.outlines.push_back({AllAtZ(outline, section_.top), look, std::move(leaf.topVoids)});
            shape_.outlines.push_back({AllAtZ(std::move(outline), section_.bottom), look, std::move(leaf.bottomVoids)});
        }
        return std::move(shape_);
    }

private:
    std::span<Leaf> Leaves() { return std::span(leaves_).first(leafCount_); }
    std::span<const Leaf> Leaves() const { return std::span(leaves_).first(leafCount_); }

    std::size_t LookOf(const Leaf& leaf, std::size_t ofOnlyLeaf) const {
        return leafCount_ == 1 ? ofOnlyLeaf : leaf.face;
    }

    void AddPlanLine(const Segment& line, std::size_t look) {
        const double z = section_.bottom;
        if (HasLength(line)) shape_.plan.push_back({{AtZ(line.from, z), AtZ(line.to, z)}, look});
    }

    // A line that goes on straight from the last one of its position lengthens it, so that a face split only by a
    // wall that meets it from the other side stays one line.
    void AddFaceLine(const Segment& line, std::size_t position) {
        if (!HasLength(line)) return;
        std::optional<std::size_t>& last = lastFaceLine_[position];
        if (last) {
            Segment& before = shape_.plan[*last].line;
            if (Coincide(before.to, line.from) && SameDirection(before.to - before.from, line.to - line.from)) {
                before.to = AtZ(line.to, section_.bottom);
                return;
            }
        }
        last = shape_.plan.size();
        AddPlanLine(line, position);
    }

    void AddLine(const WallPiece& piece, std::size_t position) {
        const Segment& line = piece.lines[position];
        if (!HasLength(line)) return;
        if (!piece.covered) AddFaceLine(Shortened(line, piece.startGap, piece.finishGap), position);

        std::optional<std::size_t>& lastPanel = lastPanel_[position];
        Segment* last = lastPanel ? &panels_[*lastPanel].line : nullptr;
        if (last && Coincide(last->to, line.from) && SameDirection(last->to - last->from, line.to - line.from)) {
            last->to = line.to;
        } else {
            lastPanel = panels_.size();
            panels_.push_back({line, position});
        }
    }

    void AddOpening(const WallOpening& opening) {
        OpeningCut cut = opening.cut;
        cut.bottom = std::max(cut.bottom, section_.bottom);
        cut.top = std::min(cut.top, section_.top);
        const double beyond = std::max(cut.jambCutStart, 0.0);

        WallLines wide;
        for (std::size_t position = 0; position < lineCount_; ++position) {
            cut.span = wide.emplace_back(Shortened(opening.lines[position], -beyond, -beyond));
            if (const std::optional<std::size_t>& panel = lastPanel_[position]) cuts_.push_back({*panel, cut});
        }

        const WallLines& inPlan = cut.jambCutEnd > 0 ? wide : opening.lines;
        for (Leaf& leaf : Leaves()) {
            const std::size_t look = LookOf(leaf, section_.openingLine);
            AddOpeningJambs(leaf, wide[leaf.face], wide[leaf.inner], cut);
            AddPlanLine({inPlan[leaf.face].from, inPlan[leaf.inner].from}, look);
            AddPlanLine({inPlan[leaf.face].to, inPlan[leaf.inner].to}, look);
        }
    }

    // Jambs, head and sill. Where the cut reaches the wall's top or bottom, that has a hole instead.
    void AddOpeningJambs(Leaf& leaf, const Segment& a, const Segment& b, const OpeningCut& cut) {
        if (!section_.model) {
            Measure({{a.from, a.to, b.to, b.from}}, cut.bottom, cut.top);
            return;
        }
        const std::size_t look = LookOf(leaf, section_.openingLine);
        AddBarePanel({Upright({a.from, b.from}, cut.bottom, cut.top), look});
        AddBarePanel({Upright({b.to, a.to}, cut.bottom, cut.top), look});

        std::vector<Point> head = AllAtZ({a.from, a.to, b.to, b.from}, cut.top);
        std::vector<Point> sill = AllAtZ({a.from, b.from, b.to, a.to}, cut.bottom);
        cut.top < section_.top ? AddBarePanel({std::move(head), look}) : leaf.topVoids.push_back(std::move(head));
        cut.bottom > section_.bottom ? AddBarePanel({std::move(sill), look})
                                     : leaf.bottomVoids.push_back(std::move(sill));
    }

    void AddCap(const WallLines& lines, End end) {
        for (const Leaf& leaf : Leaves()) {
            const Segment cap{EndOf(lines[leaf.face], end), EndOf(lines[leaf.inner], end)};
            const std::size_t look = LookOf(leaf, section_.capLine);
            AddPlanLine(cap, look);
            if (section_.model) {
                AddBarePanel({Upright(cap, section_.bottom, section_.top), look});
            } else {
                MeasureUpright(cap, section_.bottom, section_.top);
            }
        }
    }

    void AddPanel(std::size_t index) {
        const Panel& panel = panels_[index];
        const auto spanOf = [&](const OpeningCut& cut) {
            return Segment{NearestOn(panel.line, cut.span.from), NearestOn(panel.line, cut.span.to)};
        };
        auto cuts = cuts_ | std::views::filter([index](const PanelCut& made) { return made.panel == index; }) |
                    std::views::transform(&PanelCut::cut);
        if (!section_.model) {
            MeasureUpright(panel.line, section_.bottom, section_.top);
            for (const OpeningCut& cut : cuts) {
                if (const Segment span = spanOf(cut); HasLength(span)) MeasureUpright(span, cut.bottom, cut.top);
            }
            return;
        }
        WallFace face{Upright(panel.line, section_.bottom, section_.top), panel.position};
        for (const OpeningCut& cut : cuts) {
            if (const Segment span = spanOf(cut); HasLength(span))
                face.voids.push_back(Upright(span, cut.bottom, cut.top));
        }
        face.voids.empty() ? AddBarePanel(std::move(face)) : shape_.panels.push_back(std::move(face));
    }

    void AddBarePanel(WallFace face) {
        if (!section_.boxBarePanels) return shape_.panels.push_back(std::move(face));
        for (const Point corner : face.corners) shape_.model.Grow(corner);
    }

    // Without the model, only its box, as growing it by the corners of the faces in the order that the walk of the
    // faces would meet them gives it, to the bit. A coordinate that the box has met before leaves it as it is, even a
    // 0 of the other sign, so each coordinate is met once, in the order of its first place among the corners. Here
    // the corners are those of Upright: the start at the bottom and the top, then the finish at the top and the bottom.
    void MeasureUpright(const Segment& line, double bottom, double top) {
        shape_.model.Grow(AtZ(line.from, bottom));
        shape_.model.Grow(AtZ(line.to, top));
    }

    // The corners at one height, and then the same at the other.
    void Measure(std::span<const Point> corners, double first, double second) {
        if (corners.empty()) return;
        for (const Point corner : corners) shape_.model.Grow(AtZ(corner, first));
        shape_.model.Grow(AtZ(corners.front(), second));
    }

    // The panels of one position, in order along the wall.
    auto RunOf(std::size_t position) const {
        return panels_ | std::views::filter([position](const Panel& panel) { return panel.position == position; });
    }

    // Appends the path of a position's panels, without the points that coincide with the one before.
    void AppendPathOf(std::size_t position, std::vector<Point>& path) const {
        const auto first = std::ssize(path);
        for (const Panel& panel : RunOf(position)) path.insert(path.end(), {panel.line.from, panel.line.to});
        path.erase(std::unique(path.begin() + first, path.end(), Coincide), path.end());
    }

    // The first and the last point of the path that AppendPathOf appends, and how many it has.
    struct PathEnds {
        std::size_t count = 0;
        Point first;
        Point last;
    };

    PathEnds EndsOfPathOf(std::size_t position) const {
        PathEnds ends;
        const auto take = [&ends](Point point) {
            if (ends.count > 0 && Coincide(ends.last, point)) return;
            if (ends.count == 0) ends.first = point;
            ends.last = point;
            ++ends.count;
        };
        for (const Panel& panel : RunOf(position)) {
            take(panel.line.from);
            take(panel.line.to);
        }
        return ends;
    }

    // Without the model, what measuring the outline as OutlineOf gives it, at the top and then its first corner at the
    // bottom, adds to the box once the panels are measured: every corner of it but the wall's own end points is the
    // end of a panel, at the height of one of its corners, and growing a box by a point within it leaves it as it is.
    void MeasureOutline(const Leaf& leaf, std::optional<Point> start, std::optional<Point> finish) {
        const PathEnds face = EndsOfPathOf(leaf.face);
        const PathEnds inner = EndsOfPathOf(leaf.inner);
        if (face.count == 0 || inner.count == 0) return;
        const bool throughFinish = finish && dis_from_line(face.last, inner.last, *finish) > ArchTolerance;
        const bool throughStart = start && dis_from_line(inner.first, face.first, *start) > ArchTolerance;
        if (face.count + inner.count + throughFinish + throughStart < 3) return;
        if (throughFinish) shape_.model.Grow(AtZ(*finish, section_.top));
        if (throughStart) shape_.model.Grow(AtZ(*start, section_.top));
    }

    // It passes through the wall's own end points, and so fills its share of a junction. Built in one vector: the
    // inner path goes in after the face's and is then turned round.
    std::vector<Point> OutlineOf(const Leaf& leaf, std::optional<Point> start, std::optional<Point> finish) const {
        std::vector<Point> outline;
        outline.reserve(2 * (std::ranges::distance(RunOf(leaf.face)) + std::ranges::distance(RunOf(leaf.inner))) + 2);
        AppendPathOf(leaf.face, outline);
        const auto innerFrom = std::ssize(outline);
        AppendPathOf(leaf.inner, outline);
        if (innerFrom == 0 || std::ssize(outline) == innerFrom) return {};
        std::reverse(outline.begin() + innerFrom, outline.end());

        if (finish && dis_from_line(outline[innerFrom - 1], outline[innerFrom], *finish) > ArchTolerance)
            outline.insert(outline.begin() + innerFrom, *finish);
        if (start && dis_from_line(outline.back(), outline.front(), *start) > ArchTolerance) outline.push_back(*start);
        return outline;
    }

    WallSection section_;
    // Room for the most that a style has, taken in place.
    std::size_t lineCount_;
    ShaperRows& spare_;  // where the rows are taken from, and given back
    // The runs of every position in one row, so that a wall takes room for them once.
    std::vector<Panel> panels_;
    std::array<std::optional<std::size_t>, WallLines::MostLines> lastPanel_;  // by position, in panels_
    std::vector<PanelCut> cuts_;                                              // in the order made
    std::array<Leaf, 2> leaves_;
    std::size_t leafCount_ = 0;
    std::array<std::optional<std::size_t>, WallLines::MostLines> lastFaceLine_;  // by position, in shape_.plan
    WallShape shape_;
};

}  // namespace

void GiveBackPlanRoom(std::vector<WallPlanLine>&& plan) { SpareRows().plan = std::move(plan); }

std::vector<WallPlanLine> PlanRoom() {
    std::vector<WallPlanLine> room = std::exchange(SpareRows().plan, {});
    room.clear();
    return room;
}

WallShape ShapeWall(std::span<const WallPiece> pieces, const WallSection& section) {
    Shaper shaper(pieces.front().lines.size(), pieces.size(), section);
    for (const WallPiece& piece : pieces) shaper.Add(piece);
    const WallPiece& first = pieces.front();
    const WallPiece& last = pieces.back();
    return shaper.Finish(first.startCovered ? std::nullopt : std::optional(first.edge.line.from),
                         last.finishCovered ? std::nullopt : std::optional(last.edge.line.to));
}

}  // namespace zk
