/*
 * Turns the flat list of groups of one DXF record into a typed value. ReadCommon gathers the
 * properties that entities share, and ReadShape picks by entity name the function that builds the
 * geometry; ReadLineEntity does both jobs for a line in a single pass and has to agree with them.
 * Two ways of reading are used: a search by code, which ignores order and takes the first match,
 * and a walk in order, by Cursor or a plain loop, where codes repeat. An absent group gives a
 * default rather than an error, and counts from the file only limit loops that also check the
 * group at hand. No state is kept between calls.
 */
#include "fileio/dxf/read_entities.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/text/strings.h"

namespace zk {
namespace {

// Radians in one degree: a group value of 90 times this is about 1.5708.
constexpr double Degrees = std::numbers::pi / 180;
// The bit of a dimension's type that says that its text stands where its author put it.
constexpr int DimensionTextMoved = 128;

// Walks the groups of an entity in order, for entities whose codes repeat.
class Cursor {
public:
    // Starts at the first group and only ever moves forward, so the order of the calls must follow
    // the order of the groups in the file.
    explicit Cursor(DxfGroups groups) : groups_(groups) {}

    bool AtEnd() const { return at_ >= groups_.size(); }
    // Neither this nor Take checks for the end. A caller tests AtEnd first, or relies on SkipTo
    // having returned true.
    const DxfGroup& Peek() const { return groups_[at_]; }
    const DxfGroup& Take() { return groups_[at_++]; }
    // The next group if it has this code.
    const DxfGroup* TakeIf(int code) { return !AtEnd() && Peek().code == code ? &Take() : nullptr; }
    // A group with another code stays where it is, so optional groups can be tried one after
    // another. With the cursor on a 50, RealIf(40, 0) gives 0 and a following RealIf(50, 0) still
    // finds its value.
    double RealIf(int code, double fallback) {
        const DxfGroup* group = TakeIf(code);
        return group ? group->real : fallback;
    }
    std::int64_t IntegerIf(int code, std::int64_t fallback) {
        const DxfGroup* group = TakeIf(code);
        return group ? group->integer : fallback;
    }
    // x, y and, if given, z of a point whose x has this code.
    std::optional<Point> PointIf(int code) {
        // The y must follow the x directly, and the z must follow what was taken before it. For
        // 10, 20, 11 the z becomes 0 and the cursor stops on the 11, ready for the next point.
        if (AtEnd() || Peek().code != code) return std::nullopt;
        Point p{Take().real, 0, 0};
        p.y = RealIf(code + 10, 0);
        p.z = RealIf(code + 20, 0);
        return p;
    }
    // Skips to the next group with one of these codes; false at the end.
    bool SkipTo(std::initializer_list<int> codes) {
        // The cursor stops on the group it finds without taking it. The caller must take it, or
        // the next search for the same code ends at the same place.
        for (; !AtEnd(); ++at_)
            for (const int code : codes)
                if (Peek().code == code) return true;
        return false;
    }

private:
    DxfGroups groups_;
    std::size_t at_ = 0;
};

// Takes each group to the field it fills; the first of a code that repeats wins, where that matters.
const DxfGroup* Find(DxfGroups groups, int code) {
    // The pointer outlives this call only because DxfGroups refers to groups held elsewhere; it is
    // good for as long as those are.
    for (const DxfGroup& group : groups)
        if (group.code == code) return &group;
    return nullptr;
}

double Real(DxfGroups groups, int code, double fallback = 0) {
    const DxfGroup* group = Find(groups, code);
    return group ? group->real : fallback;
}

int Integer(DxfGroups groups, int code, int fallback = 0) {
    const DxfGroup* group = Find(groups, code);
    // The group holds 64 bits and the fields an int, so values out of range stop at the limit:
    // 3000000000 becomes 2147483647 instead of wrapping to a negative number.
    return group ? static_cast<int>(std::clamp<std::int64_t>(group->integer, INT32_MIN, INT32_MAX)) : fallback;
}

std::string Text(DxfGroups groups, int code, const DxfTextDecoder& decoder, std::string fallback = "") {
    const DxfGroup* group = Find(groups, code);
    // The file's text goes through the decoder, while the fallback is returned as it is and so
    // must already be in the decoded form.
    return group ? decoder.Decode(group->text) : fallback;
}

Point PointOf(DxfGroups groups, int code, Point fallback = {}) {
    const DxfGroup* x = Find(groups, code);
    // The x alone decides whether the point exists. Once it is there, a missing y or z is 0 and is
    // not taken from the fallback.
    if (!x) return fallback;
    return {x->real, Real(groups, code + 10), Real(groups, code + 20)};
}

std::optional<Point> OptionalPoint(DxfGroups groups, int code) {
    // Keeps a point that was not given apart from one given at the origin, which PointOf alone
    // cannot do.
    if (!Find(groups, code)) return std::nullopt;
    return PointOf(groups, code);
}

// The elevation of a planar entity: older files give it in group 38, when it is not zero, rather than as the z of each
// point. The header's $ELEVATION is only what new entities would have taken.
double Elevation(DxfGroups groups) { return Real(groups, 38); }

// A point of a planar entity, at the entity's elevation where the file gives it no z. Without its x it is the fallback.
Point PlanarPoint(DxfGroups groups, int code, double elevation, Point fallback = {}) {
    if (!Find(groups, code)) return fallback;
    Point point = PointOf(groups, code);
    // The test is for the presence of the z, not its value. With 5 in group 38, a point of 10 and
    // 20 alone gets z 5, but one whose group 30 says 0 stays at z 0.
    if (!Find(groups, code + 20)) point.z = elevation;
    return point;
}

std::optional<Point> OptionalPlanarPoint(DxfGroups groups, int code, double elevation) {
    if (!Find(groups, code)) return std::nullopt;
    return PlanarPoint(groups, code, elevation);
}

// Radians per unit of the angles that the DWG reader writes in radians for a file before R13: those of arcs and
// inserts, the turn and slant of texts and the turn of a dimension's line (though not that of its text).
double AngleUnit(const DxfEntityDefaults& defaults) { return defaults.anglesInRadians ? 1 : Degrees; }

// The groups up to the first of an embedded object, which repeats codes with other meanings.
DxfGroups OwnPart(DxfGroups groups) {
    // The 101 itself is left out too. Without one, the whole list is the entity's own.
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].code == 101) return groups.first(i);
    return groups;
}

