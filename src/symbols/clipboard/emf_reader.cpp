/*
 * Turns the bytes of an enhanced metafile into shapes by playing its records in order, as a device
 * would. ReadEmf checks the header and walks the records, giving each to the player through a
 * bounds-checked reader. The player's state, such as the transform, pen, brush, font and current
 * point, carries over from one record to the next. Coordinates stay logical in the records and in
 * that state, and become device pixels with y down when a shape is made. A record too short for
 * the fields it needs is passed over.
 */
#include "symbols/clipboard/emf_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <variant>

#include "base/text/code_page.h"
#include "symbols/clipboard/emf_records.h"

namespace zk {

namespace {

using namespace emf;

constexpr std::uint32_t StockObjectBit = 0x80000000;
constexpr std::uint32_t PatCopy = 0x00F00021;
constexpr std::size_t MostTextChars = 255;
constexpr std::size_t MostSaveDepth = 1024;
// An inch is 2540 hundredths of a millimetre, so a unit of 1/32 inch is 79.375 of them.
constexpr double HundredthsOfMmPerUnit = 2540.0 / 32;

constexpr std::uint32_t TextAlignBottom = 8;
constexpr std::uint32_t TextAlignBaseline = 24;
constexpr std::uint32_t TextAlignVertical = 24;
constexpr std::uint32_t ClockwiseArcs = 2;

enum class BrushStyle : std::uint32_t { Solid = 0, Null = 1, Hatched = 2 };

// One record: its bytes, read only where they are.
class RecordReader {
public:
    explicit RecordReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::size_t Size() const { return bytes_.size(); }

    // Offsets count from the start of the record, whose type and size fill the first 8 bytes, so a
    // record's own fields begin at 8. The offset is compared with the size before the subtraction,
    // which would otherwise wrap round. The bytes are copied out because a field need not be
    // aligned for T.
    template <class T>
    std::optional<T> At(std::size_t offset) const {
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T)) return std::nullopt;
        T value;
        std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }

    bool Fits(std::size_t offset, std::size_t count, std::size_t each) const {
        if (offset > bytes_.size()) return false;
        // Dividing the room that is left, instead of multiplying the count, keeps a huge count
        // from overflowing and seeming to fit. The caller must not pass 0 for `each`.
        return count <= (bytes_.size() - offset) / each;
    }

private:
    std::span<const std::byte> bytes_;
};

// Works on row vectors, in the order in which the file stores the six numbers: x goes through m11
// and m12, y through m21 and m22, and the shift is added last.
struct Transform {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

    Point Apply(double x, double y) const { return {x * m11 + y * m21 + dx, x * m12 + y * m22 + dy, 0}; }
    double ScaleX() const { return std::hypot(m11, m12); }
    double ScaleY() const { return std::hypot(m21, m22); }
    double Rotation() const { return std::atan2(m12, m11); }  // with y down; turned at the end
};

// The product that applies `first`, then `second`.
Transform Then(const Transform& first, const Transform& second) {
    // The order matters. Doubling first and then moving by 10 takes x = 3 to 16; moving first and
    // then doubling takes it to 26, because the first shift is scaled too.
    return {first.m11 * second.m11 + first.m12 * second.m21,
            first.m11 * second.m12 + first.m12 * second.m22,
            first.m21 * second.m11 + first.m22 * second.m21,
            first.m21 * second.m12 + first.m22 * second.m22,
            first.dx * second.m11 + first.dy * second.m21 + second.dx,
            first.dx * second.m12 + first.dy * second.m22 + second.dy};
}

struct Pen {
    PictureColour colour;
    bool none = false;
};

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    PictureColour colour{255, 255, 255};
    std::uint32_t hatch = 0;
};

struct Font {
    double height = 192;
    double angle = 0;
    bool bold = false;
    bool italic = false;
};

// What the device holds between records: SaveDC pushes all of it.
struct DeviceState {
    Transform world;
    // The mapping mode's: device pixels for each logical unit, and whether logical y points up.
    double pageScale = 1;
    bool yUp = false;
    Pen pen;
    Brush brush{.style = BrushStyle::Solid, .colour = {255, 255, 255}};
    Font font;
    PictureColour textColour;
    std::uint32_t textAlign = 0;
    bool clockwise = false;
    Point current;
};

using GdiObject = std::variant<Pen, Brush, Font>;

// Red is in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
PictureColour ColourOf(std::uint32_t colourRef) {
    return {static_cast<std::uint8_t>(colourRef & 0xFF), static_cast<std::uint8_t>((colourRef >> 8) & 0xFF),
            static_cast<std::uint8_t>((colourRef >> 16) & 0xFF)};
}

