// A library in plain C, built against the public header alone, reaching the program through the host table.
#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/settings/paths.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/exports.h"
#include "macro/messages.h"
#include "macro/run/macro_session.h"
#include "platform/break_poll.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tests the program's table of entries from both sides: a sample library in plain C runs as a
// macro and binds the names itself, and other tests look entries up with FindExport and call them
// directly. For a run, the library is copied to the macro folder, told its question, started with
// Shift+F9 and answered through the driver. LoadedLibrary is the test's own hold on the library.
// It shares the library's variables with the run and keeps them readable after the program has let
// go.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const FilePath& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedLibrary() {
        if (handle_) dlclose(handle_);
    }
    // A library without this function is left alone, so the class also serves libraries that have
    // no choice to make.
    void Choose(int question) const {
        const auto choose = reinterpret_cast<void (*)(int)>(dlsym(handle_, "SampleChoose"));
        if (choose) choose(question);
    }
    std::string Report() const {
        const auto report = reinterpret_cast<const char* (*)()>(dlsym(handle_, "SampleReport"));
        return report ? report() : "no report";
    }

private:
    void* handle_;
};

// Has to run before the library is opened or started, since both use the copy in the macro folder.
FilePath InMacroFolder(const FilePath& library) {
    const FilePath path = GetPathDir(PathEntry::Macros, CreateFolder::Yes) / library.filename();
    std::filesystem::copy_file(library, path, std::filesystem::copy_options::overwrite_existing);
    return path;
}

// Queues the bare file name, which the run looks up among the macros. It comes back when the
// library ends or waits for the user, so a test can answer straight afterwards.
void RunLibrary(Driver& app, const FilePath& library) {
    macroQueuePush(library.filename().string());
    app.Key("Shift+F9");
}

TEST(MacroApi, ALibraryBindsEveryNameAndNoneInAnotherCase) {
    Driver app;
    const FilePath library = InMacroFolder(API_SAMPLE_LIBRARY);
    const LoadedLibrary sample(library);
    RunLibrary(app, library);
    // The library counts the names that it binds, and the program counts its own entries below.
    // The two numbers have to change together when an entry is added.
    EXPECT_EQ(sample.Report(), "version 1 found 653 missing 0 other case 0 unknown none");
    EXPECT_EQ(api::ExportCount(), 653u);
    // strlen and tan are also names of the C library; here they must be found in the program's
    // table.
    for (const char* name : {"redraw", "redrawall", "settran", "menuEdit3d", "menuZandrik3", "strlen", "tan"}) {
        EXPECT_NE(api::FindExport(name), nullptr) << name;
    }
    // The search compares whole names exactly: another case, a blank at the end or an empty name
    // finds nothing.
    for (const char* name : {"Ent_get", "ENT_GET", "ent_get ", "", "main", "printf"}) {
        EXPECT_EQ(api::FindExport(name), nullptr) << name;
    }
}

TEST(MacroApi, AsksAPointAndAddsALineOnEachRunAndNothingWhenAborted) {
    Driver app;
    const FilePath library = InMacroFolder(API_SAMPLE_LIBRARY);
    RunLibrary(app, library);
    EXPECT_EQ(app.MessageLine(), "Click where the line begins.");
    app.Pick({1, 2});
    RunLibrary(app, library);
    app.Pick({1, 5});
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({1, 2}, {4, 2}), IsLine({1, 5}, {4, 5})));

    RunLibrary(app, library);
    app.Key("F10");  // a function key ends the question without a point
    EXPECT_THAT(app.Entities(), testing::SizeIs(2));
    const MacroSession* session = CurrentDrawing().Find<MacroSession>();
    EXPECT_TRUE(!session || !session->MacroIsActive()) << "the library was unloaded";
}

// The questions of the sample, in the order of its enumeration.
enum Question {
    // The value goes to the library as a plain number, so a question has to stand at the same
    // place in both lists.
    Line,
    Integer,
    Distance,
    LayerOrKey,
    FunctionKey,
    Polygon,
    PolygonOverrun,
    ArcQuestion,
    Point3,
    LayerRecord,
    PromptedDistance,
    PromptedInteger,
    Divide,
    Circle,
    CircleAsPolyline,
    TextQuestion,
    Endless
};

// The sample in the macro folder, which asks the question that each run chooses.
class MacroApiSample : public testing::Test {
protected:
    // The choice has to be made first, because the library reads it as soon as it starts.
    void Ask(Question question) {
        sample.Choose(question);
        RunLibrary(app, library);
    }

