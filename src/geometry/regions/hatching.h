// Hatching in plan: from a boundary and one family of pattern lines to segments.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/function_ref.h"
#include "geometry/regions/hatch_line.h"
#include "geometry/shapes.h"

namespace zk {

// What is hatched where loops lie within each other. The numbers are stored.
enum class IslandRule : std::uint8_t {
    Alternate = 1,  // between every other pair of crossings, whatever loops they belong to
    Outermost = 2,  // inside exactly one loop
    Ignore = 3,     // inside any loop
};

// The edges of a loop may come in any order and direction.
class HatchBoundary {
public:
    struct Edge {
        Segment segment;
        int loop;
    };

    // The edges that follow belong to a new loop.
    void StartLoop() { ++loop_; }
    // Passes over an edge that is not finite.
    void AddHatchEdge(Point from, Point to);
    void AddLoop(std::span<const Point> corners);
    // Empty again, keeping the room that its edges took.
    void Clear() {
        edges_.clear();
        loop_ = 0;
    }

    const std::vector<Edge>& Edges() const { return edges_; }
    int LoopCount() const { return loop_ + 1; }

private:
    static constexpr std::size_t FirstRoom = 32;

    std::vector<Edge> edges_;
    int loop_ = 0;
};

// How a pattern lies in the drawing.
struct HatchPlacement {
    Point origin;
    double angle = 0;
    double scale = 1;
};

// A family of lines in the drawing's coordinates and units.
struct PlacedHatchLine {
    struct Dash {
        double length;
        bool drawn;
    };

    double angle = 0;
    Point direction{1, 0};     // along `angle`, a unit vector that runs exactly along an axis when it nearly does
    Point origin;              // where the dashes of one line begin
    Point offset;              // from there to where those of the next line begin
    std::vector<Dash> dashes;  // none for a continuous line
};

PlacedHatchLine TransformPatternLine(const THatchLineRec& line, const HatchPlacement& placement);

using SegmentSink = FunctionRef<void(Point from, Point to)>;

// What a sweep works in, kept between the families of one pattern so that each does not make its own.
class HatchSweepRoom {
public:
    struct RisingEdge;
    struct Crossing;

    HatchSweepRoom();
    ~HatchSweepRoom();
    HatchSweepRoom(const HatchSweepRoom&) = delete;
    HatchSweepRoom& operator=(const HatchSweepRoom&) = delete;

private:
    friend class HatchSweep;
    friend std::span<const PlacedHatchLine> PlacePattern(std::span<const THatchLineRec>, const HatchPlacement&,
                                                         HatchSweepRoom&);

    // The pattern last placed, as it was given, and its families as placed
    std::vector<THatchLineRec> patternPlaced_;
    HatchPlacement placement_;
    std::vector<PlacedHatchLine> placed_;

    std::vector<RisingEdge> waiting_;  // the lowest last
    std::vector<RisingEdge> spanning_;
    std::vector<Crossing> crossings_;
    std::vector<std::uint8_t> inLoop_;
};

// The families of a pattern as TransformPatternLine places them. Most hatches of a drawing lay the same pattern in the
// same way, so the room keeps the last pattern placed and works the families out again only when the pattern or its
// placement differs from it in any bit. What it answers holds until the room places another.
std::span<const PlacedHatchLine> PlacePattern(std::span<const THatchLineRec> lines, const HatchPlacement& placement,
                                              HatchSweepRoom& room);

// Hands over the segments at z = 0, each in the direction of the family; a dash without length is a dot. A line that
// crosses the boundary an odd number of times is left out. `goOn` is asked before each line and each dash, and the
// answer is false when it has refused.
bool GenerateHatchLines(const HatchBoundary& boundary, const PlacedHatchLine& family, IslandRule rule, SegmentSink emit,
                        FunctionRef<bool()> goOn);
bool GenerateHatchLines(const HatchBoundary& boundary, const PlacedHatchLine& family, IslandRule rule, SegmentSink emit,
                        FunctionRef<bool()> goOn, HatchSweepRoom& room);

}  // namespace zk
