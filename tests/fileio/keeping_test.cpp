// A drawing with some of everything comes back from its file as it went in, and saving it again changes nothing.
#include <gmock/gmock.h>

#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "base/clock.h"
#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "fileio/desk.h"
#include "fileio/document.h"
#include "fileio/documents.h"
#include "fileio/export/dxf_export.h"
#include "fileio/files/lock_file.h"
#include "fileio/import/dxf_import.h"
#include "fileio/opening.h"
#include "fileio/register.h"
#include "fileio/saving.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/pens/drawing_pens.h"
#include "support/box_recorder.h"
#include "text/support/gallery_drawing.h"

namespace zk::test {
namespace {

using namespace testing;

// What a drawing notes about itself as it is opened and saved: the release that saved it, the TrueType paint of the
// variables (which are compared by themselves), how line types were converted, and the extents and files of the
// references that it loaded.
constexpr std::string_view Bookkeeping[] = {"0.1.0", "TTFProp", "ZK_GlLtCvAtr", "XREF-MIN", "XREF-MAX", "ZK_FILE"};

// The drawing exported to DXF as the screen shows it, so that objects come as what they draw, without the times of the
// export; and then the records that DXF does not carry whole.
std::string Dump(Drawing& drawing, const TempDir& folder) {
    const FilePath file = folder / "dump.dxf";
    EXPECT_TRUE(ExportDwgDxfFile(drawing, {.file = file, .versionCode = DisplayedVersionCode}));
    const std::string text = ReadFile(file).value_or("");
    std::string dump;
    bool skipping = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t codeEnd = std::min(text.find('\n', at), text.size());
        const std::size_t valueEnd = std::min(text.find('\n', codeEnd + 1), text.size());
        const std::string_view code(text.data() + at, codeEnd - at);
        const std::string_view value(text.data() + codeEnd + 1, valueEnd - std::min(valueEnd, codeEnd + 1));
        at = valueEnd + 1;
        if (Trim(code) == "9") skipping = value.starts_with("$TD") || value.ends_with("GUID");
        if (!skipping) dump += fmt::format("{}\n{}\n", code, value);
    }
    for (TLayerRec layer : Layers(drawing)) {
        dump += fmt::format("layer {} {} {} {} {}\n", Trim(GetLayerNameAt(drawing, layer.addr)), layer.colour,
                            static_cast<int>(layer.lock), layer.on, layer.quickViews);
    }
    for (const TEntityRec& ent : Entities(drawing))
        dump += fmt::format("entity {} {} {} {} {} {} {} {} {} {} {}\n", ent.addr.page, ent.addr.offset,
                            static_cast<int>(ent.kind), ent.layer.page, ent.layer.offset, ent.colour, ent.lineType,
                            +ent.weight, ent.selectionBits, ent.noSnap, ent.noPrint);
    for (const SavedViewRec& view : SavedViews(drawing)) dump += fmt::format("view {}\n", view.name);
    const auto attributes = [&](AttribChain chain) {
        for (const TAttribRec& atr : Attributes(chain)) {
            if (std::ranges::find(Bookkeeping, std::string_view(atr.name.view())) != std::end(Bookkeeping)) continue;
            const std::string value = IsTextKind(atr.kind)              ? std::string(atr.text.view())
                                      : atr.kind == AttribKind::Integer ? std::to_string(atr.integer)
                                      : atr.kind == AttribKind::Point
                                          ? fmt::format("{} {} {}", atr.point.x, atr.point.y, atr.point.z)
                                          : fmt::format("{}", atr.real);
            dump += fmt::format("  {} {} {}\n", std::string_view(atr.name.view()), static_cast<int>(atr.kind), value);
        }
    };
    dump += "drawing\n";
    attributes(AttribChain(drawing));
    for (const TEntityRec& ent : Entities(drawing)) {
        dump += fmt::format("attributes of {} {}\n", ent.addr.page, ent.addr.offset);
        attributes(AttribChain(ent));
    }
    return dump;
}

// What the file keeps of the variables: not the session, nor the zoom of the scales, which each screen works out. A
// TrueType colour of 0 or below is the text's own, whichever number says so.
TDrawingVars Stored(TDrawingVars vars) {
    vars.session = {};
    for (std::int32_t* colour : {&vars.text.trueType.outlineColour, &vars.text.trueType.fillColour})
        *colour = std::max(*colour, 0);
    for (ScaleEntry& scale : vars.lists.scales.entries) scale.zoom = 0;
    return vars;
}

// The lines of one dump that the other lacks, a few of each, since a whole dump is too long to print.
std::vector<std::string> Differences(const std::string& expected, const std::string& actual) {
    const auto lines = [](const std::string& text) {
        std::multiset<std::string> set;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            set.insert(text.substr(at, end - at));
            at = end + 1;
        }
        return set;
    };
    const std::multiset<std::string> before = lines(expected), after = lines(actual);
    std::vector<std::string> lost, gained;
    std::ranges::set_difference(before, after, std::back_inserter(lost));
    std::ranges::set_difference(after, before, std::back_inserter(gained));
    std::vector<std::string> differences;
    for (std::size_t n = 0; n < std::min<std::size_t>(lost.size(), 8); ++n) differences.push_back("- " + lost[n]);
    for (std::size_t n = 0; n < std::min<std::size_t>(gained.size(), 8); ++n) differences.push_back("+ " + gained[n]);
    if (differences.empty() && expected != actual) differences.push_back("in another order");
    return differences;
}