    Driver app;
    const FilePath library = InMacroFolder(API_SAMPLE_LIBRARY);
    // Declared last because it is built from library. Members are destroyed in reverse order, so
    // the handle is closed before the driver goes.
    const LoadedLibrary sample{library};
};

// A title block's texts come from a library: the header gives the part of a text, which ent_init fills with the font
// of the drawing's text settings and no size, and calctext with the rest of those settings.
TEST_F(MacroApiSample, ALibraryWritesATextInThePartsOfItsRecord) {
    Ask(TextQuestion);
    app.Pick({1, 2});
    const TextVars& settings = CurrentDrawing().Vars().text;
    // The first half is what ent_init gave, the second the size after calctext. Both are compared
    // with the drawing's own settings, so the test does not depend on their defaults.
    EXPECT_EQ(sample.Report(), fmt::format("font {} size 0, then {:g}", settings.font, settings.size));
    const std::vector<TEntityRec> entities = app.Entities();
    ASSERT_EQ(entities.size(), 1u);
    const TextPart& text = entities[0].text;
    EXPECT_EQ(entities[0].kind, EntityKind::Text);
    EXPECT_EQ(text.content.string.str(), "Room 1");
    // The pick at (1, 2) in drawing units, 32 to one of the driver's.
    EXPECT_EQ(text.position.x, 32);
    EXPECT_EQ(text.position.y, 64);
    EXPECT_EQ(text.size, 6);
    EXPECT_EQ(text.angle, 0.5);
    EXPECT_EQ(text.flags.horizontal, HorizontalAlign::Centre);
    EXPECT_EQ(text.aspect, 1) << "as ent_init gave it";

    // One step takes back the whole run.
    app.Undo();
    EXPECT_THAT(app.Entities(), IsEmpty());
}

// A library whose states start one another for ever, as a library that a user writes may: a break ends it, and
// what it drew stays, as one step of undo.
TEST_F(MacroApiSample, ABreakEndsALibraryThatNeverWaits) {
    // Noted before the run, so that the menu can be compared once the break has ended the library.
    const std::string root = app.MenuTitle();
    // Has to be in place before Ask, which would otherwise not return from a library that never
    // waits. It reports a break at each poll for as long as it lives.
    const BreakSource breaking([] { return Break::Interrupt; });
    Ask(Endless);
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroLibraryBroken));
    EXPECT_EQ(app.MenuTitle(), root);
    // The line drawn before the break is kept, and the single undo below must remove it.
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 0}, {3, 0})));
    const MacroSession* session = CurrentDrawing().Find<MacroSession>();
    EXPECT_TRUE(!session || !session->MacroIsActive()) << "the library was unloaded";
    app.Undo();
    EXPECT_THAT(app.Entities(), IsEmpty());
}

TEST(MacroApi, AsksForNumbersKeysAndLayersWithTheLibrarysRecords) {
    Driver app;
    const FilePath library = InMacroFolder(API_SAMPLE_LIBRARY);
    const LoadedLibrary sample(library);
    struct Case {
        Question question;
        std::function<void(Driver&)> answer;
        const char* report;
    };
    // A foot is 384 drawing units, so 3 comes back as 1152. The last case leaves the question with
    // a key, and the layer in the report is then 0.
    const Case cases[] = {
        {Integer, [](Driver& d) { d.Type("42"); }, "number 42"},
        {Distance, [](Driver& d) { d.Type("3"); }, "distance 1152"},  // feet, as the drawing counts
        {FunctionKey, [](Driver& d) { d.Key("F3"); }, "key 317"},
        {LayerOrKey, [](Driver& d) { d.Key("Shift+F10"); }, "key 349 349 layer 0"},  // the layer as it was
    };
    for (const Case& c : cases) {
        // The cases share one driver, so each answer must also finish the run before the next one
        // starts.
        sample.Choose(c.question);
        RunLibrary(app, library);
        c.answer(app);
        EXPECT_EQ(sample.Report(), std::string(c.report));
    }
}