DxfInText ReadText(DxfGroups groups, const DxfTextDecoder& decoder, int verticalCode,
                   const DxfEntityDefaults& defaults) {
    // The code of the vertical alignment is a parameter because it differs by entity: ReadShape
    // passes 73 for TEXT and ReadAttribute passes 74.
    DxfInText text;
    text.text = Text(groups, 1, decoder);
    text.style = Text(groups, 7, decoder, "STANDARD");
    const double elevation = Elevation(groups);
    text.insertion = PlanarPoint(groups, 10, elevation);
    // Stays empty when there is no group 11, so that a text without a second point can be told
    // from one aligned at the origin.
    text.alignment = OptionalPlanarPoint(groups, 11, elevation);
    text.height = Real(groups, 40, 1);
    text.rotation = Real(groups, 50) * AngleUnit(defaults);
    text.oblique = Real(groups, 51) * AngleUnit(defaults);
    text.widthFactor = Real(groups, 41, 1);
    text.generation = Integer(groups, 71);
    // Clamped before the cast, so that a number outside the range cannot become a value that the
    // enumeration does not name. A 9 here ends as 5, and a 9 for the vertical one as 3.
    text.horizontal = static_cast<DxfInHorizontal>(std::clamp(Integer(groups, 72), 0, 5));
    text.vertical = static_cast<DxfInVertical>(std::clamp(Integer(groups, verticalCode), 0, 3));
    return text;
}

// A long text comes in pieces of 250 characters: code 3 for each but the last, which has code 1.
std::string JoinTextPieces(DxfGroups groups) {
    // The pieces are joined undecoded, in file order, and the code 1 piece goes last wherever it
    // stands. Without a code 1 the result is the code 3 pieces alone.
    std::string content;
    for (const DxfGroup& group : groups)
        if (group.code == 3) content += group.text;
    if (const DxfGroup* last = Find(groups, 1)) content += last->text;
    return content;
}

DxfInShape ReadMText(DxfGroups groups, const DxfTextDecoder& decoder) {
    DxfInMText text;
    // Decoding comes after joining, so that a sequence of bytes or an escape cut in two between
    // pieces reaches the decoder whole.
    text.text = decoder.Decode(JoinTextPieces(groups));
    text.style = Text(groups, 7, decoder, "STANDARD");
    text.insertion = PointOf(groups, 10);
    text.xDirection = OptionalPoint(groups, 11);
    // Not scaled by AngleUnit: this entity is not among those whose angles may come in radians.
    text.rotation = Real(groups, 50) * Degrees;
    text.height = Real(groups, 40, 1);
    text.width = Real(groups, 41);
    text.attachment = std::clamp(Integer(groups, 71, 1), 1, 9);
    text.direction = Integer(groups, 72, 1);
    text.lineSpacing = Real(groups, 44, 1);
    text.lineSpacingStyle = Integer(groups, 73, 1);
    return text;
}

DxfInShape ReadInsert(DxfGroups groups, const DxfTextDecoder& decoder, const DxfEntityDefaults& defaults) {
    DxfInInsert insert;
    insert.block = Text(groups, 2, decoder);
    insert.insertion = PlanarPoint(groups, 10, Elevation(groups));
    insert.scale = {Real(groups, 41, 1), Real(groups, 42, 1), Real(groups, 43, 1)};
    insert.rotation = Real(groups, 50) * AngleUnit(defaults);
    // A count of 0 or less becomes 1, so the grid of copies has at least one place.
    insert.columns = std::max(1, Integer(groups, 70, 1));
    insert.rows = std::max(1, Integer(groups, 71, 1));
    insert.columnSpacing = Real(groups, 44);
    insert.rowSpacing = Real(groups, 45);
    return insert;
}

