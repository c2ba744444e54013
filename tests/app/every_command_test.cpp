// What holds for all commands alike. A new command gets a row here.
#include <fmt/format.h>

#include <QApplication>
#include <QDialog>
#include <QTextEdit>
#include <QTimer>

#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "base/text/lines.h"
#include "dims/register.h"
#include "driver/entity_dump.h"
#include "driver/open_dialog.h"
#include "edit2d/edit_test.h"
#include "engine/command_flags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/status/input_field.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/messages.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "layers/register.h"
#include "model3d/register.h"
#include "support/test_desktop.h"
#include "symbols/register.h"
#include "text/register.h"
#include "tools2d/register.h"
#include "view3d/register.h"

namespace zk::test {
namespace {

using enum Key;

// A click, a key, or what is entered in the input field.
using Input = std::variant<Point, Key, const char*>;
using Inputs = std::vector<Input>;

// The drawing has a line on the first layer, which is current, a line on the second, which is locked, and an empty
// third. Only the last input changes it.
struct Script {
    // Becomes the last part of the test's name, so it has to be unique within its table and made
    // of letters and digits alone.
    const char* name;
    StateId command;
    // Fed one by one after the command has begun. The tests also stop after each shorter run of
    // them, so every step a user could halt at should be an input of its own.
    Inputs inputs;
    // Left empty, the positions are not checked and the test only asks that something changed. An
    // empty list is a claim of its own: no unlocked line is left.
    std::optional<std::vector<Point>> lines = {};  // where the unlocked lines start afterwards
    bool wallObjects = false;                      // the drawing mode draws walls, as objects
    bool withWall = false;                         // and there is a wall on the first layer too
    bool withLineWall = false;                     // a second plain line makes a wall of lines with the first
    bool withGappedLines = false;                  // the lines of a wall with a gap, on the first layer
    // A script that sets this also gets a desktop and an event filter in the fixture; without it,
    // neither is made.
    std::function<void(OpenDialog&)> dialog = {};  // fills in each dialog that opens, which is then confirmed
    bool withLineWallJoints = false;               // walls of lines meeting as a T, at a corner and crossing
    bool withCircleAndCorner = false;              // a circle through East, North and West; two lines meeting
    bool withTerrain = false;                      // three markers of a hill, and two polylines along each other
    bool withSquares = false;                      // a polygon square about O, and a small one inside it
};

// googletest prints a parameter through this, and PrintToStringParamName builds the test's name
// from the same text. Without it the name would come from the raw bytes of the struct.
void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

// Free and Locked are where the unlocked and the locked line start. O serves as base point, pivot
// and centre, and East, North and West lie 50 from it, so that the expected positions are easy to
// work out by hand.
constexpr Point Free{100, 100}, Locked{100, 200};
constexpr Point O{300, 300}, East{350, 300}, North{300, 350}, West{250, 300};
constexpr Point Corner{600, 100}, AlongCorner{700, 100}, UpCorner{600, 200};

// The area from (5, 5) to (1000, 700) takes in the locked line as well as the free one, so a
// command that ignored the lock would show at once. Inputs given as `after` follow the selection,
// as the two points of a drag do.
Inputs SelectingAll(Inputs before, const Inputs& after = {}) {
    before.insert(before.end(), {F3, Point{5, 5}, Point{1000, 700}});
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// Makes Lines({}) a list with nothing in it. A bare {} in the same place would leave the optional
// empty and so switch the check off.
std::vector<Point> Lines(std::initializer_list<Point> starts) { return starts; }

// The expected starts follow from Free, which lies at (-200, -200) from O. Moving from O to East
// adds 50 to x and gives (150, 100). A quarter turn about O gives (200, -200) from O, so (500,
// 100); dragging from North to East turns the other way, to (100, 500). Mirroring in the line from
// O to North gives x = 600 - 100 = 500, and doubling the size about O gives 300 - 400 = -100 for
// both coordinates.
const Script Editing[] = {
    {"Erase", StateId::Erase, SelectingAll({}), Lines({})},
    {"Move", StateId::Move, SelectingAll({O, East}), Lines({{150, 100}})},
    {"MoveAndCopy", StateId::Move, SelectingAll({O, East, ShiftF2}), Lines({Free, {150, 100}})},
    {"DragMove", StateId::Move, SelectingAll({F1}, {O, North}), Lines({{100, 150}})},
    {"MoveToLayer", StateId::Move, SelectingAll({F4, F3, F9, O, East}), Lines({{150, 100}})},
    {"Copy", StateId::Copy, SelectingAll({O, North}), Lines({Free, {100, 150}})},
    {"DragCopy", StateId::Copy, SelectingAll({F7}, {O, North}), Lines({Free, {100, 150}})},
    {"CopyToLayer", StateId::Copy, SelectingAll({O, North, ShiftF1, F3}), Lines({Free, {100, 150}})},
    {"Rotate", StateId::Rotate, SelectingAll({O, F8, "90"}), Lines({{500, 100}})},
    {"DragRotate", StateId::Rotate, SelectingAll({O, ShiftF3}, {North, East}), Lines({{100, 500}})},
    {"DragRotateCopy", StateId::Rotate, SelectingAll({O, ShiftF3, ShiftF2}, {East, North}), Lines({Free, {500, 100}})},
    {"RectArray", StateId::Copy, SelectingAll({F1, O, East, "3", "1"}), Lines({Free, {150, 100}, {200, 100}})},
    {"Change", StateId::Change, SelectingAll({F10, F3})},
    {"Mirror", StateId::Mirror, SelectingAll({O, North}), Lines({{500, 100}})},
    {"MirrorAndCopy", StateId::Mirror, SelectingAll({O, North, F3, ShiftF2}), Lines({Free, {500, 100}})},
    {"Enlarge", StateId::Enlarge, SelectingAll({O, F8, F6, "2", ShiftF10}), Lines({{-100, -100}})},
    {"Stretch", StateId::Stretch, {O, East, F3, Point{90, 90}, Point{110, 110}}, Lines({{150, 100}})},
    {"PartialErase",
     StateId::PartialErase,
     {Point{110, 100}, Point{105, 100}, Point{112, 100}},
     Lines({Free, {112, 100}})},
    {.name = "OneLineTrim",
     .command = StateId::OneLineTrim,
     .inputs = SelectingAll({Point{600, 200}, Point{650, 150}}),
     .withCircleAndCorner = true},
    {"OneLineTrimByPoints", StateId::OneLineTrim, SelectingAll({F1, Point{110, 0}, Point{110, 300}, Point{115, 100}}),
     Lines({Free})},
    {.name = "Weld", .command = StateId::WeldLine, .inputs = {Point{110, 100}, Point{110, 110}}, .withLineWall = true},
    {"FreeTrim", StateId::FreeTrim, {Point{110, 100}, ShiftF8, Point{110, 100}}, Lines({})},
    {.name = "Intersect",
     .command = StateId::Intersect,
     .inputs = {Point{700, 100}, Point{600, 200}},
     .withCircleAndCorner = true},
    {"Divide", StateId::Divide, {O, East}},
    {"DivideEntity", StateId::Divide, {F3, Point{110, 100}}},
    {"Offset", StateId::Offset, {Point{110, 100}, Point{110, 150}}},
    {"CircArray", StateId::Copy, SelectingAll({F2, O, East, "180", "0"}), Lines({Free, {500, 500}})},
    {"Erase3d", StateId::Erase3d, SelectingAll({}), Lines({})},
    {"Move3d", StateId::Move3d, SelectingAll({O, East}), Lines({{150, 100}})},
    {"Copy3d", StateId::Copy3d, SelectingAll({O, North}), Lines({Free, {100, 150}})},
    {"Copy3dArray", StateId::Copy3d, SelectingAll({ShiftF3, O, East, "3", "1", "1"}),
     Lines({Free, {150, 100}, {200, 100}})},
    {"Rotate3d", StateId::Rotate3d, SelectingAll({O, ShiftF7, "90"}), Lines({{500, 100}})},
    {"Enlarge3d", StateId::Enlarge3d, SelectingAll({O, ShiftF6}), Lines({{-100, -100}})},
    {"Change3d", StateId::Change3d, SelectingAll({F10, F3})},
    {"Stretch3d", StateId::Stretch3d, {O, East, Point{90, 90}, Point{110, 110}}, Lines({{150, 100}})},
};

// No positions are given here, as these scripts add entities: the tests ask that the contents
// change and that one undo takes the addition back. Scripts that run under StateId::Curves must
// also report a locked layer in the error line.
const Script Drawings[] = {
    {"Arc2Point", StateId::Curves, {F1, O, East, North}},
    {"Arc3Point", StateId::Curves, {F2, East, West, North}},
    {"ArcCentreAngle", StateId::Curves, {F3, East, O, "90"}},
    {"ArcCentreLength", StateId::Curves, {F4, East, O, "0.2"}},
    {"ArcCentreChord", StateId::Curves, {F5, East, O, "0.2"}},
    {"ArcEndsRadius", StateId::Curves, {F6, East, West, "2"}},
    {"ArcEndsAngle", StateId::Curves, {F7, East, West, "90"}},
    {"ArcEndsDirection", StateId::Curves, {F8, West, East, North}},
    {"CircleRadius", StateId::Curves, {ShiftF1, O, North}},
    {"CircleDiameter", StateId::Curves, {ShiftF2, West, East}},
    {"Circle3Point", StateId::Curves, {ShiftF3, West, North, East}},
    {"Ellipse", StateId::Curves, {ShiftF5, West, North}},
    {"SolvedArc", StateId::Curves, {ShiftF9, F1, O, F2, North, F5, "90", ShiftF5}},
    {"VerticalArc", StateId::VerticalArc, {O, North, "0", "90"}},
    {"Polyline", StateId::Curves, {ShiftF6, O, East, F2, West, North, ShiftF10, ShiftF10}},
    {"PolylineRectangle", StateId::Curves, {ShiftF6, F1, West, North}},
    {"Bezier", StateId::Curves, {ShiftF7, West, North, East, ShiftF10}},
    {"BSpline", StateId::Curves, {ShiftF8, F1, West, North, East, O, ShiftF10}},
    {"Rectangle", StateId::Rectangle, {West, North}},
    {"RectangleWithCentreMark", StateId::Rectangle, {F4, North, West}},
};

// The wall runs from y = 500 to one side, 144 wide.
constexpr Point OnFace{400, 501}, FurtherOnFace{500, 501};

// The flags after the inputs go by position: expected lines, wallObjects, withWall, withLineWall,
// withGappedLines. The fence of FenceTrim, from (380, 350) to (520, 600), holds all four line ends
// about the gap, at x = 400 and 500 on y = 400 and 544. ReplaceStyles needs the style "Brick",
// which the fixture adds to every drawing.
const Script Walls[] = {
    {"RectangleOfWalls", StateId::Rectangle, {West, North, O}, {}, true},
    {"InsertWallPoint", StateId::WallObject, {F1, OnFace, Point{500, 650}}, {}, true, true},
    {"FlipWalls", StateId::WallObject, SelectingAll({F9}), {}, true, true},
    {"CutOut", StateId::CutOutObject, {OnFace, FurtherOnFace}, {}, true, true},
    {"FenceTrim", StateId::FenceTrim, {Point{380, 350}, Point{520, 600}}, {}, false, false, false, true},
    {"ReplaceStyles",
     StateId::SearchReplace,
     {F10},
     {},
     true,
     true,
     false,
     false,
     [](OpenDialog& dialog) { dialog.Set("Make it", "Brick"); }},
};

// In the wall of lines from (100, 100) to (120, 110), without jambs, which would be wider than the wall is long.
constexpr Point InLineWall{105, 101}, FurtherInLineWall{115, 101}, AboveLineWall{110, 130};

// The two clicks in the wall lie 1 above its lower line at y = 100 and 10 apart, from x = 105 to
// 115, so that a piece of the wall is left at either side of the opening.
const Script LineWalls[] = {
    {"CutWall", StateId::CutWall, {InLineWall, FurtherInLineWall}, {}, false, false, true},
    {"LineWindow", StateId::Windows, {F7, InLineWall, FurtherInLineWall, AboveLineWall}, {}, false, false, true},
    {"DoorSwing",
     StateId::DoorSwing,
     {F7, InLineWall, FurtherInLineWall, AboveLineWall, AboveLineWall},
     {},
     false,
     false,
     true},
};

// The T's stem ends in the fence of its first two points; the L's corner and the X's crossing lie in theirs.
const Script LineWallJoints[] = {
    {.name = "TJoin",
     .command = StateId::TIntersection,
     .inputs = {Point{670, 330}, Point{730, 370}, Point{700, 301}},
     .withLineWallJoints = true},
    {.name = "LJoin",
     .command = StateId::LIntersection,
     .inputs = {Point{490, 570}, Point{580, 660}},
     .withLineWallJoints = true},
    {.name = "XJoin",
     .command = StateId::XIntersection,
     .inputs = {Point{820, 570}, Point{900, 650}},
     .withLineWallJoints = true},
};

// With cutting off, as there is no wall.
const Script Openings[] = {
    {"FreeDoor", StateId::DoorObject, {F3, O, East, North}},
    {"FreeWindow", StateId::WindowObject, {F3, O, East, North}},
};

// The first key chooses what to do in the layers menu, and the rest answers what that asks for.
// These commands may leave every entity as it was, which is why Contents also lists the state of
// the layers.
const Script Layering[] = {
    {"LayerOff", StateId::Layers, {F1, F1}},
    {"ActiveLayer", StateId::Layers, {F3, F3}},
    {"ActiveOnly", StateId::Layers, {F4, F3}},
    {"LockLayer", StateId::Layers, {F5, F3}},
    {"RenameLayer", StateId::Layers, {F6, F1, "Ground floor walls"}},
    {"LayerColour", StateId::Layers, {F7, F5}},
    {"NewLayers", StateId::Layers, {F9, "3"}},
    {"ClearLayer", StateId::Layers, {F10, F1, "y"}},
    {"DeleteLayer", StateId::Layers, {ShiftF1, F3, "y"}},
};

// A text ending in "\r" brings its own Enter, for prompts where the keys go straight to the
// drawing. "Hall" without it is meant for the input field, where Feed confirms the entry itself.
const Script Lettering[] = {
    {"Text", StateId::Text, {O, "Hall\r"}},
    {"TextInInputLine", StateId::Text, {F9, O, "Hall"}},
    {"AlignedText", StateId::Text, {ShiftF5, F9, O, East, "Hall\r"}},
    {"FittedText", StateId::Text, {ShiftF5, F10, O, East, North, "Hall\r"}},
    {"LineStyleColour", StateId::LineType, {ShiftF7, F5}},
    {"SolidFillDrawn", StateId::SolidFill, {F8, O, East, North, ShiftF10}},
    {"Arrow", StateId::Arrows, {F10, F2, ShiftF10, O, East, North, ShiftF10}},
    {.name = "PlainTextObject",
     .command = StateId::PlainText,
     .inputs = {O, East},
     .dialog = [](OpenDialog& dialog) { dynamic_cast<QTextEdit&>(dialog.Control("Editor")).insertPlainText("Hall"); }},
};

// Radius and diameter are picked at East, which lies on the circle of radius 50 about O. The angle
// is taken between AlongCorner and UpCorner, one on each of the two lines that meet at a right
// angle in Corner. The fence of AutoDim runs along x = 110 from y = 50 to 150, so it crosses the
// free line at y = 100 but stops short of the locked one at y = 200.
const Script Dimensioning[] = {
    {"LinearDim", StateId::DimLinear, {F1, O, East, North, ShiftF10}},
    {"LooseLinearDim", StateId::DimLinear, {F5, F1, O, East, North, "Hall", ShiftF10}},
    {"EntityDim", StateId::DimLinear, {F6, Free, North, ShiftF10}},
    {"AutoDim", StateId::DimLinear, {F7, Point{110, 50}, Point{110, 150}, Point{200, 100}}},
    {.name = "RadiusDim",
     .command = StateId::DimRadius,
     .inputs = {East, "2", Point{450, 450}},
     .withCircleAndCorner = true},
    {.name = "DiameterDim",
     .command = StateId::DimDiameter,
     .inputs = {East, "4", Point{450, 450}},
     .withCircleAndCorner = true},
    {.name = "AngularDim",
     .command = StateId::DimAngular,
     .inputs = {AlongCorner, UpCorner, Point{680, 180}, "90", Point{750, 250}},
     .withCircleAndCorner = true},
    {.name = "PlacedMeasure", .command = StateId::Measures, .inputs = {F4, O, East, F1, F1, North}},
    {.name = "PlacedArea", .command = StateId::Area, .inputs = {O, East, North, ShiftF10, F6, F1, West}},
};

// The fixture takes the y of both rails from these points, so moving a point moves its polyline
// too. The x of 700 falls between the vertices at 600 and 750, so the pick hits a segment and no
// vertex.
constexpr Point FirstRail{700, 150}, SecondRail{700, 250};

// The area of SelectingAll reaches to (1000, 700) and so holds all three markers, the highest of
// which stands at (750, 650).
const Script Terrain[] = {
    {.name = "Contours", .command = StateId::Contours, .inputs = SelectingAll({}), .withTerrain = true},
    {.name = "RuledSurface", .command = StateId::RuledSurface, .inputs = {FirstRail, SecondRail}, .withTerrain = true},
};

// The view image: the lines of the view, the locked line's among them, moved onto the current layer.
const Script Viewing[] = {
    {"ViewImage", StateId::SaveImage, {F1}, Lines({Free, Free, Locked})},
    {"ViewImageMoved", StateId::SaveImage, {F5, O, East, F1}, Lines({Free, {150, 100}, {150, 200}})},
};

// Only ExplodeObjects needs an object to take apart, so it alone asks for the wall; the other two
// work on what every drawing here has.
const Script Exploding[] = {
    {"ExplodeToPoints", StateId::Explode3d, SelectingAll({ShiftF2})},
    {"ExplodeToLines", StateId::Explode3d, SelectingAll({F8})},
    {"ExplodeObjects", StateId::ExplodeObjects, SelectingAll({}, {F10}), {}, false, true},
};

// The scripts with squares pick 1 inside an edge of the large one, whose sides lie at 250 and 350:
// (251, 300) is by its left side and (300, 251) by its lower one. Voids picks the large square
// first and then selects everything, the small square included.
const Script Modelling[] = {
    {"Line3d", StateId::Line3d, {O, East}},
    {"FlatPolygon", StateId::PolyHorizontal, {O, East, North, ShiftF10}},
    {"RectangularPolygon", StateId::PolyRectangular, {O, Point{350, 350}}},
    {"UprightPolygon", StateId::PolyVertical, {O, East}},
    {"PolygonMenu", StateId::Polygons3d, {F3, O, Point{350, 350}}},
    {"SlabMenu", StateId::Slab, {F3, O, Point{350, 350}}},
    {"Arc3d", StateId::Arc3d, {O, East, North}},
    {"Block", StateId::Blocks, {O, Point{350, 350}}},
    {"Inclined", StateId::PolyInclined, {O, East, North}},
    {"Cylinder", StateId::CylinderVertical, {O, East, North}},
    {"LyingCylinder", StateId::CylinderHorizontal, {O, East}},
    {"Cone", StateId::Cone, {O, East, North}},
    {"TruncatedCone", StateId::TruncatedCone, {O, East, North, Point{310, 300}}},
    {"Dome", StateId::Dome, {O, East, North}},
    {"Torus", StateId::Torus, {F9, "0.1", O, East, North}},
    {"Mesh", StateId::MeshSurface, {F1, O, Point{400, 400}}},
    {"Curve3d", StateId::Contour3d, {O, East, North, West, ShiftF10}},
    {"Marker3d", StateId::Marker, {O}},
    {"TurnedSurface", StateId::RevolvedSurface, {Point{310, 300}, Point{320, 350}, ShiftF10, O, North}},
    {.name = "Voids", .command = StateId::Voids, .inputs = SelectingAll({Point{251, 300}}), .withSquares = true},
    {.name = "PolygonVertex",
     .command = StateId::PolygonEdit,
     .inputs = {F1, Point{300, 251}, Point{300, 230}},
     .withSquares = true},
    {.name = "PolygonsToPolylines",
     .command = StateId::PolygonEdit,
     .inputs = SelectingAll({ShiftF7}),
     .withSquares = true},
};

// Builds the drawing of one script and plays its inputs. Each test gets a fresh drawing, but may
// play the script many times on it; Prepare resets the settings between those runs and nothing
// resets the entities.
class EveryCommand : public EditTest, public testing::WithParamInterface<Script> {
protected:
    // The modules register first, so that their commands are there to begin. The entities follow,
    // with what the script asks for, and the layers come last: everything but the locked line must
    // land on the first layer.
    EveryCommand() {
        RegisterLayers();
        RegisterArch();
        RegisterTools2d();
        RegisterText();
        RegisterDims();
        RegisterSymbols();
        RegisterView3d();
        RegisterModel3d();
        EXPECT_TRUE(CheckDefaultFont());
        Line(Free);
        if (GetParam().withLineWall) Line({100, 110});
        // On its last line, so that flipping it shows.
        if (GetParam().withWall)
            AddWall(drawing, {.points = {{300, 500}, {700, 500}}, .justification = WallJustification::LastLine});
        // Two faces 144 apart with a gap from x = 400 to 500. The last line is drawn from right to
        // left, so that the command cannot count on all lines running the same way.
        if (GetParam().withGappedLines) {
            for (const Segment& line : std::initializer_list<Segment>{{{300, 400}, {400, 400}},
                                                                      {{500, 400}, {700, 400}},
                                                                      {{300, 544}, {400, 544}},
                                                                      {{700, 544}, {500, 544}}})
                WallLine(line);
        }
        // All these walls are 20 wide. The T's stem, from x = 690 to 710, stops at y = 350, 50
        // short of the face at y = 300 that it has to reach. The L's walls end at x = 560 and y =
        // 640 without touching. The X's cross between (850, 600) and (870, 620).
        if (GetParam().withLineWallJoints) {
            for (const Segment& line : std::initializer_list<Segment>{{{500, 300}, {900, 300}},
                                                                      {{500, 280}, {900, 280}},
                                                                      {{690, 350}, {690, 450}},
                                                                      {{710, 450}, {710, 350}},
                                                                      {{560, 600}, {700, 600}},
                                                                      {{700, 620}, {560, 620}},
                                                                      {{520, 640}, {520, 740}},
                                                                      {{540, 640}, {540, 740}},
                                                                      {{750, 600}, {1000, 600}},
                                                                      {{750, 620}, {1000, 620}},
                                                                      {{850, 500}, {850, 740}},
                                                                      {{870, 740}, {870, 500}}})
                WallLine(line);
        }
        // The radius of 50 is the distance from O to East, North and West, so picks at those
        // points hit the circle. Both lines start in Corner, one running right and one up.
        if (GetParam().withCircleAndCorner) {
            TEntityRec circle = InitEntity(EntityKind::Circle);
            circle.arc = {O, 50};
            ent_add(circle);
            for (const Point end : {Point{800, 100}, Point{600, 300}}) {
                TEntityRec line = InitEntity(EntityKind::Line);
                line.line = {Corner, end};
                ent_add(line);
            }
        }
        // The three markers differ in height, two at 0 and one at 800, as contours need a slope to
        // run across.
        if (GetParam().withTerrain) {
            for (const Point at : {Point{600, 500, 0}, Point{900, 500, 0}, Point{750, 650, 800}}) {
                TEntityRec marker = InitEntity(EntityKind::Marker);
                marker.marker.position = at;
                ent_add(marker);
            }
            for (const double y : {FirstRail.y, SecondRail.y}) {
                TEntityRec rail = InitEntity(EntityKind::Polyline);
                // The polyline goes into the store before it has any vertices. They are then added
                // to its list one by one, and ent_update writes the record back once the list is
                // complete.
                ent_add(rail);
                for (const double x : {600.0, 750.0, 900.0}) {
                    TPolyvertRec vertex = polyvert_init();
                    vertex.point = {x, y};
                    polyvert_add(vertex, rail.polyline.vertices);
                }
                ent_update(rail);
            }
        }
        // Squares from 250 to 350 and from 290 to 310 about the same centre, so the small one lies
        // wholly within the large one.
        if (GetParam().withSquares) {
            for (const double half : {50.0, 10.0}) {
                TEntityRec square = InitEntity(EntityKind::Polygon);
                square.polygon.count = 4;
                square.polygon.vertices = {O + Point{-half, -half}, O + Point{half, -half}, O + Point{half, half},
                                           O + Point{-half, half}};
                ent_add(square);
            }
        }
        // No entity uses this style at first. Contents names the style of each object, so
        // replacing a wall's style by this one shows there.
        Styles(drawing).List(EntityKind::Wall).GetOrAddStyle(brick_);
        // The line is drawn on the new layer before that layer is locked: the arguments are worked
        // out before the call, and the layer to lock is read from the line itself.
        DbLockLayer(drawing, Line(Locked, AddLayer()).layer);
        AddLayer();
        StopGroupAllLayers();
        // The filter sits on the application and so sees the Show event of any dialog, whichever
        // command opens it. The desktop is made first, before anything is installed on qApp.
        if (GetParam().dialog) {
            desktop_.emplace();
            answering_.emplace(GetParam().dialog);
            qApp->installEventFilter(&*answering_);
        }
    }

    // Adds one face of a wall of lines. Unlike the plain lines that withLineWall puts side by
    // side, it carries the wall tag, which has to be set after ent_add and stored with a second
    // write.
    void WallLine(const Segment& at) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {at.from, at.to};
        ent_add(line);
        line.tag = TwoLineWallTag;  // the current style gave it its own
        ent_update(line);
    }

    // Answers each modal dialog once it shows, so that none waits for a user.
    class DialogAnswerer final : public QObject {
    public:
        explicit DialogAnswerer(std::function<void(OpenDialog&)> fill) : fill_(std::move(fill)) {}

        // Only looks on: returning false lets the event go on to the dialog, which would otherwise
        // not show properly. For a target that is no dialog the cast gives null, and dialogs that
        // are not modal are left alone, as they hold nothing up.
        bool eventFilter(QObject* target, QEvent* event) override {
            auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(target) : nullptr;
            if (dialog && dialog->isModal()) {
                // Put off until the event loop runs again, so the dialog is answered after it has
                // finished showing. With the dialog as context, the call is dropped if the dialog
                // is destroyed before then.
                QTimer::singleShot(0, dialog, [this, dialog] {
                    OpenDialog open(*dialog, {});
                    fill_(open);
                    // The script's function may have closed the dialog itself, hence the check. If
                    // OK is refused and the dialog stays open, Cancel ends it, so that the test
                    // fails on its results and does not hang in the modal loop.
                    if (open.IsOpen()) open.Ok();
                    if (open.IsOpen()) open.Cancel();
                });
            }
            return false;
        }

    private:
        std::function<void(OpenDialog&)> fill_;
    };

    // Starts the command afresh and feeds its first `count` inputs; with 0 the command has just
    // begun and waits for its first one.
    void Play(std::size_t count) {
        Prepare();
        Feed(count);
    }

    // Keys in the scripts flip switches that outlast the command, and the tests play a script
    // again and again. Without this reset a second run would start from the settings the first one
    // left, and the same key could then turn an option off that it had turned on.
    void Prepare() {
        TheEditSwitches() = {};
        Vars().curves = {};
        Vars().openings = {};
        Vars().text = {};
        Vars().polygons = {};
        Vars().dims = {};
        Vars().cleanup = {};
        Vars().walls.mode = GetParam().wallObjects ? DrawingMode::Walls : DrawingMode::Lines;
        Vars().walls.objects = true;
        // Comes last, since the command may read the settings above as soon as it starts.
        Begin(GetParam().command);
    }

    // `count` is the end of the range and not its length: Feed(3, 2) feeds inputs[2] alone. `from`
    // may not exceed `count`, nor `count` the number of inputs.
    void Feed(std::size_t count, std::size_t from = 0) {
        for (const Input& input : std::span(inputs).subspan(from, count - from)) {
            if (const auto* point = std::get_if<Point>(&input)) Pick(*point);
            if (const auto* key = std::get_if<Key>(&input)) Press(*key);
            // Decided when the text's turn comes, because the inputs before it determine whether a
            // field is open. A "y" for a yes-or-no question goes through Type, a number for an
            // open field through Enter.
            if (const auto* text = std::get_if<const char*>(&input))
                ShownInputField().visible ? Enter(*text) : Type(*text);
        }
    }

    // What the tests compare before and after a command. The order of the entities counts too, so
    // an undo that brings everything back in another order is caught.
    std::vector<std::string> Contents() {
        std::vector<std::string> lines;
        for (const TEntityRec& ent : AllEntities()) {
            lines.push_back(DumpEntity(ent));
            if (TZKArch* object = ArchOf(ent)) lines.back() += " in " + object->GetStyleName();
        }
        // Shows whether a layer is on, locked, recoloured, renamed or made current, and also
        // whether one was added or deleted, by the number of lines.
        for (const TLayerRec& layer : Layers()) {
            lines.push_back(fmt::format("{}: on {}, lock {}, colour {}, current {}", GetFullLayerName(layer), layer.on,
                                        !LayerUnlocked(layer), +layer.colour, layer.addr == Vars().layers.current));
        }
        return lines;
    }

    // Refers to the script's own list, which outlives the fixture, so nothing is copied for each
    // test.
    const Inputs& inputs = GetParam().inputs;
    std::string brick_ = "Brick";
    std::optional<TestDesktop> desktop_;
    // Declared after the desktop and so destroyed before it. As a QObject it drops out of the
    // application's event filters when it is destroyed.
    std::optional<DialogAnswerer> answering_;
};

// Plays the whole script, then takes it back with a single undo. A command that split its work
// into two steps would leave part of it standing and fail the comparison.
TEST_P(EveryCommand, LeavesALockedLayerAloneAndUndoesAsOneStep) {
    const auto before = Contents();
    Play(inputs.size());
    const auto after = Contents();
    EXPECT_NE(after, before);
    // Works on a copy, to which the locked line is added where it always was. For the view images
    // that makes Locked appear twice: the original and its copy on the current layer.
    if (auto expected = GetParam().lines) {
        expected->push_back(Locked);
        EXPECT_THAT(Starts(), testing::UnorderedElementsAreArray(*expected));
    }

    if (ShownInputField().visible) Press(ShiftF10);  // nothing can be undone while a text is asked for
    GetUndoBuf().Undo();
    EXPECT_EQ(Contents(), before);
    // Many commands go on asking after their last input. Leaving them here lets them drop their
    // selection before the next line looks for marks left on entities.
    CurrentMachine().AbortToRoot();
    for (const TEntityRec& ent : AllEntities()) EXPECT_TRUE(ent.selectionBits == 0);
    EXPECT_TRUE(IsSound(drawing));
}

// Compares where the lines start and not the full contents, as the scripts for layers may well
// change the layers themselves while these are locked.
TEST_P(EveryCommand, ChangesNoEntityWhileAllLayersAreLocked) {
    for (const TLayerRec& layer : Layers()) DbLockLayer(drawing, layer.addr);
    const auto before = Starts();
    Play(inputs.size());
    EXPECT_EQ(Starts(), before);
    // Drawing a curve onto a locked layer must not fail silently: the user has to be told why
    // nothing appeared.
    if (GetParam().command == StateId::Curves) {
        EXPECT_EQ(GetErrLineText(), GetMsg(msg::LayerLocked));
    }
    CurrentMachine().AbortToRoot();
    EXPECT_TRUE(IsSound(drawing));
}

// Stops short of the last input, the only one that changes the drawing, so every abort must lead
// back to the same contents. With three inputs the command is aborted after 0, 1 and 2 of them.
TEST_P(EveryCommand, LeavesNothingBehindWhenAborted) {
    const auto before = Contents();
    for (std::size_t count = 0; count < inputs.size(); ++count) {
        SCOPED_TRACE(count);
        Play(count);
        CurrentMachine().AbortToRoot();
        EXPECT_EQ(Contents(), before);
        // Both lengths are zero or more, so a sum of 0 means that both sets are empty.
        EXPECT_EQ(ssLength(SelectionSet::Highlight) + ssLength(SelectionSet::Scratch), 0);
        EXPECT_FALSE(Rubber().IsActive());
        // Nothing was done yet that could be undone, so an enabled item would mean that the
        // aborted command had left an empty step in the history.
        EXPECT_FALSE(GetUndoBuf().GetUndoItem().enabled);
        EXPECT_TRUE(IsSound(drawing));
    }
}

// A failure drops the states without Leave, so what they changed for their own use must come back all the same: the
// drawing's variables and the command switches are as an abort at the same step leaves them.
TEST_P(EveryCommand, PutsBackWhatItChangedWhenItFailsAtAnyStep) {
    struct Settings {
        TDrawingVars vars;
        CommandFlags flags;
    };
    // Copies the variables and the flags, so a snapshot stays as it was when later runs change
    // them.
    const auto settings = [this] { return Settings{Vars(), Flags(drawing)}; };
    // The variables are compared as a whole but the flags one by one, so a new flag is covered
    // only once it has a line here.
    const auto expectSame = [](const Settings& failed, const Settings& aborted) {
        EXPECT_TRUE(failed.vars == aborted.vars);
        EXPECT_EQ(failed.flags.commandActive, aborted.flags.commandActive);
        EXPECT_EQ(failed.flags.inputFlag, aborted.flags.inputFlag);
        EXPECT_EQ(failed.flags.messagesOff, aborted.flags.messagesOff);
        EXPECT_EQ(failed.flags.pickInputActive, aborted.flags.pickInputActive);
        EXPECT_EQ(failed.flags.setsKeyOff, aborted.flags.setsKeyOff);
        EXPECT_EQ(failed.flags.menu3D, aborted.flags.menu3D);
    };
    int ran = 0;
    std::optional<int> failAt;
    // Called each time a state has run. While failAt is empty the comparison is false for any
    // number, so the listener merely counts; once it holds a step, that step throws. The
    // subscription is held until the test ends.
    const Subscription counting = OnMachine().stateRan.Listen([&](Drawing&, StateId) {
        if (++ran == failAt) throw std::runtime_error("A failure that the test made.");
    });
    // The input under test is inputs[count - 1]. With count = 3, Play(2) brings the command to
    // where it waits for the third input, and Feed(3, 2) gives just that one.
    for (std::size_t count = 1; count <= inputs.size(); ++count) {
        // Typed text reaches its prompt a key at a time, so after a failure the rest of it would go to the root.
        if (std::holds_alternative<const char*>(inputs[count - 1])) continue;
        SCOPED_TRACE(count);
        Play(count - 1);
        // Beginning the command and feeding the earlier inputs ran states as well; they must not
        // count towards the steps of this input.
        ran = 0;
        Feed(count, count - 1);
        const int steps = ran;
        CurrentMachine().AbortToRoot();
        // The yardstick for the failures below: the settings after the same input without a
        // failure, followed by an abort.
        const Settings aborted = settings();

        // Each step of the input: the states that run after it, and the one that then waits.
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(step);
            Play(count - 1);
            // Both are set only after Play has finished, or the failure would strike one of the
            // earlier inputs. If the input runs two states, the loop goes round twice and fails in
            // the first and then in the second.
            ran = 0;
            failAt = step;
            failureExpected = true;
            Feed(count, count - 1);
            failureExpected = false;
            // Cleared before the abort and the next Play, so that no state they run can throw.
            failAt.reset();
            CurrentMachine().AbortToRoot();
            // Only a failure in the last step has come as far as the aborted run, so only there
            // can the settings be expected to match. After an earlier failure the drawing must
            // still be sound. Entities are not compared, as nothing here undoes what the last
            // input did in the runs before.
            if (step == steps) expectSame(settings(), aborted);
            EXPECT_TRUE(IsSound(drawing));
        }
    }
}

// Runs from 0 inputs up to all of them, so it covers the command just begun as well as one whose
// work is done.
TEST_P(EveryCommand, CanBeLeftFromEveryStepWithTheExitKey) {
    constexpr int MostPresses = 10;
    for (std::size_t count = 0; count <= inputs.size(); ++count) {
        Play(count);
        // A message ending in a question mark is waiting for yes or no, so it is answered before
        // the exit key is pressed.
        if (GetMsgLineText().ends_with("?")) Press("No");
        // More presses than a command needs to be left, on purpose: the surplus ones arrive when
        // it is already gone, and they must not take away any of the two states that then remain.
        for (int n = 0; n < MostPresses; ++n) Press(ShiftF10);
        EXPECT_EQ(CurrentMachine().StateDepth(), 2U) << "after " << count << " inputs";
    }
}

// Runs all five tests for each script of the table, under names such as
// Editing/EveryCommand.LeavesNothingBehindWhenAborted/Erase. A new table needs a line of its own
// here with a prefix not yet used; a row added to an existing table is picked up by itself.
INSTANTIATE_TEST_SUITE_P(Editing, EveryCommand, testing::ValuesIn(Editing), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Drawing, EveryCommand, testing::ValuesIn(Drawings), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Walls, EveryCommand, testing::ValuesIn(Walls), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(LineWalls, EveryCommand, testing::ValuesIn(LineWalls), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(LineWallJoints, EveryCommand, testing::ValuesIn(LineWallJoints),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Openings, EveryCommand, testing::ValuesIn(Openings), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Layers, EveryCommand, testing::ValuesIn(Layering), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Text, EveryCommand, testing::ValuesIn(Lettering), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Dimensions, EveryCommand, testing::ValuesIn(Dimensioning), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Terrain, EveryCommand, testing::ValuesIn(Terrain), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Exploding, EveryCommand, testing::ValuesIn(Exploding), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Modelling, EveryCommand, testing::ValuesIn(Modelling), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Viewing, EveryCommand, testing::ValuesIn(Viewing), testing::PrintToStringParamName());

}  // namespace
}  // namespace zk::test
