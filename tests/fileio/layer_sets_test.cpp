/*
 * Checks that layers, views and settings survive a trip through files on disk, and that a load or
 * save which fails part way changes nothing. The first fixture builds a source drawing; most tests
 * save it as a set, load that into a second drawing and compare short text summaries of layers and
 * views. Two tests repeat an operation with the refused file call moved one further each round,
 * until a round meets no refusal. The last fixture writes the older format byte by byte and loads
 * it through the same function.
 */
#include "fileio/crunch/layer_sets.h"

#include "fileio/crunch/messages.h"
#include "fileio/crunch/older_layer_sets.h"
#include "kernel/model/symbols/layer_files.h"

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "desk.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/store/store.h"
#include "kernel/support/sample_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "support/failing_files.h"

namespace zk::test {
namespace {

// A drawing of three layers, Walls (2 lines), Doors (1 line, off) and Notes (3 lines, current), with a saved view that
// shows Walls and Notes and a sheet that shows Doors.
class LayerSets : public Desk {
protected:
    LayerSets() : source(Start(plan, 2)) {
        // CurrentLayerRec takes no drawing, so source has to be the current one while it is
        // called. The layer that Start made already holds the two lines and only needs its name.
        const ScopedDrawing current(source);
        TLayerRec walls = CurrentLayerRec();
        EXPECT_TRUE(StoreLayerName(walls, "Walls"));
        AddLayer("Doors", 1, false);
        // Notes is added last and so stays the current layer, which the load tests look for. The
        // order of creation also sets the numbers of the layer files: Walls 0, Doors 1, Notes 2.
        AddLayer("Notes", 3, true);
        AddView("Both", {"Walls", "Notes"}, false);
        AddView("Sheet1", {"Doors"}, true);
    }

    void AddLayer(const char* name, int lines, bool on) {
        TLayerRec layer = *CreateLayer(source);
        EXPECT_TRUE(StoreLayerName(layer, name));
        SetCurrentLayer(source, layer.addr);
        Draw(source, lines);
        // Drawing changes the stored layer record, whose entity chain now has lines in it. The
        // record is read again before the on flag is set, because putting back the copy from
        // before Draw would overwrite that chain with the empty one.
        layer = GetLayerChecked(source, layer.addr);
        layer.on = on;
        DbPutLayer(layer);
    }

    void AddView(const char* name, std::vector<const char*> shown, bool sheet) {
        SavedViewRec view = view_init(source);
        view.name = name;
        view.hidden = sheet;
        view.ownerNumber = sheet ? 1 : 0;
        // A view refers to its layers by address, so the layers must exist before the view is
        // made. The first name in the list also becomes the view's current layer, so the list must
        // not be empty.
        for (const char* layer : shown) EXPECT_TRUE(ViewAddLayer(view, DbFindLayer(source, layer)));
        view.curLayer = DbFindLayer(source, shown.front());
        EXPECT_TRUE(NewSavedView(view, source.Vars().views.saved, WithLayers::No));
    }

    // Each layer's name, its count of entities, and whether it is on.
    static std::vector<std::string> Summary(Drawing& drawing) {
        std::vector<std::string> layers;
        for (const TLayerRec& layer : Layers(drawing)) {
            // The count comes from walking the entity chain itself, so entities that a load loses
            // or links wrongly show up as a different number.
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
            // The layer after the slash is the view's own current layer: "Both: Walls Notes /
            // Walls" shows two layers and makes Walls current.
            line += " / " + GetLayerNameAt(drawing, view.curLayer);
            views.push_back(line);
        }
        return views;
    }
    static std::string Trimmed(std::string_view text) {
        // For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // result is empty.
        return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
    }

