// Giving materials to an entity, its colour or its layer, and editing the materials, without the windows.
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/colour_materials.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/current_vars.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/materials/material_assignment.h"
#include "view3d/materials/material_editing.h"

namespace zk::test {
namespace {

// The colour goes in by a second step, an update of the record that ent_add stored. The record
// returned carries the address by which the tests read the entity back.
TEntityRec AddLine(int colour) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {96, 0, 0}};
    EXPECT_TRUE(ent_add(line));
    line.colour = colour;
    EXPECT_TRUE(ent_update(line));
    return line;
}

class MaterialAssignmentTest : public testing::Test {
protected:
    // Declared before the materials, since members are built in that order: the Driver is up when
    // AddMaterial first asks for CurrentDrawing().
    Driver app;
    MaterialNumber oak = AddMaterial(CurrentDrawing(), {.name = "Oak"});
    MaterialNumber slate = AddMaterial(CurrentDrawing(), {.name = "Slate"});
};

TEST_F(MaterialAssignmentTest, GivesTheEntityItsLayerOrItsColourTheMaterial) {
    const TEntityRec line = AddLine(7);
    struct Case {
        AssignMode mode;
        std::size_t rows;
    };
    // Three modes look at the line alone and give one row each. General gives 255 here, and one
    // row for each layer once objectsByMaterial is off, as the next test shows.
    for (const auto& [mode, rows] : {Case{AssignMode::Entity, 1}, Case{AssignMode::Colour, 1},
                                     Case{AssignMode::Layer, 1}, Case{AssignMode::General, 255}}) {
        MaterialAssignment model(CurrentDrawing(), mode, line.addr);
        EXPECT_EQ(model.Rows().size(), rows);
    }

    MaterialAssignment own(CurrentDrawing(), AssignMode::Entity, line.addr);
    EXPECT_EQ(own.RowText(0), "This entity's own material: (none)");
    // Assign takes indexes of rows, not colours or addresses, so 0 is the only index in a list of
    // one row. Apply returns how many rows were given a material.
    own.Assign(std::vector{0}, oak);
    EXPECT_EQ(own.Apply(), 1);
    EXPECT_EQ(ent_get(line.addr)->material, oak);

    MaterialAssignment colour(CurrentDrawing(), AssignMode::Colour, line.addr);
    colour.Assign(std::vector{0}, slate);
    EXPECT_EQ(colour.Apply(), 1);
    // AddLine gave the line colour 7, so the single row of this mode stands for entry 7 of the
    // drawing's table.
    EXPECT_EQ(DrawingMaterialsByColour(CurrentDrawing())[7], slate);

    // The stop points before and after make the layer's change a step of its own, so that Undo
    // does not reach the assignments made above.
    CurrentDrawing().Journal().PlaceStopPoint();
    MaterialAssignment layer(CurrentDrawing(), AssignMode::Layer, line.addr);
    layer.Assign(std::vector{0}, slate);
    EXPECT_EQ(layer.Apply(), 1);
    EXPECT_EQ(CurrentLayerRec(CurrentDrawing()).material, slate);
    CurrentDrawing().Journal().PlaceStopPoint();
    CurrentDrawing().Journal().Undo();
    EXPECT_EQ(CurrentLayerRec(CurrentDrawing()).material, NoMaterial);

    // Nothing chosen, nothing done.
    EXPECT_EQ(MaterialAssignment(CurrentDrawing(), AssignMode::Layer, line.addr).Apply(), 0);
}

TEST_F(MaterialAssignmentTest, ListsLayersWhereMaterialsFollowLayers) {
    // Set before the model is built, because it decides whether the rows of General are colours or
    // layers. The drawing's own layer and the one created next make the two rows.
    CurrentVars().viewer.objectsByMaterial = false;
    ASSERT_TRUE(CreateLayer());
    MaterialAssignment model(CurrentDrawing(), AssignMode::General);
    ASSERT_EQ(model.Rows().size(), 2u);
    model.Assign(std::vector{0, 1}, oak);
    EXPECT_EQ(model.Apply(), 2);
    for (const TLayerRec& layer : Layers(CurrentDrawing())) EXPECT_EQ(layer.material, oak);
    // Rows of layers must leave the table by colour as empty as a new one.
    EXPECT_EQ(DrawingMaterialsByColour(CurrentDrawing()), MaterialsByColour{});
}

TEST_F(MaterialAssignmentTest, RefusesAnEntityOnALockedLayer) {
    const TEntityRec line = AddLine(1);
    ASSERT_TRUE(DbLockLayer(CurrentDrawing(), line.layer, LockChange::Undoable));
    MaterialAssignment model(CurrentDrawing(), AssignMode::Entity, line.addr);
    model.Assign(std::vector{0}, oak);
    // A refusal is -1, apart from the 0 of an Apply with nothing chosen. The entity keeps
    // NoMaterial, and the reason goes to the error line.
    EXPECT_EQ(model.Apply(), -1);
    EXPECT_EQ(ent_get(line.addr)->material, NoMaterial);
    EXPECT_EQ(app.ErrorLine(), "That layer is locked. Nothing was changed.");
}

TEST_F(MaterialAssignmentTest, EditingKeepsNumbersAndRefusesTwoMaterialsOfOneName) {
    MaterialEditing editing(CurrentDrawing());
    ASSERT_EQ(editing.Materials().size(), 2u);
    editing.Materials()[0].name = "Ash";
    const int added = editing.New();
    // Oak and Slate are at 0 and 1, so the new material is at index 2 and takes the name "Material
    // 3".
    EXPECT_EQ(editing.Materials()[added].name.str(), "Material 3");
    editing.Materials()[added].name = "slate";
    // Names are compared without regard to case: "slate" clashes with "Slate" at index 1, and the
    // index reported is that of the new one.
    EXPECT_EQ(editing.BadName(), added);
    EXPECT_FALSE(editing.Apply());
    // The refused Apply wrote nothing, not even the valid change from Oak to Ash.
    EXPECT_TRUE(FindMaterialByName(CurrentDrawing(), "Oak"));

    editing.Remove(1);  // the slate that was, so that the new one may take its name
    EXPECT_TRUE(editing.Apply());
    // Looked up by the number Oak had: a renamed material keeps its number, so whatever refers to
    // it by number still finds it.
    EXPECT_EQ(FindMaterialByIndex(CurrentDrawing(), oak).value().name.str(), "Ash");
    EXPECT_THAT(GetLoadedMaterials(CurrentDrawing(), {.sorted = true}), testing::ElementsAre("Ash", "slate"));
}

}  // namespace
}  // namespace zk::test
