/*
 * Runs the SketchUp writer on fake drawings and checks what it asks of the model. The tests fill a
 * FakeDrawing, take a host table from it and pass that to the writer with a RecordingSink, which
 * keeps the model calls as lines of text and the options by name. Ids in the log count up from 1
 * in the order in which layers, materials, definitions, groups, faces and instances are made, and
 * 0 is the model, so one object more or less shifts the later numbers. Drawing coordinates are 32
 * to the inch, while the log is in inches.
 */
#include <gmock/gmock.h>

#include "plugins/fake_host.h"
#include "plugins/recording_sink.h"
#include "skpwriter/skp_writer.h"

namespace skp::test {
namespace {

using namespace testing;

// An open ring: the first corner is not repeated at the end. Seen from above it runs
// counter-clockwise, and the expected order of the side faces follows from it.
std::vector<Point> Square(double side, double z = 0) {
    return {{0, 0, z}, {side, 0, z}, {side, side, z}, {0, side, z}};
}

// The height is in drawing units: 0 leaves a single flat face, while 96 gives a body 3 inches high
// with a bottom, a top and sides. The colour selects the material.
ZkEntityRec Polyline(double height, int colour = 3) {
    ZkEntityRec ent = Entity(ZK_POLYLINE);
    ent.part.polyline.heightZ = height;
    ent.colour = colour;
    return ent;
}

// A wall of 10 by 10 by 3 inches on layer Walls, a flat line, and a chair placed 2 inches along.
FakeDrawing House() {
    FakeDrawing drawing;
    const int walls = drawing.AddLayer("Walls");
    drawing.AddEntity(walls, Polyline(96), {}, {Square(320)});
    // Writes no face, but still counts as a step of the progress.
    drawing.AddEntity(walls, Entity(ZK_LINE));
    const int chair = drawing.AddSymbol("Chair");
    drawing.AddToSymbol(chair, walls, Entity(ZK_POLYGON), {}, {Square(32)});
    ZkEntityRec reference = Entity(ZK_SYMBOL_REF);
    SetText(reference.part.symbolRef.name, "Chair");
    // Row 3 of the matrix holds the shift, so 64 / 32 puts the instance at (2,0,0).
    reference.matrix.cell[3][0] = 64;
    drawing.AddEntity(walls, reference);
    return drawing;
}

// Runs one export while it is being constructed, so that a test only has to read the result and
// the sink. The members are ready before the constructor's body runs, and the table lives as long
// as the sink that was filled through it.
struct Export {
    explicit Export(FakeDrawing& drawing, std::int32_t mode = 1) : api(drawing.Api()) {
        result = WriteSketchUpFileWith(sink, &api, mode, "/tmp/house.skp");
    }
    ZkHostTable api;
    RecordingSink sink;
    std::int32_t result = 0;
};

// The symbol is defined first, because an instance names its definition by id. The wall becomes a
// group of six faces in a component, and that component is placed last, even after the chair that
// follows the wall in the drawing. The camera looks at (5,5,1.5), the middle of the 10 by 10 by 3
// wall.
TEST(SkpWriter, WritesLayersSymbolsAndBodiesAsTheModelsCallsSay) {
    FakeDrawing drawing = House();
    const Export run(drawing);
    EXPECT_EQ(run.result, SkpWritten);
    EXPECT_THAT(
        run.sink.log,
        ElementsAre("Open", "Document text Zandrik Export", "Document switch 1", "Layer Walls", "Layer 1 in model",
                    "Definition Chair", "Material 3 named Colour 1", "  3 colour 10 20 30 0", "  3 opacity 1",
                    "Face in 2: (0,0,0) (1,0,0) (1,1,0) (0,1,0)", "  4 on layer 1", "  4 gets 3 on its front",
                    "Material 5 named Colour 3", "  5 colour 30 20 30 0", "  5 opacity 1", "Definition ZK_Component#1",
                    "Group in 6", "  7 on layer 1", "Face in 7: (0,0,0) (10,0,0) (10,10,0) (0,10,0)", "  8 on layer 1",
                    "  8 gets 5 on its front", "Face in 7: (0,0,3) (10,0,3) (10,10,3) (0,10,3)", "  9 reversed",
                    "  9 on layer 1", "  9 gets 5 on its front", "Face in 7: (0,0,0) (10,0,0) (10,0,3) (0,0,3)",
                    "  10 on layer 1", "  10 gets 5 on its front", "Face in 7: (10,0,0) (10,10,0) (10,10,3) (10,0,3)",
                    "  11 on layer 1", "  11 gets 5 on its front", "Face in 7: (10,10,0) (0,10,0) (0,10,3) (10,10,3)",
                    "  12 on layer 1", "  12 gets 5 on its front", "Face in 7: (0,10,0) (0,0,0) (0,0,3) (0,10,3)",
                    "  13 on layer 1", "  13 gets 5 on its front", "Instance of 2 in 0 at (2,0,0)", "  14 on layer 1",
                    "Instance of 6 in 0 at (0,0,0)", "  15 on layer 1", "Definitions done", "Materials done",
                    "Camera (12.0582,-45.025,70.3821) (5,5,1.5) (-0.112657,0.798459,0.591415)", "Document switch 0",
                    "Finish", "Save /tmp/house.skp as -1"));
    // Three entities lie on the layer, and the share is rounded down: two of three is 66%. The
    // polygon within Chair is not counted.
    EXPECT_THAT(drawing.errorLines,
                ElementsAre("Symbol: Chair", "Exporting: 33%", "Exporting: 66%", "Exporting: 100%"));
}

TEST(SkpWriter, TheShippedWriterHasNoSdkAndWritesNothing) {
    FakeDrawing drawing = House();
    const ZkHostTable api = drawing.Api();
    EXPECT_EQ(WriteSketchUpFile(&api, 1, "/tmp/house.skp"), SkpNoWriterLibrary);
    // A conversion would have left its symbol and progress lines here.
    EXPECT_THAT(drawing.errorLines, IsEmpty());
}

// The table is checked before the sink is touched, so not even "Open" is logged. One absent
// function is enough, and a null table gives the same result.
TEST(SkpWriter, ConvertsNothingWhenTheProgramLacksAFunctionThatItCalls) {
    for (const char* name : {"poly3_ent", "GetTextureUV", "Read_Ini_String_C"}) {
        FakeDrawing drawing = House();
        drawing.missing = {name};
        const Export run(drawing);
        EXPECT_EQ(run.result, SkpHostIncomplete) << name;
        EXPECT_THAT(run.sink.log, IsEmpty());
    }
    RecordingSink sink;
    EXPECT_EQ(WriteSketchUpFileWith(sink, nullptr, 1, "/tmp/house.skp"), SkpHostIncomplete);
}

TEST(SkpWriter, PassesOnTheStepAtWhichTheModelCouldNotBeOpened) {
    for (const int step : {SkpNoWriterEntry, SkpNoWriterApplication, SkpNoDocument, SkpNoModel, SkpNoModelDocument}) {
        FakeDrawing drawing = House();
        RecordingSink sink;
        sink.openResult = step;
        const ZkHostTable api = drawing.Api();
        EXPECT_EQ(WriteSketchUpFileWith(sink, &api, 1, "/tmp/house.skp"), step);
        // Nothing may follow a failed open, neither a conversion nor a save.
        EXPECT_THAT(sink.log, ElementsAre("Open"));
    }
}

TEST(SkpWriter, ShowsWhyTheSaveFailedAndLaunchesOnlyWhatWasWritten) {
    for (const bool fails : {true, false}) {
        FakeDrawing drawing = House();
        drawing.ini["SketchUp/LaunchOnExport"] = "TRUE";
        RecordingSink sink;
        sink.saveFails = fails;
        const ZkHostTable api = drawing.Api();
        EXPECT_EQ(WriteSketchUpFileWith(sink, &api, 1, "/tmp/house.skp"), fails ? SkpSaveFailed : SkpWritten);
        // The last line decides: a failed save ends with the box that gives the reason, even
        // though the INI asks for a launch.
        EXPECT_EQ(sink.log.back(), fails ? "Box: The disk is full." : "Launch /tmp/house.skp");
    }
}

TEST(SkpWriter, SetsTheUnitsAndTheSunOfTheModel) {
    // Only the first row names std::tuple, and the others take their type from it. Modes 0 and 7
    // share unit 2 and differ in the format alone, so both options have to be checked.
    for (const auto& [mode, format, unit] :
         {std::tuple{0, 1, 2}, {1, 1, 1}, {2, 0, 1}, {3, 0, 4}, {4, 0, 1}, {5, 0, 1}, {6, 0, 3}, {7, 0, 2}}) {
        FakeDrawing drawing;
        drawing.unitSystem = mode;
        const Export run(drawing);
        // The get also checks the type under which the option was stored, since another type would
        // throw.
        EXPECT_EQ(std::get<std::int32_t>(run.sink.options.at("UnitsOptions/LengthFormat")), format) << mode;
        EXPECT_EQ(std::get<std::int32_t>(run.sink.options.at("UnitsOptions/LengthUnit")), unit) << mode;
    }
    FakeDrawing drawing;
    drawing.ini["SketchUp/Country"] = "Austria";
    const Export run(drawing);
    const DateTime time = std::get<DateTime>(run.sink.options.at("ShadowOptions/ShadowTime"));
    EXPECT_EQ(time.hour, 7);  // noon, five hours west
    EXPECT_EQ(time.month, 6);
    EXPECT_EQ(time.day, 21);
    EXPECT_EQ(std::get<std::string>(run.sink.options.at("ShadowOptions/Country")), "Austria");
    EXPECT_TRUE(std::get<bool>(run.sink.options.at("ShadowOptions/DisplayShadows")));
    EXPECT_FALSE(std::get<bool>(run.sink.options.at("ShadowOptions/EdgesCastShadows")));
}

TEST(SkpWriter, AimsAtTheMiddleOfAnEmptyDrawing) {
    FakeDrawing drawing;
    const Export run(drawing);
    EXPECT_EQ(run.result, SkpWritten);
    // With nothing to measure, the target is the origin. The eye keeps its distance from the
    // target: in the house it stands at x 12.0582 for a target at 5, here at 7.05816 for a target
    // at 0.
    EXPECT_THAT(run.sink.log, Contains("Camera (7.05816,-50.025,68.8821) (0,0,0) (-0.112657,0.798459,0.591415)"));
}

TEST(SkpWriter, ExtrudesHolesWithTheirSidesAndDropsFacesThatCollapse) {
    FakeDrawing drawing;
    const int layer = drawing.AddLayer("Slabs");
    const std::vector<Point> hole{{64, 64, 0}, {128, 64, 0}, {96, 128, 0}};
    drawing.AddEntity(layer, Polyline(32), {}, {Square(320), hole});
    drawing.AddEntity(layer, Polyline(0), {}, {Square(320)});
    // Two corners coincide and the third is 0.0000001 away, so this triangle has no area worth a
    // face and must add nothing to the counts below.
    drawing.AddEntity(layer, Entity(ZK_CYLINDER), {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1.0000001}}});
    const Export run(drawing);
    // Counts by the start of the line, whatever the id of the parent or the points after it.
    const auto count = [&](std::string_view start) {
        return std::count_if(run.sink.log.begin(), run.sink.log.end(),
                             [&](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_EQ(count("Face in"), 2 + 4 + 3 + 1);  // bottom, top, the outline's sides and the hole's; the flat one
    EXPECT_EQ(count("  6 reversed"), 1);         // the top only
    // Once in the bottom and once in the top.
    EXPECT_EQ(count("  hole of"), 2);
    EXPECT_THAT(run.sink.log, Contains("  hole of 6: (2,2,1) (4,2,1) (3,4,1)"));
    // The side that closes the hole, from its last corner back to its first: (96,128) is (3,4) in
    // inches and (64,64) is (2,2). Group 4 comes after layer 1, material 2 and definition 3.
    EXPECT_THAT(run.sink.log, Contains("Face in 4: (3,4,0) (2,2,0) (2,2,1) (3,4,1)"));
}

// Each pane takes two ids after layer 1, its material and then its face: glass 2 and 3, brick 4
// and 5, lost 6 and 7, moved 8 and 9. No group is made for a flat polygon.
TEST(SkpWriter, MakesMaterialsWithTheirOpacityAndTexture) {
    FakeDrawing drawing;
    ZkMaterialRec glass{};
    SetText(glass.name, "Glass");
    glass.red = 200;
    glass.green = 220;
    glass.blue = 240;
    // Has to come out as an opacity of 0.5.
    glass.transparency = 51;
    glass.twoSided = 1;
    ZkMaterialRec brick{};
    SetText(brick.name, "Brick");
    brick.transparency = 1;
    brick.hasTexture = 1;
    SetText(brick.textureFile, "brick.png");
    brick.textureSize = 0.254;  // metres: 10 inches
    ZkMaterialRec lost = brick;
    SetText(lost.name, "Lost");
    SetText(lost.textureFile, "missing.png");
    ZkMaterialRec moved = brick;
    SetText(moved.name, "Moved");
    SetText(moved.textureFile, "moved/stone.png");
    drawing.materialsByColour = {{5, glass}, {6, brick}, {7, lost}, {8, moved}};
    const int layer = drawing.AddLayer("Glazing");
    for (const int colour : {5, 6, 7, 8}) {
        ZkEntityRec pane = Entity(ZK_POLYGON);
        pane.colour = colour;
        drawing.AddEntity(layer, pane, {}, {Square(320)});
    }
    const Export run(drawing);
    EXPECT_THAT(run.sink.log, Contains("  2 opacity 0.5"));
    // The back is painted because the glass is two-sided.
    EXPECT_THAT(run.sink.log, Contains("  3 gets 2 on its back"));
    EXPECT_THAT(run.sink.log, Contains("  4 texture brick.png of 10"));
    EXPECT_THAT(run.sink.log, Contains("  5 gets 4 on its front (0,0,0) (1,0,0) (1,1,0) (0,1,0)"));
    EXPECT_THAT(run.sink.log, Contains(HasSubstr("texture missing.png")).Times(0));
    // The whole line has to match, so this face has no texture points after "front", unlike the
    // brick's. A texture that can't be found costs the picture, not the material.
    EXPECT_THAT(run.sink.log, Contains("  7 gets 6 on its front"));
    EXPECT_THAT(run.sink.log, Contains("  8 texture beside/stone.png of 10"))
        << "the texture that the program found beside the drawing";
}

// A symbol that places another one later in the chain is defined after it, so that the reference finds it.
TEST(SkpWriter, DefinesTheSymbolsThatASymbolPlacesFirst) {
    FakeDrawing drawing;
    const int layer = drawing.AddLayer("Furniture");
    const int table = drawing.AddSymbol("Table");
    const int leg = drawing.AddSymbol("Leg");
    ZkEntityRec legRef = Entity(ZK_SYMBOL_REF);
    SetText(legRef.part.symbolRef.name, "Leg");
    drawing.AddToSymbol(table, layer, legRef);
    drawing.AddToSymbol(leg, layer, Entity(ZK_POLYGON), {}, {Square(32)});
    ZkEntityRec tableRef = Entity(ZK_SYMBOL_REF);
    SetText(tableRef.part.symbolRef.name, "Table");
    drawing.AddEntity(layer, tableRef);
    const Export run(drawing);
    // A line that is not in the log gets the index past its end, so a missing Leg fails the
    // comparison below.
    const auto at = [&](const std::string& line) {
        return std::find(run.sink.log.begin(), run.sink.log.end(), line) - run.sink.log.begin();
    };
    EXPECT_LT(at("Definition Leg"), at("Definition Table"));
    // Leg is definition 2, its material 3 and its face 4, which makes Table definition 5. The leg
    // is placed within the table, and the table in the model.
    EXPECT_THAT(run.sink.log, Contains("Instance of 2 in 5 at (0,0,0)"));
    EXPECT_THAT(run.sink.log, Contains("Instance of 5 in 0 at (0,0,0)"));
}

TEST(SkpWriter, ConvertsThePartsOfAWallInAGroupOfItsOwn) {
    FakeDrawing drawing;
    const int layer = drawing.AddLayer("Walls");
    const int wall = drawing.AddEntity(layer, Entity(ZK_WALL));
    ZkEntityRec face = Entity(ZK_POLYGON);
    // Set by hand, because this record does not go through AddEntity.
    face.addr = {9, 9};
    drawing.entities[wall].parts = {face};
    // The part is in the drawing twice under one address: in the wall's parts, and here with its
    // outline. It is not added to the layer, so its face is expected in the wall's group 4 only.
    drawing.entities.push_back({face, {}, {Square(64)}, {}});
    const Export run(drawing);
    EXPECT_THAT(run.sink.log, Contains("Group in 3"));
    EXPECT_THAT(run.sink.log, Contains("Face in 4: (0,0,0) (2,0,0) (2,2,0) (0,2,0)"));
}

}  // namespace
}  // namespace skp::test