    // Every file of the set with its bytes, so that a kept set can be told from a changed one.
    std::map<std::string, std::size_t> Contents() const {
        std::map<std::string, std::size_t> files;
        // A file that cannot be read hashes like an empty one, but it still has an entry. Only a
        // file that is gone drops out of the map.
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
    // The width is changed before the save, so finding 300 in the other drawing shows that the
    // settings travelled with the set.
    source.Vars().walls.width = 300;
    ASSERT_TRUE(SaveLayerSet(source, setFile, {}));
    EXPECT_THAT(NamesIn(LayerSetFolder(setFile)), ElementsAre("Plan000.zly", "Plan001.zly", "Plan002.zly"));
    EXPECT_THAT(NamesIn(setFile.parent_path()), ElementsAre("Plan", "Plan.zls"));
    EXPECT_EQ(LayerSetKind(setFile), SetKind::Drawing);

    Drawing& other = Start(folder / "other.qaf", 1);
    const auto loaded = LoadLayerSet(other, setFile);
    ASSERT_TRUE(loaded) << loaded.error().text;
    // The result counts the layers taken from the set, not those the drawing ends with: 3 here,
    // while the summary below lists 4, the drawing's own layer first.
    EXPECT_EQ(*loaded, 3);
    EXPECT_THAT(Summary(other), ElementsAre(EndsWith(" 1 on"), "Walls 2 on", "Doors 1 off", "Notes 3 on"));
    EXPECT_THAT(Views(other), ElementsAre("Both: Walls Notes / Walls", "Sheet1 (sheet): Doors / Doors"));
    EXPECT_EQ(GetLayerNameAt(other, other.Vars().layers.current), "Notes");
    EXPECT_EQ(other.Vars().walls.width, 300);
}

TEST_F(LayerSets, KeepOnlyWhatTheyAreAskedTo) {
    ASSERT_TRUE(ForceDirs(setFile.parent_path()));
    ASSERT_TRUE(SaveLayerSet(source, setFile, {.allLayers = false, .includeViews = true, .includeSheets = false}));
    // With allLayers off, only layers that are on are kept, so Doors is left out. The files are
    // numbered without a gap: Notes, the third layer, becomes Plan001.zly.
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
    // The last argument of LayerSetMember is the number of digits, so Plan002.zly becomes
    // Plan3.zly and Plan000.zly becomes Plan1.zly. The set file itself is left as it was, so the
    // loader has to find the other numbering from the names of the files.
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
    // The last layer file is the one removed, so the set file and the first two layer files are
    // still there to be read, and a load that added layers as it went would leave some behind.
    ASSERT_TRUE(RemoveFile(LayerSetMember(setFile, 2, 3)));
    Drawing& other = Start(folder / "other.qaf", 1);
    const std::vector<std::string> before = Summary(other);

    const auto missing = LoadLayerSet(other, setFile);
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.error().text, HasSubstr("Plan002.zly"));
    EXPECT_EQ(Summary(other), before);