DxfInShape ReadPolyline(DxfGroups groups) {
    DxfInPolyline polyline;
    polyline.flags = Integer(groups, 70);
    polyline.meshM = Integer(groups, 71);
    polyline.meshN = Integer(groups, 72);
    const double elevation = Elevation(groups);
    // Three cases meet here: the z of group 10 if it is given, group 38 if the point has no z, and
    // again group 38, through the fallback, if there is no point at all. The vertices are read
    // apart, by ReadVertex.
    polyline.elevation = PlanarPoint(groups, 10, elevation, {0, 0, elevation}).z;
    polyline.startWidth = Real(groups, 40);
    polyline.endWidth = Real(groups, 41);
    return polyline;
}

// The reference holds only until the next vertex is added, since growing the vector may move its
// elements.
DxfInLwVertex& NewVertex(std::vector<DxfInLwVertex>& vertices, double x) {
    vertices.push_back({x, 0, 0, 0, 0});
    return vertices.back();
}

DxfInShape ReadLwPolyline(DxfGroups groups) {
    DxfInLwPolyline polyline;
    polyline.closed = (Integer(groups, 70) & 1) != 0;
    // Kept beside the width because a missing group 43 also reads as 0, which a file can give as a
    // real width.
    polyline.hasConstantWidth = Find(groups, 43) != nullptr;
    polyline.constantWidth = Real(groups, 43);
    polyline.elevation = Elevation(groups);
    // A code 10 opens a vertex and the codes after it fill the last one opened. The groups 10=1,
    // 20=2, 42=0.5, 10=3, 20=4 give (1, 2) with bulge 0.5 and then (3, 4) with bulge 0.
    for (const DxfGroup& group : groups) {
        if (group.code == 10) NewVertex(polyline.vertices, group.real);
        // Before the first vertex there is nothing to fill, and back() on an empty vector would be
        // undefined.
        if (polyline.vertices.empty()) continue;
        DxfInLwVertex& last = polyline.vertices.back();
        switch (group.code) {
        case 20: last.y = group.real; break;
        case 40: last.startWidth = group.real; break;
        case 41: last.endWidth = group.real; break;
        case 42: last.bulge = group.real; break;
        default: break;
        }
    }
    return polyline;
}

// Points whose x, y and z codes repeat, one after another.
void AddCoordinate(std::vector<Point>& points, const DxfGroup& group, int xCode) {
    // The x opens a new point, so it has to come before its y and z; a y or z ahead of the first x
    // is dropped.
    if (group.code == xCode) points.push_back({group.real, 0, 0});
    if (points.empty()) return;
    if (group.code == xCode + 10) points.back().y = group.real;
    if (group.code == xCode + 20) points.back().z = group.real;
}

DxfInShape ReadSpline(DxfGroups groups) {
    DxfInSpline spline;
    spline.flags = Integer(groups, 70);
    // Keeps the degree within 1 to 15 whatever the file says; a missing one counts as cubic.
    spline.degree = std::clamp(Integer(groups, 71, 3), 1, 15);
    spline.knotTolerance = Real(groups, 42, 1e-10);
    spline.controlTolerance = Real(groups, 43, 1e-10);
    spline.fitTolerance = Real(groups, 44, 1e-10);
    spline.startTangent = OptionalPoint(groups, 12);
    spline.endTangent = OptionalPoint(groups, 13);
    spline.normal = PointOf(groups, 210, DxfUnitZ);
    // One pass fills four lists. Their codes do not overlap, so knots, weights and points may come
    // in any mixture, as long as each point's x precedes its y and z. The lists are as long as the
    // groups present; no count from the file is consulted.
    for (const DxfGroup& group : groups) {
        if (group.code == 40) spline.knots.push_back(group.real);
        if (group.code == 41) spline.weights.push_back(group.real);
        AddCoordinate(spline.controlPoints, group, 10);
        AddCoordinate(spline.fitPoints, group, 11);
    }
    return spline;
}

DxfInShape ReadLeader(DxfGroups groups) {
    DxfInLeader leader;
    // A missing group 71 counts as 1, so a leader has its arrowhead unless the file says 0.
    leader.arrowhead = Integer(groups, 71, 1) != 0;
    leader.pathType = Integer(groups, 72);
    leader.creation = Integer(groups, 73, 3);
    leader.hooklineDirection = Integer(groups, 74);
    leader.hookline = Integer(groups, 75);
    leader.horizontalDirection = PointOf(groups, 211, {1, 0, 0});
    leader.blockOffset = PointOf(groups, 212);
    leader.annotationOffset = PointOf(groups, 213);
    for (const DxfGroup& group : groups) AddCoordinate(leader.vertices, group, 10);
    return leader;
}

