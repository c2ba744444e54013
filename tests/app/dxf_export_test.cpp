/*
 * Drives exports to DXF from the menu and from a script, and reads the written files back to
 * compare text, handles and bytes. Answers, file names and dialog handlers are given to the driver
 * before the menu call that needs them, because the boxes come up within that call. Some tests
 * look at what else an export touches: a file that is already there or locked, the drawing behind
 * a reference, and the shape file of a patterned line type. A file that cannot be read counts as
 * empty text, so a missing export fails the comparison with what was expected.
 */
#include <gmock/gmock.h>

#include <sstream>

#include <fmt/format.h>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "driver/driver.h"
#include "driver/script.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/vars/drawing_vars.h"
#include "text/support/gallery_drawing.h"

namespace zk::test {
namespace {

using namespace testing;
using namespace std::string_literals;

TEST(DxfExport, WritesAllLayersInInchesFromTheMenuAndFromAScript) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    app.Export("plan.dxf");
    const std::string text = ReadFile(app.PathOf("plan.dxf")).value_or("");
    EXPECT_THAT(text, StartsWith("999\nLengths in inches\n"));
    EXPECT_THAT(text, HasSubstr("AC1014"));
    EXPECT_THAT(text, HasSubstr("\nLINE\n"));
    // Group 11 is the x of the line's end. The 120 inches that were drawn come out as 120.0, so no
    // drawing units reach the file.
    EXPECT_THAT(text, HasSubstr(" 11\n120.0\n"));
    EXPECT_EQ(app.MessageLine(), "The drawing was exported.");

    std::istringstream script("export " + app.PathOf("again.dxf").native() + "\n");
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, script, out));
    // The whole text is compared, so the script must take the same settings as the menu, and the
    // file may not depend on its own name.
    EXPECT_EQ(ReadFile(app.PathOf("again.dxf")).value_or(""), text);
}

TEST(DxfExport, AsksBeforeItReplacesAFile) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    ASSERT_TRUE(WriteFile(app.PathOf("plan.dxf"), "mine"));

    app.Answer(Button::No).ChooseFile("plan.dxf").Menu("mDxfAll");
    EXPECT_THAT(app.TakeBoxes(), ElementsAre("The file plan.dxf already exists.\nDo you want to replace it?"));
    EXPECT_EQ(ReadFile(app.PathOf("plan.dxf")).value_or(""), "mine");

    app.Answer(Button::Yes).ChooseFile("plan.dxf").Menu("mDxfAll");
    EXPECT_THAT(ReadFile(app.PathOf("plan.dxf")).value_or(""), StartsWith("999\n"));
}

// A file that cannot be written is named as it is spelt, with what stands in the way: a folder that is gone, or another
// program.
TEST(DxfExport, SaysWhichFileCannotBeWrittenAndWhy) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    const auto exportTo = [&](const char* name) {
        app.ChooseFile(name).InDialog([](OpenDialog& options) { options.Click("Inches"); }).Menu("mDxfAll");
    };

    // The folder is not created, so the file cannot be either. The path holds an umlaut in UTF-8,
    // which is why the expected message goes through FromUtf8 before it is compared.
    exportTo("Süd/plan.dxf");
    EXPECT_EQ(app.ErrorLine(), FromUtf8(fmt::format(R"(The drawing was not exported: Could not create "{}": No such )"
                                                    "file or directory.",
                                                    app.PathOf("Süd/plan.dxf").native())));

    ASSERT_TRUE(WriteFile(app.PathOf("plan.dxf"), "mine"));
    // The lock lasts as long as holder, which is to the end of the test, so it is still held while
    // the export runs.
    File holder = *File::Open(app.PathOf("plan.dxf"));
    ASSERT_TRUE(holder.TryLock());
    // Consent to the replacement is given, so that the lock is what stops the export and not the
    // question about the existing file.
    app.Answer(Button::Yes);
    exportTo("plan.dxf");
    EXPECT_EQ(app.ErrorLine(), "The drawing was not exported: another program is using plan.dxf.");
    EXPECT_EQ(ReadFile(app.PathOf("plan.dxf")).value_or(""), "mine");
}

