// Writes DXF files of the releases 12, 13 and 14 from plain records. It knows nothing of drawings: whoever fills the
// records has converted them into the file's units already.
//
//     DxfWriter dxf(DxfVersion::R14);
//     dxf.AddLayer({.name = "WALLS", .colour = 1});
//     dxf.Add({.layer = "WALLS"}, DxfLine{{0, 0, 0}, {120, 0, 0}});
//     Result<> saved = dxf.Save("plan.dxf");
//
// Blocks may be opened while others are open, and tables may grow while entities come: everything is kept until Save,
// which writes the whole file at once through the safe writer.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "geometry/point.h"

namespace zk {

enum class DxfVersion { R12, R13, R14 };

std::string_view DxfVersionName(DxfVersion version);  // "AC1009", "AC1012", "AC1014"

inline constexpr int DxfByBlock = 0;
inline constexpr int DxfByLayer = 256;

// The linear units of the header ($LUNITS) and of a dimension style (DIMUNIT).
enum class DxfUnitsCode : std::int16_t { Decimal = 2, Engineering = 3, Architectural = 4, Fractional = 5 };

// The bit of a style's DIMZIN that drops the trailing zeros of a decimal value.
inline constexpr int DxfDimZinTrailingZeros = 8;

// The block that readers know for the dot at the end of a dimension line, a filled circle one unit across. A file whose
// style names it holds it too.
inline constexpr std::string_view DxfDotBlock = "_DOT";

// The settings of a dimension style, in the file's units.
struct DxfDimStyle {
    std::string name;
    double arrowSize = 0.18;            // DIMASZ
    double extensionOffset = 0;         // DIMEXO
    double extensionBeyond = 0;         // DIMEXE
    double lineExtension = 0;           // DIMDLE: of the dimension line past the extension lines
    double textHeight = 0.18;           // DIMTXT
    double textGap = 0.09;              // DIMGAP
    double tickSize = 0;                // DIMTSZ: above 0, ticks replace arrows
    double plusTolerance = 0;           // DIMTP
    double minusTolerance = 0;          // DIMTM
    bool tolerances = false;            // DIMTOL
    bool limits = false;                // DIMLIM
    bool suppressFirst = false;         // DIMSE1
    bool suppressSecond = false;        // DIMSE2
    bool textInsideHorizontal = true;   // DIMTIH
    bool textOutsideHorizontal = true;  // DIMTOH
    bool textAbove = false;             // DIMTAD
    int lineColour = DxfByBlock;        // DIMCLRD
    int extensionColour = DxfByBlock;   // DIMCLRE
    int textColour = DxfByBlock;        // DIMCLRT
    std::string textStyle = "STANDARD";
    std::string arrowBlock;            // DIMBLK; empty: the closed filled arrow
    double lengthFactor = 1;           // DIMLFAC: what a dimension says in one unit of the file
    int linearUnits = 0;               // DIMUNIT, as $LUNITS numbers them; 0 leaves the header's
    int decimals = -1;                 // DIMDEC; below 0 not written
    bool trailingZerosHidden = false;  // DIMZIN: of a decimal value
    std::string valueSuffix;           // DIMPOST: "<>" stands for the value; empty not written

