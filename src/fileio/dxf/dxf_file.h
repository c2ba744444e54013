// What a DXF file holds, as the reader gives it: tables, blocks and entities in plain structs, named DxfIn... beside
// the writer's own. Lengths are in the file's units and angles in radians; texts are in the program's code page.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/rgb.h"
#include "base/text/code_page.h"
#include "geometry/point.h"

namespace zk {

inline constexpr int AciByBlock = 0;
inline constexpr int AciByLayer = 256;

inline constexpr Point DxfUnitZ{0, 0, 1};

// A line weight (group 370) is in hundredths of a millimetre, or one of these.
inline constexpr int DxfLineWeightByLayer = -1;
inline constexpr int DxfLineWeightByBlock = -2;
inline constexpr int DxfLineWeightDefault = -3;
inline constexpr int MaxDxfLineWeight = 211;  // the widest that the format lists

// What every entity carries.
struct DxfInCommon {
    std::string layer = "0";
    std::string lineType;           // empty: by layer
    int colour = AciByLayer;        // 1..255, AciByBlock or AciByLayer
    std::optional<Rgb> trueColour;  // given beside the index by newer files
    double thickness = 0;
    double lineTypeScale = 1;
    int lineWeight = DxfLineWeightByLayer;
    Point extrusion = DxfUnitZ;
    bool paperSpace = false;
    bool invisible = false;
    int line = 0;  // where it starts in the file, for messages
};

struct DxfInLine {
    Point start, end;
};

struct DxfInPoint {
    Point position;
};

struct DxfInCircle {
    Point centre;  // in object coordinates, like every planar entity
    double radius = 0;
};

struct DxfInArc {
    Point centre;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
};

struct DxfInEllipse {
    Point centre;      // in world coordinates
    Point majorAxis;   // from the centre, in world coordinates
    double ratio = 1;  // minor over major
    double startParameter = 0;
    double endParameter = 0;
};

// SOLID and TRACE: the corners in the order of the file, which draws 1-2-4-3.
struct DxfInSolid {
    std::array<Point, 4> corners;
};

struct DxfInFace {
    std::array<Point, 4> corners;  // in world coordinates
    int hiddenEdges = 0;           // bit n hides the edge that starts at corner n
};

enum class DxfInHorizontal { Left = 0, Centre = 1, Right = 2, Aligned = 3, Middle = 4, Fit = 5 };
enum class DxfInVertical { Baseline = 0, Bottom = 1, Middle = 2, Top = 3 };

struct DxfInText {
    std::string text;
    std::string style = "STANDARD";
    Point insertion;
    std::optional<Point> alignment;  // the second point, for any justification but left on the baseline
    double height = 1;
    double rotation = 0;
    double oblique = 0;
    double widthFactor = 1;
    int generation = 0;  // 2 backwards, 4 upside down
    DxfInHorizontal horizontal = DxfInHorizontal::Left;
    DxfInVertical vertical = DxfInVertical::Baseline;
};

// ATTDEF and ATTRIB.
struct DxfInAttribute {
    enum Flag { Invisible = 1, Constant = 2, Verify = 4, Preset = 8 };

    DxfInText text;  // its text is the default or the value
    std::string tag;
    std::string prompt;  // of a definition only
    int flags = 0;
};

struct DxfInMText {
    std::string text;  // with its formatting codes as they stand
    std::string style = "STANDARD";
    Point insertion;
    std::optional<Point> xDirection;  // in world coordinates; else the rotation holds
    double rotation = 0;
    double height = 1;
    double width = 0;        // of the reference rectangle; 0 is unbounded
    int attachment = 1;      // 1 top left .. 9 bottom right
    int direction = 1;       // 1 left to right, 3 top to bottom, 5 by style
    double lineSpacing = 1;  // a factor
    int lineSpacingStyle = 1;
};

// A clip boundary in block coordinates, given by a spatial filter.
struct DxfInClip {
    std::vector<Point> boundary;  // two points are the corners of a rectangle
    Point normal = DxfUnitZ;
    Point origin;
};

struct DxfInInsert {
    std::string block;
    Point insertion;
    Point scale{1, 1, 1};
    double rotation = 0;
    int columns = 1, rows = 1;
    double columnSpacing = 0, rowSpacing = 0;
    std::vector<DxfInAttribute> attributes;
    std::optional<DxfInClip> clip;
    std::string dictionary;  // the handle of its extension dictionary, through which the reader finds the clip
};

struct DxfInVertex {
    enum Flag {
        Bulge = 1,
        Tangent = 2,
        FitVertex = 1,
        SplineVertex = 8,
        FrameControl = 16,
        Vertex3d = 32,
        MeshVertex = 64,
        FaceRecord = 128
    };