class Keeping : public GalleryTest {
protected:
    Keeping() {
        RegisterArch();
        RegisterFileIo();
    }
    ~Keeping() override {
        for (Drawing* open : OpenDrawings()) ReleaseDrawing(*open, CloseMode::Discard);
    }

    // A new drawing of that name, with the gallery, walls, and settings changed from their defaults.
    Drawing& Fill(const FilePath& name, UnitSystem units) {
        Drawing& made = *OpenOrCreateDrawing(name, OpenIntent::New);
        const ScopedDrawing current(made);
        FillWithGallery(folder);
        made.SetPath(name);  // the gallery names its drawing for the references it holds
        EXPECT_TRUE(AddWall(made, {.points = {{0, 0}, {1152, 0}, {1152, 768}}}));
        EXPECT_TRUE(AddWall(made, {.points = {{0, 1200}, {1152, 1200}}, .bulges = {0.4}}));

        TLayerRec locked = *CreateLayer(made);
        EXPECT_TRUE(StoreLayerName(locked, FromUtf8("Étage supérieur — façade nord, très longue désignation")));
        locked.colour = 12;
        lyr_put(locked);
        EXPECT_TRUE(DbLockLayer(made, locked.addr, LockChange::Undoable));
        SavedViewRec view{.drawing = made, .name = FromUtf8("Façade nord à l'échelle")};
        EXPECT_TRUE(AddSavedView(view, made.Vars().views.saved, WithLayers::Yes));

        TDrawingVars& vars = made.Vars();
        vars.units.distance.unitSystem = units;
        vars.areas.unitSystem = units;
        vars.walls.width = 200;
        vars.doors.height = 2400;
        vars.windows.sillHeight = 1000;
        vars.plot.colour = false;
        vars.plot.scaleIndex = 4;
        vars.plot.customWidth = 30;
        vars.plot.rotated = true;
        vars.project.name = FromUtf8("Dürr");  // as long as the file keeps
        vars.project.autosaveMinutes = 7;
        vars.cleanup.filletRadius = 100;
        vars.polygons.sides = 8;
        SetDrawingPenTable(made, folder / FromUtf8("Büro.pen"));
        int member = 0;
        for (TEntityRec& ent : Entities(made).ToVector()) {
            if (++member % 3 == 0) {
                EXPECT_TRUE(ssAdd(SelectionSet{member % 6}, ent));
            }
        }
        return made;
    }

    BoxRecorder recorder;
};

TEST_F(Keeping, EverythingComesBackAndASecondSaveChangesNothing) {
    for (int system = 0; system <= static_cast<int>(UnitSystem::Millimetres); ++system) {
        const auto units = static_cast<UnitSystem>(system);
        SCOPED_TRACE(static_cast<int>(units));
        // Every other one under a name as long as a folder takes, less room for a backup's numbers.
        const bool longName = static_cast<int>(units) % 2 == 0;
        const FilePath name = folder / (longName ? std::string(240, 'w') + ".qaf" : "平面図 Résidence — plan.qaf");
        const PackedTime begun = GetTimeStamp();
        Drawing& made = Fill(name, units);
        ASSERT_TRUE(SaveDrawing(made)) << recorder.Texts().back();
        const std::int64_t minutesTurned = TimeDiff(GetTimeStamp(), begun);
        const std::string saved = Dump(made, folder);
        const TDrawingVars vars = made.Vars();
        ReleaseDrawing(made, CloseMode::Discard);

        Drawing* opened = OpenDrawingFile(name);
        ASSERT_TRUE(opened);
        EXPECT_THAT(Differences(saved, Dump(*opened, folder)), IsEmpty());
        // The save adds the minutes of this session's editing, counted as the clock's minutes turn: as many as turned
        // while the drawing was made and saved, which is none unless a minute ended meanwhile.
        TDrawingVars reopened = Stored(opened->Vars());
        for (const auto& [kept, before] : {std::pair{&reopened.project.totalMinutes, vars.project.totalMinutes},
                                           std::pair{&reopened.project.periodMinutes, vars.project.periodMinutes}}) {
            EXPECT_GE(*kept - before, 0);
            EXPECT_LE(*kept - before, minutesTurned);
            *kept = before;
        }
        EXPECT_TRUE(reopened == Stored(vars));
        ASSERT_TRUE(SaveDrawing(*opened, SaveOccasion::Working));
        EXPECT_THAT(Differences(saved, Dump(*opened, folder)), IsEmpty());
        ReleaseDrawing(*opened, CloseMode::Discard);
        std::filesystem::remove(name);
    }
}