DxfInShape ReadMLine(DxfGroups groups, const DxfTextDecoder& decoder) {
    DxfInMLine mline;
    mline.style = Text(groups, 2, decoder, "STANDARD");
    if (const DxfGroup* handle = Find(groups, 340)) mline.styleHandle = handle->text;
    mline.scale = Real(groups, 40, 1);
    mline.justification = Integer(groups, 70);
    mline.flags = Integer(groups, 71);
    // The limit of 16 is the same as the one ReadMLineStyle puts on the elements of a style.
    mline.elementCount = std::clamp(Integer(groups, 73), 0, 16);
    Cursor cursor(groups);
    // A code 11 begins each vertex. SkipTo has stopped on it, which is why the result of PointIf
    // can be used without a test, and taking it is what moves the loop on.
    while (cursor.SkipTo({11})) {
        DxfInMLineVertex vertex;
        vertex.position = *cursor.PointIf(11);
        vertex.direction = cursor.PointIf(12).value_or(Point{1, 0, 0});
        vertex.miter = cursor.PointIf(13).value_or(Point{0, 1, 0});
        // One round for each element of the style: a 74 with a count, then that many 41s. An
        // element with a count of 0 still adds an empty list, so that the position in the list
        // matches the element's.
        while (!cursor.AtEnd() && cursor.Peek().code == 74) {
            const auto count = cursor.Take().integer;
            std::vector<double>& parameters = vertex.parameters.emplace_back();
            for (std::int64_t i = 0; i < count && !cursor.AtEnd() && cursor.Peek().code == 41; ++i)
                parameters.push_back(cursor.Take().real);
            // The fill parameters are taken and not kept. They must still be passed over, or the
            // cursor would not stand on the next element's 74 and the loop would end too soon.
            if (const DxfGroup* fills = cursor.TakeIf(75))
                for (std::int64_t i = 0; i < fills->integer && cursor.TakeIf(42); ++i) {
                }
        }
        mline.vertices.push_back(std::move(vertex));
    }
    return mline;
}

// Expects the cursor just behind the 72 that named the edge, and reads the groups in their fixed
// order. What is absent takes its default without moving the cursor.
void ReadEdgeSpline(Cursor& cursor, DxfInEdgeSpline& spline) {
    spline.degree = static_cast<int>(std::clamp<std::int64_t>(cursor.IntegerIf(94, 3), 1, 15));
    spline.rational = cursor.IntegerIf(73, 0) != 0;
    spline.periodic = cursor.IntegerIf(74, 0) != 0;
    const auto knots = cursor.IntegerIf(95, 0);
    const auto controls = cursor.IntegerIf(96, 0);
    // The count is only an upper limit: the loop also ends at the first group that is not a knot,
    // so a huge or wrong count cannot run past the data. A negative one reads nothing.
    for (std::int64_t i = 0; i < knots && !cursor.AtEnd() && cursor.Peek().code == 40; ++i)
        spline.knots.push_back(cursor.Take().real);
    for (std::int64_t i = 0; i < controls && !cursor.AtEnd() && cursor.Peek().code == 10; ++i) {
        spline.controlPoints.push_back(AtZ(*cursor.PointIf(10), 0));
        // A 42 right behind a control point is its weight. A spline whose points have none leaves
        // the list of weights empty.
        if (const DxfGroup* weight = cursor.TakeIf(42)) spline.weights.push_back(weight->real);
    }
    if (const DxfGroup* fits = cursor.TakeIf(97))
        for (std::int64_t i = 0; i < fits->integer && !cursor.AtEnd() && cursor.Peek().code == 11; ++i)
            spline.fitPoints.push_back(AtZ(*cursor.PointIf(11), 0));
    // Both tangents are read and dropped, to bring the cursor to the next edge.
    cursor.PointIf(12);
    cursor.PointIf(13);
}

DxfInHatchPath ReadHatchPath(Cursor& cursor) {
    DxfInHatchPath path;
    // Taken without a test: the caller has made sure that the cursor stands on the path's 92,
    // which holds these flags.
    path.flags = static_cast<int>(cursor.Take().integer);
    // The flag chooses between two layouts. A polyline path lists its vertices after a 93; any
    // other path has there the number of its edges, each opened by a 72 that tells its kind.
    if (path.flags & DxfInHatchPath::Polyline) {
        const bool bulges = cursor.IntegerIf(72, 0) != 0;
        path.closed = cursor.IntegerIf(73, 1) != 0;
        const auto count = cursor.IntegerIf(93, 0);
        for (std::int64_t i = 0; i < count && !cursor.AtEnd() && cursor.Peek().code == 10; ++i) {
            const Point p = *cursor.PointIf(10);
            DxfInLwVertex& vertex = NewVertex(path.polyline, p.x);
            vertex.y = p.y;
            // Looked for only if the 72 announced bulges; otherwise the vertex keeps its 0.
            if (bulges) vertex.bulge = cursor.RealIf(42, 0);
        }
    } else {
        const auto count = cursor.IntegerIf(93, 0);
        for (std::int64_t i = 0; i < count && !cursor.AtEnd() && cursor.Peek().code == 72; ++i) {
            switch (cursor.Take().integer) {
            case 1: {
                DxfInEdgeLine line;
                line.start = AtZ(cursor.PointIf(10).value_or(Point{}), 0);
                line.end = AtZ(cursor.PointIf(11).value_or(Point{}), 0);
                path.edges.push_back(line);
                break;
            }
            case 2: {
                DxfInEdgeArc arc;
                arc.centre = AtZ(cursor.PointIf(10).value_or(Point{}), 0);
                arc.radius = cursor.RealIf(40, 0);
                arc.startAngle = cursor.RealIf(50, 0) * Degrees;
                // A missing end is 360 degrees, which with the default start of 0 makes the full
                // circle. Hatch angles are taken as degrees, without AngleUnit.
                arc.endAngle = cursor.RealIf(51, 360) * Degrees;
                arc.counterClockwise = cursor.IntegerIf(73, 1) != 0;
                path.edges.push_back(arc);
                break;
            }
            case 3: {
                DxfInEdgeEllipse ellipse;
                ellipse.centre = AtZ(cursor.PointIf(10).value_or(Point{}), 0);
                ellipse.majorAxis = AtZ(cursor.PointIf(11).value_or(Point{1, 0, 0}), 0);
                ellipse.ratio = cursor.RealIf(40, 1);
                ellipse.startAngle = cursor.RealIf(50, 0) * Degrees;
                ellipse.endAngle = cursor.RealIf(51, 360) * Degrees;
                ellipse.counterClockwise = cursor.IntegerIf(73, 1) != 0;
                path.edges.push_back(ellipse);
                break;
            }
            case 4: {
                DxfInEdgeSpline spline;
                ReadEdgeSpline(cursor, spline);
                path.edges.push_back(std::move(spline));
                break;
            }
            // The groups of an unknown kind of edge cannot be told from what follows them, so the
            // path ends here with the edges read so far.
            default: return path;
            }
        }
    }
    // The handles of the source objects are not kept, but they stand between this path and the
    // next one's 92 and so have to be taken.
    if (const DxfGroup* sources = cursor.TakeIf(97))
        for (std::int64_t i = 0; i < sources->integer && cursor.TakeIf(330); ++i) {
        }
    return path;
}