    const FilePath noSet = folder.Write("Sets/Nothing.zls", "not a drawing at all");
    // The kind only tells a drawing from anything else: a file of plain text counts as an older
    // set, and it is the load that refuses it. A file that does not exist has no kind at all.
    EXPECT_EQ(LayerSetKind(noSet), SetKind::Older);
    EXPECT_FALSE(LoadLayerSet(other, noSet));
    EXPECT_EQ(Summary(other), before);
    EXPECT_EQ(LayerSetKind(folder / "Sets" / "None.zls"), std::nullopt);
}

// The layers are read before the set's settings are taken, so a read that fails at any call leaves them too.
TEST_F(LayerSets, ChangeNothingWhenAnyCallOfTheLoadFails) {
    ASSERT_TRUE(ForceDirs(setFile.parent_path()));
    source.Vars().walls.width = 300;
    ASSERT_TRUE(SaveLayerSet(source, setFile, {}));
    Drawing& other = Start(folder / "other.qaf", 1);
    // The drawing gets a width of its own, different from the 300 in the set, so that settings
    // taken too early can be told from settings left alone.
    other.Vars().walls.width = 120;
    const std::vector<std::string> before = Summary(other);
    int refused = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        // The refusals start here for the n-th call. The optional lets them end before the checks
        // below, which must not be refused themselves.
        std::optional<FailingFiles> files(std::in_place, n);
        const bool loaded = static_cast<bool>(LoadLayerSet(other, setFile));
        const bool struck = files->Struck();
        files.reset();
        // A load may succeed although a call was refused, when it can do without that call. It
        // must then be complete, and the loop goes on; only a success with no refusal means that n
        // has passed the last call.
        if (loaded) {
            EXPECT_THAT(Summary(other), SizeIs(4));
            EXPECT_EQ(other.Vars().walls.width, 300);
            if (!struck) break;
            // The load left Notes current, and Notes is among the layers about to be deleted. The
            // first layer is the drawing's own, so it is made current and is the one that remains.
            SetCurrentLayer(other, LyrFirstAddr(other));  // and back to the drawing as it was, for the next round
            while (numlayer(other) > 1) ASSERT_TRUE(lyr_unlink(other, LyrLastAddr(other), LayerStorage::Delete));
            other.Vars().walls.width = 120;
        } else {
            EXPECT_EQ(Summary(other), before);
            EXPECT_EQ(other.Vars().walls.width, 120);
            ++refused;
        }
        // This keeps the loop from running for ever if no load ever succeeds.
        ASSERT_LT(n, 2000);
    }
    EXPECT_GT(refused, 3);  // the set file and each layer file are read
}

TEST_F(LayerSets, RefuseASetFileWithoutLayers) {
    Drawing& empty = Start(folder / "empty.qaf", 0);
    // A new drawing has one layer even with no lines in it, so that layer is deleted to get a
    // drawing with none.
    ASSERT_TRUE(lyr_unlink(empty, empty.Vars().layers.current, LayerStorage::Delete));
    ASSERT_EQ(numlayer(empty), 0);
    // The image is written out as it stands, with its length given, since it can hold zero bytes
    // that would otherwise end the string early.
    const std::vector<std::byte> image = empty.Store().Image();
    const FilePath noLayers =
        folder.Write("Sets/Empty.zls", std::string(reinterpret_cast<const char*>(image.data()), image.size()));
    Drawing& other = Start(folder / "other.qaf", 1);
    other.Vars().walls.width = 120;
    const std::vector<std::string> before = Summary(other);

    const auto loaded = LoadLayerSet(other, noLayers);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().text, GetMsg(msg::LayerSetUnreadable));
    EXPECT_EQ(Summary(other), before);
    EXPECT_EQ(other.Vars().walls.width, 120);
}

// Where the tests keep files that damaged the reading of sets, found from the test program upwards.
FilePath DamagedFiles() {
    // The link leads to the running program, which makes this depend on Linux. The walk goes up
    // one folder at a time and stops at the root, where no relative part is left; an empty path
    // then tells that nothing was found.
    FilePath at = std::filesystem::read_symlink("/proc/self/exe");
    for (; at.has_relative_path(); at = at.parent_path())
        if (FolderExists(at / "tests/fileio/damaged")) return at / "tests/fileio/damaged";
    return {};
}

// A set file damaged where its saved views lie, past what opening it checks: reading them fails in the middle of the
// load, which refuses the set and leaves the drawing as it was.
TEST_F(LayerSets, RefuseASetWhoseViewsCannotBeReadAndChangeNothing) {
    const FilePath damaged = folder / "Fuzzed.zls";
    Drawing& everything = Start(folder / "everything.qaf", 0);
    AddOneOfEverything(everything);
    // A whole set is saved first so that the layer files exist, and then only the set file is
    // replaced. Without them the load could fail for lack of a layer file and never get as far as
    // the views.
    ASSERT_TRUE(SaveLayerSet(everything, damaged, {}));
    ASSERT_TRUE(CopyFile(DamagedFiles() / "views-leading-outside.zls", damaged));

    Drawing& other = Start(folder / "other.qaf", 1);
    const std::vector<std::string> before = Summary(other);
    // The views are counted afresh at each call, since the summary of layers would not show a view
    // that the failed load had added.
    const auto views = [&] { return std::ranges::distance(SavedViews(other)); };
    const auto viewsBefore = views();
    const Result<int> loaded = LoadLayerSet(other, damaged);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().text, GetMsg(msg::LayerSetUnreadable));
    EXPECT_EQ(Summary(other), before);
    EXPECT_EQ(views(), viewsBefore);
}

