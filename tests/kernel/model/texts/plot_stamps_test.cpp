/*
 * Checks how a PlotStamper replaces keywords in a text with values from the drawing, a fixed clock
 * and the Stamp section of the settings, and how it lists them in a menu. The fixture makes the
 * stamper at its first use and keeps it for the rest of the test. Settings are therefore written
 * before the first call of Stamper or Expand, and later changes go through the stamper's own
 * setters.
 */
#include "kernel/model/texts/plot_stamps.h"

#include <fmt/format.h>

#include "base/settings/ini_file.h"
#include "base/settings/program_ini.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/scales.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using testing::ElementsAre;

// Tuesday, 5 March 2024, 14:07:09
constexpr ClockParts Afternoon{2024, 3, 5, {14, 7, 9}};

class PlotStamps : public testing::Test {
protected:
    PlotStamps() { drawing->SetPath("/work/plans/House.qaf"); }

    PlotStamper& Stamper() {
        if (!stamper_) {
            stamper_.emplace();
            // The fixed time makes the expected texts independent of the day and the clock of the
            // machine.
            stamper_->Refresh(Afternoon);
        }
        return *stamper_;
    }
    std::string Expand(std::string_view text, StampContext context = StampContext::Drawing) {
        return Stamper().ExpandTokens(&*drawing, text, context);
    }

    // Declared first, so it is set up before the drawing and the stamper and outlives both.
    const test::FreshProfile profile;
    test::TestDrawing drawing;

private:
    std::optional<PlotStamper> stamper_;
};

// The number of signs before a keyword sets the case of its value: one leaves "Tue", two give
// "TUE" and three "tue". Unknown words, keywords in the wrong case and user keywords without a
// value stay as they are written.
TEST_F(PlotStamps, ReplaceEachKeywordWithItsValueAndKeepWhatHasNone) {
    const struct {
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"no stamps here", "no stamps here"},
        {"Plotted @PLTDATE.", "Plotted 05/03/2024."},
        {"@PLTDATELONG", "Tuesday, 5 March 2024"},  // not the short date and "LONG"
        {"@PLTTIME = @PLTTIME24", "2:07 PM = 14:07"},
        {"@PLTDAY @@PLTDAY @@@PLTDAY @PLTDAYLONG", "Tue TUE tue Tuesday"},
        {"@DWGNAME, @DWGNAMEEXT", "House, House.qaf"},
        {"@DWGPATH|@DWGFULLNAME|@DWGFULLNAMEEXT", "/work/plans/|/work/plans/House|/work/plans/House.qaf"},
        {"@DWGMODIFIEDDATE @DWGMODIFIEDDATETIME", "(not saved) (not saved)"},
        {"@pltdate", "@pltdate"},
        {"@User_1 @PLTSUBSTITUTE", "@User_1 @PLTSUBSTITUTE"},
        {"@PLTDATECUSTOM @PLTTIMECUSTOM", "05/03/2024 14:07"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Expand(text), shown) << text;
}

TEST_F(PlotStamps, ShowThePlotScaleInAPlotAndTheViewsOnScreen) {
    ScaleList& scales = drawing->Vars().lists.scales;
    scales.count = 2;
    // Names are padded to 12 characters, and the blanks must not reach the text.
    scales.entries[0] = {.name = "1:50        ", .zoom = 1, .factor = 50};
    scales.entries[1] = {.name = "1:100       ", .zoom = 0.5, .factor = 100};
    // Scale indexes count from 1: index 2 is entries[1], "1:100", and index 1 is entries[0],
    // "1:50". The last argument of ExpandTokens chooses the plot's index over the view's.
    drawing->Vars().plot.scaleIndex = 2;
    drawing->Vars().view.scaleIndex = 1;
    EXPECT_EQ(Stamper().ExpandTokens(&*drawing, "@PLOTSCALE", StampContext::Drawing, true), "1:100");
    EXPECT_EQ(Stamper().ExpandTokens(&*drawing, "@PLOTSCALE_1", StampContext::Drawing, true), "1:100");
    EXPECT_EQ(Expand("@PLOTSCALE"), "1:50");
}

TEST_F(PlotStamps, FollowTheSettingsOfKeywordsCaseAndValues) {
    Write_Ini_String("Stamp", "CaseSensitive", "FALSE");
    Write_Ini_String("Stamp", "PlotDate", "#DATE");
    Write_Ini_String("Stamp", "User_1", "#CLIENT");
    Write_Ini_String("Stamp", "UserChangeTo_1", "Smith & Co");
    Write_Ini_String("Stamp", "User_2", "#JOB");
    Write_Ini_String("Stamp", "UserChangeTo_2", "Job 12");
    // User_3 is not set, and the reading of user keywords stops there.
    Write_Ini_String("Stamp", "User_4", "#NEVER");  // after a gap
    Write_Ini_String("Stamp", "UserChangeTo_4", "read");
    // The substitute contains keywords itself, and these are replaced in turn.
    Write_Ini_String("Stamp", "SubstituteTo", "#DWGNAME for #client");
    Write_Ini_String("Stamp", "CustomDateFormat", "yyyy-mm-dd");
    Write_Ini_String("Stamp", "PLOTSCALE_2", "   ");  // blank is none

    // With case ignored, #Job finds #JOB and ##client finds #CLIENT, where the doubled sign still
    // asks for capitals.
    EXPECT_EQ(Expand("#date #Job ##client"), "05/03/2024 Job 12 SMITH & CO");
    EXPECT_EQ(Expand("#PLTSUBSTITUTE"), "House for Smith & Co");
    EXPECT_EQ(Expand("#PLTDATECUSTOM #NEVER @PLTDATE"), "2024-03-05 #NEVER @PLTDATE");
}