    Point position;
    double startWidth = 0, endWidth = 0;
    double bulge = 0;
    int flags = 0;
    std::array<int, 4> face{};  // 1-based indices of a face record; negative hides the edge that starts there
};

struct DxfInPolyline {
    enum Flag {
        Closed = 1,
        CurveFit = 2,
        SplineFit = 4,
        Is3d = 8,
        Mesh = 16,
        ClosedN = 32,
        PolyFace = 64,
        Continuous = 128
    };

    int flags = 0;
    int meshM = 0, meshN = 0;  // of a polygon mesh; of a polyface, the counts of vertices and faces
    double elevation = 0;
    double startWidth = 0, endWidth = 0;
    std::vector<DxfInVertex> vertices;  // in the order of the file, face records among them
};

struct DxfInLwVertex {
    double x = 0, y = 0;
    double startWidth = 0, endWidth = 0;
    double bulge = 0;
};

struct DxfInLwPolyline {
    bool closed = false;
    double constantWidth = 0;
    bool hasConstantWidth = false;
    double elevation = 0;
    std::vector<DxfInLwVertex> vertices;
};

struct DxfInSpline {
    enum Flag { Closed = 1, Periodic = 2, Rational = 4, Planar = 8, Linear = 16 };

    int flags = 0;
    int degree = 3;
    std::vector<double> knots;
    std::vector<double> weights;
    std::vector<Point> controlPoints;  // in world coordinates
    std::vector<Point> fitPoints;
    std::optional<Point> startTangent, endTangent;
    double knotTolerance = 1e-10, controlTolerance = 1e-10, fitTolerance = 1e-10;
    Point normal = DxfUnitZ;
};

struct DxfInLeader {
    std::vector<Point> vertices;  // in world coordinates
    bool arrowhead = true;
    int pathType = 0;  // 0 straight, 1 spline
    int creation = 3;  // what it annotates: 0 text, 1 tolerance, 2 block, 3 nothing
    int hooklineDirection = 0;
    int hookline = 0;
    Point horizontalDirection{1, 0, 0};
    Point blockOffset;
    Point annotationOffset;
};

struct DxfInMLineVertex {
    Point position;
    Point direction;  // of the segment that starts here
    Point miter;
    std::vector<std::vector<double>> parameters;  // per element: the distance along the miter, then its breaks
};

// How the lines of a multiline lie and how its ends and corners are drawn.
struct DxfInMLineStyle {
    enum Flag {
        Joints = 2,
        StartLineCap = 16,
        StartInnerArcs = 32,
        StartRoundCap = 64,
        EndLineCap = 256,
        EndInnerArcs = 512,
        EndRoundCap = 1024,
    };
    struct Element {
        double offset = 0;
        int colour = AciByLayer;
        std::string lineType;
    };

    std::string name;
    std::string handle;
    int flags = 0;  // Flag
    std::vector<Element> elements;
};

struct DxfInMLine {
    enum Flag { HasVertices = 1, Closed = 2, NoStartCaps = 4, NoEndCaps = 8 };

    std::string style = "STANDARD";
    std::string styleHandle;  // of its MLINESTYLE object, which newer files name beside the style's name
    int flags = 0;
    int justification = 0;
    double scale = 1;
    int elementCount = 0;
    std::vector<DxfInMLineVertex> vertices;
};

// The boundary of a hatch, in its object coordinates.
struct DxfInEdgeLine {
    Point start, end;
};
struct DxfInEdgeArc {
    Point centre;
    double radius = 0;
    double startAngle = 0, endAngle = 0;
    bool counterClockwise = true;
};
struct DxfInEdgeEllipse {
    Point centre;
    Point majorAxis;
    double ratio = 1;
    double startAngle = 0, endAngle = 0;  // parameters
    bool counterClockwise = true;
};
struct DxfInEdgeSpline {
    int degree = 3;
    bool rational = false, periodic = false;
    std::vector<double> knots;
    std::vector<Point> controlPoints;
    std::vector<double> weights;
    std::vector<Point> fitPoints;
};
using DxfInEdge = std::variant<DxfInEdgeLine, DxfInEdgeArc, DxfInEdgeEllipse, DxfInEdgeSpline>;

struct DxfInHatchPath {
    enum Flag { External = 1, Polyline = 2, Derived = 4, Textbox = 8, Outermost = 16 };

