// The material forms, as the user works them.
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/open_dialog.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

bool ByColour() { return CurrentDrawing().Vars().viewer.objectsByMaterial; }

TEST(MaterialPreferences, SwitchBetweenColourAndLayerAndKeepTheChoiceInTheDrawing) {
    Driver app;
    const FilePath file = app.PathOf("preferences.qaf");
    app.New(file);
    ASSERT_TRUE(ByColour());
    std::string title;
    bool colourChecked = false;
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

    app.Save().Close().Open(file);
    EXPECT_FALSE(ByColour());
    bool layerChecked = false;
    app.InDialog([&](OpenDialog& dialog) {
           layerChecked = dialog.IsChecked("By the layer of the entity");
           dialog.Click("By the colour of the entity");
       })
        .Menu("mRenderPreferences");
    EXPECT_TRUE(layerChecked);
    EXPECT_TRUE(ByColour());
}

}  // namespace
}  // namespace zk::test
