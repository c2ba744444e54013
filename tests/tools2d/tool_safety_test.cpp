// Every drawing tool, left at each of its steps, run on a locked layer, and undone: nothing is left half done, and the
// store stays sound.
#include "arch/register.h"
#include "engine/machine/state_id.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/support/sketch.h"
#include "text/register.h"
#include "tools2d/register.h"
#include "tools2d/support/safety_table.h"

namespace zk::test {
namespace {

// Holds a table of drawing tools, each with a starting drawing and the answers that carry it out
// once, and puts every row through the three checks of SafetyTable. The functions here draw what
// the rows start from, and the rows' points are chosen to lie on those lines and corners, so the
// two must be changed together. Each test runs the whole table on one fixture.
void Corner() {
    Line({100, 100}, {200, 100});
    Line({200, 110}, {200, 200});
}

// The polyline is marked closed and stored before its void is added. The void, from 120 to 140
// both ways, lies clear of the sides that the rows pick.
void Rectangle() {
    TEntityRec polyline = AddPolyline({{100, 100}, {200, 100}, {200, 160}, {100, 160}});
    polyline.polyline.closed = true;
    EXPECT_TRUE(ent_update(polyline));
    AddVoid(polyline, {{120, 120}, {140, 120}, {140, 140}, {120, 140}});
}

void RectangleAndSquare() {
    Rectangle();
    TEntityRec square = AddPolyline({{300, 300}, {340, 300}, {340, 340}, {300, 340}});
    square.polyline.closed = true;
    EXPECT_TRUE(ent_update(square));
}

class ToolSafety : public SafetyTable {
protected:
    ToolSafety() {
        RegisterArch();
        RegisterText();
        RegisterTools2d();
        Vars().input.ortho = false;
        // At a right angle a radius of 10 touches each side 10 from the corner: for Corner at
        // (190, 100) and (200, 110), well within its lines.
        Vars().cleanup.filletRadius = 10;
        Vars().cleanup.firstChamfer = Vars().cleanup.secondChamfer = 10;
    }
};

// A new row needs at least one input and must change the drawing when given in full, or the undo
// check fails. Rows that draw nothing start from empty contents. No row sets leavingFinishes, so a
// tool left before its last answer has to leave the drawing as it was.
const Script Tools[] = {
    {"fillet", StateId::Fillet, Corner, {Point{150, 100}, Point{200, 150}}},
    {"chamfer", StateId::Chamfer, Corner, {Point{150, 100}, Point{200, 150}}},
    {"two-line trim", StateId::TwoLineTrim, Corner, {Point{150, 100}, Point{200, 150}}},
    {"move a vertex", StateId::EditPolyline, Rectangle, {Key::F3, Point{200, 160}, Point{220, 180}}},
    {"move a side", StateId::EditPolyline, Rectangle, {Key::F6, Point{150, 100}, Point{150, 80}}},
    {"join", StateId::EditPolyline, Corner, {Key::ShiftF3, Point{150, 100}}},
    {"corner fillet", StateId::EditPolyline, Rectangle, {Key::ShiftF6, Point{150, 100}, Point{200, 130}}},
    {"explode", StateId::EditPolyline, Rectangle, {Key::ShiftF2, Point{150, 100}}},
    {"polygon", StateId::Polygons, [] {}, {Point{300, 300}, Point{350, 300}}},
    {"tangent arc", StateId::ArcTangent, Corner, {Point{190, 100}, Point{250, 150}}},
    {"freehand", StateId::Freehand, [] {}, {Point{300, 300}, Point{320, 310}}},
    {"voids", StateId::PolylineVoids, RectangleAndSquare, {Point{150, 100}, Key::F3, Point{290, 290}, Point{350, 350}}},
    {"snap point", StateId::SnapPoints, [] {}, {Point{300, 300}}},
};

TEST_F(ToolSafety, LeavingAtAnyStepChangesNothing) {
    for (const Script& tool : Tools) ExpectLeavingAtAnyStepChangesNothing(tool);
}

TEST_F(ToolSafety, OneUndoTakesBackAllThatOneToolDid) {
    for (const Script& tool : Tools) ExpectOneUndoTakesBackAllItDid(tool);
}

TEST_F(ToolSafety, ALockedLayerIsLeftAsItIs) {
    for (const Script& tool : Tools) ExpectALockedLayerIsLeftAsItIs(tool);
}

}  // namespace
}  // namespace zk::test