TEST(DxfExport, OffersNoDwgAndWritesNothingForACancelledDialog) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    for (const char* item : {"mDwgAll", "mDwgOn"}) EXPECT_THROW(app.Menu(item), std::runtime_error);

    app.ChooseFile("plan.dxf").InDialog([](OpenDialog& options) { options.Cancel(); }).Menu("mDxfOn");
    EXPECT_FALSE(FileExists(app.PathOf("plan.dxf")));
}

TEST(DxfExport, OffersBothWaysOfExportingReferences) {
    Driver app;
    app.ChooseFile("plan.dxf")
        .InDialog([](OpenDialog& options) {
            EXPECT_TRUE(options.IsEnabled("Export as files"));
            EXPECT_TRUE(options.IsEnabled("Bind as blocks"));
            options.Cancel();
        })
        .Menu("mDxfAll");
}

// Solid fills whose boundary is a circle: one as two arcs of a closed polyline, one as a circle edge.
TEST(DxfExport, WritesTheFillsOfRoundBoundaries) {
    Driver app({.newDrawing = false, .settings = "[DXF_DWG]\nInteractive=FALSE\n"});
    // The start that both fills share: a solid pattern with one boundary path (group 91). The path
    // data and the common end are added behind it.
    const std::string hatch =
        "0\nHATCH\n8\n0\n10\n0\n20\n0\n30\n0\n210\n0\n220\n0\n230\n1\n2\nSOLID\n70\n1\n71\n0\n91\n1\n";
    // Path type 3 is an outer boundary given as a polyline, here closed and with two vertices. A
    // bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle: from (0, 0)
    // to (10, 0) and back they make a circle of radius 5 about (5, 0).
    const std::string twoArcs = "92\n3\n72\n1\n73\n1\n93\n2\n10\n0\n20\n0\n42\n1\n10\n10\n20\n0\n42\n1\n97\n0\n";
    // Without the polyline bit the path is a list of edges: one edge of type 2, an arc about (30,
    // 0) with radius 5 from 0 to 360 degrees.
    const std::string circle = "92\n1\n93\n1\n72\n2\n10\n30\n20\n0\n40\n5\n50\n0\n51\n360\n73\n1\n97\n0\n";
    const std::string end = "75\n0\n76\n1\n98\n0\n";
    ASSERT_TRUE(WriteFile(app.PathOf("round.dxf"), "0\nSECTION\n2\nENTITIES\n" + hatch + twoArcs + end + hatch +
                                                       circle + end + "0\nENDSEC\n0\nEOF\n"));
    app.Open("round.dxf");
    ASSERT_THAT(app.Entities(), SizeIs(2));

    app.Export("again.dxf");
    const std::string text = ReadFile(app.PathOf("again.dxf")).value_or("");
    std::size_t hatches = 0;
    // The line breaks on both sides let only a whole line match, and not a longer name that
    // contains the word.
    for (std::size_t at = text.find("\nHATCH\n"); at != std::string::npos; at = text.find("\nHATCH\n", at + 1))
        ++hatches;
    EXPECT_EQ(hatches, 2U);
}

// A reference that hides the furniture of its plan: exported as a file of its own, the plan has that layer off.
TEST(DxfExport, WritesAReferencedDrawingWithTheLayersThatTheReferenceHidesOff) {
    Driver app({.settings = "[DXF_DWG]\nXref Export=TRUE\n"});
    app.Line({0, 0}, {120, 0});
    const Result<TLayerRec, LayerError> furniture = CreateLayer();
    ASSERT_TRUE(furniture);
    ASSERT_TRUE(StoreLayerNameAt(CurrentDrawing(), furniture->addr, "Furniture"));
    SetCurrentLayer(furniture->addr);
    // The plan must be saved before the new drawing replaces it, because the reference below reads
    // it by its path.
    app.Line({10, 10}, {40, 10}).Save().New("site.qaf");

    TEntityRec xref = AddXRef(app.PathOf("plan.qaf"), {});
    // The reference carries the names of the plan's layers as attributes; with this one taken out
    // it hides the furniture. The comparison ignores case, as the name was stored in mixed case.
    for (const TAttribRec& listed : Attributes(xref))
        if (EqualNoCase(listed.text, "FURNITURE")) DelAtrFromChain(xref, listed);
    StoreEntityHeader(xref);
    app.Export("site.dxf");

    const std::string plan = ReadFile(app.PathOf("plan.dxf")).value_or("");
    // Finds the layer's record by its name and returns the value of the next group 62. The 5 steps
    // over the line break, the blank, the two digits and the second line break. A DXF file marks a
    // layer that is off by a negative colour.
    const auto colourOf = [&](std::string_view layer) {
        const std::size_t at = plan.find(fmt::format("AcDbLayerTableRecord\n  2\n{}\n", layer));
        if (at == std::string::npos) return std::string("missing");
        const std::size_t colour = plan.find("\n 62\n", at);
        return plan.substr(colour + 5, plan.find('\n', colour + 5) - colour - 5);
    };
    EXPECT_THAT(colourOf("FURNITURE"), StartsWith("-"));  // off
    EXPECT_THAT(colourOf("0"), Not(StartsWith("-")));
}

