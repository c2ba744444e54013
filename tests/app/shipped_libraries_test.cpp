// What a newcomer finds to start from in a first profile: report forms for the furniture and the rooms, and a text
// style library for notes, titles and room names in both unit systems.
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "base/settings/paths.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "symbols/support/symbol_fixture.h"
#include "symbols/templates/template_files.h"
#include "symbols/templates/template_symbols.h"
#include "text/styles/style_library.h"

namespace zk::test {
namespace {

using namespace testing;

// The report of the shipped form of that name on the symbols named, as the report dialog shows it.
std::string Report(Driver& app, std::string_view form, const std::vector<std::string>& symbols) {
    std::string report;
    std::vector<std::string> forms;
    app.InDialog([&](OpenDialog& dialog) {
        auto& list = dynamic_cast<QComboBox&>(dialog.Control("CBFormFiles"));
        for (int i = 0; i < list.count(); ++i) forms.push_back(list.itemText(i).toStdString());
        list.setCurrentIndex(list.findText(QString::fromStdString(std::string(form))));
        auto& checks = dynamic_cast<QListWidget&>(dialog.Control("ChkSymbList"));
        for (int i = 0; i < checks.count(); ++i) {
            if (std::ranges::count(symbols, checks.item(i)->text().toStdString()) > 0)
                checks.item(i)->setCheckState(Qt::Checked);
        }
        report = dynamic_cast<QPlainTextEdit&>(dialog.Control("TextMemo")).toPlainText().toStdString();
    });
    SendCommand(tool::ReportForm);
    app.Settle();
    EXPECT_THAT(forms, ElementsAre("Furniture count", "Room areas"));
    return report;
}

TEST(ShippedLibraries, AReportCountsTheFurnitureThatComesWithTheProgramByName) {
    Driver app;
    const FilePath furniture = GetPathDir(PathEntry::Symbols) / "Furniture";
    const auto bed = ReadSymbolFile(CurrentDrawing(), furniture / "bed.zsy", "bed");
    const auto chair = ReadSymbolFile(CurrentDrawing(), furniture / "chair.zsy", "chair");
    ASSERT_TRUE(bed && chair);
    PlaceReference(*bed);
    PlaceReference(*bed, {3200, 0, 0});
    PlaceReference(*chair, {6400, 0, 0});
    app.Settle();
    EXPECT_EQ(Report(app, "Furniture count", {"bed", "chair"}),
              "Furniture in the drawing\n"
              "========================\n"
              "\n"
              "Item                  Count\n"
              "Bed                       2\n"
              "Chair                     1\n"
              "                      =====\n"
              "Total                     3");
}

// A room is a symbol filed from the rooms template, which gives it its name and area as fields.
TEST(ShippedLibraries, AReportListsTheRoomsWithTheirAreas) {
    Driver app;
    const auto rooms = ReadTemplateFile(GetPathDir(PathEntry::Templates) / "Rooms.ztm");
    ASSERT_TRUE(rooms);
    std::vector<std::string> fields;
    for (const TemplateField& field : TemplateFields(*rooms)) fields.push_back(field.name);
    EXPECT_THAT(fields, AllOf(Contains("Item"), Contains("Area")));

    for (const auto& [name, item, area] : {std::tuple{"KITCHEN", "Kitchen", 12.5}, {"LIVING", "Living room", 24.25}}) {
        TSymbolRec room = MakeSymbol(CurrentDrawing(), name);
        ASSERT_TRUE(AddAtrToChain(room, TextAttrib("Item", item)) && AddAtrToChain(room, RealAttrib("Area", area)));
        sym_update(room);
        PlaceReference(room);
    }
    app.Settle();
    EXPECT_EQ(Report(app, "Room areas", {"KITCHEN", "LIVING"}),
              "Rooms and their areas\n"
              "=====================\n"
              "\n"
              "Room                        Area\n"
              "Kitchen                        12.50\n"
              "Living room                    24.25\n"
              "                            ========\n"
              "Total                          36.75");
}

// Each style keeps its size on paper at the drawing's scale: 2.5 mm notes at 1:50 are 125 mm in the drawing, 3/32"
// notes at 1/4" = 1'-0" are 4 1/2".
TEST(ShippedLibraries, TextStylesGiveRoundSizesOnPaperInBothUnitSystems) {
    const auto use = [](Driver& app, std::string_view style) {
        app.Press("Text").Press("Text Styles").Press("Use Style").Press(style);
        return CurrentDrawing().Vars().text.size;
    };
    {
        Driver metric({.newDrawing = false, .settings = "[General]\nUSE_DFLT_DWG=TRUE\n"});
        metric.New("room.qaf");
        const double mm = UnitsPerInch / 25.4;
        EXPECT_NEAR(use(metric, "NOTES_MM"), 125 * mm, 1e-9);
        metric.Key("Shift+F10").Key("Shift+F10");
        EXPECT_NEAR(use(metric, "TITLE_MM"), 250 * mm, 1e-9);
        metric.Key("Shift+F10").Key("Shift+F10");
        EXPECT_NEAR(use(metric, "ROOMS_MM"), 175 * mm, 1e-9);
    }
    Driver imperial;
    const ScaleList& scales = CurrentDrawing().Vars().lists.scales;
    for (int index = 1; index <= scales.count; ++index) {
        if (scales.entries[index - 1].factor == 48 * UnitsPerInch) SetPlotScaleIndex(CurrentDrawing(), index);
    }
    EXPECT_NEAR(use(imperial, "NOTES_IN"), 4.5 * UnitsPerInch, 1e-9);
    EXPECT_EQ(CurrentDrawing().Vars().text.font, "RomanS");
}

}  // namespace
}  // namespace zk::test
