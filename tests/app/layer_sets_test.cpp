// Layer sets, saved from one drawing and loaded into another through the layers menu.
#include <gmock/gmock.h>

#include <map>

#include "base/files/file_system.h"
#include "driver/driver.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/vars/drawing_vars.h"
#include "support/failing_files.h"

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

// A saved view, or the view of sheet 1, that shows the layers named.
void AddView(const char* name, std::vector<const char*> shown, bool sheet) {
    Drawing& drawing = CurrentDrawing();
    SavedViewRec view = view_init(drawing);
    view.name = name;
    view.hidden = sheet;
    view.ownerNumber = sheet ? 1 : 0;
    for (const char* layer : shown) ASSERT_TRUE(ViewAddLayer(view, DbFindLayer(drawing, layer)));
    view.curLayer = DbFindLayer(drawing, shown.front());
    ASSERT_TRUE(NewSavedView(view, drawing.Vars().views.saved, WithLayers::No));
}

// Each view's name and the names of the layers that it shows.
std::vector<std::string> Views() {
    Drawing& drawing = CurrentDrawing();
    std::vector<std::string> views;
    for (const SavedViewRec& view : SavedViews(drawing)) {
        std::string line(view.name.view().substr(0, view.name.view().find_last_not_of(' ') + 1));
        line += view.hidden ? " (sheet):" : ":";
        for (const lgl_addr layer : ViewLayers(view)) line += " " + GetLayerNameAt(drawing, layer);
        views.push_back(line);
    }
    return views;
}

// A drawing of the layers Walls, Doors (off) and Notes, with a line on Walls, a view of Walls and Notes and a sheet
// of Doors; the layers menu is open.
class LayerSets : public testing::Test {
protected:
    LayerSets() {
        app.Line({0, 0}, {10, 0});
        app.Key("Shift+F10").Key("F3");  // the layers menu
        app.Key("F9").Type("2");
        Drawing& drawing = CurrentDrawing();
        const char* names[] = {"Walls", "Doors", "Notes"};
        int n = 0;
        for (const TLayerRec& layer : Layers(drawing)) EXPECT_TRUE(StoreLayerNameAt(drawing, layer.addr, names[n++]));
        TLayerRec doors = GetLayerChecked(drawing, DbFindLayer(drawing, "Doors"));
        doors.on = false;
        DbPutLayer(doors);
        AddView("Both", {"Walls", "Notes"}, false);
        AddView("Sheet1", {"Doors"}, true);
    }

    // Every file of the set with its bytes, so that a kept set can be told from a changed one.
    std::map<std::string, std::size_t> Contents() const {
        std::map<std::string, std::size_t> files;
        const auto bytes = [](const FilePath& file) { return std::hash<std::string>()(ReadFile(file).value_or("")); };
        if (FileExists(set)) files[set.filename().native()] = bytes(set);
        for (const FileInfo& each : ListFolder(app.PathOf("Plan")))
            files[each.name.filename().native()] = bytes(each.name);
        return files;
    }

    // From the menu of layer sets, with all layers or only those that are on.
    std::string Save(bool allLayers) {
        app.Key("F1").Key(allLayers ? "F1" : "F2").ChooseFile(set).Key("F10");
        return app.ErrorLine();
    }

    Driver app;
    FilePath set = app.PathOf("Plan.zls");
};

TEST_F(LayerSets, SaveThreeLayersAsPlanAndLoadThemIntoAnotherDrawingWithTheirViewsAndSheets) {
    ASSERT_EQ(numlayer(), 3);
    app.Key("Shift+F5");
    EXPECT_THAT(Save(true), HasSubstr("The layer set was saved"));
    EXPECT_THAT(NamesIn(app.PathOf("Plan")), ElementsAre("Plan000.zly", "Plan001.zly", "Plan002.zly"));

    app.New(app.PathOf("other.qaf"));
    app.Key("Shift+F10").Key("F3").Key("Shift+F5").ChooseFile(set).Key("F2");
    EXPECT_THAT(app.MessageLine() + app.ErrorLine(), HasSubstr("Layers loaded from the set: 3"));
    EXPECT_EQ(numlayer(), 4);
    EXPECT_THAT(app.Entities(), SizeIs(1));
    EXPECT_THAT(Views(), ElementsAre("Both: Walls Notes", "Sheet1 (sheet): Doors"));
    EXPECT_FALSE(GetLayerChecked(CurrentDrawing(), DbFindLayer(CurrentDrawing(), "Doors")).on);

    app.ChooseFile(set).Key("F4");
    EXPECT_FALSE(FileExists(set));
    EXPECT_FALSE(FolderExists(app.PathOf("Plan")));
}

// Whichever file call fails, the set on the disk is the old one or, when the save says so, the new one.
TEST_F(LayerSets, ASaveThatFailsAtAnyFileCallLeavesTheOldSetWhole) {
    app.Key("Shift+F5");
    ASSERT_THAT(Save(false), HasSubstr("The layer set was saved"));
    auto old = Contents();
    ASSERT_EQ(old.size(), 3u);

    int refused = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        std::optional<FailingFiles> files(std::in_place, n);
        const std::string said = Save(true);
        const bool struck = files->Struck();
        files.reset();
        const bool saved = said.find("The layer set was saved") != std::string::npos;
        const auto now = Contents();
        if (saved) {
            EXPECT_EQ(now.size(), 4u);
            if (!struck) break;
            for (const FileInfo& litter : ListFolder(set.parent_path(), "*.$wp")) {  // the old set, not wholly removed
                for (const FileInfo& each : ListFolder(litter.name)) ASSERT_TRUE(RemoveFile(each.name));
                ASSERT_TRUE(RemoveFolder(litter.name));
            }
            ASSERT_THAT(Save(false), HasSubstr("The layer set was saved"));  // back to the older set
            old = Contents();
        } else {
            EXPECT_EQ(now, old) << said;
            EXPECT_THAT(said, HasSubstr("The layer set was not saved"));
            ++refused;
        }
        ASSERT_LT(n, 2000);
    }
    EXPECT_GE(refused, 20);  // every layer file and the set file are written, synced and renamed
}

}  // namespace
}  // namespace zk::test
