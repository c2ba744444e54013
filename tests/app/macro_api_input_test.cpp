// A library in plain C that drags figures, asks the program's questions with records of its own, and changes settings
// through the addresses that the program hands out.
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "base/settings/paths.h"
#include "driver/driver.h"
#include "engine/cursor/rubber_band.h"
#include "engine/input/command_code.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/switches.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/api_records.h"
#include "macro/builtins/message_builtins.h"
#include "macro/run/macro_session.h"

namespace zk::test {
namespace {

using testing::HasSubstr;

// Runs a sample library that asks the user something and reports the answer as text. A test
// chooses a question by number, Run starts the library as a macro, and the call comes back while
// the question is still waiting. The test then answers through the driver and reads the report,
// which the library writes after it has the answer. The test's own handle keeps the library loaded
// when the program has finished with it, so both sides see the same variables.
class InputSample {
public:
    InputSample() {
        // path_ already has its value from its default initialiser when this body runs. The copy
        // has to come first, since dlopen opens the file in the macro folder.
        std::filesystem::copy_file(INPUT_SAMPLE_LIBRARY, path_, std::filesystem::copy_options::overwrite_existing);
        handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    ~InputSample() {
        if (handle_) dlclose(handle_);
    }
    // A copy would close the same handle a second time.
    InputSample(const InputSample&) = delete;
    InputSample& operator=(const InputSample&) = delete;

    // The question is set before the key starts the macro, because the library reads it during the
    // run. Only the file name is queued, without the folder.
    void Run(Driver& app, int question) const {
        reinterpret_cast<void (*)(int)>(dlsym(handle_, "SampleChoose"))(question);
        macroQueuePush(path_.filename().string());
        app.Key("Shift+F9");
    }
    // Copies the text into a string, so a report that a test holds does not change with the next
    // run.
    std::string Report() const { return reinterpret_cast<const char* (*)()>(dlsym(handle_, "SampleReport"))(); }

private:
    FilePath path_ = GetPathDir(PathEntry::Macros, CreateFolder::Yes) / FilePath(INPUT_SAMPLE_LIBRARY).filename();
    void* handle_ = nullptr;
};

// The questions of the sample, in the order of its enumeration.
enum Question {
    // The values count from 0 and go to the library as plain numbers. A question added in the
    // middle has to be added at the same place in the sample.
    DragLines,
    DragDiameter,
    DragRadius,
    DragCircle3,
    DragBar,
    DragPolygon,
    DragPolygonTurned,
    DragBox,
    DragSelection,
    DragSelectionTurned,
    DragOutOfRange,
    GetReal,
    TypedReal,
    TypedInteger,
    TypedDistance,
    TypedTurn,
    TypedText,
    OneKey,
    TextSize,
    FunctionKey,
    AnswerOrF1,
    QuickCommand,
    Scale,
    SelectionSets,
    Layer,
    Again,
    OwnRecord,
    NilRecord,
    SettingsByAddress,
    FileName,
    FileInFolder,
    Outline,
    OutlineGoesOn,
    QuickView,
    ClipboardSelection,
    SurfaceArea
};

// A drawing that has no session yet counts as not running, the same as one whose session is idle.
bool IsRunning() {
    const MacroSession* session = CurrentDrawing().Find<MacroSession>();
    return session && session->MacroIsActive();
}

TEST(MacroApiInput, EachDragFollowsTheCursorUntilThePointIsGiven) {
    Driver app;
    const InputSample sample;
    // Pairs each question with the drag that must be on while it waits. A box has no mode of its
    // own and is moved as a polygon.
    const std::pair<Question, DragMode> cases[] = {
        {DragLines, DragMode::TwoLines},
        {DragDiameter, DragMode::Diameter},
        {DragRadius, DragMode::Radius},
        {DragCircle3, DragMode::ThreePointCircle},
        {DragBar, DragMode::Bar},
        {DragPolygon, DragMode::MovePolygon},
        {DragPolygonTurned, DragMode::RotatePolygon},
        {DragBox, DragMode::MovePolygon},
        {DragSelection, DragMode::MoveSelection},
        {DragSelectionTurned, DragMode::RotateSelection},
    };
    app.Line({0, 0}, {3, 0});
    for (const auto& [question, mode] : cases) {
        sample.Run(app, question);
        // Checked before the answer, since the drag lasts just as long as the question.
        EXPECT_EQ(Rubber().Mode(), mode) << question;
        app.Move({5, 5});  // every figure draws at some cursor
        app.Pick({2, 1});
        // The pick at (2, 1) is given in the driver's units, 32 drawing units each, hence 64 and
        // 32.
        EXPECT_EQ(sample.Report(), "point 64 32") << question;
        EXPECT_EQ(Rubber().Mode(), DragMode::None) << "the answer ends the drag";
    }
}

TEST(MacroApiInput, ADragOfCornersOutsideTheLibrarysThirtySixIsRefused) {
    Driver app;
    const InputSample sample;
    sample.Run(app, DragOutOfRange);
    EXPECT_THAT(app.ErrorLine(), HasSubstr("outside 1 to 36"));
    // The refused drag must leave no figure on the cursor, although the library goes on to its
    // question.
    EXPECT_EQ(Rubber().Mode(), DragMode::None);
    app.Pick({1, 1});
    EXPECT_EQ(sample.Report(), "point 32 32") << "the question is asked all the same";
}

TEST(MacroApiInput, TypedValuesComeBackWithTheKeyThatEndedThem) {
    Driver app;
    const InputSample sample;
    struct Case {
        Question question;
        std::function<void(Driver&)> answer;
        const char* report;
    };
    // A typed answer reports end 0 and key 0. A key that ends the question reports end 2 with its
    // code, and the value is then one that nobody typed: 1.5, 7 or 'old'. Distances are typed in
    // feet of 384 units, so 2 gives 768 and 8 gives 3072. The turn is typed in degrees and comes
    // back in radians, 90 as 1.5708.
    const Case cases[] = {
        {GetReal, [](Driver& d) { d.Type("-2.5"); }, "real 2.5"},  // made positive
        {TypedReal, [](Driver& d) { d.Type("2.25"); }, "real 2.25 end 0 key 0"},
        {TypedReal, [](Driver& d) { d.Key("F3"); }, "real 1.5 end 2 key 317"},
        {TypedInteger, [](Driver& d) { d.Type("123"); }, "integer 123 end 0 key 0"},
        {TypedInteger, [](Driver& d) { d.Key("Escape"); }, "integer 7 end 2 key 27"},
        {TypedDistance, [](Driver& d) { d.Type("2"); }, "real 768 end 0 key 0"},
        {TypedTurn, [](Driver& d) { d.Type("90"); }, "real 1.5708 end 0 key 0"},
        {TypedText, [](Driver& d) { d.Type("longer text"); }, "text 'longer' end 0 key 0"},  // cut at 6
        {TypedText, [](Driver& d) { d.Key("F2"); }, "text 'old' end 2 key 316"},
        {TextSize, [](Driver& d) { d.Type("8"); }, "size 3072"},  // feet, as the drawing counts
    };
    for (const Case& c : cases) {
        sample.Run(app, c.question);
        c.answer(app);
        EXPECT_EQ(sample.Report(), std::string(c.report)) << c.question;
        // The cases share one driver, so a run that was still going would take the answer meant
        // for the next.
        EXPECT_FALSE(IsRunning()) << c.question;
    }
}

TEST(MacroApiInput, KeysAnswersScalesAndLayersComeBackInTheLibrarysRecords) {
    Driver app;
    const InputSample sample;
    struct Case {
        Question question;
        std::function<void(Driver&)> answer;
        const char* report;
    };
    // A character comes back as its code, 113 for q, while the function keys have numbers of their
    // own: F4 is 318, one above F3. Leaving the scale question gives -1 and sets cancelled, so -1
    // is no scale.
    const Case cases[] = {
        {OneKey, [](Driver& d) { d.Type("q"); }, "key 113"},
        {FunctionKey, [](Driver& d) { d.Key("F4"); }, "key 318"},
        {AnswerOrF1, [](Driver& d) { d.Key("F1"); }, "answer 2"},
        {AnswerOrF1, [](Driver& d) { d.Type("n"); }, "answer 0"},
        {Scale, [](Driver& d) { d.Key("F2"); }, "scale 2 cancelled 0"},
        {Scale, [](Driver& d) { d.Key("Shift+F10"); }, "scale -1 cancelled 1"},
        {Layer, [](Driver& d) { d.Key("Shift+F10"); }, "status 2 key 349 layer 0"},
    };
    for (const Case& c : cases) {
        sample.Run(app, c.question);
        c.answer(app);
        EXPECT_EQ(sample.Report(), std::string(c.report)) << c.question;
    }

    // Asks the layer question once more, this time to choose a layer. Which address the layer has
    // is not fixed, so the test compares the beginning of the report and then rules out 0, the
    // value of the question that was left.
    sample.Run(app, Layer);
    app.Key("F1");
    EXPECT_THAT(sample.Report(), testing::StartsWith("status 0 key 0 layer ")) << "the first layer of the page";
    EXPECT_NE(sample.Report(), "status 0 key 0 layer 0");
}

TEST(MacroApiInput, TheLayerMenusPageIsTheLibrarysEvenAfterAnAbort) {
    // With the setting off, the program does not keep the menu's page itself, so the position
    // reported below has to come from the library.
    Driver app({.settings = "[General]\nLayer Menu Remembers Position=FALSE\n"});
    // With the layer of a new drawing this makes 17, enough for the menu to have a further page
    // for Shift+F7 to show.
    for (int layer = 0; layer < 16; ++layer) ASSERT_TRUE(CreateLayer());
    const InputSample sample;

    sample.Run(app, Layer);
    // The abort ends the run from outside, without an answer to the question. The library still
    // gets the page that was reached, as the word left in its report shows.
    app.Key("Shift+F7").Code(static_cast<int>(tool::AbortToRoot));
    EXPECT_EQ(sample.Report(), "left position 15") << "the page that the library keeps";
    EXPECT_FALSE(IsRunning());
}

TEST(MacroApiInput, StartsTheSelectionSetsAndRunsAgainWithoutWaiting) {
    Driver app;
    const InputSample sample;
    sample.Run(app, SelectionSets);
    EXPECT_THAT(app.MenuTitle(), HasSubstr("Selection Sets"));
    // Leaving the menu gives control back to the library, which then reports that it returned.
    app.Key("Shift+F10");
    EXPECT_EQ(sample.Report(), "returned");

    sample.Run(app, ClipboardSelection);
    EXPECT_THAT(app.MessageLine(), HasSubstr("cut or copy")) << "the selection for the clipboard";
    app.Key("Shift+F10");
    EXPECT_EQ(sample.Report(), "returned");

    sample.Run(app, Again);
    // No key is pressed between the runs: the first call and two more make 3.
    EXPECT_EQ(sample.Report(), "runs 3") << "Main is called again at once, twice";
    EXPECT_FALSE(IsRunning());
}

TEST(MacroApiInput, CarriesOutAKeyOverTheRunningCommandAndGoesToAQuickView) {
    Driver app;
    const InputSample sample;
    // Kept from before the run, because the command flips the switch and its starting value does
    // not matter to the test.
    const bool ortho = CurrentDrawing().Vars().input.ortho;
    sample.Run(app, QuickCommand);
    EXPECT_NE(CurrentDrawing().Vars().input.ortho, ortho);
    EXPECT_EQ(sample.Report(), "returned");

    // The slots are counted from 0 here and from 1 for the library, so index 6 is its slot 7.
    CurrentDrawing().Vars().views.quick[6] = {.originX = 96, .originY = 48, .scaleIndex = 5};
    sample.Run(app, QuickView);
    EXPECT_EQ(CurrentDrawing().Vars().view.scaleIndex, 5) << "the view of slot 7";
    EXPECT_EQ(sample.Report(), "returned");
}

TEST(MacroApiInput, ThePolygonMenuEnteredAtAToolsStepStartsThatToolAndShowsItselfWhenItEnds) {
    Driver app;
    const InputSample sample;
    sample.Run(app, SurfaceArea);
    EXPECT_THAT(app.MenuTitle(), HasSubstr("Surface Area"));
    EXPECT_THAT(app.MessageLine(), HasSubstr("true surface area"));
    // Ends the tool alone. The menu that the tool belongs to now appears, and the library keeps
    // waiting until the second Shift+F10 leaves that menu as well.
    app.Key("Shift+F10");
    EXPECT_THAT(app.MenuTitle(), HasSubstr("3D Polygon"));
    EXPECT_TRUE(IsRunning());
    app.Key("Shift+F10");
    EXPECT_EQ(sample.Report(), "returned");
    EXPECT_FALSE(IsRunning());
}

TEST(MacroApiInput, SetArgsHandsTheLibrarysOwnRecordToTheStateItNames) {
    Driver app;
    const InputSample sample;
    sample.Run(app, OwnRecord);
    // F1 gives scale 1, as F2 gave scale 2 in the test of the plain question. Here the answer must
    // arrive in a record that the library owns.
    app.Key("F1");
    EXPECT_EQ(sample.Report(), "scale 1 cancelled 0");

    sample.Run(app, NilRecord);
    // A missing record is answered with a message box and the end of the run, before any question
    // is asked.
    EXPECT_THAT(app.TakeBoxes(), testing::ElementsAre("Argument Pointer cannot be nil"));
    EXPECT_FALSE(IsRunning());
}

TEST(MacroApiInput, SettingsChangedThroughTheirAddressesReachTheDrawingWhenMainReturns) {
    Driver app;
    const InputSample sample;
    // Starts the switch at false for this test, so that the true at the end can come only from the
    // library.
    const Override<bool> workLayers(Switches().workLayers, false);
    // Both start as false for the same reason: the checks below expect true.
    Rubber().box = false;
    Rubber().line = false;
    sample.Run(app, SettingsByAddress);
    EXPECT_EQ(sample.Report(), "box 0");
    EXPECT_EQ(CurrentDrawing().Vars().style.colour, 9) << "set by an entry after the copy was changed";
    EXPECT_EQ(CurrentDrawing().Vars().style.lineType, 3);
    EXPECT_TRUE(Rubber().box);
    // The switches are read after the library has returned, which is when changes made through the
    // addresses take effect in the program.
    EXPECT_TRUE(Rubber().line);
    EXPECT_TRUE(Switches().workLayers);
}

TEST(MacroApiInput, FileNamesComeBackWholeAndAloneAndAreCutToTheLibrarysLength) {
    Driver app;
    const InputSample sample;
    const FilePath drawings = GetPathDir(PathEntry::Drawings, CreateFolder::Yes);
    (void)app.TakeFileDialogs();

    // The choice is queued before the run, because the file dialog opens while the library is
    // being started.
    app.ChooseFile(drawings / "ground floor.dwg");
    sample.Run(app, FileName);
    // Taking the list also empties it, so each count covers the dialogs since the last time it was
    // taken.
    EXPECT_THAT(app.TakeFileDialogs(), testing::SizeIs(1));
    EXPECT_EQ(sample.Report(),
              "end 0 key 0 long 0 name 'ground floor' full '" + (drawings / "ground floor.dwg").string() + "'");

    // No file is queued this time. The cancel comes back as end 2 with key 349, the code that
    // Shift+F10 gives elsewhere.
    sample.Run(app, FileName);  // the dialog is cancelled
    EXPECT_THAT(sample.Report(), testing::StartsWith("end 2 key 349 long 0 name 'plan'")) << "the names stay";

    (void)app.TakeFileDialogs();
    // With 90 characters the name is over the limit of 80. The queued choices are used in order,
    // so the second dialog gets short.dwg.
    const std::string longName(90, 'n');
    app.ChooseFile(drawings / (longName + ".dwg")).ChooseFile(drawings / "short.dwg");
    sample.Run(app, FileName);
    EXPECT_THAT(app.TakeFileDialogs(), testing::SizeIs(2)) << "a name longer than 80 is asked for again";
    EXPECT_THAT(sample.Report(), HasSubstr("name 'short'"));

    // Lies outside the folder of drawings, so the folder in the report has to follow the user's
    // choice.
    app.ChooseFile("/tmp/notes.txt");
    sample.Run(app, FileInFolder);
    EXPECT_EQ(sample.Report(), "end 0 name 'notes' full '/tmp/notes' folder '/tmp/'") << "without its extension";
}

// The vertices of the chain that the sample's report names by its first vertex.
std::vector<Point> ReportedChain(const std::string& report) {
    ZkAddr first{};
    const auto at = report.find("first ");
    // Both numbers of the address must be read. Otherwise the result is an empty list, which fails
    // the size checks of the callers, and no chain is followed from a half-read address.
    if (at == std::string::npos || std::sscanf(report.c_str() + at, "first %d %d", &first.page, &first.offset) != 2) {
        return {};
    }
    std::vector<Point> points;
    // The chain belongs to the drawing and outlives the run, so it can still be walked after the
    // library has reported.
    for (const TPolyvertRec& vertex : Vertices(CurrentDrawing(), api::FromC(first))) points.push_back(vertex.point);
    return points;
}

TEST(MacroApiInput, AnOutlineComesBackAsAChainOfVerticesAndGoesOnFromIt) {
    Driver app;
    const InputSample sample;
    sample.Run(app, Outline);
    EXPECT_THAT(app.MessageLine(), HasSubstr("Outline:"));
    // Three corners and then Shift+F10, which finishes the outline. The report gives it as closed
    // without a fourth pick at the start.
    app.Pick({0, 0}).Pick({10, 0}).Pick({10, 10}).Key("Shift+F10");
    EXPECT_THAT(sample.Report(), testing::StartsWith("result 0 key 0 number 0 fresh 0 closed 1"));
    EXPECT_THAT(ReportedChain(sample.Report()), testing::SizeIs(3));
    EXPECT_THAT(app.Entities(), testing::IsEmpty()) << "the library makes what it likes of the chain";

    // Starts from the chain of three that the run before left, so this run depends on that one.
    // One more pick makes four.
    sample.Run(app, OutlineGoesOn);
    app.Pick({0, 10}).Key("Shift+F10");
    EXPECT_THAT(ReportedChain(sample.Report()), testing::SizeIs(4)) << "the library's chain, and one more";

    sample.Run(app, Outline);
    // Ctrl+C breaks off the question after Closed has been pressed. The change of the switch must
    // reach the library even though the outline is given up.
    app.Pick({0, 0}).Press("Closed").Key("Ctrl+C");
    EXPECT_EQ(sample.Report(), "left closed 0 toggle 0") << "the switch that Closed turned reaches the library";
    EXPECT_FALSE(IsRunning());

    sample.Run(app, Outline);
    app.Key("F9");
    // A function key ends the outline with result 2, and the library gets both the key's code,
    // 323, and its number, 9.
    EXPECT_THAT(sample.Report(), testing::StartsWith("result 2 key 323 number 9"));
}

TEST(MacroApiInput, APauseLastsAHundredTimesEighteenPointTwoMillisecondsAUnit) {
    // One unit is 100 * 18.2 = 1820 milliseconds and half a unit is 910. Zero, a negative number
    // and a value that is not a number all give no pause.
    const std::pair<double, long long> cases[] = {{1, 1820}, {0.5, 910}, {0, 0}, {-1, 0}, {NAN, 0}};
    for (const auto& [units, milliseconds] : cases) EXPECT_EQ(PauseLength(units).count(), milliseconds) << units;
}

}  // namespace
}  // namespace zk::test