DxfInShape ReadHatch(DxfGroups groups, const DxfTextDecoder& decoder) {
    DxfInHatch hatch;
    hatch.pattern = Text(groups, 2, decoder);
    hatch.solid = Integer(groups, 70) == 1;
    // Relies on the search taking the first group 10, which stands ahead of the paths; the later
    // ones are points of the boundary.
    hatch.elevation = PointOf(groups, 10).z;
    Cursor paths(groups);
    if (paths.SkipTo({91})) {
        const auto count = paths.Take().integer;
        for (std::int64_t i = 0; i < count && !paths.AtEnd() && paths.Peek().code == 92; ++i)
            hatch.paths.push_back(ReadHatchPath(paths));
    }
    // Goes on from where the paths ended. Without a 91 the search has already run to the end, and
    // the pattern's fields keep their defaults.
    while (!paths.AtEnd()) {
        const DxfGroup& group = paths.Take();
        switch (group.code) {
        case 76: hatch.patternType = static_cast<int>(group.integer); break;
        case 52: hatch.angle = group.real * Degrees; break;
        case 41: hatch.scale = group.real; break;
        // A 53 opens a line of the pattern, and its other groups follow in order: base in 43 and
        // 44, offset in 45 and 46, the number of dashes in 79 and then a 49 for each.
        case 53: {
            DxfInPatternLine line;
            line.angle = group.real * Degrees;
            line.base = {paths.RealIf(43, 0), paths.RealIf(44, 0), 0};
            line.offset = {paths.RealIf(45, 0), paths.RealIf(46, 0), 0};
            const auto dashes = paths.IntegerIf(79, 0);
            for (std::int64_t i = 0; i < dashes && !paths.AtEnd() && paths.Peek().code == 49; ++i)
                line.dashes.push_back(paths.Take().real);
            hatch.patternLines.push_back(std::move(line));
            break;
        }
        default: break;
        }
    }
    return hatch;
}

// The settings of a dimension's own that its extended data lists apart from its style: under the application "ACAD", a
// text "DSTYLE" and then, between the braces that follow it, each setting's code (1070) and then its value. A code that
// comes without its value ends the list.
std::vector<DxfInStyleOverride> StyleOverrides(DxfGroups groups, const DxfTextDecoder& decoder) {
    constexpr int Application = 1001, Text = 1000, Brace = 1002, Code = 1070;
    // False for a position past the end, so callers need no check of their own. The text is
    // compared without the blanks around it.
    const auto is = [&](std::size_t at, int code, std::string_view value) {
        return at < groups.size() && groups[at].code == code && Trim(groups[at].text) == value;
    };
    std::vector<DxfInStyleOverride> found;
    std::size_t at = 0;
    while (at < groups.size() && !is(at, Application, "ACAD")) ++at;
    // Searches only within this application's data, as the next 1001 begins another's. If "ACAD"
    // was not found, the position is already past the end and the loop does not start.
    for (++at; at + 1 < groups.size() && groups[at].code != Application; ++at)
        if (is(at, Text, "DSTYLE") && is(at + 1, Brace, "{")) break;
    if (at + 1 >= groups.size() || groups[at].code == Application) return found;
    // Steps over the text and its brace, then goes by pairs. For 1070=41, 1040=2.5, 1070=77,
    // 1070=1 and the closing brace it gives setting 41 with 2.5 and setting 77 with 1. A brace in
    // the place of a value ends the list.
    for (at += 2; at + 1 < groups.size() && groups[at].code == Code && groups[at + 1].code != Brace; at += 2) {
        const DxfGroup& value = groups[at + 1];
        DxfInStyleOverride setting{.code = static_cast<int>(groups[at].integer)};
        switch (ValueKindOfCode(value.code)) {
        case DxfValueKind::Real:
            setting.real = value.real;
            // Rounding a value that does not fit the integer has no defined result, so it is
            // limited first, and one that is not finite becomes 0. The real and the integer are
            // both set, so that a setting can be read as either: 2.5 also gives 3.
            setting.integer = std::isfinite(value.real) ? std::llround(std::clamp(value.real, -1e18, 1e18)) : 0;
            break;
        case DxfValueKind::Integer:
        case DxfValueKind::Bool:
            setting.integer = value.integer;
            setting.real = static_cast<double>(value.integer);
            break;
        case DxfValueKind::Text:
        case DxfValueKind::Binary: setting.text = decoder.Decode(value.text); break;
        }
        found.push_back(std::move(setting));
    }
    return found;
}

