// Every modelling tool, left at each of its steps, run on a locked layer, and undone: nothing is left half done, and
// the store stays sound.
#include "engine/machine/state_id.h"
#include "kernel/model/entities/entities.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/register.h"
#include "tools2d/register.h"
#include "tools2d/support/safety_table.h"

namespace zk::test {
namespace {

// Gives the drop points tool a surface to land on. The height rises from 0 at y 100 to 100 at y
// 300, so the polygon is 50 high at y 200. Both picks of that tool lie on it, the first at a
// corner.
void SlopingPolygon() {
    TEntityRec ent = InitEntity(EntityKind::Polygon);
    const Point corners[] = {{100, 100, 0}, {300, 100, 0}, {300, 300, 100}, {100, 300, 100}};
    ent.polygon.count = 4;
    std::copy(std::begin(corners), std::end(corners), ent.polygon.vertices.begin());
    EXPECT_TRUE(ent_add(ent));
}

// This builds on SafetyTable and not on ModelToolTest, so the base of 10 and top of 100 used by
// the other tool tests are not set here. The scripts depend on the constructor: circles take two
// picks, and upright cones need no click for the apex.
class ModelToolSafety : public SafetyTable {
protected:
    ModelToolSafety() {
        RegisterTools2d();
        RegisterModel3d();
        Vars().input.ortho = false;
        Vars().model.arcMethod = 4;  // a centre and a point on the circle
        Vars().solids.vertical = true;
    }
};

// Each row gives a name, the state to start, what to draw beforehand, and the clicks and keys in
// the order the tool asks for them. The input must be enough to finish the tool, so a tool that
// takes any number of points ends with Shift F10. A row added here is run by all three tests
// below.
const Script Tools[] = {
    {"3D line", StateId::Line3d, [] {}, {Point{100, 100}, Point{200, 150}}},
    {"flat polygon",
     StateId::PolyHorizontal,
     [] {},
     {Point{100, 100}, Point{200, 100}, Point{200, 200}, Key::ShiftF10}},
    {"rectangle", StateId::PolyRectangular, [] {}, {Point{100, 100}, Point{200, 200}}},
    {"upright piece", StateId::PolyVertical, [] {}, {Point{100, 100}, Point{200, 100}}},
    {"3D arc", StateId::Arc3d, [] {}, {Point{300, 300}, Point{350, 300}}},
    {"block", StateId::Blocks, [] {}, {Point{100, 100}, Point{200, 150}}},
    {"inclined", StateId::PolyInclined, [] {}, {Point{100, 100}, Point{200, 100}, Point{100, 200}}},
    {"cylinder", StateId::CylinderVertical, [] {}, {Point{300, 300}, Point{350, 300}}},
    {"lying cylinder", StateId::CylinderHorizontal, [] {}, {Point{300, 300}, Point{350, 300}}},
    {"cone", StateId::Cone, [] {}, {Point{300, 300}, Point{350, 300}}},
    {"truncated cone", StateId::TruncatedCone, [] {}, {Point{300, 300}, Point{350, 300}, Point{310, 300}}},
    {"dome", StateId::Dome, [] {}, {Point{300, 300}, Point{350, 300}}},
    {"torus", StateId::Torus, [] {}, {Point{300, 300}, Point{700, 300}}},
    {"mesh", StateId::MeshSurface, [] {}, {Key::F1, Point{100, 100}, Point{200, 300}}},
    {"3D curve", StateId::Contour3d, [] {}, {Point{0, 0}, Point{10, 10}, Point{20, 0}, Point{30, 10}, Key::ShiftF10}},
    {"3D marker", StateId::Marker, [] {}, {Point{50, 50}}},
    {"drop points", StateId::DropPoint, SlopingPolygon, {Point{100, 100}, Point{200, 200}}},
    {"turned surface",
     StateId::RevolvedSurface,
     [] {},
     {Point{150, 100}, Point{150, 200}, Key::ShiftF10, Point{100, 100}, Point{100, 300}}},
};

TEST_F(ModelToolSafety, LeavingAtAnyStepChangesNothing) {
    for (const Script& tool : Tools) ExpectLeavingAtAnyStepChangesNothing(tool);
}

TEST_F(ModelToolSafety, OneUndoTakesBackAllThatOneToolDid) {
    // This is why a tool that stores several entities or settings must gather them into one undo
    // step.
    for (const Script& tool : Tools) ExpectOneUndoTakesBackAllItDid(tool);
}

TEST_F(ModelToolSafety, ALockedLayerIsLeftAsItIs) {
    for (const Script& tool : Tools) ExpectALockedLayerIsLeftAsItIs(tool);
}

}  // namespace
}  // namespace zk::test
