// Lining texts up on a line, and writing texts to a file, through the text command and the File menu.
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/units/formats.h"
#include "driver/driver.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"

namespace zk::test {
namespace {

using testing::ElementsAre;

void AddText(std::string_view words, Point at, double angle = 0, HorizontalAlign along = HorizontalAlign::Left) {
    TEntityRec text = InitEntity(EntityKind::Text);
    text.text.content.string = words;
    text.text.position = Point{at.x * UnitsPerInch, at.y * UnitsPerInch};
    text.text.second = Point{(at.x + 10) * UnitsPerInch, at.y * UnitsPerInch};
    text.text.size = UnitsPerInch;
    text.text.angle = angle;
    text.text.flags.horizontal = along;
    ASSERT_TRUE(ent_add(text));
}

struct Placed {
    double x, y;
    HorizontalAlign along;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> Texts(const Driver& app) {
    std::vector<Placed> placed;
    for (const TEntityRec& ent : app.Entities()) {
        placed.push_back({std::round(ent.text.position.x / UnitsPerInch * 1000) / 1000,
                          std::round(ent.text.position.y / UnitsPerInch * 1000) / 1000, ent.text.flags.horizontal});
    }
    return placed;
}

// The line runs up at x = 20: texts along x slide onto it; one that runs up too, and one fitted between two points,
// stay, and are counted. The justification is that of the command, also for a text that was on the line already.
TEST(AligningTexts, SlideAlongTheirDirectionOntoTheLineAndTakeItsJustification) {
    Driver app;
    AddText("Kitchen", {0, 10});
    AddText("Hall", {20, 30}, 0, HorizontalAlign::Right);
    AddText("Stair", {5, 50}, std::numbers::pi / 2);
    AddText("Porch", {5, 70}, 0, HorizontalAlign::Fit);

    app.Press("Text").Key("Shift+F4");
    app.Pick({20, 0}).Pick({20, 100});
    app.Key("Shift+F1");
    EXPECT_EQ(app.ErrorLine(), "The texts are centred on the line.");
    app.Key("F3").Pick({-10, -10}).Pick({60, 90});

    EXPECT_THAT(Texts(app),
                ElementsAre(Placed{20, 10, HorizontalAlign::Centre}, Placed{20, 30, HorizontalAlign::Centre},
                            Placed{5, 50, HorizontalAlign::Left}, Placed{5, 70, HorizontalAlign::Fit}));
    EXPECT_EQ(app.ErrorLine(),
              "Not moved: 1 of the texts, which run between two points.  "
              "Not moved: 1 of the texts, which run along the line.");

    // One undo takes back the whole selection. The line of this run serves again after a new one was begun.
    app.Undo();
    EXPECT_THAT(Texts(app)[0], (Placed{0, 10, HorizontalAlign::Left}));
    app.Key("F8");
    EXPECT_EQ(app.MessageLine(), "Click the first point of the line that the texts are to line up on.");
    app.Key("Shift+F10");
    EXPECT_EQ(app.MessageLine(), "Select the first corner of the area to line up on the line.");
}

TEST(AligningTexts, APointOnTheFirstGivesNoLine) {
    Driver app;
    app.Press("Text").Key("Shift+F4").Pick({20, 0}).Pick({20, 0});
    EXPECT_EQ(app.MessageLine(), "Click the second point of the line.");
}

std::string WrittenFile(const FilePath& file) { return ReadFile(file).value_or("(no file)"); }

// Each text once however often it is selected, lines in the order of the selection; no file without a text; an
// existing file is replaced only after yes.
TEST(TextsToFile, WriteEachSelectedTextOnce) {
    Driver app;
    AddText("Kitchen", {0, 10});
    AddText("Hall", {0, 20});
    const FilePath file = app.PathOf("rooms.txt");

    app.ChooseFile(file).Menu("mTxtOut");
    app.Key("F3").Pick({-5, 5}).Pick({30, 15}).Pick({-5, 5}).Pick({30, 30});
    // Ending the selection closes the file, and asks for the next one.
    app.ChooseFile(file).Key("Shift+F10");
    EXPECT_EQ(WrittenFile(file), "Kitchen\r\nHall\r\n");
    EXPECT_EQ(app.MessageLine(), "The file " + file.native() + " already exists. Replace it?");

    app.ChooseFile(file).Press("No");
    EXPECT_EQ(WrittenFile(file), "Kitchen\r\nHall\r\n");
    app.Press("Yes").Key("Shift+F10");
    EXPECT_EQ(WrittenFile(file), "(no file)");

    // A text written before an abort is written again by the next run.
    app.Key("Shift+F10");
    app.ChooseFile(file).Menu("mTxtOut");
    app.Key("F3").Pick({-5, 5}).Pick({30, 15}).Key("Ctrl+C");
    EXPECT_EQ(app.MenuTitle(), "Edit");
    const FilePath again = app.PathOf("again.txt");
    app.ChooseFile(again).Menu("mTxtOut");
    app.Key("F3").Pick({-5, 5}).Pick({30, 30});
    app.Key("Shift+F10");
    EXPECT_EQ(WrittenFile(again), "Kitchen\r\nHall\r\n");
}

}  // namespace
}  // namespace zk::test