    bool operator==(const DxfDimStyle&) const = default;
};

struct DxfHeader {
    DxfUnitsCode units = DxfUnitsCode::Decimal;
    std::string lengthUnit = "inches";  // what one unit of the file's numbers is; noted in a comment at its start
    int insertionUnits = 1;  // the same for readers ($INSUNITS): 1 inches, 4 millimetres, 5 centimetres, 6 metres
    Point viewCentre;
    double viewHeight = 1;
    Point extentsMin;
    Point extentsMax;
    double elevation = 0;
    double thickness = 0;
    DxfDimStyle dimensions;  // the drawing's own settings, which readers take for a dimension that names no style
};

struct DxfLayer {
    std::string name;
    int colour = 7;  // 1..255
    bool on = true;
    bool locked = false;
    std::string lineType = "CONTINUOUS";
};

// A line type drawn by a shape of a shape file, once at the start of each period of length 1.
struct DxfLineShape {
    std::string file;  // without folder: "plan.shx"
    int number = 0;
    double scale = 1;  // of a unit of the shape
};

// A pattern of dashes for one period: positive lengths are dashes, negative ones gaps, 0 a dot. From release 13 on a
// shape may take the place of the dashes.
struct DxfLineType {
    std::string name;
    std::string description;
    std::vector<double> dashes;
    std::optional<DxfLineShape> shape;
};

struct DxfTextStyle {
    std::string name;
    std::string font = "txt";  // a file name: "romans.shx", "arial.ttf"
    double widthFactor = 1;
    double oblique = 0;   // radians
    bool shapes = false;  // the font is a file of shapes for line types
};

// What every entity carries.
struct DxfCommon {
    std::string layer = "0";
    std::string lineType;  // empty: by layer
    double lineTypeScale = 1;
    int colour = DxfByLayer;
    double thickness = 0;
    std::optional<Point> extrusion;  // the normal of the entity's plane; none is the z axis
};

struct DxfLine {
    Point start, end;
};
struct DxfPoint {
    Point at;
};
// In the entity's plane when an extrusion is given. Angles in radians.
struct DxfCircle {
    Point centre;
    double radius = 0;
};
struct DxfArc {
    Point centre;
    double radius = 0;
    double startAngle = 0, endAngle = 0;
};
struct DxfEllipse {
    Point centre;
    Point majorAxis;   // from the centre
    double ratio = 1;  // of the minor axis to the major
    double startParameter = 0, endParameter = 0;
};
struct DxfSpline {
    int degree = 3;
    int flags = 8;  // 1 closed, 2 periodic, 4 rational, 8 planar
    std::vector<Point> controlPoints;
    std::vector<Point> fitPoints;
    std::vector<double> knots;
    std::vector<double> weights;
    std::optional<Point> startTangent, endTangent;
    double knotTolerance = 0, controlTolerance = 0, fitTolerance = 0;
};

// Where a text's alignment points stand: horizontally 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit;
// vertically 0 baseline, 1 bottom, 2 middle, 3 top.
struct DxfText {
    Point first;
    std::optional<Point> second;  // for any alignment but left on the baseline
    double height = 1;
    double rotation = 0;  // radians
    double widthFactor = 1;
    double oblique = 0;  // radians
    std::string style = "STANDARD";
    int horizontal = 0;
    int vertical = 0;
    std::string content;
};

// Flags: 1 invisible, 2 constant, 4 verify, 8 preset.
struct DxfAttributeDefinition {
    DxfText text;  // its content is the default value
    std::string tag;
    std::string prompt;
    int flags = 0;
};
struct DxfAttribute {
    DxfCommon common;
    DxfText text;  // its content is the value
    std::string tag;
    int flags = 0;
};

struct DxfInsert {
    std::string block;
    Point at;
    Point scale{1, 1, 1};
    double rotation = 0;  // radians
    std::vector<DxfAttribute> attributes;
};

struct DxfVertex {
    Point at;
    double bulge = 0;
    double startWidth = 0, endWidth = 0;
};

// Becomes a light polyline where the release has them, unless it is three-dimensional.
struct DxfPolyline {
    std::vector<DxfVertex> vertices;
    bool closed = false;
    bool threeD = false;   // the vertices keep their own heights
    double elevation = 0;  // of a flat one
    double constantWidth = 0;
};

// A mesh of faces that share vertices. A face lists three or four vertex numbers from 1; a negative number hides the
// edge that starts at that vertex.
struct DxfPolyfaceMesh {
    std::vector<Point> vertices;
    std::vector<std::array<int, 4>> faces;  // a triangle has 0 in the fourth place
};

// A grid of m by n vertices, row after row, which may close in either direction.
struct DxfPolygonMesh {
    int m = 0, n = 0;
    bool closedM = false, closedN = false;
    std::vector<Point> vertices;
};

struct DxfFace {
    std::array<Point, 4> corners;  // a triangle repeats its third
    int invisibleEdges = 0;        // bit 0 for the first edge ... bit 3 for the fourth
};

// A filled area of three or four corners in the entity's plane, given round its outline.
struct DxfSolid {
    std::array<Point, 4> corners;  // a triangle repeats its third
};

struct DxfPatternLine {
    double angle = 0;  // radians
    Point base;
    Point offset;                // to the next line of the family
    std::vector<double> dashes;  // as in a line type
};

// A boundary of a hatch, as a closed polyline.
struct DxfHatchLoop {
    std::vector<DxfVertex> vertices;
    bool outer = true;
};

struct DxfHatch {
    std::string pattern = "SOLID";
    bool solid = true;
    double elevation = 0;
    double angle = 0;  // radians
    double scale = 1;
    std::vector<DxfHatchLoop> loops;
    std::vector<DxfPatternLine> lines;
};

// Attachment: 1 top left ... 9 bottom right, by rows.
struct DxfMText {
    Point at;
    Point direction{1, 0, 0};
    double height = 1;
    double width = 0;  // of the reference box; 0 lets lines run
    int attachment = 1;
    std::string style = "STANDARD";
    std::string content;  // with the format codes of the format
};

struct DxfLeader {
    std::vector<Point> vertices;
    bool arrowHead = true;
    int pathType = 0;            // 0 straight, 1 spline
    bool hookline = false;       // the last segment is the hook line into the text
    bool hookAlongText = false;  // that hook runs the way the text's horizontal direction points
    Point horizontal{1, 0, 0};   // the text's horizontal direction, a unit vector
    Point blockOffset;           // of the last vertex from the annotation block's insertion
    Point annotationOffset;      // of the last vertex from where the annotation is placed
};

// Its geometry is drawn in the anonymous block that it names.
enum class DxfDimensionType {
    Rotated = 0,
    Aligned = 1,
    Angular = 2,
    Diameter = 3,
    Radius = 4,
    Angular3Point = 5,
    Ordinate = 6
};
// Where a dimension's text stands on its middle point: its attachment, of 1 top left to 9 bottom right.
inline constexpr int DxfMiddleCentre = 5;

struct DxfDimension {
    std::string block;
    std::string style = "STANDARD";
    DxfDimensionType type = DxfDimensionType::Rotated;
    bool textMoved = false;  // the text stands where the user put it
    Point definition;        // on the dimension line
    Point textMiddle;
    Point first, second;                 // the points measured
    double rotation = 0;                 // of a rotated dimension, radians
    std::optional<double> textRotation;  // of a text that its author placed, radians from the x axis
    double measurement = 0;              // in the file's unit, for readers that do not measure again
    std::string text;                    // empty: the measurement
};

using DxfShape = std::variant<DxfLine, DxfPoint, DxfCircle, DxfArc, DxfEllipse, DxfSpline, DxfText,
                              DxfAttributeDefinition, DxfInsert, DxfPolyline, DxfPolyfaceMesh, DxfPolygonMesh, DxfFace,
                              DxfSolid, DxfHatch, DxfMText, DxfLeader, DxfDimension>;

struct DxfEntity {
    DxfCommon common;
    DxfShape shape;
};

// Block flags: 1 anonymous, 2 has attribute definitions.
inline constexpr int DxfAnonymousBlock = 1;
inline constexpr int DxfBlockWithAttributes = 2;
inline constexpr int DxfExternalBlock = 4;

class DxfWriter {
public:
    explicit DxfWriter(DxfVersion version);
    ~DxfWriter();
    DxfWriter(const DxfWriter&) = delete;
    DxfWriter& operator=(const DxfWriter&) = delete;

