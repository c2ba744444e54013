// The boundary is turned so that the family runs along x. Each line is then a height y, and one sweep upwards meets
// only the edges that span it.
#include "geometry/regions/hatching.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "geometry/angles.h"

namespace zk {
namespace {

constexpr double LeastSpacing = 1e-6;
constexpr double LeastPeriod = 1e-10;
constexpr double AxisTolerance = 2e-6;  // lines this near to an axis run exactly along it
constexpr double LargestIndex = 1e15;   // beyond which a double no longer counts lines or periods

// The unit vector at an angle.
Point Direction(double angle) {
    const Point unit = sincos(1, angle);
    if (std::abs(unit.x) < AxisTolerance) return {0, std::copysign(1.0, unit.y)};
    if (std::abs(unit.y) < AxisTolerance) return {std::copysign(1.0, unit.x), 0};
    return unit;
}

Point Turned(Point v, Point by) { return {v.x * by.x - v.y * by.y, v.x * by.y + v.y * by.x}; }
Point TurnedBack(Point v, Point by) { return Turned(v, {by.x, -by.y}); }

bool IsCountable(double index) { return std::abs(index) < LargestIndex; }

// Bit for bit, so that a zero of either sign, or a value that is not a number, is only ever the same as itself.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool SameBits(Point a, Point b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
bool SameBits(const HatchPlacement& a, const HatchPlacement& b) {
    return SameBits(a.origin, b.origin) && SameBits(a.angle, b.angle) && SameBits(a.scale, b.scale);
}
// The record is packed, with no byte that is not one of its fields.
bool SameBits(std::span<const THatchLineRec> a, std::span<const THatchLineRec> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

// An edge holds its lower end and not its upper. So a line through a corner crosses once where it enters or leaves,
// and twice or never where it only touches.
struct HatchSweepRoom::RisingEdge {
    // Along and across the family: the sweep has no use for z, and the rows that it sorts and sifts are the smaller.
    struct End {
        double x;
        double y;
    };

    End low;
    End high;
    int loop;

    double XAt(double y) const { return low.x + (high.x - low.x) * ((y - low.y) / (high.y - low.y)); }
};

struct HatchSweepRoom::Crossing {
    double x;
    int loop;
};

HatchSweepRoom::HatchSweepRoom() = default;
HatchSweepRoom::~HatchSweepRoom() = default;

class HatchSweep {
    using RisingEdge = HatchSweepRoom::RisingEdge;
    using Crossing = HatchSweepRoom::Crossing;

public:
    HatchSweep(const HatchBoundary& boundary, const PlacedHatchLine& family, IslandRule rule, SegmentSink emit,
               FunctionRef<bool()> goOn, HatchSweepRoom& room)
        : family_(family),
          direction_(family.direction),
          rule_(rule),
          emit_(emit),
          goOn_(goOn),
          waiting_(room.waiting_),
          spanning_(room.spanning_),
          crossings_(room.crossings_),
          inLoop_(room.inLoop_) {
        for (const auto& dash : family.dashes) period_ += dash.length;
        waiting_.clear();
        spanning_.clear();
        // Only ever read where HatchLine has set it, for the loop of an edge that spans the line.
        if (inLoop_.size() < static_cast<std::size_t>(boundary.LoopCount())) inLoop_.resize(boundary.LoopCount());
        // Each row is made once at its largest, rather than grown edge by edge: a small boundary, as of a column seen
        // whole, has a handful of edges, and growing would cost more than sweeping them.
        waiting_.reserve(boundary.Edges().size());
        spanning_.reserve(boundary.Edges().size());
        crossings_.reserve(boundary.Edges().size());
        for (const auto& [segment, loop] : boundary.Edges()) {
            const Point a = ToFamily(segment.from);
            const Point b = ToFamily(segment.to);
            if (!std::isfinite(vec_len(b - a))) continue;
            if (a.y < b.y) waiting_.push_back({{a.x, a.y}, {b.x, b.y}, loop});
            if (b.y < a.y) waiting_.push_back({{b.x, b.y}, {a.x, a.y}, loop});
        }
        std::ranges::sort(waiting_, std::greater{}, [](const RisingEdge& edge) { return edge.low.y; });
    }

    bool Sweep() {
        Point step = TurnedBack(family_.offset, direction_);
        if (step.y < 0) step = -step;
        if (waiting_.empty() || !(step.y >= LeastSpacing) || !std::isfinite(step.y + step.x + period_)) return true;

        for (double line = std::floor(waiting_.back().low.y / step.y); IsCountable(line); ++line) {
            const Point start = step * line;
            AdvanceTo(start.y);
            if (spanning_.empty() && waiting_.empty()) break;
            if (!goOn_() || !HatchLine(start)) return false;
        }
        return true;
    }

private:
    Point ToFamily(Point p) const { return TurnedBack(p - family_.origin, direction_); }
    Point ToDrawing(double x, double y) const { return AtZ(family_.origin + Turned({x, y}, direction_), 0); }

    void AdvanceTo(double y) {
        for (; !waiting_.empty() && waiting_.back().low.y <= y; waiting_.pop_back()) {
            spanning_.push_back(waiting_.back());
        }
        std::erase_if(spanning_, [y](const RisingEdge& edge) { return edge.high.y <= y; });
    }

    bool HatchLine(Point start) {
        if (spanning_.size() % 2 != 0) return true;
        crossings_.clear();
        for (const RisingEdge& edge : spanning_) {
            crossings_.push_back({edge.XAt(start.y), edge.loop});
            inLoop_[edge.loop] = 0;
        }
        // Most lines cross a boundary twice; two are put in order as sorting them would.
        if (crossings_.size() == 2) {
            if (crossings_[1].x < crossings_[0].x) std::swap(crossings_[0], crossings_[1]);
        } else {
            std::ranges::sort(crossings_, {}, &Crossing::x);
        }

        int depth = 0;
        for (std::size_t i = 0; i + 1 < crossings_.size(); ++i) {
            inLoop_[crossings_[i].loop] ^= 1;
            depth += inLoop_[crossings_[i].loop] ? 1 : -1;
            if (IsFilled(i, depth) && !HatchSpan(start, crossings_[i].x, crossings_[i + 1].x)) return false;
        }
        return true;
    }

    bool IsFilled(std::size_t span, int depth) const {
        if (rule_ == IslandRule::Outermost) return depth == 1;
        return rule_ == IslandRule::Ignore ? depth > 0 : span % 2 == 0;
    }

    bool HatchSpan(Point start, double from, double to) {
        if (to - from < Fuzz) return true;
        if (period_ < LeastPeriod) {
            Emit(from, to, start.y);
            return true;
        }
        for (double repeat = std::floor((from - start.x) / period_); IsCountable(repeat); ++repeat) {
            double x = start.x + repeat * period_;
            for (const auto& [length, drawn] : family_.dashes) {
                if (x >= to) return true;
                if (!goOn_()) return false;
                if (drawn && (x >= from || x + length > from))
                    Emit(std::max(x, from), std::min(x + length, to), start.y);
                x += length;
            }
        }
        return true;
    }

    void Emit(double from, double to, double y) const { emit_(ToDrawing(from, y), ToDrawing(to, y)); }

    const PlacedHatchLine& family_;
    Point direction_;
    double period_ = 0;
    IslandRule rule_;
    SegmentSink emit_;
    FunctionRef<bool()> goOn_;

    std::vector<RisingEdge>& waiting_;  // the lowest last
    std::vector<RisingEdge>& spanning_;
    std::vector<Crossing>& crossings_;
    std::vector<std::uint8_t>& inLoop_;
};

void HatchBoundary::AddHatchEdge(Point from, Point to) {
    const Segment edge{AtZ(from, 0), AtZ(to, 0)};
    if (!(edge.from != edge.to && std::isfinite(vec_len(edge.to - edge.from)))) return;
    // Most boundaries are a circle's or a rectangle's chords: room for them at once, rather than growing chord by
    // chord.
    if (edges_.empty()) edges_.reserve(FirstRoom);
    edges_.push_back({edge, loop_});
}

void HatchBoundary::AddLoop(std::span<const Point> corners) {
    edges_.reserve(edges_.size() + corners.size());
    StartLoop();
    for (std::size_t i = 0; i < corners.size(); ++i) AddHatchEdge(corners[i], corners[(i + 1) % corners.size()]);
}

PlacedHatchLine TransformPatternLine(const THatchLineRec& line, const HatchPlacement& placement) {
    // A negative scale is a half turn.
    const double turn = placement.scale < 0 ? placement.angle + Pi : placement.angle;
    const double scale = std::abs(placement.scale);

    PlacedHatchLine placed;
    placed.angle = turn + line.angle;
    placed.origin = placement.origin + Turned(line.origin * scale, Direction(turn));
    placed.direction = Direction(placed.angle);
    placed.offset = Turned(line.offset * scale, placed.direction);
    for (int i = 0; i < std::min<int>(line.dashCount, THatchLineRec::MaxDashes); ++i) {
        placed.dashes.push_back({std::abs(line.dashLengths[i]) * scale, line.penDown[i] != 0});
    }
    return placed;
}

std::span<const PlacedHatchLine> PlacePattern(std::span<const THatchLineRec> lines, const HatchPlacement& placement,
                                              HatchSweepRoom& room) {
    if (room.placed_.empty() || !SameBits(room.placement_, placement) || !SameBits(room.patternPlaced_, lines)) {
        room.placed_.clear();
        for (const THatchLineRec& line : lines) room.placed_.push_back(TransformPatternLine(line, placement));
        room.patternPlaced_.assign(lines.begin(), lines.end());
        room.placement_ = placement;
    }
    return room.placed_;
}

bool GenerateHatchLines(const HatchBoundary& boundary, const PlacedHatchLine& family, IslandRule rule, SegmentSink emit,
                        FunctionRef<bool()> goOn) {
    HatchSweepRoom room;
    return GenerateHatchLines(boundary, family, rule, emit, goOn, room);
}

bool GenerateHatchLines(const HatchBoundary& boundary, const PlacedHatchLine& family, IslandRule rule, SegmentSink emit,
                        FunctionRef<bool()> goOn, HatchSweepRoom& room) {
    return HatchSweep(boundary, family, rule, emit, goOn, room).Sweep();
}

}  // namespace zk