    int flags = 0;
    std::vector<DxfInEdge> edges;         // unless it is a polyline
    std::vector<DxfInLwVertex> polyline;  // if it is one
    bool closed = true;
};

struct DxfInPatternLine {
    double angle = 0;
    Point base;
    Point offset;
    std::vector<double> dashes;  // negative ones are gaps
};

struct DxfInHatch {
    std::string pattern;
    bool solid = false;
    int patternType = 1;  // 0 user defined, 1 predefined, 2 custom
    double angle = 0;
    double scale = 1;
    double elevation = 0;
    std::vector<DxfInHatchPath> paths;
    std::vector<DxfInPatternLine> patternLines;
};

// A setting of a dimension style that one dimension gives apart from its style (its extended data's DSTYLE list): the
// group code that the style table gives the setting, and the value, as a real, a whole number and a text alike.
struct DxfInStyleOverride {
    int code = 0;
    double real = 0;
    std::int64_t integer = 0;
    std::string text;  // decoded; a handle as the file writes it
};

struct DxfInDimension {
    enum Type { Rotated = 0, Aligned = 1, Angular = 2, Diameter = 3, Radius = 4, Angular3Point = 5, Ordinate = 6 };

    std::string block;  // the block that shows it
    std::string style = "STANDARD";
    int type = 0;      // Type; the file's flags above 7 are dropped
    Point definition;  // the dimension line, in world coordinates
    Point textMiddle;
    Point insertion;
    std::array<Point, 4> points;  // the other definition points: 13, 14, 15 and 16
    double rotation = 0;
    std::optional<double> textRotation;  // from the x axis, where the file turns the text
    double measurement = 0;
    std::string text;        // "" is the measurement; "<>" stands for it
    bool textMoved = false;  // its author placed the text where textMiddle is
    // The settings that this dimension gives apart from its style, in the order of the file.
    std::vector<DxfInStyleOverride> overrides;
};

using DxfInShape = std::variant<DxfInLine, DxfInPoint, DxfInCircle, DxfInArc, DxfInEllipse, DxfInSolid, DxfInFace,
                                DxfInText, DxfInAttribute, DxfInMText, DxfInInsert, DxfInPolyline, DxfInLwPolyline,
                                DxfInSpline, DxfInLeader, DxfInMLine, DxfInHatch, DxfInDimension>;

struct DxfInEntity {
    DxfInCommon common;
    DxfInShape shape;
};

struct DxfInLayer {
    std::string name;
    int colour = 7;  // its sign is dropped: that said whether the layer is on
    std::optional<Rgb> trueColour;
    std::string lineType = "CONTINUOUS";
    int lineWeight = DxfLineWeightDefault;  // never by layer or by block
    bool on = true;
    bool frozen = false;
    bool locked = false;
};

struct DxfInLineType {
    std::string name;
    std::string description;
    std::vector<double> dashes;  // negative ones are gaps, 0 a dot
};

struct DxfInTextStyle {
    std::string name;
    std::string handle;  // by which a dimension style names it
    std::string font;    // its file name, or the family of a TrueType font
    std::string bigFont;
    double height = 0;  // 0: given by each text
    double widthFactor = 1;
    double oblique = 0;
    int generation = 0;
    bool trueType = false;
    bool bold = false;
    bool italic = false;
};

struct DxfInDimStyle {
    std::string name;
    double scale = 1;                   // DIMSCALE
    double arrowSize = 0.18;            // DIMASZ
    double textHeight = 0.18;           // DIMTXT
    double extensionOffset = 0.0625;    // DIMEXO
    double extensionBeyond = 0.18;      // DIMEXE
    double textGap = 0.09;              // DIMGAP
    double lineExtension = 0;           // DIMDLE: of the dimension line past the extension lines
    double tickSize = 0;                // DIMTSZ: above 0, ticks of this size replace the arrows
    double plusTolerance = 0;           // DIMTP
    double minusTolerance = 0;          // DIMTM
    bool tolerances = false;            // DIMTOL
    bool limits = false;                // DIMLIM
    bool textInsideHorizontal = true;   // DIMTIH
    bool textOutsideHorizontal = true;  // DIMTOH
    bool suppressFirst = false;         // DIMSE1
    bool suppressSecond = false;        // DIMSE2
    bool textAbove = false;             // DIMTAD
    int decimals = 4;                   // DIMDEC
    bool trailingZerosHidden = false;   // DIMZIN: of a decimal value
    std::string valueSuffix;            // DIMPOST: "<>" stands for the value
    double lengthFactor = 1;            // DIMLFAC: what a dimension says in one unit of the file
    int linearUnits = 0;                // DIMLUNIT or DIMUNIT, as $LUNITS numbers them; 0 where the style gives none
    std::string textStyle;              // DIMTXSTY, by name
    int textColour = AciByBlock;        // DIMCLRT: 1..255, AciByBlock (the dimension's own) or AciByLayer
    std::string arrowBlock;             // DIMBLK: empty for the closed filled arrow
    std::string firstArrowBlock;        // DIMBLK1, where DIMSAH says that each end has its own
    std::string arrowBlockHandle;       // of DIMBLK's block record, which names it in the files of R2000 on
    std::string firstArrowBlockHandle;  // of DIMBLK1's
    bool separateArrows = false;        // DIMSAH
};

struct DxfInBlock {
    enum Flag { Anonymous = 1, HasAttributes = 2, External = 4, Overlay = 8, Dependent = 16, Resolved = 32 };