using KeepingOnDisk = Desk;

// The folder of the drawing went away while it was open, as a stick or a share does: the save says so, asks for another
// name, and keeps the work; once the folder is back, the drawing saves over its file again.
TEST_F(KeepingOnDisk, ASaveIntoAFolderThatIsGoneFailsAndKeepsTheWork) {
    const TempDir elsewhere;
    const FilePath room = elsewhere / "room";
    std::filesystem::create_directories(room);
    Drawing& drawing = Start(room / "plan.qaf", 2);
    std::filesystem::remove_all(room);
    Draw(drawing);

    EXPECT_FALSE(SaveDrawing(drawing));
    EXPECT_THAT(dialogs, SizeIs(1));  // the name to save under instead, which is cancelled
    EXPECT_EQ(Count(&drawing), 3);
    EXPECT_FALSE(std::filesystem::exists(room));

    EXPECT_FALSE(AutosaveDrawing(drawing));
    std::filesystem::create_directories(room);
    EXPECT_TRUE(AutosaveDrawing(drawing));
    EXPECT_EQ(CountIn(room / "plan.arf"), 3);
    ASSERT_TRUE(SaveDrawing(drawing)) << LastBox();  // once it is back, in place and under its lock again
    EXPECT_THAT(dialogs, SizeIs(1));
    EXPECT_EQ(CountIn(room / "plan.qaf"), 3);
    EXPECT_TRUE(IsLocked(room / "plan.qaf"));
}

// While the lock was gone, somebody else opened the drawing and saved it: that file is not saved over unasked.
TEST_F(KeepingOnDisk, ADrawingSavedElsewhereWhileTheLockWasGoneIsNotSavedOver) {
    const TempDir elsewhere;
    const FilePath room = elsewhere / "room";
    std::filesystem::create_directories(room);
    Drawing& drawing = Start(room / "plan.qaf", 2);
    std::filesystem::remove_all(room);
    std::filesystem::create_directories(room);
    ReleaseDrawing(Start(folder / "theirs.qaf", 5), CloseMode::Discard);
    std::filesystem::copy_file(folder / "theirs.qaf", room / "plan.qaf");
    Draw(drawing);

    EXPECT_FALSE(SaveDrawing(drawing));
    EXPECT_THAT(dialogs, SizeIs(1));
    EXPECT_EQ(CountIn(room / "plan.qaf"), 5);
    EXPECT_EQ(Count(&drawing), 3);
}

// What an entity of a kind that every release carries is, at a thousandth of a unit; empty for other kinds.
std::string Key(Drawing& drawing, const TEntityRec& ent) {
    const auto p = [](Point q) { return fmt::format("({:.3f} {:.3f} {:.3f})", q.x, q.y, q.z); };
    std::string geometry;
    switch (ent.kind) {
    case EntityKind::Line: geometry = p(ent.line.from) + p(ent.line.to); break;
    case EntityKind::Circle: geometry = p(ent.arc.centre) + fmt::format("{:.3f}", ent.arc.radius); break;
    case EntityKind::Arc:
        geometry = p(ent.arc.centre) +
                   fmt::format("{:.3f} {:.4f} {:.4f}", ent.arc.radius, ent.arc.startAngle, ent.arc.endAngle);
        break;
    case EntityKind::Ellipse: {
        // A whole ellipse, by its major semi-axis and the direction of that, half a turn either way
        const bool upright = ent.ellipse.radii.y > ent.ellipse.radii.x;
        const double major = upright ? ent.ellipse.radii.y : ent.ellipse.radii.x;
        const double minor = upright ? ent.ellipse.radii.x : ent.ellipse.radii.y;
        const double direction = std::fmod(ent.ellipse.rotation + (upright ? Pi / 2 : 0) + 4 * Pi, Pi);
        geometry = p(ent.ellipse.centre) + fmt::format("{:.3f} {:.3f} {:.4f}", major, minor, direction);
        if (ent.ellipse.startAngle != 0 || ent.ellipse.endAngle != TwoPi) return {};
        break;
    }
    case EntityKind::Text: geometry = p(ent.text.position) + std::string(ent.text.content.string.view()); break;
    default: return {};
    }
    return fmt::format("{} {} {}", static_cast<int>(ent.kind), Trim(GetLayerNameAt(drawing, ent.layer)), geometry);
}