TEST_F(PlotStamps, ReachTheExportAndTheClipboardOnlyWhenAsked) {
    EXPECT_EQ(Expand("@DWGNAME", StampContext::Export), "@DWGNAME");
    EXPECT_EQ(Expand("@DWGNAME", StampContext::Clipboard), "@DWGNAME");

    Stamper().SetDWGExpand(true);
    EXPECT_EQ(Expand("@DWGNAME", StampContext::Export), "House");
    // The setter also stores the choice in the settings; given an ini file, as below, it writes to
    // that one.
    EXPECT_EQ(Read_Ini_String("Stamp", "DWGExpand"), "TRUE");
    TZKIniFile given;
    Stamper().SetClipboardExpand(true, &given);
    EXPECT_EQ(Expand("@DWGNAME", StampContext::Clipboard), "House");
    EXPECT_EQ(given.ReadString("Stamp", "ClipboardExpand", ""), "TRUE");

    // Switching stamps off also stops them in the drawing itself, where no permission was needed.
    Stamper().SetEnabled(false);
    EXPECT_EQ(Expand("@DWGNAME"), "@DWGNAME");
}

TEST_F(PlotStamps, ListTheirValuesInTheMenuInGroupsAndShortenLongOnes) {
    drawing->SetPath("/work/a folder with a very long name indeed/and another one below it/House.qaf");
    Write_Ini_String("Stamp", "AllowFileModified", "FALSE");
    Write_Ini_String("Stamp", "PlotScaleMenuText", "Plot scale");
    const std::vector<StampMenuLine> lines = Stamper().UpdateMenu(&*drawing);

    std::vector<std::string> captions;
    // A caption is the name, a tab and the value. Without a tab find gives npos, and substr then
    // takes the whole caption, so separators stay empty.
    for (const StampMenuLine& line : lines) captions.push_back(line.caption.substr(0, line.caption.find('\t')));
    EXPECT_EQ(captions.at(0), "Plot date");
    EXPECT_EQ(captions.at(6), "");  // between the dates and the drawing's names
    EXPECT_EQ(captions.at(7), "Drawing name");
    EXPECT_EQ(captions.back(), "Plot scale");
    EXPECT_EQ(std::ranges::count(captions, "Date the drawing was saved"), 0);

    const auto full = std::ranges::find(lines, "Drawing file", [](const StampMenuLine& line) {
        return line.caption.substr(0, line.caption.find('\t'));
    });
    ASSERT_NE(full, lines.end());
    // The long path keeps 24 characters at either end with three dots between them, 51 in all.
    EXPECT_EQ(full->caption, "Drawing file\t/work/a folder with a ve...r one below it/House.qaf");

    Stamper().Choose(full->token);
    // The argument asks for the form with the doubled sign, which gives the value in capitals.
    EXPECT_THAT(Stamper().CurrentKeywordList(false), ElementsAre("@DWGFULLNAMEEXT"));
    EXPECT_THAT(Stamper().CurrentKeywordList(true), ElementsAre("@@DWGFULLNAMEEXT"));
}

TEST_F(PlotStamps, WriteEveryKeyThatTheUserCanSetBack) {
    // Only the value is set, yet saving also writes the keyword that goes with it and the other
    // defaults.
    Write_Ini_String("Stamp", "UserChangeTo_1", "Smith");
    Stamper().SaveSettings();
    EXPECT_EQ(Read_Ini_String("Stamp", "PlotDate"), "@PLTDATE");
    EXPECT_EQ(Read_Ini_String("Stamp", "User_1"), "@User_1");
    EXPECT_EQ(Read_Ini_String("Stamp", "UserChangeTo_1"), "Smith");
    EXPECT_EQ(Read_Ini_String("Stamp", "MaxMenuChars"), "60");
    // The format behind the 05/03/2024 that @PLTDATECUSTOM gives when nothing is set.
    EXPECT_EQ(Read_Ini_String("Stamp", "CustomDateFormat"), "ddddd");
    const auto ini = TZKIniFile::Load(GetZdrkwinIniFileName());
    ASSERT_TRUE(ini);
    // Find tells whether the key is there at all, which a text read from the settings would not
    // show for an empty value.
    EXPECT_TRUE(ini->Find("Stamp", "PlotScaleMenuText"));
    EXPECT_FALSE(ini->Find("Stamp", "PlotDateMenuText"));
}

}  // namespace
}  // namespace zk
