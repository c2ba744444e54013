// The material forms, as the user works them.
#include <gmock/gmock.h>

#include "base/files/safe_writer.h"
#include "driver/driver.h"
#include "driver/open_dialog.h"
#include "kernel/derived/reports.h"
#include "kernel/model/materials/colour_materials.h"
#include "kernel/model/materials/materials.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

// Asks for the current drawing at each call, so it stays right after the drawing is closed and
// opened again.
bool ByColour() { return CurrentDrawing().Vars().viewer.objectsByMaterial; }

TEST(MaterialPreferences, SwitchBetweenColourAndLayerAndKeepTheChoiceInTheDrawing) {
    Driver app;
    const FilePath file = app.PathOf("preferences.qaf");
    app.New(file);
    ASSERT_TRUE(ByColour());
    std::string title;
    bool colourChecked = false;
    // The handler is handed over before Menu opens the dialog, and works it while it is open.
    // Returning without Cancel accepts the choice, as the checks after it show.
    app.InDialog([&](OpenDialog& dialog) {
           title = dialog.Title();
           colourChecked = dialog.IsChecked("By the colour of the entity");
           dialog.Click("By the layer of the entity");
       })
        .Menu("mRenderPreferences");
    EXPECT_EQ(title, "Rendering Preferences");
    EXPECT_TRUE(colourChecked);
    EXPECT_FALSE(ByColour());

    // Cancelled, the choice stays as it was.
    app.InDialog([](OpenDialog& dialog) { dialog.Click("By the colour of the entity").Cancel(); })
        .Menu("mRenderPreferences");
    EXPECT_FALSE(ByColour());

    // Reading the file back shows that the choice was saved with the drawing and not just held in
    // memory.
    app.Save().Close().Open(file);
    EXPECT_FALSE(ByColour());
    bool layerChecked = false;
    app.InDialog([&](OpenDialog& dialog) {
           // Read before the click below changes it, so it tells what the dialog took from the
           // reopened drawing.
           layerChecked = dialog.IsChecked("By the layer of the entity");
           dialog.Click("By the colour of the entity");
       })
        .Menu("mRenderPreferences");
    EXPECT_TRUE(layerChecked);
    EXPECT_TRUE(ByColour());
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// Reads the table afresh at each call, so the same question can be asked after an undo, a redo or
// a change of drawing. A colour without a material gives NoMaterial.
MaterialNumber ColourMaterial(int colour) { return DrawingMaterialsByColour(CurrentDrawing())[colour]; }

// Returns void because ASSERT_TRUE leaves the function with a plain return.
void WriteBrickFile(const FilePath& name) {
    ASSERT_TRUE(WriteFile(name, "[Material]\r\nName=Fired\r\n[Fired]\r\nRGBDiffus=0.8,0.4,0.2\r\n"));
}

TEST(MaterialAssignment, GivesAColourAMaterialFromAFileAsOneStepThatIsKeptAndCarriedToOtherDrawings) {
    Driver app;
    const FilePath drawing = app.PathOf("assigned.qaf");
    const FilePath brick = app.PathOf("brick.ini");
    WriteBrickFile(brick);
    app.New(drawing);
    // The row is picked by its whole text, which ends in the name of its material. Once brick is
    // assigned, the same row has to be asked for as "...: brick".
    const std::string row = "Colour 3 " + GetColorNameStr(3) + ": (none)";
    std::string shown;
    // The file is chosen in advance, because Load Material asks for it while the handler is still
    // running.
    app.ChooseFile(brick)
        .InDialog([&](OpenDialog& dialog) {
            dialog.Set("Assignments", row).Click("Load Material");
            shown = dialog.Text("Material");
        })
        .Menu("mMaterialAssign");
    // The material is named after the file, brick.ini, and not after the "Fired" inside it.
    EXPECT_EQ(shown, "brick");
    const auto material = FindMaterialByName(CurrentDrawing(), "brick");
    ASSERT_TRUE(material);
    // The file gives shares of one, scaled here to 255: 0.8 is 204, 0.4 is 102 and 0.2 is 51.
    EXPECT_EQ(material->colour, (Rgb{204, 102, 51}));
    EXPECT_EQ(ColourMaterial(3), material->number);
    EXPECT_EQ(ColourMaterial(4), NoMaterial);
    EXPECT_EQ(app.ErrorLine(), "Materials given: 1");

    // A single Undo takes the assignment back, and Redo restores the same material number.
    app.Undo();
    EXPECT_EQ(ColourMaterial(3), NoMaterial);
    app.Redo();
    EXPECT_EQ(ColourMaterial(3), material->number);

    // Cancelled, nothing changes.
    app.InDialog([&](OpenDialog& dialog) {
           dialog.Set("Assignments", "Colour 3 " + GetColorNameStr(3) + ": brick").Set("Material", "(none)").Cancel();
       })
        .Menu("mMaterialAssign");
    EXPECT_EQ(ColourMaterial(3), material->number);

    const FilePath assignments = app.PathOf("house.dmf");
    app.ChooseFile(assignments).Menu("mRenderSaveDMF");
    EXPECT_EQ(app.ErrorLine(), "Material assignments written to " + assignments.string());
    app.Save().Close().Open(drawing);
    EXPECT_EQ(ColourMaterial(3), material->number);

    app.New(app.PathOf("other.qaf"));
    MaterialsByColour table{};
    // Colour 5 has a material here but none in the assignments file, which tells merging from
    // replacing: merging keeps it, replacing clears it.
    table[5] = AddMaterial(CurrentDrawing(), {.name = "Slate"});
    ASSERT_TRUE(SetDrawingMaterialsByColour(CurrentDrawing(), table));
    app.ChooseFile(assignments).Menu("mRenderLoadDMFMerge");
    EXPECT_EQ(app.ErrorLine(), "Colours given a material from the file: 1");
    // Compared by the material's colour and not its number, since numbers belong to a drawing and
    // this one gave Slate a number of its own first.
    EXPECT_EQ(FindMaterialByIndex(CurrentDrawing(), ColourMaterial(3)).value().colour, (Rgb{204, 102, 51}));
    EXPECT_NE(ColourMaterial(5), NoMaterial);
    app.ChooseFile(assignments).Menu("mRenderLoadDMFReplace");
    EXPECT_NE(ColourMaterial(3), NoMaterial);
    EXPECT_EQ(ColourMaterial(5), NoMaterial);

    // brick.ini describes a material but holds no assignments. Even the command that replaces must
    // then leave the table alone, so colour 3 keeps what it had.
    app.ChooseFile(brick).Menu("mRenderLoadDMFReplace");
    EXPECT_EQ(app.ErrorLine(), "That file holds no material assignments, or cannot be read. Nothing was changed.");
    EXPECT_NE(ColourMaterial(3), NoMaterial);
}

TEST(MaterialEditor, AddsNamesAndColoursMaterialsAndLeavesThemOnCancel) {
    Driver app;
    // New also selects the material it adds, so the name and texture size that follow go to it.
    app.InDialog([](OpenDialog& dialog) { dialog.Click("New").Set("Name", "Oak").Set("TextureSize", "2"); })
        .Menu("mRenderSettings");
    const auto oak = FindMaterialByName(CurrentDrawing(), "Oak");
    ASSERT_TRUE(oak);
    EXPECT_EQ(oak->textureSize, 2);

    // The rename is made in the dialog only: after Cancel the drawing still knows the material as
    // Oak.
    app.InDialog([](OpenDialog& dialog) { dialog.Set("Materials", "Oak").Set("Name", "Ash").Cancel(); })
        .Menu("mRenderSettings");
    EXPECT_TRUE(FindMaterialByName(CurrentDrawing(), "Oak"));
    // Oak was the only material, so removing it leaves the list empty.
    app.InDialog([](OpenDialog& dialog) { dialog.Set("Materials", "Oak").Click("Remove"); }).Menu("mRenderSettings");
    EXPECT_THAT(GetLoadedMaterials(CurrentDrawing()), testing::IsEmpty());
}

}  // namespace
}  // namespace zk::test