DxfInShape ReadDimension(DxfGroups groups, const DxfTextDecoder& decoder, const DxfEntityDefaults& defaults) {
    DxfInDimension dimension;
    dimension.block = Text(groups, 2, decoder);
    dimension.style = Text(groups, 3, decoder, "STANDARD");
    // The low three bits are the kind and the higher ones are flags. For 160, which is 128 + 32,
    // the kind is 0 and the text counts as moved.
    dimension.type = Integer(groups, 70) & 7;
    dimension.textMoved = (Integer(groups, 70) & DimensionTextMoved) != 0;
    dimension.definition = PointOf(groups, 10);
    dimension.textMiddle = PointOf(groups, 11);
    dimension.insertion = PointOf(groups, 12);
    // The four points have the x codes 13 to 16, with y and z at plus 10 and plus 20 as usual.
    for (int i = 0; i < 4; ++i) dimension.points[i] = PointOf(groups, 13 + i);
    dimension.rotation = Real(groups, 50) * AngleUnit(defaults);
    // Set only if the group is there, so that a dimension without a turn of its own for the text
    // does not look like one with a turn of 0.
    if (const DxfGroup* turn = Find(groups, 53)) dimension.textRotation = turn->real * Degrees;
    dimension.measurement = Real(groups, 42);
    dimension.text = Text(groups, 1, decoder);
    dimension.overrides = StyleOverrides(groups, decoder);
    return dimension;
}

std::array<Point, 4> Corners(DxfGroups groups) {
    // Serves as the fallback of the fourth corner, so a face given by three corners becomes a
    // triangle whose last two corners coincide.
    const Point third = PointOf(groups, 12);
    return {PointOf(groups, 10), PointOf(groups, 11), third, PointOf(groups, 13, third)};
}

// Those of a SOLID or TRACE, which lie in its plane.
std::array<Point, 4> PlanarCorners(DxfGroups groups, double elevation) {
    const Point third = PlanarPoint(groups, 12, elevation);
    return {PlanarPoint(groups, 10, elevation), PlanarPoint(groups, 11, elevation), third,
            PlanarPoint(groups, 13, elevation, third)};
}

// One of the groups that every entity carries, taken to its field: of a code that repeats, the last counts.
void TakeCommonGroup(DxfInCommon& common, const DxfGroup& group, const DxfTextDecoder& decoder) {
    switch (group.code) {
    case 8: decoder.DecodeInto(common.layer, group.text); break;
    case 6: decoder.DecodeInto(common.lineType, group.text); break;
    // The sign is dropped and the number kept within 0 to 256: -7 becomes 7 and 300 becomes 256.
    case 62: common.colour = static_cast<int>(std::clamp<std::int64_t>(std::abs(group.integer), 0, 256)); break;
    // Three bytes packed in one number, the first of them highest. 16744448, which is FF8000 in
    // hexadecimal, gives 255, 128 and 0.
    case 420:
        common.trueColour =
            Rgb{static_cast<std::uint8_t>(group.integer >> 16), static_cast<std::uint8_t>(group.integer >> 8),
                static_cast<std::uint8_t>(group.integer)};
        break;
    case 39: common.thickness = group.real; break;
    case 48: common.lineTypeScale = group.real; break;
    case 370:
        common.lineWeight =
            static_cast<int>(std::clamp<std::int64_t>(group.integer, DxfLineWeightDefault, MaxDxfLineWeight));
        break;
    // The direction arrives as three separate groups, so it can be judged only after the last one;
    // FinishCommon does that.
    case 210: common.extrusion.x = group.real; break;
    case 220: common.extrusion.y = group.real; break;
    case 230: common.extrusion.z = group.real; break;
    case 67: common.paperSpace = group.integer == 1; break;
    case 60: common.invisible = group.integer == 1; break;
    default: break;
    }
}

void FinishCommon(DxfInCommon& common) {
    // A direction of no length defines no plane, so it gives way to the z axis. Must run after the
    // last group: a component of 0 says nothing until the others are known.
    if (vec_len(common.extrusion) < 1e-12) common.extrusion = DxfUnitZ;
}