TEST_F(LayerSets, ReplaceAnOlderSetOnlyWhenTheNewOneIsWhole) {
    ASSERT_TRUE(ForceDirs(setFile.parent_path()));
    // The old set holds only Walls and Notes, which makes three files with the set file, while the
    // new one has four. The number of files thus tells which of the two is on disk.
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
            // A save can succeed and yet be refused the removal of the old set, which it had moved
            // aside. What is left is cleared by hand, files before their folder, because a later
            // round that fails expects nothing but the set beside it.
            for (const FileInfo& litter :
                 ListFolder(setFile.parent_path(), "*.$wp")) {  // the old set, not wholly removed
                for (const FileInfo& each : ListFolder(litter.name)) ASSERT_TRUE(RemoveFile(each.name));
                ASSERT_TRUE(RemoveFolder(litter.name));
            }
            const auto restored = SaveLayerSet(source, setFile, {.allLayers = false});
            ASSERT_TRUE(restored) << restored.error().text;  // back to an older set for the next round
            old = Contents();                                // which holds the time when it was written
        } else {
            // After a failed save the old set must be there byte for byte, with no half-written
            // files or folders next to it.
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
    // A file that is not part of the set keeps its folder alive: the layer files go, but the
    // folder stays with the user's file in it.
    folder.Write("Sets/Plan/notes.txt", "mine");
    ASSERT_TRUE(DeleteLayerSet(setFile));
    EXPECT_THAT(NamesIn(LayerSetFolder(setFile)), ElementsAre("notes.txt"));
    // Deleting a set that does not exist counts as success.
    EXPECT_TRUE(DeleteLayerSet(folder / "Sets" / "None.zls"));
}

// The older kind of set file, written field by field as its writer did.
class OlderSetFile {
public:
    OlderSetFile& Integer(std::int32_t value) { return Raw(&value, 4); }
    OlderSetFile& Byte(std::uint8_t value) { return Raw(&value, 1); }
    OlderSetFile& Real(double value) { return Raw(&value, 8); }
    // The length is written twice, as four bytes and as one, and the characters follow without a
    // closing zero. "Walls" takes 4 + 1 + 5 = 10 bytes. The single byte limits a name to 255
    // characters.
    OlderSetFile& Name(std::string_view name) {
        Integer(static_cast<std::int32_t>(name.size())).Byte(static_cast<std::uint8_t>(name.size()));
        return Raw(name.data(), name.size());
    }
    // A plan view record, whose layer-state block follows when there is one.
    OlderSetFile& View(std::string name, bool listed, bool sheet = false) {
        // The name field is always 8 bytes, so a shorter name is filled with zeros and a longer
        // one is cut. The whole record takes 668 bytes, 512 of them for the 64 numbers of the
        // first loop.
        name.resize(8, '\0');
        Byte(8).Raw(name.data(), 8).Integer(0);
        for (int n = 0; n < 4 * 16; ++n) Real(n % 5 == 0 ? 1 : 0);
        Byte(0).Byte(0);
        for (int n = 0; n < 9; ++n) Real(0);
        Integer(1);
        for (int n = 0; n < 7; ++n) Real(0);
        return Byte(listed ? 1 : 0).Integer(sheet ? 1 : 0).Integer(sheet ? 1 : 0);
    }
    OlderSetFile& States(std::string_view active, std::vector<std::string_view> on) {
        Name(active).Integer(static_cast<std::int32_t>(on.size()));
        for (const std::string_view name : on) Name(name);
        return *this;
    }
    // The offset of the trailer, then the trailer, with the variables cut short.
    OlderSetFile& Trailer(const SettingsBlock& settings) {
        // The offset counts from the start of the file and allows for the four bytes of the first
        // number, so it points at the second, which repeats it. After 5000 bytes both numbers are
        // 5004.
        const auto offset = static_cast<std::int32_t>(bytes_.size() + 4);
        Integer(offset).Integer(offset).Integer(4000).Raw(settings.vars.main.data(), 4000);
        Integer(1600).Raw(settings.vars.second.data(), 1600).Integer(0);
        return Integer(static_cast<std::int32_t>(settings.palette.size()))
            .Raw(settings.palette.data(), settings.palette.size());
    }
    std::string Bytes() const { return bytes_; }

private:
    OlderSetFile& Raw(const void* data, std::size_t size) {
        bytes_.append(static_cast<const char*>(data), size);
        return *this;
    }
    std::string bytes_;
};

