// Help > Fix Coordinates, the window that finds coordinates far out of range, as the user works it.
#include <gmock/gmock.h>

#include <QDialog>
#include <QTableWidget>

#include "base/units/distance_entry.h"
#include "driver/driver.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/vars/current_vars.h"
#include "widgets/conversions.h"

namespace zk::test {
namespace {

using namespace testing;

// Its item is offered only to those who ask for it.
const DriverOptions Offered{.settings = "[Debug]\nZMinMax=TRUE\n"};

// Pairs the first two columns of each row: the coordinate's name and its value as shown. item()
// gives null for a cell that was never filled, so both cells must exist.
std::vector<std::pair<std::string, std::string>> RowsOf(OpenDialog& dialog) {
    const auto* table = dialog.Window().findChild<QTableWidget*>("VLE");
    std::vector<std::pair<std::string, std::string>> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows.emplace_back(FromQString(table->item(row, 0)->text()), FromQString(table->item(row, 1)->text()));
    return rows;
}

TEST(RangeFixWindow, RepairsALineOnALockedLayerWithTheDefault) {
    Driver app(Offered);
    app.Line({0, 0}, {10, 0}).Line({0, 2}, {10, 2});
    TEntityRec stray = app.Entities().back();
    const UnitSystem units = CurrentVars().units.distance.unitSystem;
    // todis reads the text in the drawing's units. The 5 typed in the window is read the same way,
    // so the check at the end converts it with todis too.
    stray.line.to.x = *todis("-2000000", units);
    ASSERT_TRUE(ent_update(stray));
    TLayerRec layer = CurrentLayerRec();
    layer.lock = LayerLock::Locked;
    lyr_put(layer);

    // Handed over before the menu opens the window, since the lambda works the window while it is
    // open.
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Title(), "FZMinMax");
        EXPECT_THAT(RowsOf(dialog), ElementsAre(Pair("Line x2", StartsWith("-2"))));
        EXPECT_TRUE(dialog.IsEnabled("Re-Start"));
        // One click repairs x2 and looks for the next entity; there is none, so the table empties,
        // Next is disabled and the box "No more entities" follows.
        dialog.Set("Default Value", "5").Click("Replace ALL with Default and Next");
        EXPECT_EQ(dialog.Title(), "Updated : 1");
        EXPECT_THAT(RowsOf(dialog), IsEmpty());
        EXPECT_FALSE(dialog.IsEnabled("Next"));
    });
    app.Menu("mCheckZMinMax");
    EXPECT_THAT(app.TakeBoxes(), ElementsAre("No more entities"));
    EXPECT_EQ(app.Entities().back().line.to.x, *todis("5", units));
    EXPECT_EQ(CurrentLayerRec().lock, LayerLock::Locked);
}

}  // namespace
}  // namespace zk::test