TEST_F(MacroApiSample, AsksForPolygonsArcsAndPointsInSpaceWithTheLibrarysRecords) {
    Ask(Polygon);
    app.Pick({0, 0}).Pick({10, 0}).Pick({10, 10}).Pick({0, 0});  // the first corner again closes the outline
    // Four picks give three corners, as the closing one is not counted. The last corner is (10,
    // 10), which is 320 in drawing units.
    EXPECT_EQ(sample.Report(), "status 0 key 0 corners 3 last 320 320");

    Ask(PolygonOverrun);
    // Nobody answers this question: the count alone is refused, with status 1 and a message,
    // before any pick is needed.
    EXPECT_EQ(sample.Report(), "status 1 key 0 corners 37 last 0 0") << "37 corners are refused before they are read";
    EXPECT_THAT(app.ErrorLine(), testing::HasSubstr("more than 36 points"));

    Ask(ArcQuestion);
    app.Key("Shift+F10");
    EXPECT_THAT(sample.Report(), testing::StartsWith("status 1 key 349")) << "a key ends the arc question";

    Ask(Point3);
    app.Pick({2, 3});
    EXPECT_EQ(sample.Report(), "key 0 point 64 96");
    EXPECT_THAT(app.Entities(), IsEmpty());
}

// A record that names no drawing of the program makes the layer's service fail.
TEST(MacroApi, AnEntryThatFailsSaysWhyAndEndsTheRun) {
    Driver app;
    const FilePath library = InMacroFolder(API_SAMPLE_LIBRARY);
    // Leaves the library waiting for its point, so that the entry below fails while a run is going
    // on.
    RunLibrary(app, library);
    const auto put = reinterpret_cast<zk_lyr_put_fn>(api::FindExport("lyr_put"));
    ASSERT_NE(put, nullptr);
    // The address looks like a real one, but the drawing number stands for no open drawing, and
    // that is what the entry must notice.
    ZkLayerRec layer{};
    layer.addr = {1, 64};
    layer.drawing = 0xDEAD;
    put(&layer);
    EXPECT_THAT(app.ErrorLine(), testing::HasSubstr("no longer open")) << "the fault's own text";
    // A run that was still waiting would take this pick and draw its line.
    app.Pick({1, 2});
    EXPECT_THAT(app.Entities(), IsEmpty()) << "the run ended before the line";
}

TEST(MacroApi, StateEntriesNameTheirStatesAndChooseWhatTheSolidToolsMake) {
    Driver app;
    struct Case {
        const char* entry;
        int state;
        PolyMode family;
    };
    // menuSlabVert and menuPolyVert lead to the same state, 1011, and differ in the family they
    // set, 2 and 1. The slab case comes first, so the polygon entry has to change the family back.
    const Case cases[] = {{"menuErase", 566, PolyMode{1}},     {"menuSlabVert", 1011, PolyMode{2}},
                          {"menuPolyVert", 1011, PolyMode{1}}, {"menuZandrik3", 1063, PolyMode{1}},
                          {"menuEdit3d", 1063, PolyMode{1}},   {"menuCutWall", 392, PolyMode{1}}};
    for (const Case& c : cases) {
        // Starts at -1, so an entry that wrote no state would fail the comparison.
        std::int32_t next = -1;
        // The entry writes the number of its state and does not start it. All the entries in the
        // list are called through this one type, so they must share its signature.
        reinterpret_cast<zk_menuErase_fn>(api::FindExport(c.entry))(&next);
        EXPECT_EQ(next, c.state) << c.entry;
        EXPECT_EQ(CurrentDrawing().Vars().slabs.family, c.family) << c.entry;
    }
}

TEST(MacroApi, WalksTheDrawingOneEntityAtATime) {
    Driver app;
    app.Line({0, 0}, {1, 0}).Line({0, 1}, {1, 1}).Line({0, 2}, {1, 2});
    const auto mode_init = reinterpret_cast<zk_mode_init_fn>(api::FindExport("mode_init"));
    const auto mode_lyr = reinterpret_cast<zk_mode_lyr_fn>(api::FindExport("mode_lyr"));
    const auto ent_first = reinterpret_cast<zk_ent_first_fn>(api::FindExport("ent_first"));
    const auto ent_next = reinterpret_cast<zk_ent_next_fn>(api::FindExport("ent_next"));
    const auto ent_get = reinterpret_cast<zk_ent_get_fn>(api::FindExport("ent_get"));
    ZkModeRec mode;
    mode_init(&mode);
    mode_lyr(&mode, 2);
    std::vector<double> ys;
    ZkAddr at;
    ZkEntityRec ent;
    // Page -1 ends the walk and is tested before the record is read. ent_next gets the current
    // record as well as the address, so ent_get has to come before each step.
    for (ent_first(&at, &mode); at.page != -1 && ent_get(&ent, at, 1); ent_next(&at, &ent, &mode)) {
        ys.push_back(ent.part.line.from.y);
    }
    // The lines lie at 0, 1 and 2 in the driver's units, 32 drawing units apart.
    EXPECT_THAT(ys, ElementsAre(0, 32, 64));
}