// Stock objects are not made by any record: their number carries the top bit, so 0x80000005 is
// number 5, the null brush. A number that is not handled here gives nothing, and Select then
// leaves the state alone.
std::optional<GdiObject> StockObject(std::uint32_t index) {
    switch (index & ~StockObjectBit) {
    case 0: return Brush{.colour = {255, 255, 255}};
    case 1: return Brush{.colour = {192, 192, 192}};
    case 2: return Brush{.colour = {128, 128, 128}};
    case 3: return Brush{.colour = {64, 64, 64}};
    case 4: return Brush{.colour = {0, 0, 0}};
    case 5: return Brush{.style = BrushStyle::Null};
    case 6: return Pen{.colour = {255, 255, 255}};
    case 7: return Pen{};
    case 8: return Pen{.none = true};
    default: break;
    }
    // The stock fonts.
    if ((index & ~StockObjectBit) >= 10 && (index & ~StockObjectBit) <= 17) return Font{};
    return std::nullopt;
}

// Wide text through the code page, with the curly quotation marks straight and other control characters as blanks.
std::string NarrowText(const RecordReader& record, std::size_t offset, std::size_t count, bool wide) {
    std::string text;
    // Each 16-bit unit is converted by itself and at most 255 are read. A character that the code
    // page lacks becomes a question mark. The result can be empty, for instance when the text is
    // all blanks.
    for (std::size_t i = 0; i < std::min(count, MostTextChars); ++i) {
        char32_t c = 0;
        if (wide) {
            const std::optional<std::uint16_t> unit = record.At<std::uint16_t>(offset + 2 * i);
            if (!unit) break;
            c = *unit;
        } else {
            const std::optional<std::uint8_t> byte = record.At<std::uint8_t>(offset + i);
            if (!byte) break;
            c = ToUnicode(static_cast<char>(*byte));
        }
        if (c == U'\u2018' || c == U'\u2019') c = U'\'';
        if (c == U'\u201C' || c == U'\u201D') c = U'"';
        if (c < 32) c = U' ';
        text += FromUnicode(c).value_or('?');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Holds the device state and appends to the caller's picture, which must outlive it. The records
// have to be played in file order, since most of them only change the state that later ones draw
// with.
class EmfPlayer {
public:
    explicit EmfPlayer(Picture& picture) : picture_(picture) {}

    void Play(std::uint32_t type, const RecordReader& r) {
        switch (type) {
        case PolyBezier: return Points(r, false, PictureShapeKind::Curve, false, false);
        case PolyBezier16: return Points(r, true, PictureShapeKind::Curve, false, false);
        case PolyBezierTo: return Points(r, false, PictureShapeKind::Curve, false, true);
        case PolyBezierTo16: return Points(r, true, PictureShapeKind::Curve, false, true);
        case Polygon: return Points(r, false, PictureShapeKind::Polyline, true, false);
        case Polygon16: return Points(r, true, PictureShapeKind::Polyline, true, false);
        case Polyline: return Points(r, false, PictureShapeKind::Polyline, false, false);
        case Polyline16: return Points(r, true, PictureShapeKind::Polyline, false, false);
        case PolylineTo: return Points(r, false, PictureShapeKind::Polyline, false, true);
        case PolylineTo16: return Points(r, true, PictureShapeKind::Polyline, false, true);
        case PolyPolyline: return PolyPoints(r, false, false);
        case PolyPolyline16: return PolyPoints(r, true, false);
        case PolyPolygon: return PolyPoints(r, false, true);
        case PolyPolygon16: return PolyPoints(r, true, true);
        case Rectangle: return RectangleShape(r);
        case Ellipse: return EllipseShape(r);
        case Arc:
        case Pie:
        case ArcTo: return ArcShape(r, type);
        case MoveToEx: return MoveTo(r);
        case LineTo: return LineToShape(r);
        // A path does not hold its drawing back: lines inside it become shapes as their records
        // arrive. The bracket matters only for finding the point to which CloseFigure returns.
        case BeginPath:
            inPath_ = true;
            figureStarted_ = false;
            return;
        case EndPath: inPath_ = false; return;
        case CloseFigure: return Close();
        case CreatePen: return MakePen(r);
        case ExtCreatePen: return MakeExtPen(r);
        case CreateBrushIndirect: return MakeBrush(r);
        case ExtCreateFontIndirectW: return MakeFont(r);
        case SelectObject: return Select(r);
        case DeleteObject: return Delete(r);
        case SaveDc: return Save();
        case RestoreDc: return Restore(r);
        case SetWorldTransform: return SetTransform(r);
        case ModifyWorldTransform: return ModifyTransform(r);
        case SetTextAlign:
            if (auto align = r.At<std::uint32_t>(8)) state_.textAlign = *align;
            return;
        case SetTextColor:
            if (auto colour = r.At<std::uint32_t>(8)) state_.textColour = ColourOf(*colour);
            return;
        case SetBkColor:
            if (auto colour = r.At<std::uint32_t>(8)) state_.brush.colour = ColourOf(*colour);
            return;
        case SetMapMode:
            if (auto mode = r.At<std::uint32_t>(8)) MapMode(*mode);
            return;
        case SetArcDirection:
            if (auto direction = r.At<std::uint32_t>(8)) state_.clockwise = *direction == ClockwiseArcs;
            return;
        case BitBlt: return PatternFill(r);
        case ExtTextOutA: return Text(r, false);
        case ExtTextOutW: return Text(r, true);
        default: return;  // the rest only set up the device for what the picture does not need
        }
    }

    // From the header: how many device pixels make a millimetre, for the metric and imperial mapping modes.
    void SetDevicePixelsPerMm(double pixels) { pixelsPerMm_ = pixels; }

private:
    // The modes whose units are lengths, with y up; the others keep device pixels with y down.
    void MapMode(std::uint32_t mode) {
        constexpr double MmPerInch = 25.4;
        double mmPerUnit = 0;
        switch (mode) {
        case 2: mmPerUnit = 0.1; break;               // tenths of a millimetre
        case 3: mmPerUnit = 0.01; break;              // hundredths of a millimetre
        case 4: mmPerUnit = MmPerInch / 100; break;   // hundredths of an inch
        case 5: mmPerUnit = MmPerInch / 1000; break;  // thousandths of an inch
        case 6: mmPerUnit = MmPerInch / 1440; break;  // twentieths of a point
        default: break;
        }
        state_.yUp = mmPerUnit > 0;
        // Computed when the mode is set, so the header's resolution must be known by then. In mode
        // 3 at 96 dots to the inch, a unit is 0.01 * 3.78 = 0.0378 pixels, and 2540 units make 96
        // pixels.
        state_.pageScale = mmPerUnit > 0 ? mmPerUnit * pixelsPerMm_ : 1;
    }

    // From logical units to device pixels: the world transform comes first, then the page scale
    // with the turn of y. It must be applied exactly once to each point. Figure does it for the
    // points it is given, so its callers pass logical ones.
    Point At(double x, double y) const {
        const Point p = state_.world.Apply(x, y);
        return {p.x * state_.pageScale, (state_.yUp ? -p.y : p.y) * state_.pageScale, 0};
    }

    // Gives the point in logical units, as stored: two 16-bit numbers in the small records, two
    // 32-bit ones in the others.
    std::optional<Point> PointAt(const RecordReader& r, std::size_t offset, bool small) const {
        if (small) {
            const auto x = r.At<std::int16_t>(offset);
            const auto y = r.At<std::int16_t>(offset + 2);
            if (!x || !y) return std::nullopt;
            return Point{static_cast<double>(*x), static_cast<double>(*y), 0};
        }
        const auto x = r.At<std::int32_t>(offset);
        const auto y = r.At<std::int32_t>(offset + 4);
        if (!x || !y) return std::nullopt;
        return Point{static_cast<double>(*x), static_cast<double>(*y), 0};
    }

    std::optional<std::vector<Point>> ReadPoints(const RecordReader& r, std::size_t offset, std::uint32_t count,
                                                 bool small) const {
        const std::size_t each = small ? 4 : 8;
        // The whole array is checked before the memory is reserved, so a false count cannot ask
        // for a huge block. It also means that PointAt below has a value for each point.
        if (!r.Fits(offset, count, each)) return std::nullopt;
        std::vector<Point> points;
        points.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) points.push_back(*PointAt(r, offset + i * each, small));
        return points;
    }

    PictureShape NewShape(PictureShapeKind kind) const {
        PictureShape shape;
        shape.kind = kind;
        shape.pen = state_.pen.colour;
        return shape;
    }

    void SetFill(PictureShape& shape) const {
        // A null brush leaves the fill unset, so the shape stays an outline.
        if (state_.brush.style == BrushStyle::Solid || state_.brush.style == BrushStyle::Hatched) {
            shape.fill = state_.brush.colour;
            // Hatch numbers in the file start at 0, which here means a solid fill, so they are
            // moved up by one.
            shape.hatch = state_.brush.style == BrushStyle::Hatched ? static_cast<int>(state_.brush.hatch) + 1 : 0;
        }
    }

    // The common way in for shapes made of points. It transforms them, joins a single segment to
    // the lines before it where it can, and fills closed outlines. Two points never make a closed
    // shape: a polyline or polygon of two becomes plain lines.
    void Figure(std::vector<Point> points, PictureShapeKind kind, bool closed) {
        if (points.empty()) return;
        for (Point& p : points) p = At(p.x, p.y);
        if (points.size() == 2 && (kind == PictureShapeKind::Lines || kind == PictureShapeKind::Polyline) &&
            ContinuesLines(points.front())) {
            // After a line from (0, 0) to (10, 0), one from (10, 0) to (10, 5) adds only its end,
            // giving one shape of three points. Another pen colour or another shape in between
            // starts a new one.
            picture_.shapes.back().points.push_back(points.back());
            return;
        }
        PictureShape shape =
            NewShape(points.size() == 2 && kind == PictureShapeKind::Polyline ? PictureShapeKind::Lines : kind);
        // The closed flag already implies the last side, so a repeated first point is dropped: A,
        // B, C, A is kept as A, B, C.
        if (closed && points.size() > 2 && points.back() == points.front()) points.pop_back();
        shape.points = std::move(points);
        shape.closed = closed && shape.kind == PictureShapeKind::Polyline;
        if (shape.closed) SetFill(shape);
        picture_.shapes.push_back(std::move(shape));
    }

    // A line from where the last shape's lines end, in their pen, goes on with them: a line drawn from the pen's place
    // to the next, as every program writes a run of lines, would otherwise make a shape of its own, whose bytes a
    // metafile of many lines writes out to memory. The lines that the shape makes are the same.
    bool ContinuesLines(Point from) const {
        if (picture_.shapes.empty()) return false;
        const PictureShape& last = picture_.shapes.back();
        return last.kind == PictureShapeKind::Lines && last.pen == state_.pen.colour && !last.points.empty() &&
               last.points.back() == from;
    }

    // Reads the records that hold one run of points, whose count is at 24 and whose points begin
    // at 28. The "To" records leave out their starting point, so the current point goes in front:
    // a Bezier record with three points becomes a curve of four.
    void Points(const RecordReader& r, bool small, PictureShapeKind kind, bool closed, bool fromCurrent) {
        const auto count = r.At<std::uint32_t>(24);
        if (!count) return;
        std::optional<std::vector<Point>> points = ReadPoints(r, 28, *count, small);
        if (!points || points->empty()) return;
        if (fromCurrent) points->insert(points->begin(), state_.current);
        // Taken before the call because Figure is given the vector itself. It is also still in
        // logical units, as the current point has to be.
        const Point last = points->back();
        Figure(std::move(*points), kind, closed);
        if (fromCurrent) state_.current = last;
    }

    void PolyPoints(const RecordReader& r, bool small, bool closed) {
        const auto figures = r.At<std::uint32_t>(24);
        const auto total = r.At<std::uint32_t>(28);
        if (!figures || !total || !r.Fits(32, *figures, 4)) return;
        // The counts of the figures stand between the header fields and the points: with two
        // figures they fill bytes 32 to 39, and the points begin at 40.
        const std::size_t pointsAt = 32 + std::size_t{*figures} * 4;
        const std::optional<std::vector<Point>> points = ReadPoints(r, pointsAt, *total, small);
        if (!points) return;
        std::size_t next = 0;
        // An index and not a reference, since adding a shape may move the whole list.
        std::optional<std::size_t> outline;
        for (std::uint32_t i = 0; i < *figures; ++i) {
            const std::uint32_t count = *r.At<std::uint32_t>(32 + std::size_t{i} * 4);
            // `next` never passes the number of points, so the subtraction cannot wrap. Figures
            // made before a bad count are kept.
            if (count > points->size() - next) return;  // the counts claim more points than the record holds
            if (count == 0) continue;                   // makes no shape, so neither an outline nor a hole
            std::vector<Point> figure(points->begin() + static_cast<std::ptrdiff_t>(next),
                                      points->begin() + static_cast<std::ptrdiff_t>(next + count));
            next += count;
            // The first closed figure of the record is the outline, and later ones of more than
            // two points become its holes. With counts of 4 and 4, the result is one shape of four
            // points with one hole of four. Holes do not pass through Figure, so their points are
            // transformed and trimmed here.
            if (closed && outline && figure.size() > 2) {
                for (Point& p : figure) p = At(p.x, p.y);
                if (figure.back() == figure.front()) figure.pop_back();
                picture_.shapes[*outline].holes.push_back(std::move(figure));
                continue;
            }
            Figure(std::move(figure), PictureShapeKind::Polyline, closed);
            if (closed && picture_.shapes.back().closed) outline = picture_.shapes.size() - 1;
        }
    }

    struct Box {
        double left, top, right, bottom;
    };

    // The corners are logical and come as they are stored; left may be greater than right, which
    // is why the radii are taken from absolute differences.
    std::optional<Box> BoxAt(const RecordReader& r) const {
        const auto left = r.At<std::int32_t>(8), top = r.At<std::int32_t>(12);
        const auto right = r.At<std::int32_t>(16), bottom = r.At<std::int32_t>(20);
        if (!left || !top || !right || !bottom) return std::nullopt;
        return Box{double(*left), double(*top), double(*right), double(*bottom)};
    }

    void RectangleShape(const RecordReader& r) {
        const std::optional<Box> box = BoxAt(r);
        if (!box) return;
        // Going through Figure as four corners, and not as a width and a height, lets a turned or
        // skewed world transform give the right outline.
        Figure({{box->left, box->bottom, 0},
                {box->right, box->bottom, 0},
                {box->right, box->top, 0},
                {box->left, box->top, 0}},
               PictureShapeKind::Polyline, true);
    }

    // Circles and ellipses keep their radii along the transform's axes.
    void Round(PictureShape& shape, const Box& box) const {
        shape.centre = At((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        // The box includes its last pixel, hence the 1: a box from 0 to 99 gives a radius of 50
        // before scaling.
        shape.radii = {(std::abs(box.right - box.left) + 1) / 2 * state_.world.ScaleX() * state_.pageScale,
                       (std::abs(box.bottom - box.top) + 1) / 2 * state_.world.ScaleY() * state_.pageScale, 0};
    }

    void EllipseShape(const RecordReader& r) {
        const std::optional<Box> box = BoxAt(r);
        if (!box) return;
        const bool square = std::abs(box->right - box->left) == std::abs(box->bottom - box->top);
        PictureShape shape = NewShape(square ? PictureShapeKind::Circle : PictureShapeKind::Ellipse);
        Round(shape, *box);
        picture_.shapes.push_back(std::move(shape));
    }

    // The start and end points only give directions from the centre of the box and need not lie on
    // the curve. All of the fields are read before anything is added, so a short record adds
    // nothing.
    void ArcShape(const RecordReader& r, std::uint32_t type) {
        const std::optional<Box> box = BoxAt(r);
        const std::optional<Point> start = PointAt(r, 24, false), end = PointAt(r, 32, false);
        if (!box || !start || !end) return;
        const bool square = std::abs(box->right - box->left) == std::abs(box->bottom - box->top);
        PictureShape shape = NewShape(square ? PictureShapeKind::Arc : PictureShapeKind::Ellipse);
        Round(shape, *box);
        const double cx = (box->left + box->right) / 2, cy = (box->top + box->bottom) / 2;
        // The picture's arcs run anticlockwise on the screen, with y down; with y up that is clockwise.
        const auto angleTo = [&](Point p) { return std::atan2(-(p.y - cy), p.x - cx) + state_.world.Rotation() * -1; };
        shape.startAngle = angleTo(*start);
        shape.endAngle = angleTo(*end);
        if (!state_.clockwise) std::swap(shape.startAngle, shape.endAngle);
        picture_.shapes.push_back(std::move(shape));
        if (type == Pie) {
            const Point centre{std::round(cx), std::round(cy), 0};
            // A pie is the arc and its two radii, added as lines from the centre.
            Figure({centre, *start}, PictureShapeKind::Lines, false);
            Figure({centre, *end}, PictureShapeKind::Lines, false);
        }
        if (type == ArcTo) state_.current = *end;
    }

    void MoveTo(const RecordReader& r) {
        const std::optional<Point> p = PointAt(r, 8, false);
        if (!p) return;
        state_.current = *p;
        // The first move after BeginPath, or after a CloseFigure, marks where the figure starts.
        // Like the current point, it is kept in logical units.
        if (inPath_ && !figureStarted_) {
            figureStart_ = *p;
            figureStarted_ = true;
        }
    }

    void LineToShape(const RecordReader& r) {
        const std::optional<Point> p = PointAt(r, 8, false);
        if (!p) return;
        Figure({state_.current, *p}, PictureShapeKind::Lines, false);
        // The line goes from the old current point, so the new one is stored only after the shape
        // is made.
        state_.current = *p;
    }

    void Close() {
        if (!inPath_) return;
        // The closing side usually joins the lines before it. A path from (0, 0) to (10, 0) and
        // (10, 10), then closed, is one shape of four points that ends at (0, 0) again.
        if (figureStarted_) Figure({state_.current, figureStart_}, PictureShapeKind::Lines, false);
        state_.current = figureStart_;
        figureStarted_ = false;
    }

    void MakePen(const RecordReader& r) {
        const auto index = r.At<std::uint32_t>(8), style = r.At<std::uint32_t>(12), colour = r.At<std::uint32_t>(24);
        if (!index || !style || !colour) return;
        // Only the low four bits name the line style; the bits above them hold the caps, the joins
        // and the pen's type. A handle that is used again replaces the object it named before.
        objects_[*index] = Pen{.colour = ColourOf(*colour), .none = (*style & 0xF) == 5};
    }

    void MakeExtPen(const RecordReader& r) {
        // In the extended record, four words about a bitmap stand between the handle and the
        // style, so the fields lie further on than in MakePen.
        const auto index = r.At<std::uint32_t>(8), style = r.At<std::uint32_t>(28), colour = r.At<std::uint32_t>(40);
        if (!index || !style || !colour) return;
        objects_[*index] = Pen{.colour = ColourOf(*colour), .none = (*style & 0xF) == 5};
    }

    void MakeBrush(const RecordReader& r) {
        const auto index = r.At<std::uint32_t>(8), style = r.At<std::uint32_t>(12);
        const auto colour = r.At<std::uint32_t>(16), hatch = r.At<std::uint32_t>(20);
        if (!index || !style || !colour || !hatch) return;
        // A pattern or a picture brush fills with nothing that a drawing can hold.
        const BrushStyle kind = *style == 0 ? BrushStyle::Solid : *style == 2 ? BrushStyle::Hatched : BrushStyle::Null;
        objects_[*index] = Brush{.style = kind, .colour = ColourOf(*colour), .hatch = *hatch};
    }

    void MakeFont(const RecordReader& r) {
        const auto index = r.At<std::uint32_t>(8);
        const auto height = r.At<std::int32_t>(12);
        const auto escapement = r.At<std::int32_t>(20), weight = r.At<std::int32_t>(28);
        const auto italic = r.At<std::uint8_t>(32);
        if (!index || !height || !escapement || !weight || !italic) return;
        // The sign of a font's height tells only how it is measured, so the size is taken without
        // it. The angle comes in tenths of a degree: 900 is a quarter turn.
        objects_[*index] = Font{.height = std::abs(double(*height)),
                                .angle = *escapement / 10.0 * std::numbers::pi / 180,
                                .bold = *weight >= 600,
                                .italic = *italic != 0};
    }

    void Select(const RecordReader& r) {
        const auto index = r.At<std::uint32_t>(8);
        if (!index) return;
        std::optional<GdiObject> object;
        if (*index & StockObjectBit) {
            object = StockObject(*index);
        } else if (const auto found = objects_.find(*index); found != objects_.end()) {
            object = found->second;
        }
        if (!object) return;
        // The object is copied into the state. Deleting it later, or giving its number to another
        // object, does not change what is selected.
        if (const Pen* pen = std::get_if<Pen>(&*object)) state_.pen = *pen;
        if (const Brush* brush = std::get_if<Brush>(&*object)) state_.brush = *brush;
        if (const Font* font = std::get_if<Font>(&*object)) state_.font = *font;
    }

    void Delete(const RecordReader& r) {
        if (const auto index = r.At<std::uint32_t>(8)) objects_.erase(*index);
    }

    void Save() {
        // The limit keeps a file made of nothing but saves from using up the memory.
        if (saved_.size() < MostSaveDepth) saved_.push_back(state_);
    }

    // A negative count goes back that many saves; a positive one names a save by its depth from the first.
    void Restore(const RecordReader& r) {
        const auto relative = r.At<std::int32_t>(8);
        if (!relative || saved_.empty()) return;
        std::size_t keep = 0;
        if (*relative < 0) {
            // Widened to 64 bits first, because the lowest 32-bit number has no positive
            // counterpart.
            const std::size_t back = static_cast<std::size_t>(-std::int64_t{*relative});
            if (back > saved_.size()) return;
            keep = saved_.size() - back;
        } else {
            if (*relative == 0 || static_cast<std::size_t>(*relative) > saved_.size()) return;
            // With three saves, -1 and 3 both go back to the last one and keep two; 1 goes back to
            // the first and keeps none. A count of 0, or one beyond the saves, changes nothing.
            keep = static_cast<std::size_t>(*relative) - 1;
        }
        // The current point is carried across the restore, so the next line goes on from where the
        // drawing had got to.
        const Point current = state_.current;
        state_ = saved_[keep];
        state_.current = current;
        saved_.resize(keep);
    }

    std::optional<Transform> TransformAt(const RecordReader& r) const {
        std::array<float, 6> m{};
        for (std::size_t i = 0; i < m.size(); ++i) {
            const auto value = r.At<float>(8 + 4 * i);
            // A value that is not finite would spread to the points of all later shapes, so the
            // whole transform is refused and the old one stays.
            if (!value || !std::isfinite(*value)) return std::nullopt;
            m[i] = *value;
        }
        return Transform{m[0], m[1], m[2], m[3], m[4], m[5]};
    }

    void SetTransform(const RecordReader& r) {
        if (const std::optional<Transform> t = TransformAt(r)) state_.world = *t;
    }

    void ModifyTransform(const RecordReader& r) {
        const std::optional<Transform> t = TransformAt(r);
        const auto mode = r.At<std::uint32_t>(32);
        if (!t || !mode) return;
        switch (*mode) {
        case 1: state_.world = {}; return;
        // Mode 2 applies the record's transform before the present one, mode 3 after it. With a
        // present scale of 2 and a record that moves by 10, x = 3 becomes 26 in mode 2 and 16 in
        // mode 3.
        case 2: state_.world = Then(*t, state_.world); return;
        case 3: state_.world = Then(state_.world, *t); return;
        case 4: state_.world = *t; return;
        default: return;  // no such mode: the transform stays
        }
    }

    void PatternFill(const RecordReader& r) {
        const auto x = r.At<std::int32_t>(24), y = r.At<std::int32_t>(28);
        const auto cx = r.At<std::int32_t>(32), cy = r.At<std::int32_t>(36);
        const auto rop = r.At<std::uint32_t>(40);
        const auto bitmapSize = r.At<std::uint32_t>(88);
        // Only a plain fill with the brush is drawn. A block transfer with another operation or
        // with a bitmap of its own is passed over, while a record too short to have the bitmap's
        // size counts as having none.
        if (!x || !y || !cx || !cy || !rop || *rop != PatCopy || (bitmapSize && *bitmapSize != 0)) return;
        // The record gives a corner and a size, not two corners: x = 10 with a width of 30 ends at
        // 40.
        const double left = *x, top = *y, right = left + *cx, bottom = top + *cy;
        Figure({{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}}, PictureShapeKind::Polyline,
               true);
    }

    void Text(const RecordReader& r, bool wide) {
        const std::optional<Point> reference = PointAt(r, 36, false);
        const auto count = r.At<std::uint32_t>(44);
        const auto offset = r.At<std::uint32_t>(48);
        // The text's offset counts from the start of the record, and the check is in bytes, two
        // for each wide character.
        if (!reference || !count || !offset || !r.Fits(*offset, *count, wide ? 2 : 1)) return;
        PictureShape shape = NewShape(PictureShapeKind::Text);
        shape.text = NarrowText(r, *offset, *count, wide);
        if (shape.text.empty()) return;
        const Font& font = state_.font;
        const double height = font.height * 0.7;
        // From the alignment's point to the base line, in the picture's units with y down.
        double down = height;
        // The baseline value contains the bit of the bottom value, so the two bits are cut out and
        // compared as a whole. Testing the bottom bit alone would take baseline text for bottom
        // text.
        const std::uint32_t vertical = state_.textAlign & TextAlignVertical;
        // For a font height of 100, `down` is 70 when the point is at the top, -30 when it is at
        // the bottom and 0 on the base line.
        if (vertical == TextAlignBottom) down = -font.height * 0.3;
        if (vertical == TextAlignBaseline) down = 0;
        const double along = -font.angle;
        // The step is at right angles to the text. Unturned text moves straight down by `down`;
        // text turned by 90 degrees, which runs up the page, moves to the right by as much.
        const Point base{reference->x - std::sin(along) * down, reference->y + std::cos(along) * down, 0};
        shape.at = At(base.x, base.y);
        shape.height = height * state_.world.ScaleY() * state_.pageScale;
        // The font's angle grows anticlockwise, while the transform's is measured with y down, so
        // one is subtracted from the other.
        shape.angle = font.angle - state_.world.Rotation();
        shape.bold = font.bold;
        shape.italic = font.italic;
        // Text is drawn in the text colour, so this replaces the pen colour that NewShape put in.
        shape.pen = state_.textColour;
        picture_.shapes.push_back(std::move(shape));
    }

    Picture& picture_;
    DeviceState state_;
    std::vector<DeviceState> saved_;
    // The resolution of a screen of 96 dots to the inch, until the header gives another.
    double pixelsPerMm_ = 96 / 25.4;
    std::map<std::uint32_t, GdiObject> objects_;
    bool inPath_ = false;
    bool figureStarted_ = false;
    Point figureStart_;
};

// Hundredths of a millimetre of the frame against the device units of the bounds.
double UnitsPerPictureUnit(const RecordReader& header) {
    const auto left = header.At<std::int32_t>(8), right = header.At<std::int32_t>(16);
    const auto frameLeft = header.At<std::int32_t>(24), frameRight = header.At<std::int32_t>(32);
    if (!left || !right || !frameLeft || !frameRight) return 1;
    const double device = double(*right) - *left;
    const double frame = double(*frameRight) - *frameLeft;
    if (device <= 0 || frame <= 0) return 1;
    // A frame of 2540 over bounds of 96 pixels is 2540 / 79.375 = 32 units, so a pixel is a third
    // of a unit. Only the widths are used. Bounds or a frame without a positive width give 1,
    // which avoids a division by zero.
    return frame / HundredthsOfMmPerUnit / device;
}

// The reference device's pixels across, by its millimetres across; a screen of 96 dots to the inch without them.
double DevicePixelsPerMm(const RecordReader& header) {
    const auto pixels = header.At<std::int32_t>(72), millimetres = header.At<std::int32_t>(80);
    if (!pixels || !millimetres || *pixels <= 0 || *millimetres <= 0) return 96 / 25.4;
    return double(*pixels) / *millimetres;
}

// A record that draws makes one shape at most: room for as many shapes as the header counts records saves the moves of
// a list that grows, which in a metafile of a hundred thousand lines no longer fit the processor's caches. The count is
// only a guess at the room, held to what the bytes can hold.
std::size_t RecordsAtMost(const RecordReader& whole) {
    constexpr std::size_t RecordsAt = 52, SmallestRecord = 8;
    const auto records = whole.At<std::uint32_t>(RecordsAt);
    // A file of 800 bytes that claims a million records gets room for 100 shapes. Without a
    // readable count nothing is reserved, and the list grows as needed.
    return std::min<std::size_t>(records.value_or(0), whole.Size() / SmallestRecord);
}

}  // namespace

std::optional<Picture> ReadEmf(std::span<const std::byte> bytes) {
    const RecordReader whole(bytes);
    const auto firstType = whole.At<std::uint32_t>(0), firstSize = whole.At<std::uint32_t>(4);
    const auto signature = whole.At<std::uint32_t>(40);
    if (!firstType || *firstType != Header || !firstSize || !signature || *signature != Signature) {
        return std::nullopt;
    }
    Picture picture;
    picture.shapes.reserve(RecordsAtMost(whole));
    EmfPlayer player(picture);
    std::size_t offset = 0;
    // The loop needs 8 bytes for the type and the size, so the two reads below have a value. A
    // file that is cut off, or has no end record, still gives the shapes read so far.
    while (offset + 8 <= bytes.size()) {
        const std::uint32_t type = *whole.At<std::uint32_t>(offset);
        const std::uint32_t size = *whole.At<std::uint32_t>(offset + 4);
        // A size that runs past the end, or that would never move on, ends the reading.
        if (size < 8 || size % 4 != 0 || size > bytes.size() - offset) break;
        // The player sees only this record's bytes, so a false count or offset in it cannot reach
        // into the next one.
        const RecordReader record(bytes.subspan(offset, size));
        if (type == Header) {
            picture.unitsPerPictureUnit = UnitsPerPictureUnit(record);
            player.SetDevicePixelsPerMm(DevicePixelsPerMm(record));
        } else if (type == Eof) {
            break;
        } else {
            // Set for any record other than the header and the end, even one that draws nothing.
            // The paste uses it to tell a metafile without content from one whose records made no
            // shapes.
            picture.anyRecord = true;
            player.Play(type, record);
        }
        offset += size;
    }
    return picture;
}

}  // namespace zk