// A row of strokes across the line: the pattern goes out as a shape of a file beside the DXF file, which its line type
// names; an export without patterns removes that file again.
TEST(DxfExport, WritesTheStrokesOfPatternLineTypesAsShapes) {
    Driver app;
    // A first coordinate raised by 100 stands for a move with the pen up, as the expected bytes
    // show. Times 200, {0.5, 0} is drawn as (100, 0), {0, 0.25} as (0, 50) and {0, -0.5} as (0,
    // -100), byte 0x9c; {100, 0.25} then moves by (0, 50) and {100.5, 0} by (100, 0) without
    // drawing. The moves add up to (200, 0), so the next repeat starts on the line again.
    LineTypes(CurrentDrawing())
        .Put(7, {.slot = 7, .name = "Strokes", .segments = {{0.5, 0}, {0, 0.25}, {0, -0.5}, {100, 0.25}, {100.5, 0}}});
    CurrentDrawing().Vars().style.lineType = 7;
    app.Line({0, 0}, {120, 0}).Export("plan.dxf");

    // Scaled by 200, so that the largest move is 100 long; the pattern spans 200 units.
    const std::string shapes =
        "AutoCAD-86 shapes 1.0\r\n\x1a"
        "\x07\0\x07\0\x01\0"
        "\x07\0\x16\0"
        "\0"
        "\x01\x08\x64\0"
        "\x01\x08\0\x32"
        "\x01\x08\0\x9c"
        "\x02\x08\0\x32"
        "\x02\x08\x64\0"
        "\0EOF"s;
    // The size 0x16 is 22 bytes: the zero that ends the empty name, five moves of four bytes and
    // the closing zero. The s suffix on the literal keeps its zero bytes, at the first of which a
    // plain literal would end.
    EXPECT_EQ(ReadFile(app.PathOf("plan.shx")).value_or(""), shapes);

    const std::string text = ReadFile(app.PathOf("plan.dxf")).value_or("");
    const std::size_t element = text.find(" 74\n4\n 75\n7\n340\n");
    ASSERT_NE(element, std::string::npos);
    // The text searched for is 16 characters long, so this is where the handle after group 340
    // starts.
    const std::size_t handleAt = element + 16;
    const std::string handle = text.substr(handleAt, text.find('\n', handleAt) - handleAt);
    // The scale in the line type undoes the enlargement of the shape: 1 / 200 = 0.005.
    EXPECT_THAT(text.substr(handleAt), StartsWith(handle + "\n 46\n0.005\n"));
    EXPECT_THAT(text, HasSubstr("STYLE\n  5\n" + handle + "\n330\n"));
    EXPECT_THAT(text, ContainsRegex("  2\n\n 70\n1\n(.|\n)*  3\nplan.shx\n"));

    // With the patterned line undone and another line type set, the second export to the same name
    // has no pattern to write, and the shape file of the first must go.
    app.Undo();
    CurrentDrawing().Vars().style.lineType = 2;
    app.Line({0, 0}, {120, 0}).Export("plan.dxf");
    EXPECT_FALSE(FileExists(app.PathOf("plan.shx")));
}

}  // namespace
}  // namespace zk::test