TEST(MacroApi, ReadsAndWritesSettingsSetNamesAndTheDrawingsName) {
    Driver app;
    const auto find = [](const char* name) { return api::FindExport(name); };
    char text[256];
    reinterpret_cast<zk_Write_Ini_String_C_fn>(find("Write_Ini_String_C"))("Library", "Door", "Oak");
    // The fallback differs from the stored value, so Oak proves that the setting was read. The
    // next call asks for a key that was not written and gets the fallback.
    reinterpret_cast<zk_Read_Ini_String_C_fn>(find("Read_Ini_String_C"))("Library", "Door", "Pine", text);
    EXPECT_STREQ(text, "Oak");
    reinterpret_cast<zk_Read_Ini_String_C_fn>(find("Read_Ini_String_C"))("Library", "Window", "Pine", text);
    EXPECT_STREQ(text, "Pine");
    reinterpret_cast<zk_Write_Ini_aFloat_C_fn>(find("Write_Ini_aFloat_C"))("Library", "Width", 2.5);
    // The fallback of 0 would show if the number had not been stored.
    EXPECT_EQ(reinterpret_cast<zk_Read_Ini_aFloat_C_fn>(find("Read_Ini_aFloat_C"))("Library", "Width", 0), 2.5);

    reinterpret_cast<zk_ssSetName_C_fn>(find("ssSetName_C"))(3, "Kitchen walls");
    reinterpret_cast<zk_ssGetName_C_fn>(find("ssGetName_C"))(3, text);
    // The cut falls after the blank, which is kept: Kitchen has 7 characters and the blank is the
    // eighth.
    EXPECT_STREQ(text, "Kitchen ") << "8 characters";
    reinterpret_cast<zk_ssGetName_C_fn>(find("ssGetName_C"))(8, text);
    // The buffer still held the name of set 3, so the entry must write an empty text and not just
    // leave the buffer alone.
    EXPECT_STREQ(text, "") << "only the user's sets 0 to 7 have names";

    reinterpret_cast<zk_dwgname_C_fn>(find("dwgname_C"))(text);
    EXPECT_STREQ(text, "plan");
}

TEST(MacroApi, WalksNamesLocksAndSwitchesLayers) {
    Driver app;
    // A new drawing has one layer, so this is the second, and the walk below must find exactly
    // two.
    auto furniture = CreateLayer();
    ASSERT_TRUE(furniture);
    ASSERT_TRUE(StoreLayerName(*furniture, "Furniture"));
    const auto find = [](const char* name) { return api::FindExport(name); };
    std::vector<std::string> names;
    ZkAddr layer, current;
    reinterpret_cast<zk_getlyrcurr_fn>(find("getlyrcurr"))(&current);
    // lyr_next takes the present layer by value and writes the next to the address given, so one
    // variable can serve for both. Page -1 marks the end, as it does for entities.
    for (reinterpret_cast<zk_lyr_first_fn>(find("lyr_first"))(&layer); layer.page != -1;
         reinterpret_cast<zk_lyr_next_fn>(find("lyr_next"))(&layer, layer)) {
        char name[256];
        reinterpret_cast<zk_getlyrname_C_fn>(find("getlyrname_C"))(layer, name);
        names.emplace_back(name);
    }
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(reinterpret_cast<zk_numlayer_fn>(find("numlayer"))(), 2);

    ZkShortString cut[256];
    // Gives a short string, with its length in element 0, cut to the 3 characters asked for. The
    // other entry writes an ordinary C string of the whole name.
    reinterpret_cast<zk_getlyrname_fn>(find("getlyrname"))(current, cut, 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(cut + 1), cut[0]), names[0].substr(0, 3));
    EXPECT_EQ(names[1], "Furniture");
    ZkAddr found;
    EXPECT_TRUE(reinterpret_cast<zk_lyr_find_C_fn>(find("lyr_find_C"))("FURNITURE", &found)) << "in any case";
    EXPECT_FALSE(reinterpret_cast<zk_lyr_find_C_fn>(find("lyr_find_C"))("no such layer", &found));

    const auto islocked = reinterpret_cast<zk_lyr_islocked_fn>(find("lyr_islocked"));
    EXPECT_FALSE(islocked(current));
    reinterpret_cast<zk_lyr_lock_fn>(find("lyr_lock"))(current, 1);
    EXPECT_TRUE(islocked(current)) << "true when locked, as its name says";

    const auto seton = reinterpret_cast<zk_lyr_seton_fn>(find("lyr_seton"));
    const auto ison = reinterpret_cast<zk_lyr_ison_fn>(find("lyr_ison"));
    // Asks to turn the current layer off. The request is ignored for this layer, while the same
    // call on Furniture takes effect.
    seton(current, 0, 1);
    EXPECT_TRUE(ison(current)) << "the current layer stays on";
    seton(found, 0, 1);
    EXPECT_FALSE(ison(found));
    // An address with page -1 is answered as a layer that is off, not as an error.
    EXPECT_FALSE(ison(ZkAddr{-1, 0})) << "no layer";
}

