/*
 * Runs the byte program of a shape and collects straight strokes and the pen's last position.
 * RunShape sets up one Trace and a first Interpreter, whose loop reads a byte, executes it and
 * stops when a command says so. A sub-shape runs in an Interpreter of its own, which starts from
 * its caller's position and scale and gives back nothing but its final position; strokes and the
 * byte budget are shared through the Trace. Arcs are broken into chords, so lines and arcs alike
 * end up in Draw.
 */
#include "geometry/glyphs/shape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zk {
namespace {

// Far beyond any real character, yet small enough that a hostile font costs little.
constexpr int MaxNesting = 16;
// Counted over a whole run, names and sub-shapes included, because the counter lives in the Trace.
// Limiting the depth alone would not do: shapes that each call several others multiply the work at
// every level.
constexpr int MaxBytesRead = 20'000;
constexpr std::size_t MaxStrokes = 5'000;
constexpr std::size_t MaxSavedPositions = 16;
constexpr double MaxScale = 1e6;

constexpr double Turn = 2 * std::numbers::pi;
constexpr int OctantsPerTurn = 8;
constexpr int ChordsPerTurn = 40;

// A byte of 16 or more is no command but a vector: four bits of length, four of direction.
enum class Command {
    End,
    PenDown,
    PenUp,
    Shrink,
    Grow,
    Push,
    Pop,
    SubShape,
    Move,
    Moves,
    OctantArc,
    FractionalArc,
    BulgeArc,
    BulgeArcs,
    VerticalOnly,
    Nothing,
};

// The larger component is 1, not the length, so slanting vectors end on the same square grid as
// upright ones.
constexpr Point Directions[16] = {{1, 0},  {1, 0.5},   {1, 1},   {0.5, 1},   {0, 1},  {-0.5, 1}, {-1, 1}, {-1, 0.5},
                                  {-1, 0}, {-1, -0.5}, {-1, -1}, {-0.5, -1}, {0, -1}, {0.5, -1}, {1, -1}, {1, -0.5}};

Point Heading(double angle) { return {std::cos(angle), std::sin(angle)}; }

// What a shape shares with the sub-shapes that it calls.
struct Trace {
    const ShapeLibrary& library;
    std::vector<Glyph::Stroke> strokes;
    int bytesLeft = MaxBytesRead;
};

class Interpreter {
public:
    struct Start {
        Point position;
        double scale = 1;
        bool drawing = true;
        int nesting = 0;
    };

    Interpreter(Trace& trace, Start start)
        : trace_(trace),
          position_(start.position),
          scale_(start.scale),
          drawing_(start.drawing),
          nesting_(start.nesting) {}

    // Gives the position at which the shape ends.
    Point Run(int number) {
        const auto found = trace_.library.offsets.find(number);
        // The first shape has nesting 0, so 17 levels can run. A refused call leaves the pen where
        // it was, and the caller carries on.
        if (found == trace_.library.offsets.end() || nesting_ > MaxNesting) return position_;
        next_ = found->second;
        SkipName();
        while (Execute(NextShapeByte())) {
        }
        return position_;
    }

private:
    // Zero ends a name, a list and a shape alike, so running out of bytes ends whatever is under way.
    int NextShapeByte() {
        if (next_ >= trace_.library.bytes.size() || trace_.bytesLeft == 0) return 0;
        --trace_.bytesLeft;
        // Where char is signed, a byte from 128 up would come out negative and match neither a
        // command nor a vector without this cast.
        return static_cast<std::uint8_t>(trace_.library.bytes[next_++]);
    }

    double NextSigned() { return static_cast<std::int8_t>(NextShapeByte()); }
    // Braces fix the order of evaluation, so x is read before y; function arguments would not
    // promise that.
    Point NextPair() { return {NextSigned(), NextSigned()}; }
    // A factor of 0 counts as 1, which keeps Shrink from dividing by zero.
    int NextFactor() { return std::max(NextShapeByte(), 1); }

    int NextWord() {
        // Read in a statement of its own, since the operands of + may be evaluated in either
        // order.
        const int high = NextShapeByte();
        return high * 256 + NextShapeByte();
    }

    void SkipName() {
        while (NextShapeByte() != 0) {
        }
    }

    // False when the shape ends.
    bool Execute(int code) {
        switch (static_cast<Command>(code)) {
        case Command::End: return false;
        case Command::PenDown: penDown_ = true; break;
        case Command::PenUp: penDown_ = false; break;
        case Command::Shrink: scale_ /= NextFactor(); break;
        case Command::Grow: scale_ *= NextFactor(); break;
        case Command::Push: Push(); break;
        case Command::Pop: Pop(); break;
        case Command::SubShape: SubShape(); break;
        case Command::Move: ShapeMove(NextPair()); break;
        case Command::Moves: ForEachPair(&Interpreter::ShapeMove); break;
        case Command::OctantArc: OctantArc(0, 0, NextShapeByte()); break;
        case Command::FractionalArc: FractionalArc(); break;
        case Command::BulgeArc: BulgeArc(NextPair()); break;
        case Command::BulgeArcs: ForEachPair(&Interpreter::BulgeArc); break;
        case Command::VerticalOnly: return SkipCommand();
        case Command::Nothing: break;
        // Byte 0x32 is 50: length 50 / 16 = 3, direction 50 % 16 = 2, so the pen moves by (3, 3)
        // before scaling.
        default: ShapeMove(Directions[code % 16] * (code / 16));
        }
        // Growing by 255 twice gives 65,025 and goes on; a third time passes the limit and ends
        // this shape. A caller keeps its own scale and continues.
        return scale_ <= MaxScale;
    }