    DxfVersion Version() const { return version_; }

    void SetHeader(const DxfHeader& header) { header_ = header; }

    // A name given twice keeps its first definition. Names are kept as given; the caller makes them valid.
    void AddLayer(const DxfLayer& layer);
    bool HasLayer(std::string_view name) const;
    void SetLayerColour(std::string_view name, int colour);
    void AddLineType(const DxfLineType& lineType);
    bool HasLineType(std::string_view name) const;
    void AddTextStyle(const DxfTextStyle& style);
    bool HasTextStyle(std::string_view name) const;
    // The name of an equal style that was added before, or else of this one: the name given, numbered when it is taken.
    std::string AddDimStyle(const DxfDimStyle& style);

    // Blocks nest: entities go to the block opened last, or to model space when none is open. A name that is taken
    // refuses. An anonymous name ("*D") gets the next free number.
    bool BlockExists(std::string_view name) const;
    std::optional<std::string> OpenBlock(std::string_view name, int flags = 0, Point base = {});
    void CloseBlock(int flags = 0);  // the flags are added to those given at the opening
    // A block whose contents are another file's. False when the name is taken.
    bool AddExternalBlock(std::string_view name, std::string_view file);
    bool InBlock() const { return !open_.empty(); }

    void Add(const DxfCommon& common, DxfShape shape);
    void Add(const DxfEntity& entity) { Add(entity.common, entity.shape); }

    std::size_t EntityCount() const;

    // The whole file as text, or written to a file; a block still open is closed first.
    std::string Text();
    [[nodiscard]] Result<> Save(const FilePath& name);

private:
    struct Block;

    Block& Target();
    void CompleteTables();

    DxfVersion version_;
    DxfHeader header_;
    std::vector<DxfLayer> layers_;
    std::vector<DxfLineType> lineTypes_;
    std::vector<DxfTextStyle> textStyles_;
    std::vector<DxfDimStyle> dimStyles_;
    std::vector<std::unique_ptr<Block>> blocks_;                  // in the order they were opened
    std::map<std::string, std::size_t, std::less<>> blockIndex_;  // by upper-case name
    std::vector<Block*> open_;
    std::unique_ptr<Block> modelSpace_;
    std::map<std::string, int, std::less<>> anonymousCounters_;
};

}  // namespace zk