    std::string name;
    int flags = 0;
    Point base;
    std::string xrefPath;  // of an external reference
    std::vector<DxfInEntity> entities;
    int line = 0;
};

// The length unit of a file, as its header or our own comment says.
enum class DxfInUnit { Unitless = 0, Inches = 1, Feet = 2, Millimetres = 4, Centimetres = 5, Metres = 6 };

struct DxfInHeader {
    std::string version;  // "AC1009" .. "AC1032"; empty when the file has no header
    std::string codePage;
    std::optional<int> insertionUnits;     // $INSUNITS as it stands
    std::optional<DxfInUnit> commentUnit;  // from a comment that our own writer puts first
    std::optional<int> measurement;        // 0 imperial, 1 metric
    std::optional<int> linearUnits;        // $LUNITS: 2 decimal, 3 engineering, 4 architectural, 5 fractional
    std::optional<Point> extentsMin, extentsMax;
    std::string currentLayer;
};

struct DxfInFile {
    DxfInHeader header;
    std::vector<DxfInLayer> layers;
    std::vector<DxfInLineType> lineTypes;
    std::vector<DxfInTextStyle> textStyles;
    std::vector<DxfInDimStyle> dimStyles;
    std::vector<DxfInBlock> blocks;  // in the order of the file
    std::vector<DxfInMLineStyle> mlineStyles;
    std::vector<DxfInEntity> entities;   // model and paper space, in the order of the file
    std::map<std::string, int> skipped;  // entities the reader does not know, by their name
    bool binary = false;
    std::map<std::string, std::size_t, LessNoCase> blockIndex;    // names are blind to case
    std::map<std::string, std::string, LessNoCase> blockRecords;  // the blocks' names by their records' handles

    const DxfInBlock* FindBlock(std::string_view name) const {
        const auto found = blockIndex.find(name);
        return found == blockIndex.end() ? nullptr : &blocks[found->second];
    }
    // The name of the block whose record has this handle; the name given where none has.
    std::string BlockByRecord(const std::string& handle, const std::string& name) const {
        const auto found = handle.empty() ? blockRecords.end() : blockRecords.find(handle);
        return found == blockRecords.end() ? name : found->second;
    }
    // By the handle, else by the name.
    const DxfInMLineStyle* FindMLineStyle(const DxfInMLine& mline) const {
        if (!mline.styleHandle.empty())
            for (const DxfInMLineStyle& style : mlineStyles)
                if (EqualNoCase(style.handle, mline.styleHandle)) return &style;
        for (const DxfInMLineStyle& style : mlineStyles)
            if (EqualNoCase(style.name, mline.style)) return &style;
        return nullptr;
    }
};

}  // namespace zk