class OlderLayerSets : public LayerSets {
protected:
    // Walls and Doors in Plan1 and Plan2; the set keeps a view "Both", a sheet, and Walls active with Doors on.
    std::string Write(std::string_view activeName = "Walls") {
        EXPECT_TRUE(ForceDirs(LayerSetFolder(setFile)));
        for (const auto& [name, number] : {std::pair{"Walls", 1}, std::pair{"Doors", 2}}) {
            EXPECT_EQ(WriteLayerFile(source, DbFindLayer(source, name), LayerSetMember(setFile, number, 1)),
                      WriteOutcome::Written);
        }
        OlderSetFile file;
        file.Integer(2).Integer(0);
        for (int kind = 0; kind < 4; ++kind) file.View("", false);
        file.Integer(1).View("Both", true).States("Walls", {"Walls", "Doors"});
        file.Integer(1).View("Sheet1", true, true).States("Doors", {});
        file.View(std::string(LayerStatesViewName), true).States(activeName, {"Doors"});
        // The width is 300 only while the settings are copied into the trailer and then goes back
        // to 144. A test that finds 300 in another drawing therefore knows that it came from the
        // file.
        Vars().walls.width = 300;
        file.Trailer(CurrentSettings(source));
        Vars().walls.width = 144;
        folder.Write("Sets/Plan.zls", file.Bytes());
        return file.Bytes();
    }
    TDrawingVars& Vars() { return source.Vars(); }
};

TEST_F(OlderLayerSets, AreReadWithTheirViewsSheetsLayerStatesAndSettings) {
    Write();
    Drawing& other = Start(folder / "other.qaf", 0);
    const auto loaded = LoadLayerSet(other, setFile);
    ASSERT_TRUE(loaded) << loaded.error().text;
    EXPECT_EQ(*loaded, 2);
    // The set's layer states apply to the whole drawing: its own layer is on neither list nor
    // active and goes off, while Doors, off in its layer file, is turned on. Walls is on because
    // it is the active layer.
    EXPECT_THAT(Summary(other), ElementsAre(EndsWith(" 0 off"), "Walls 2 on", "Doors 1 on"));
    EXPECT_EQ(GetLayerNameAt(other, other.Vars().layers.current), "Walls");
    // Sheet1 was written with an empty list and Doors active, so the active layer counts as shown
    // even when the list does not name it.
    EXPECT_THAT(Views(other), ElementsAre("Both: Walls Doors / Walls", "Sheet1 (sheet): Doors / Doors"));
    EXPECT_EQ(other.Vars().walls.width, 300);
}

TEST_F(OlderLayerSets, CompareLayerNamesExactly) {
    // The name differs from the layer's only in case, so a comparison that ignored case would turn
    // Walls on and make it current.
    Write("WALLS");
    Drawing& other = Start(folder / "other.qaf", 0);
    ASSERT_TRUE(LoadLayerSet(other, setFile));
    // No layer is WALLS, so only the one on the list is on, and the current one stays as the sheet left it.
    EXPECT_THAT(Summary(other), ElementsAre(EndsWith(" 0 off"), "Walls 2 off", "Doors 1 on"));
    EXPECT_EQ(GetLayerNameAt(other, other.Vars().layers.current), "Doors");
}

TEST_F(OlderLayerSets, ChangeNothingUnlessTheWholeFileReads) {
    const std::string whole = Write();
    Drawing& other = Start(folder / "other.qaf", 1);
    const std::vector<std::string> before = Summary(other);
    // The cuts fall at different depths: 3 is inside the first number, 700 is 24 bytes into the
    // second view record, which starts at 8 + 668 = 676, and the last one lacks only the final
    // byte.
    for (const std::size_t cut : {std::size_t{3}, std::size_t{700}, whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        folder.Write("Sets/Plan.zls", whole.substr(0, cut));
        EXPECT_FALSE(LoadLayerSet(other, setFile));
        EXPECT_EQ(Summary(other), before);
        EXPECT_EQ(other.Vars().walls.width, 144);
    }
    folder.Write("Sets/Plan.zls", whole);
    // The set file is whole again, so now the refusal can only come from the layer file of Doors.
    ASSERT_TRUE(RemoveFile(LayerSetMember(setFile, 2, 1)));
    EXPECT_FALSE(LoadLayerSet(other, setFile));
    EXPECT_EQ(Summary(other), before);
}

}  // namespace
}  // namespace zk::test