    // Text is never vertical. A stand-in that draws nothing takes the command, and so its operands, off our hands.
    bool SkipCommand() {
        int code = NextShapeByte();
        while (code == static_cast<int>(Command::VerticalOnly)) code = NextShapeByte();
        Interpreter standIn(trace_, {.drawing = false, .nesting = MaxNesting});
        standIn.next_ = next_;
        const bool goesOn = standIn.Execute(code);
        next_ = standIn.next_;
        return goesOn;
    }

    void Push() {
        // Only the position is saved, not the scale or the pen's state. The stack belongs to one
        // Interpreter, so a sub-shape cannot pop what its caller pushed.
        if (saved_.size() < MaxSavedPositions) saved_.push_back(position_);
    }

    void Pop() {
        if (saved_.empty()) return;
        position_ = saved_.back();
        saved_.pop_back();
    }

    void SubShape() {
        const int number = trace_.library.wideNumbers ? NextWord() : NextShapeByte();
        // The sub-shape begins with its pen down, whatever the state of ours, and its changes of
        // scale are lost when it returns.
        position_ = Interpreter(trace_, {position_, scale_, drawing_, nesting_ + 1}).Run(number);
    }

    void ForEachPair(void (Interpreter::*step)(Point)) {
        // The pair (0, 0) ends the list and is tested before the step runs, so in a list of bulge
        // arcs no bulge byte follows it.
        for (Point pair = NextPair(); pair != Point{}; pair = NextPair()) (this->*step)(pair);
    }

    void ShapeMove(Point displacement) {
        const Point end = position_ + displacement * scale_;
        Draw(position_, end);
        position_ = end;
    }

    void FractionalArc() {
        const double startOffset = NextShapeByte() / 256.0;
        const double endOffset = NextShapeByte() / 256.0;
        OctantArc(startOffset, endOffset, NextWord());
    }

    // The offsets are fractions of an octant, in the arc's direction.
    void OctantArc(double startOffset, double endOffset, int unscaledRadius) {
        // The top bit means clockwise, the next three give the first octant, the low four the
        // count. 0xA3 starts at octant 2, which is 90 degrees, and sweeps 3 octants clockwise, to
        // -45 degrees.
        const int octants = NextShapeByte();
        const int direction = (octants & 0x80) != 0 ? -1 : 1;
        const int first = (octants >> 4) & 7;
        // With an end offset the count includes the last, partly covered octant. Offsets 0.25 and
        // 0.5 with a count of 3 span 2 + 0.5 - 0.25 = 2.25 octants.
        const int count = (octants & 15) - (endOffset > 0 ? 1 : 0);

        const double start = (first + direction * startOffset) * Turn / OctantsPerTurn;
        double span = std::fmod(count + endOffset - startOffset, OctantsPerTurn);
        // A count of 0 or 8 leaves nothing after fmod and so means the full circle.
        if (span <= 0) span += OctantsPerTurn;
        const double sweep = direction * span * Turn / OctantsPerTurn;

        const double radius = unscaledRadius * scale_;
        // The pen stands on the arc's start, so the centre lies one radius back along the start
        // heading.
        const Point centre = position_ - radius * Heading(start);
        DrawShapeArc(centre, radius, start, sweep);
        position_ = centre + radius * Heading(start + sweep);
    }

    // A bulge of 127 is half a circle, counter-clockwise.
    void BulgeArc(Point displacement) {
        // Read before the test for an empty displacement; otherwise the leftover byte would be
        // executed as the next command.
        const double bulge = NextSigned() / 127;
        if (displacement == Point{}) return;
        if (bulge == 0) return ShapeMove(displacement);

        const Point chord = displacement * scale_;
        // Goes to the chord's middle, then sideways, to the left for a positive bulge below 1. A
        // chord of (2, 0) with a ratio of 0.5 gives (1, 0.75), hence a radius of 1.25; a ratio of
        // 1 puts the centre on the chord.
        const Point toCentre = chord / 2 + Point{-chord.y, chord.x} * ((1 - bulge * bulge) / (4 * bulge));
        DrawShapeArc(position_ + toCentre, vec_len(toCentre), std::atan2(-toCentre.y, -toCentre.x),
                     4 * std::atan(bulge));
        position_ += chord;
    }

    // The chords run counter-clockwise, whichever way the arc does.
    void DrawShapeArc(Point centre, double radius, double start, double sweep) {
        // A full turn takes 40 chords and one octant 5. The minimum of 2 keeps a shallow arc from
        // collapsing into its chord. The pen is left to the callers to move.
        const int chords = std::max(2, static_cast<int>(std::nearbyint(std::abs(sweep) / Turn * ChordsPerTurn)));
        const double lowest = std::min(start, start + sweep), step = std::abs(sweep) / chords;
        const auto corner = [&](int i) { return centre + radius * Heading(lowest + i * step); };
        for (int i = 0; i < chords; ++i) Draw(corner(i), corner(i + 1));
    }

    void Draw(Point from, Point to) {
        // Strokes beyond the limit are dropped while the pen still moves, so the glyph's advance
        // stays right.
        if (drawing_ && penDown_ && trace_.strokes.size() < MaxStrokes) trace_.strokes.push_back({from, to});
    }

    Trace& trace_;
    Point position_;
    double scale_;
    bool drawing_;
    int nesting_;
    bool penDown_ = true;
    std::size_t next_ = 0;
    std::vector<Point> saved_;
};

}  // namespace

Glyph RunShape(const ShapeLibrary& library, int number) {
    Trace trace{library};
    const Point advance = Interpreter(trace, {}).Run(number);
    return {std::move(trace.strokes), advance};
}

}  // namespace zk
