/*
 * Runs report sessions over a small drawing and checks the lists, the lines and the refusals they
 * give. The fixture empties the forms folder and builds the symbols and layers, then each test
 * writes its own forms before it makes the session that is to list them. A test then checks
 * symbols, runs the session and reads the result from Lines(), or from GetErrLineText() when there
 * is no report.
 */
#include "symbols/reports/report_session.h"

#include <filesystem>

#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/text/lines.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "symbols/support/symbol_fixture.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A door used twice on the first layer, a window once on a second layer, and a stair that is not used at all.
class ReportSessionTest : public test::DrawingTest {
protected:
    ReportSessionTest() {
        // The forms that the program comes with are no part of these tests.
        std::filesystem::remove_all(GetPathDir(PathEntry::ReportForms));
        TSymbolRec door = test::MakeSymbol(drawing, "DOOR");
        EXPECT_TRUE(AddAtrToChain(door, IntegerAttrib("WIDTH", 36)));
        sym_update(door);
        TSymbolRec window = test::MakeSymbol(drawing, "WIN");
        EXPECT_TRUE(AddAtrToChain(window, RealAttrib("WIDTH", 1.25)));
        sym_update(window);
        test::MakeSymbol(drawing, "STAIR");
        test::PlaceReference(*FindSymbolByName(drawing, "DOOR"));
        test::PlaceReference(*FindSymbolByName(drawing, "DOOR"), {100, 0, 0});
        firstLayer_ = Vars().layers.current;
        // The window is placed while the second layer is current, which is what keeps it out of
        // the one-layer searches below. The first layer must be current again before a test builds
        // its session.
        Vars().layers.current = CreateLayer(drawing)->addr;
        test::PlaceReference(*FindSymbolByName(drawing, "WIN"));
        Vars().layers.current = firstLayer_;
    }

    // The constructor has removed the forms folder, so it is created again here. A failed ASSERT
    // leaves only this helper, and the test that called it goes on.
    void WriteForm(std::string_view name, std::string_view text) {
        ASSERT_TRUE(
            WriteFile(GetPathDir(PathEntry::ReportForms, CreateFolder::Yes) / (std::string(name) + ".frm"), text));
    }

    static std::vector<std::string> Enabled(const ReportSession& session) {
        std::vector<std::string> names;
        for (const ReportListEntry& entry : session.Symbols()) {
            if (entry.enabled) names.push_back(entry.name);
        }
        return names;
    }

    // As a member, the profile is set up before the constructor's body runs, so the folder removed
    // there is looked up with the fresh profile in place.
    test::FreshProfile profile_;
    lgl_addr firstLayer_;
};

TEST_F(ReportSessionTest, ListsFormsAndSymbolsSortedAndEnablesThoseThatTheLayersSearchedUse) {
    WriteForm("doors", "@N\n-\nN='x'\n");
    WriteForm("Areas", "@N\n-\n");
    ReportSession session(drawing);
    EXPECT_THAT(session.Forms(), ElementsAre("Areas", "doors"));
    EXPECT_EQ(session.ChosenForm(), 0u);
    std::vector<std::string> names;
    for (const ReportListEntry& entry : session.Symbols()) names.push_back(entry.name);
    EXPECT_THAT(names, ElementsAre("DOOR", "STAIR", "WIN"));
    EXPECT_THAT(Enabled(session), ElementsAre("DOOR", "WIN"));

    // The same session works out anew which symbols are enabled each time the search changes, in
    // both directions.
    session.SetSearch(Scan::OneLayer);
    EXPECT_THAT(Enabled(session), ElementsAre("DOOR"));
    session.SetSearch(Scan::AllLayers);
    EXPECT_THAT(Enabled(session), ElementsAre("DOOR", "WIN"));
}

TEST_F(ReportSessionTest, ReportsTheCheckedSymbolsThatTheLayersSearchedUse) {
    // For the door, N is its 2 references, C is 2*2 = 4 and W is 36; for the window they are 1, 2
    // and 1.25. T adds up C over the block lines, 4 + 2 = 6.
    WriteForm("count",
              "Name  Count  Width\n*\n@N    @CC    @WWWW\n*\nTotal @TT\n-\nN=<#>\nC=<#>*2\nW=<WIDTH>\nT=[C]\n");
    ReportSession session(drawing);
    session.CheckAll(true);
    session.Run();
    // The stair is checked, but no layer uses it: only the door and the window take block lines.
    EXPECT_THAT(session.Lines(),
                ElementsAre("Name  Count  Width", " 2      4       36", " 1      2     1.25", "Total   6"));

    // The checks outlast the change of search, and a second run replaces the earlier lines. With
    // the door alone, T is 4.
    session.SetSearch(Scan::OneLayer);
    session.Run();
    EXPECT_THAT(session.Lines(), ElementsAre("Name  Count  Width", " 2      4       36", "Total   4"));
}

TEST_F(ReportSessionTest, SaysWhyThereIsNoReport) {
    ReportSession none(drawing);
    none.CheckAll(true);
    none.Run();
    EXPECT_THAT(none.Lines(), IsEmpty());
    EXPECT_EQ(GetErrLineText(), "There is no report form in the forms folder. Choose another folder.");

    WriteForm("doors", "@N\n-\nN='x'\n");
    // Enabled does not mean checked: the door and the window are in use, yet a new session has
    // nothing checked and refuses to run.
    ReportSession unchecked(drawing);
    unchecked.Run();
    EXPECT_THAT(unchecked.Lines(), IsEmpty());
    EXPECT_EQ(GetErrLineText(), "Check the symbols to report on.");

    unchecked.CheckAll(true);
    // The file goes only after the session has listed it, so the form is still chosen and the run
    // fails on reading it.
    std::filesystem::remove(ReportFormFile("doors").native());
    unchecked.Run();
    EXPECT_THAT(unchecked.Lines(), IsEmpty());
    EXPECT_EQ(GetErrLineText(),
              "This report form cannot be read, so there is no report: " + ReportFormFile("doors").native());
}

}  // namespace
}  // namespace zk