// A line's coordinates by place, 0 to 5: 10, 20 and 30 of its start and 11, 21 and 31 of its end. Any other code has
// the place -1.
constexpr int LineCoordinateCodes[] = {10, 11, 20, 21, 30, 31};
// Built while compiling. Code 10 has place 0, 11 has 1, 20 has 2, and so on to 31 with 5. The 32
// slots just reach the highest of these codes; a higher one in the list would need a larger table.
constexpr auto LineCoordinatePlaces = [] {
    std::array<std::int8_t, 32> places{};
    places.fill(-1);
    for (std::size_t place = 0; place < std::size(LineCoordinateCodes); ++place)
        places[static_cast<std::size_t>(LineCoordinateCodes[place])] = static_cast<std::int8_t>(place);
    return places;
}();

int LineCoordinatePlace(int code) {
    // Group codes run far beyond the table, so the range is tested before the code is used as an
    // index.
    return code >= 0 && code < static_cast<int>(LineCoordinatePlaces.size())
               ? LineCoordinatePlaces[static_cast<std::size_t>(code)]
               : -1;
}

}  // namespace

DxfInCommon ReadCommon(DxfGroups groups, const DxfTextDecoder& decoder) {
    // Here the last group of a code wins, unlike in the searches by Find, because each one
    // overwrites the field.
    DxfInCommon common;
    for (const DxfGroup& group : groups) {
        // The groups of an embedded object, which begin with code 101, repeat codes with other meanings.
        if (group.code == 101) break;
        TakeCommonGroup(common, group, decoder);
    }
    FinishCommon(common);
    return common;
}

DxfInEntity ReadLineEntity(DxfGroups groups, const DxfTextDecoder& decoder) {
    DxfInCommon common;
    // Each coordinate is the first of its code in the whole body, as PointOf finds it for every other entity.
    std::array<const DxfGroup*, std::size(LineCoordinateCodes)> coordinates{};
    const DxfGroup* elevation = nullptr;
    bool embedded = false;
    for (const DxfGroup& group : groups) {
        // Once set it stays set. From there on the common groups are ignored, as in ReadCommon,
        // while coordinates and the elevation are still accepted, because the searches that
        // ReadShape uses for a line go through the whole list.
        embedded = embedded || group.code == 101;
        if (const int place = LineCoordinatePlace(group.code); place >= 0) {
            const DxfGroup*& coordinate = coordinates[static_cast<std::size_t>(place)];
            // Only the first of a code is kept, to match Find.
            if (!coordinate) coordinate = &group;
        } else if (group.code == 38) {
            if (!elevation) elevation = &group;
        } else if (!embedded) {
            TakeCommonGroup(common, group, decoder);
        }
    }
    FinishCommon(common);
    const auto point = [&](int xCode) -> Point {
        const auto real = [&](int code, double fallback) {
            // The place is used as an index without a test, which holds because this is called
            // only with the six codes of a line's coordinates.
            const DxfGroup* coordinate = coordinates[static_cast<std::size_t>(LineCoordinatePlace(code))];
            return coordinate ? coordinate->real : fallback;
        };
        // Without its x a point is the origin, whatever else is given, as PointOf takes it.
        if (!coordinates[static_cast<std::size_t>(LineCoordinatePlace(xCode))]) return {};
        // The same rule as in PlanarPoint: a missing y is 0 and a missing z is the elevation, or 0
        // if there is none.
        return {real(xCode, 0), real(xCode + 10, 0), real(xCode + 20, elevation ? elevation->real : 0)};
    };
    // Made whole from its parts: made first and filled after, the record would be cleared whole, sized for the largest
    // of shapes, where a line fills under half of it. Each of its cache lines comes from the converting thread, which
    // read the batch last, and the fewer it writes the sooner this thread reads on.
    return DxfInEntity{std::move(common), DxfInLine{point(10), point(11)}};
}

