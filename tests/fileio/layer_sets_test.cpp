#include "fileio/crunch/layer_sets.h"

#include "base/files/file_system.h"
#include "desk.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/vars/drawing_vars.h"
#include "support/failing_files.h"

namespace zk::test {
namespace {

// A drawing of three layers, Walls (2 lines), Doors (1 line, off) and Notes (3 lines, current), with a saved view that
// shows Walls and Notes and a sheet that shows Doors.
class LayerSets : public Desk {
protected:
    LayerSets() : source(Start(plan, 2)) {
        const ScopedDrawing current(source);
        TLayerRec walls = CurrentLayerRec();
        EXPECT_TRUE(StoreLayerName(walls, "Walls"));
        AddLayer("Doors", 1, false);
        AddLayer("Notes", 3, true);
        AddView("Both", {"Walls", "Notes"}, false);
        AddView("Sheet1", {"Doors"}, true);
    }

    void AddLayer(const char* name, int lines, bool on) {
        TLayerRec layer = *CreateLayer(source);
        EXPECT_TRUE(StoreLayerName(layer, name));
        SetCurrentLayer(source, layer.addr);
        Draw(source, lines);
        layer = GetLayerChecked(source, layer.addr);
        layer.on = on;
        DbPutLayer(layer);
    }

    void AddView(const char* name, std::vector<const char*> shown, bool sheet) {
        SavedViewRec view = view_init(source);
        view.name = name;
        view.hidden = sheet;
        view.ownerNumber = sheet ? 1 : 0;
        for (const char* layer : shown) EXPECT_TRUE(ViewAddLayer(view, DbFindLayer(source, layer)));
        view.curLayer = DbFindLayer(source, shown.front());
        EXPECT_TRUE(NewSavedView(view, source.Vars().views.saved, WithLayers::No));
    }

    // Each layer's name, its count of entities, and whether it is on.
    static std::vector<std::string> Summary(Drawing& drawing) {
        std::vector<std::string> layers;
        for (const TLayerRec& layer : Layers(drawing)) {
            const int count = static_cast<int>(std::ranges::distance(EntityChain(drawing, layer.entities.first)));
            layers.push_back(GetFullLayerName(layer) + " " + std::to_string(count) + (layer.on ? " on" : " off"));
        }
        return layers;
    }
    // Each view's name and the names of the layers that it shows.
    static std::vector<std::string> Views(Drawing& drawing) {
        std::vector<std::string> views;
        for (const SavedViewRec& view : SavedViews(drawing)) {
            std::string line = Trimmed(view.name.view()) + (view.hidden ? " (sheet):" : ":");
            for (const lgl_addr layer : ViewLayers(view)) line += " " + GetLayerNameAt(drawing, layer);
            line += " / " + GetLayerNameAt(drawing, view.curLayer);
            views.push_back(line);
        }
        return views;
    }
    static std::string Trimmed(std::string_view text) {
        return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
    }

    // Every file of the set with its bytes, so that a kept set can be told from a changed one.
    std::map<std::string, std::size_t> Contents() const {
        std::map<std::string, std::size_t> files;
        const auto bytes = [](const FilePath& file) { return std::hash<std::string>()(ReadFile(file).value_or("")); };
        if (FileExists(setFile)) files[setFile.filename().native()] = bytes(setFile);
        for (const FileInfo& each : ListFolder(LayerSetFolder(setFile)))
            files[each.name.filename().native()] = bytes(each.name);
        return files;
    }