// Lines, circles, arcs, whole ellipses and texts come back from each release where they were, on their layers. Colours
// go through the nearest index colour, and release 12 draws ellipses as lines.
TEST_F(Keeping, DxfBringsBackWhatItCarries) {
    Drawing& made = Fill(folder / "trip.qaf", UnitSystem::FeetInchesFractions);
    std::multiset<std::string> before;
    for (const TEntityRec& ent : Entities(made))
        if (const std::string key = Key(made, ent); !key.empty()) before.insert(key);
    ASSERT_GT(before.size(), 30u);
    for (const int version : {12, 13, 14}) {
        const FilePath file = folder / fmt::format("trip{}.dxf", version);
        ASSERT_TRUE(ExportDwgDxfFile(made, {.file = file, .versionCode = version}));
        TestDrawing imported;
        ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
        std::multiset<std::string> after;
        for (const TEntityRec& ent : Entities(*imported))
            if (const std::string key = Key(*imported, ent); !key.empty()) after.insert(key);
        for (const std::string& key : before) {
            if (version == 12 && key.starts_with(fmt::format("{} ", static_cast<int>(EntityKind::Ellipse)))) continue;
            EXPECT_TRUE(after.contains(key)) << version << ": " << key;
        }
    }
}

// A symbol reference keeps its pen line type through DXF, as a line does, from each release that writes line types:
// release 12 writes every entity's as continuous.
TEST_F(Keeping, DxfBringsBackTheLineTypeOfASymbolReference) {
    Drawing& made = Fill(folder / "trip.qaf", UnitSystem::FeetInchesFractions);
    const ScopedDrawing current(made);
    const std::vector<std::string> loaded = GetLoadedLines(made, {.withFiles = true});
    ASSERT_GE(loaded.size(), 2u);
    const int dashed = LoadLineType(made, loaded.back());
    ASSERT_GT(dashed, 1);
    int references = 0;
    for (TEntityRec& ent : Entities(made).ToVector()) {
        if (ent.kind != EntityKind::SymbolRef) continue;
        ent.lineType = static_cast<std::uint8_t>(dashed);
        ASSERT_TRUE(ent_update(ent));
        ++references;
    }
    ASSERT_GT(references, 0);
    for (const int version : {13, 14}) {
        const FilePath file = folder / fmt::format("trip{}.dxf", version);
        ASSERT_TRUE(ExportDwgDxfFile(made, {.file = file, .versionCode = version}));
        TestDrawing imported;
        ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
        const std::optional<int> slot = GetLineTypeIndex(*imported, loaded.back());
        ASSERT_TRUE(slot) << version;
        std::vector<int> types;
        for (const TEntityRec& ent : Entities(*imported)) {
            if (ent.kind == EntityKind::SymbolRef) types.push_back(ent.lineType);
        }
        EXPECT_THAT(types, AllOf(SizeIs(references), Each(*slot))) << version << ": " << loaded.back();
    }
}

// Files of later releases, which tests/fileio/dxf/judge.py has an independent writer make from the gallery's, read as
// the file that they came from.
using ConvertedDxf = Keeping;

TEST_F(ConvertedDxf, ReadLikeTheFileTheyCameFrom) {
    const char* samples = std::getenv("ZK_DXF_SAMPLES");
    if (!samples || !FileExists(FilePath(samples) / "gallery_14_R2018.dxf")) GTEST_SKIP() << "judge.py makes the files";
    const auto keys = [&](std::string_view name) {
        TestDrawing imported;
        EXPECT_EQ(ImportDwgDxfFile(*imported, FilePath(samples) / name, {.interactive = false}),
                  ImportOutcome::Imported);
        std::multiset<std::string> found;
        for (const TEntityRec& ent : Entities(*imported))
            if (const std::string key = Key(*imported, ent); !key.empty()) found.insert(key);
        return found;
    };
    const std::multiset<std::string> original = keys("gallery_14.dxf");
    ASSERT_GT(original.size(), 30u);
    for (const std::string_view release : {"R2000", "R2018"}) {
        const std::multiset<std::string> read = keys(fmt::format("gallery_14_{}.dxf", release));
        std::vector<std::string> lost, gained;
        std::ranges::set_difference(original, read, std::back_inserter(lost));
        std::ranges::set_difference(read, original, std::back_inserter(gained));
        EXPECT_THAT(lost, IsEmpty()) << release;
        EXPECT_THAT(gained, IsEmpty()) << release;
    }
}

}  // namespace
}  // namespace zk::test