std::optional<DxfInShape> ReadShape(std::string_view name, DxfGroups groups, const DxfTextDecoder& decoder,
                                    const DxfEntityDefaults& defaults) {
    // Has to give the same line as ReadLineEntity, so a change to one of them belongs in the other
    // as well.
    if (name == "LINE") {
        const double elevation = Elevation(groups);
        return DxfInLine{PlanarPoint(groups, 10, elevation), PlanarPoint(groups, 11, elevation)};
    }
    // Its points are in space, so a missing z is 0 and group 38 is not consulted.
    if (name == "3DLINE") return DxfInLine{PointOf(groups, 10), PointOf(groups, 11)};
    if (name == "POINT") return DxfInPoint{PlanarPoint(groups, 10, Elevation(groups))};
    if (name == "CIRCLE") return DxfInCircle{PlanarPoint(groups, 10, Elevation(groups)), Real(groups, 40)};
    if (name == "ARC")
        return DxfInArc{PlanarPoint(groups, 10, Elevation(groups)), Real(groups, 40),
                        Real(groups, 50) * AngleUnit(defaults), Real(groups, 51) * AngleUnit(defaults)};
    // The start and end are parameters in radians already and take no angle unit. Missing ones
    // give 0 to 2 pi, the whole ellipse.
    if (name == "ELLIPSE")
        return DxfInEllipse{PointOf(groups, 10), PointOf(groups, 11, {1, 0, 0}), Real(groups, 40, 1), Real(groups, 41),
                            Real(groups, 42, 2 * std::numbers::pi)};
    if (name == "SOLID" || name == "TRACE") return DxfInSolid{PlanarCorners(groups, Elevation(groups))};
    if (name == "3DFACE") return DxfInFace{Corners(groups), Integer(groups, 70)};
    if (name == "TEXT") return ReadText(groups, decoder, 73, defaults);
    if (name == "ATTDEF") return ReadAttribute(groups, decoder, defaults);
    if (name == "MTEXT") return ReadMText(groups, decoder);
    if (name == "INSERT") return ReadInsert(groups, decoder, defaults);
    if (name == "POLYLINE") return ReadPolyline(groups);
    if (name == "LWPOLYLINE") return ReadLwPolyline(groups);
    if (name == "SPLINE") return ReadSpline(groups);
    if (name == "LEADER") return ReadLeader(groups);
    if (name == "MLINE") return ReadMLine(groups, decoder);
    if (name == "HATCH") return ReadHatch(groups, decoder);
    if (name == "DIMENSION") return ReadDimension(groups, decoder, defaults);
    // Tells the caller that the name is not one of those above, which is different from a shape
    // that has only defaults.
    return std::nullopt;
}

DxfInVertex ReadVertex(DxfGroups groups) {
    DxfInVertex vertex;
    vertex.position = PointOf(groups, 10);
    vertex.startWidth = Real(groups, 40);
    vertex.endWidth = Real(groups, 41);
    vertex.bulge = Real(groups, 42);
    vertex.flags = Integer(groups, 70);
    // Codes 71 to 74 hold the four corners of a face as numbers; a missing one is 0.
    for (int i = 0; i < 4; ++i) vertex.face[i] = Integer(groups, 71 + i);
    return vertex;
}

DxfInAttribute ReadAttribute(DxfGroups all, const DxfTextDecoder& decoder, const DxfEntityDefaults& defaults) {
    // Needed although the search takes the first match: if the attribute itself lacks a group,
    // such as its alignment point, the search would go on and find the embedded object's group of
    // that code.
    const DxfGroups groups = OwnPart(all);
    DxfInAttribute attribute;
    attribute.text = ReadText(groups, decoder, 74, defaults);
    attribute.tag = Text(groups, 2, decoder);
    attribute.prompt = Text(groups, 3, decoder);
    attribute.flags = Integer(groups, 70);
    return attribute;
}

std::string ExtensionDictionary(DxfGroups groups) {
    // The handle counts only if it directly follows the opening of its group. The bound leaves
    // room for that second group and also covers an empty list. Without a match the result is
    // empty.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
        if (groups[i].Is(102, "{ACAD_XDICTIONARY") && groups[i + 1].code == 360) return std::string(groups[i + 1].text);
    return {};
}

DxfInClip ReadSpatialFilter(DxfGroups groups) {
    DxfInClip clip;
    Cursor cursor(groups);
    // The boundary's points are read only behind their count in group 70. They are flat, so a z is
    // dropped; the normal and the origin are searched for separately, wherever they stand.
    if (cursor.SkipTo({70})) {
        const auto count = cursor.Take().integer;
        for (std::int64_t i = 0; i < count && !cursor.AtEnd() && cursor.Peek().code == 10; ++i)
            clip.boundary.push_back(AtZ(*cursor.PointIf(10), 0));
    }
    clip.normal = PointOf(groups, 210, DxfUnitZ);
    clip.origin = PointOf(groups, 11);
    return clip;
}

DxfInMLineStyle ReadMLineStyle(DxfGroups groups, const DxfTextDecoder& decoder) {
    DxfInMLineStyle style;
    style.name = Text(groups, 2, decoder);
    style.handle = Text(groups, 5, decoder);
    style.flags = Integer(groups, 70);
    // The elements follow their count; a colour before it is the fill's.
    Cursor cursor(groups);
    // Moving past the count first keeps the fill's 62 from being taken for an element's colour.
    if (cursor.SkipTo({71})) {
        const auto count = cursor.Take().integer;
        // Ends at the count, at 16 elements or when no further 49 is found, whichever comes first.
        // A count of 3 with only two offsets gives two elements.
        while (static_cast<std::int64_t>(style.elements.size()) < std::min<std::int64_t>(count, 16) &&
               cursor.SkipTo({49})) {
            DxfInMLineStyle::Element& element = style.elements.emplace_back();
            element.offset = cursor.Take().real;
            // Reads up to the next element's 49 and leaves it in place for SkipTo to find. Colour
            // and line type may come in either order, and other groups are passed over.
            for (; !cursor.AtEnd() && cursor.Peek().code != 49; cursor.Take()) {
                if (cursor.Peek().code == 62)
                    element.colour = static_cast<int>(std::clamp<std::int64_t>(cursor.Peek().integer, 0, 256));
                else if (cursor.Peek().code == 6)
                    element.lineType = decoder.Decode(cursor.Peek().text);
            }
        }
    }
    return style;
}

}  // namespace zk
