#include <gmock/gmock.h>

#include <sstream>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "driver/driver.h"
#include "driver/script.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(DxfExport, WritesAllLayersInInchesFromTheMenuAndFromAScript) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    app.Export("plan.dxf");
    const std::string text = ReadFile(app.PathOf("plan.dxf")).value_or("");
    EXPECT_THAT(text, StartsWith("999\nLengths in inches\n"));
    EXPECT_THAT(text, HasSubstr("AC1014"));
    EXPECT_THAT(text, HasSubstr("\nLINE\n"));
    EXPECT_THAT(text, HasSubstr(" 11\n120.0\n"));
    EXPECT_EQ(app.MessageLine(), "The drawing was exported.");

    std::istringstream script("export " + app.PathOf("again.dxf").native() + "\n");
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, script, out));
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

TEST(DxfExport, OffersNoDwgAndWritesNothingForACancelledDialog) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    for (const char* item : {"mDwgAll", "mDwgOn"}) EXPECT_THROW(app.Menu(item), std::runtime_error);

    app.ChooseFile("plan.dxf").InDialog([](OpenDialog& options) { options.Cancel(); }).Menu("mDxfOn");
    EXPECT_FALSE(FileExists(app.PathOf("plan.dxf")));
}

TEST(DxfExport, OffersNoBindingOfReferences) {
    Driver app;
    app.ChooseFile("plan.dxf")
        .InDialog([](OpenDialog& options) {
            EXPECT_TRUE(options.IsEnabled("Export as files"));
            EXPECT_FALSE(options.IsEnabled("Bind as blocks"));
            options.Cancel();
        })
        .Menu("mDxfAll");
}

}  // namespace
}  // namespace zk::test