TEST(MacroApi, ALibraryReadsAndWritesTheFieldsOfALayer) {
    Driver app;
    const FilePath library = InMacroFolder(API_SAMPLE_LIBRARY);
    const LoadedLibrary sample(library);
    sample.Choose(LayerRecord);
    // The address is kept so that the name goes to the layer that the library will read as the
    // current one.
    const lgl_addr current = CurrentLayerRec().addr;
    ASSERT_TRUE(StoreLayerNameAt(CurrentDrawing(), current, "Walls"));
    RunLibrary(app, library);
    // The name field has a fixed width of 8: the 5 letters of Walls are followed by 3 blanks. The
    // report shows the layer as read, before the library changed it.
    EXPECT_EQ(sample.Report(), "name 'Walls   ' colour 1 lock -1 number 0");
    // Read from the drawing, where the colour must have gone from the reported 1 to the 5 that the
    // library wrote.
    EXPECT_EQ(CurrentLayerRec().colour, 5);
}

TEST(MacroApi, AsksWithThePromptsThatTheLibraryChoosesAndStartsCommands) {
    Driver app;
    const FilePath library = InMacroFolder(API_SAMPLE_LIBRARY);
    const LoadedLibrary sample(library);
    sample.Choose(PromptedDistance);
    RunLibrary(app, library);
    EXPECT_THAT(app.MessageLine(), testing::HasSubstr("Enter the radius of the fillets:"));
    app.Type("2");
    // Typed in feet: 2 * 384 = 768.
    EXPECT_EQ(sample.Report(), "distance 768");

    sample.Choose(PromptedInteger);
    RunLibrary(app, library);
    EXPECT_THAT(app.MessageLine(), testing::HasSubstr("Enter the chamfer distance on the first line:"));
    app.Key("Escape");
    EXPECT_EQ(sample.Report(), "number 2") << "left without an answer";

    sample.Choose(Divide);
    RunLibrary(app, library);
    // This run starts a command of the program and has no report to compare, so the menu shows
    // that it arrived.
    EXPECT_THAT(app.MenuTitle(), testing::HasSubstr("Divide"));
}

TEST(MacroApi, StartsTheCurveToolsWithTheLibrarysSwitches) {
    const std::pair<Question, EntityKind> cases[] = {{Circle, EntityKind::Circle},
                                                     {CircleAsPolyline, EntityKind::Polyline}};
    for (const auto& [question, kind] : cases) {
        // A fresh driver for each case keeps the count of entities at 1. The handle is closed at
        // the end of each pass, before the library is copied and opened again.
        Driver app;
        const FilePath library = InMacroFolder(API_SAMPLE_LIBRARY);
        const LoadedLibrary sample(library);
        sample.Choose(question);
        RunLibrary(app, library);
        EXPECT_FALSE(app.Caption(6).empty()) << "the library's switch of covered arcs is offered";
        app.Pick({10, 10}).Pick({12, 10});
        ASSERT_EQ(app.Entities().size(), 1u);
        // The picks are the same in both cases, so the kind depends on the library's choice alone.
        EXPECT_EQ(app.Entities()[0].kind, kind);
    }
}

// The program lends its entries only through the table: none of them stands in for a symbol of the C library.
TEST(MacroApi, TheProgramExportsNoneOfTheNames) {
    // Lists the symbols that the program defines for dynamic linking. Such a symbol could take the
    // place of one with the same name in a loaded library or the C library. The quotes keep a path
    // with blanks in one piece.
    const std::string command = std::string("nm -D --defined-only '") + PROGRAM_FILE + "'";
    // The stream comes from popen, so it has to be closed with pclose and not fclose.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(pipe, nullptr);
    std::string symbols;
    // A line longer than the buffer arrives in pieces, and joining them restores it.
    char line[512];
    while (fgets(line, sizeof line, pipe.get())) symbols += line;
    for (std::size_t i = 0; i < api::ExportCount(); ++i) {
        const std::string name(api::ExportName(i));
        // The blank in front and the line break behind make this a match of whole names, so tan is
        // not found inside atan or tanh.
        EXPECT_EQ(symbols.find(" " + name + "\n"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace zk::test
