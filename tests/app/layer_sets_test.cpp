// Layer sets, saved from one drawing and loaded into another through the layers menu.
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "driver/driver.h"
#include "kernel/model/layers/layers.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

std::vector<std::string> NamesIn(const FilePath& folder) {
    std::vector<std::string> names;
    for (const FileInfo& each : ListFolder(folder)) names.push_back(each.name.filename().native());
    return names;
}

TEST(LayerSets, SaveThreeLayersAsPlanAndLoadThemIntoAnotherDrawing) {
    Driver app;
    app.Line({0, 0}, {10, 0});
    app.Key("Shift+F10").Key("F3");  // the layers menu
    app.Key("F9").Type("2");
    ASSERT_EQ(numlayer(), 3);

    const FilePath set = app.PathOf("Plan.zls");
    app.Key("Shift+F5").Key("F1").ChooseFile(set).Key("F10");
    EXPECT_THAT(app.MessageLine() + app.ErrorLine(), HasSubstr("The layer set was saved"));
    EXPECT_THAT(NamesIn(app.PathOf("Plan")), ElementsAre("Plan000.zly", "Plan001.zly", "Plan002.zly"));

    app.New(app.PathOf("other.qaf"));
    app.Key("Shift+F10").Key("F3").Key("Shift+F5").ChooseFile(set).Key("F2");
    EXPECT_THAT(app.MessageLine() + app.ErrorLine(), HasSubstr("Layers loaded from the set: 3"));
    EXPECT_EQ(numlayer(), 4);
    EXPECT_THAT(app.Entities(), SizeIs(1));

    app.ChooseFile(set).Key("F4");
    EXPECT_FALSE(FileExists(set));
    EXPECT_FALSE(FolderExists(app.PathOf("Plan")));
}

}  // namespace
}  // namespace zk::test
