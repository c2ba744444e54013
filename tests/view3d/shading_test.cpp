// Shading, as the user works it.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "base/files/file_system.h"
#include "display/screen.h"
#include "display/shading/lighting.h"
#include "display/shading/zbuffer.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/lights/drawing_lights.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "platform/images/image_file.h"
#include "view3d/shade/shade_states.h"
#include "view3d/ui/shaded_window.h"

namespace zk::test {
namespace {

void AddBlock(Point at, Point size, int colour) {
    TEntityRec block = InitEntity(EntityKind::Block);
    block.block = {{at, at + Point{size.x, 0, 0}, at + Point{0, size.y, 0}, at + Point{0, 0, size.z}}};
    ASSERT_TRUE(ent_add(block));
    block.colour = colour;  // adding gave it the current style
    ASSERT_TRUE(ent_update(block));
}

// The colours of a picture, and how many pixels have each.
std::map<std::uint32_t, int> Colours(const Image& picture) {
    std::map<std::uint32_t, int> counts;
    for (const Pixel pixel : picture.Pixels()) ++counts[pixel & ~OpaqueBits];
    return counts;
}

TEST(Shading, ShowsTheShadedViewOverTheDrawingUntilClosed) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 960, 960}, 2);
    app.Menu("mViewIsometric");
    app.Menu("mglShade");
    ASSERT_TRUE(LastShadedPicture());
    EXPECT_TRUE(ShadedPictureShown());
    EXPECT_EQ(app.ErrorLine(), "The shaded picture lies over the drawing until you close it.");
    // Where the drawing stands, below the tabs of the drawings.
    const QWidget* overlay = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!overlay) overlay = widget->findChild<QWidget*>("ShadedPicture");
    }
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->size(), QSize(LastShadedPicture()->Width(), LastShadedPicture()->Height()));
    // The default lamp shades each of the three faces that the isometric shows in a colour of its own.
    const auto colours = Colours(*LastShadedPicture());
    const Pixel background = ToPixel(ScreenBackground()) & ~OpaqueBits;
    EXPECT_EQ(std::ranges::count_if(
                  colours, [&](const auto& entry) { return entry.first != background && entry.second > 1000; }),
              3);
    CloseShadedPicture();
    app.Settle();
    EXPECT_FALSE(ShadedPictureShown());
    EXPECT_EQ(app.ErrorLine(), "") << "what was said of the picture goes with it";
}

// The picture of one drawing's view stayed over the window of the next drawing that was opened, and of the drawing
// that was left when it was closed.
TEST(Shading, ThePictureGoesWhenAnotherDrawingComesToTheFront) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 960, 960}, 2);
    app.Menu("mViewIsometric").Menu("mglShade");
    ASSERT_TRUE(ShadedPictureShown());
    app.New("second.qaf").Settle();
    EXPECT_FALSE(ShadedPictureShown());

    AddBlock({0, 0, 0}, {960, 960, 960}, 3);
    app.Menu("mViewIsometric").Menu("mglShade");
    ASSERT_TRUE(ShadedPictureShown());
    app.Close().Settle();
    EXPECT_FALSE(ShadedPictureShown());
}

TEST(Shading, TheMenuShadesAndSavesTheLastPicture) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 960, 960}, 3);
    SendCommand(cmd::ShadingSettings);
    app.Settle();
    EXPECT_EQ(app.MenuTitle(), "Shading");
    if (!LastShadedPicture()) {
        app.Press("Save Picture");
        EXPECT_EQ(app.ErrorLine(), "Nothing has been shaded yet. Choose Shade first.");
    }
    app.Press("Shade");
    ASSERT_TRUE(LastShadedPicture());
    // In plan the top of the block faces the eye, lit by the default lamp.
    const Rgb top = Lighting(DrawingLights{}, Matrix{}).Lit(ThePalette().GetColorRGB(3), {0, 0, 1}, {}, {0, 0, 1});
    const auto colours = Colours(*LastShadedPicture());
    ASSERT_TRUE(colours.contains(ToPixel(top) & ~OpaqueBits));
    EXPECT_GT(colours.at(ToPixel(top) & ~OpaqueBits), 1000);

    const FilePath file = app.PathOf("Cube.png");
    app.ChooseFile(file).Press("Save Picture");
    ASSERT_TRUE(FileExists(file)) << app.ErrorLine();
    EXPECT_EQ(app.ErrorLine(), "The shaded picture was saved as " + file.native() + ".");
    const auto read = ReadImage(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, *LastShadedPicture());
    CloseShadedPicture();
}

// File > Save as Image saves what the window shows: the shaded picture while it lies over the drawing.
TEST(Shading, SaveAsImageSavesTheShadedPictureWhileItIsShown) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 960, 960}, 2);
    app.Menu("mViewIsometric").Menu("mglShade");
    ASSERT_TRUE(ShadedPictureShown());
    const FilePath shaded = app.PathOf("Shaded.png");
    app.ChooseFile(shaded).Menu("mSaveAsBitmap");
    const auto read = ReadImage(shaded);
    ASSERT_TRUE(read) << app.ErrorLine();
    EXPECT_EQ(*read, *LastShadedPicture());

    CloseShadedPicture();
    app.Settle();
    const FilePath lines = app.PathOf("Lines.png");
    app.ChooseFile(lines).Menu("mSaveAsBitmap");
    const auto wireframe = ReadImage(lines);
    ASSERT_TRUE(wireframe);
    EXPECT_NE(Colours(*wireframe), Colours(*LastShadedPicture())) << "the drawing's window, once the picture is closed";
}

// A lamp at a point lights a flat face alike over its whole: the faces of a wall, which reach shading as two
// triangles each, took a tone for each triangle, by where its middle lay, split along the face's diagonal.
TEST(Shading, APointLampLightsEachFlatFaceEvenly) {
    Driver app;
    app.Press("Architect").Press("Walls").Pick({0, 0}).Type("120").Type("0").Key("Shift+F10").Key("Shift+F10");
    app.Key(";");
    ASSERT_THAT(app.Entities(), testing::SizeIs(1));
    // Lower than the top, and in front of the side that the isometric shows, near its end.
    ASSERT_TRUE(SetDrawingLights(
        CurrentDrawing(),
        {.ambient = 0.2, .lights = {{.kind = LightKind::Point, .position = {600, -1000, 2000}, .intensity = 0.6}}}));
    app.Menu("mViewIsometric").Menu("mglShade");
    ASSERT_TRUE(LastShadedPicture());
    const Pixel background = ToPixel(ScreenBackground()) & ~OpaqueBits;
    int tones = 0;
    for (const auto& [colour, count] : Colours(*LastShadedPicture())) tones += colour != background && count > 50;
    EXPECT_EQ(tones, 2) << "the side in its light, and the top and the end in the ambient light alone";
    CloseShadedPicture();
}

}  // namespace
}  // namespace zk::test