    Drawing& source;
    FilePath setFile = folder / "Sets" / "Plan.zls";
};

TEST_F(LayerSets, KeepEachLayerInANumberedFileAndComeBackWithTheirViewsAndSheets) {
    ASSERT_TRUE(ForceDirs(setFile.parent_path()));
    ASSERT_TRUE(SaveLayerSet(source, setFile, {}));
    EXPECT_THAT(NamesIn(LayerSetFolder(setFile)), ElementsAre("Plan000.zly", "Plan001.zly", "Plan002.zly"));
    EXPECT_THAT(NamesIn(setFile.parent_path()), ElementsAre("Plan", "Plan.zls"));
    EXPECT_EQ(LayerSetKind(setFile), SetKind::Drawing);

    Drawing& other = Start(folder / "other.qaf", 1);
    const auto loaded = LoadLayerSet(other, setFile);
    ASSERT_TRUE(loaded) << loaded.error().text;
    EXPECT_EQ(*loaded, 3);
    EXPECT_THAT(Summary(other), ElementsAre(EndsWith(" 1 on"), "Walls 2 on", "Doors 1 off", "Notes 3 on"));
    EXPECT_THAT(Views(other), ElementsAre("Both: Walls Notes / Walls", "Sheet1 (sheet): Doors / Doors"));
    EXPECT_EQ(GetLayerNameAt(other, other.Vars().layers.current), "Notes");
}

TEST_F(LayerSets, KeepOnlyWhatTheyAreAskedTo) {
    ASSERT_TRUE(ForceDirs(setFile.parent_path()));
    ASSERT_TRUE(SaveLayerSet(source, setFile, {.allLayers = false, .includeViews = true, .includeSheets = false}));
    EXPECT_THAT(NamesIn(LayerSetFolder(setFile)), ElementsAre("Plan000.zly", "Plan001.zly"));

    Drawing& other = Start(folder / "other.qaf", 0);
    ASSERT_TRUE(LoadLayerSet(other, setFile));
    EXPECT_THAT(Summary(other), ElementsAre(EndsWith(" 0 on"), "Walls 2 on", "Notes 3 on"));
    EXPECT_THAT(Views(other), ElementsAre("Both: Walls Notes / Walls"));
}

TEST_F(LayerSets, ReadTheLayerFilesOfOlderSetsThatCountFromOne) {
    ASSERT_TRUE(ForceDirs(setFile.parent_path()));
    ASSERT_TRUE(SaveLayerSet(source, setFile, {}));
    const FilePath setFolder = LayerSetFolder(setFile);
    for (int n = 2; n >= 0; --n)
        ASSERT_TRUE(RenameFile(LayerSetMember(setFile, n, 3), LayerSetMember(setFile, n + 1, 1)));
    EXPECT_THAT(NamesIn(setFolder), ElementsAre("Plan1.zly", "Plan2.zly", "Plan3.zly"));

    Drawing& other = Start(folder / "other.qaf", 0);
    ASSERT_TRUE(LoadLayerSet(other, setFile));
    EXPECT_THAT(Summary(other), ElementsAre(EndsWith(" 0 on"), "Walls 2 on", "Doors 1 off", "Notes 3 on"));
}

TEST_F(LayerSets, ChangeNothingWhenAPieceOfTheSetIsMissingOrTheFileIsNoSet) {
    ASSERT_TRUE(ForceDirs(setFile.parent_path()));
    ASSERT_TRUE(SaveLayerSet(source, setFile, {}));
    ASSERT_TRUE(RemoveFile(LayerSetMember(setFile, 2, 3)));
    Drawing& other = Start(folder / "other.qaf", 1);
    const std::vector<std::string> before = Summary(other);

    const auto missing = LoadLayerSet(other, setFile);
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.error().text, HasSubstr("Plan002.zly"));
    EXPECT_EQ(Summary(other), before);

    const FilePath noSet = folder.Write("Sets/Nothing.zls", "not a drawing at all");
    EXPECT_EQ(LayerSetKind(noSet), SetKind::Older);
    EXPECT_FALSE(LoadLayerSet(other, noSet));
    EXPECT_EQ(Summary(other), before);
    EXPECT_EQ(LayerSetKind(folder / "Sets" / "None.zls"), std::nullopt);
}

TEST_F(LayerSets, ReplaceAnOlderSetOnlyWhenTheNewOneIsWhole) {
    ASSERT_TRUE(ForceDirs(setFile.parent_path()));
    ASSERT_TRUE(SaveLayerSet(source, setFile, {.allLayers = false}));
    auto old = Contents();
    ASSERT_EQ(old.size(), 3u);

    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        std::optional<FailingFiles> files(std::in_place, n);
        const bool saved = static_cast<bool>(SaveLayerSet(source, setFile, {}));
        const bool struck = files->Struck();
        files.reset();
        const auto now = Contents();
        if (saved) {
            EXPECT_EQ(now.size(), 4u);
            EXPECT_NE(now, old);
            if (!struck) break;
            for (const FileInfo& litter :
                 ListFolder(setFile.parent_path(), "*.$wp")) {  // the old set, not wholly removed
                for (const FileInfo& each : ListFolder(litter.name)) ASSERT_TRUE(RemoveFile(each.name));
                ASSERT_TRUE(RemoveFolder(litter.name));
            }
            const auto restored = SaveLayerSet(source, setFile, {.allLayers = false});
            ASSERT_TRUE(restored) << restored.error().text;  // back to an older set for the next round
            old = Contents();                                // which holds the time when it was written
        } else {
            EXPECT_EQ(now, old);
            EXPECT_THAT(NamesIn(setFile.parent_path()), ElementsAre("Plan", "Plan.zls"));
        }
        ASSERT_LT(n, 2000);
    }
}

TEST_F(LayerSets, DeleteTheirOwnFilesAndLeaveTheUsersOthers) {
    ASSERT_TRUE(ForceDirs(setFile.parent_path()));
    ASSERT_TRUE(SaveLayerSet(source, setFile, {}));
    ASSERT_TRUE(DeleteLayerSet(setFile));
    EXPECT_THAT(NamesIn(setFile.parent_path()), IsEmpty());

    ASSERT_TRUE(SaveLayerSet(source, setFile, {}));
    folder.Write("Sets/Plan/notes.txt", "mine");
    ASSERT_TRUE(DeleteLayerSet(setFile));
    EXPECT_THAT(NamesIn(LayerSetFolder(setFile)), ElementsAre("notes.txt"));
    EXPECT_TRUE(DeleteLayerSet(folder / "Sets" / "None.zls"));
}

}  // namespace
}  // namespace zk::test
