// The rows of the properties dialog: reading what was typed or chosen back into the value.
#include "kernel/model/properties/property_items.h"

#include <gmock/gmock.h>

#include "geometry/angles.h"
#include "kernel/model/properties/messages.h"
#include "support/box_recorder.h"

namespace zk::test {
namespace {

// Rows are looked up and paired by message number, so these numbers must differ from one another.
constexpr Msg Caption{9999, "A row"}, Other{9998, "Another row"};
constexpr Msg StartAngle{-1600, "Start angle"}, EndAngle{-1601, "End angle"};

class PropertyItems : public testing::Test {
protected:
    PropertyItems() {
        items.context.unitSystem = UnitSystem::Millimetres;
        items.context.angleStyle = AngleStyle::DecimalDegrees;
        // Counts the times a row tells the dialog of a change; the tests compare this count after
        // each edit.
        items.onDirty = [this] { ++dirty; };
    }

    TZDRKMenuList items;
    int dirty = 0;
};

TEST_F(PropertyItems, EditRowsTakeWhatConvertsAndKeepTheirValueOtherwise) {
    std::uint8_t byte = 7;
    std::int32_t integer = 7;
    double real = 7;
    struct Case {
        ItemKind kind;
        void* value;
        std::string typed;
        double expected;
        bool tellsTheDialog;
    };
    // Reads the variable behind the row as a double, so one table can serve rows of different
    // types. Distance falls through to the real.
    const auto read = [&](ItemKind kind) -> double {
        return kind == ItemKind::Byte ? byte : kind == ItemKind::Integer ? integer : real;
    };
    // The cases share their variables and depend on their order: 300 and -1 do not fit a byte and
    // leave the 7, then 255 is taken. A comma is read as a decimal point, so "2,5" stores 2.5,
    // which the next two cases expect to find.
    for (const auto& [kind, value, typed, expected, tells] : {
             Case{ItemKind::Byte, &byte, "300", 7, false},
             Case{ItemKind::Byte, &byte, "-1", 7, false},
             Case{ItemKind::Byte, &byte, "255", 255, true},
             Case{ItemKind::Integer, &integer, "twelve", 7, false},
             Case{ItemKind::Integer, &integer, "-40", -40, true},
             Case{ItemKind::Real, &real, "2,5", 2.5, true},
             Case{ItemKind::Real, &real, "2.5", 2.5, false},  // the same value again is no change
             Case{ItemKind::Distance, &real, "abc", 2.5, false},
         }) {
        TZDRKMenuList& list = items;
        TZDRKMenuItem& item = AddEntityMenuItem(list, kind, Caption, {}, value);
        dirty = 0;
        MenuItemControlChanged(item, {.text = typed});
        EXPECT_EQ(read(kind), expected) << typed;
        EXPECT_EQ(dirty, tells ? 1 : 0) << typed;
        EXPECT_FALSE(item.changed) << "the dialog has been told";
        // The item belongs to the list, so it must not be used after this.
        list.Clear();
    }
}

TEST_F(PropertyItems, AStartAngleTypedPastTheEndKeepsTheArcRunningAnticlockwise) {
    double start = 0, end = radians(90);
    // The two rows name each other by caption number, and the last argument tells the start row
    // from the end row.
    AddAngleMenuItem(items, StartAngle, &start, {}, EndAngle.number, true);
    TZDRKMenuItem& endRow = AddAngleMenuItem(items, EndAngle, &end, {}, StartAngle.number, false);

    // A start of 120 lies past the end of 90, so the end gains a full turn: 90 + 360 = 450.
    MenuItemControlChanged(*FindMenuItemByCaption(items, StartAngle.number), {.text = "120"});
    EXPECT_NEAR(start, radians(120), 1e-12);
    EXPECT_NEAR(end, radians(450), 1e-12);
    EXPECT_EQ(dirty, 1);

    // The end row orders the pair with its partner first.
    MenuItemControlChanged(endRow, {.text = "-30"});
    EXPECT_NEAR(start, radians(120), 1e-12);
    EXPECT_NEAR(end, radians(330), 1e-12);

    double lone = 0;
    // The partner number 0 leaves this row on its own, and its angle is just brought into one
    // turn: -90 becomes 270.
    MenuItemControlChanged(AddAngleMenuItem(items, Caption, &lone, {}, 0, true), {.text = "-90"});
    EXPECT_NEAR(lone, radians(270), 1e-12);
}

TEST_F(PropertyItems, AListCountsAsAChangeOnlyWhenItsOrderFlagIsSet) {
    std::vector<std::string> chosen;
    const ListSelect remember = [&](TZDRKMenuList&, int, const std::string& text) { chosen.push_back(text); };
    TZDRKMenuItem& quiet = AddMenuItemList(items, Caption, {"Brick", "Block"}, {}, false, remember, "Block");
    // "Tile" is not among the choices, so nothing is selected.
    TZDRKMenuItem& counted = AddMenuItemList(items, Other, {"Brick", "Block"}, {}, true, remember, "Tile");
    EXPECT_EQ(quiet.selected, 1);
    EXPECT_EQ(counted.selected, -1);

    MenuItemControlChanged(quiet, {.index = 0});
    EXPECT_EQ(quiet.selected, 0);
    // The quiet row takes the choice and calls its function, but the dialog hears nothing.
    EXPECT_EQ(dirty, 0);
    MenuItemControlChanged(counted, {.index = 1});
    EXPECT_EQ(dirty, 1);
    MenuItemControlChanged(counted, {.index = 1});  // chosen again
    EXPECT_EQ(dirty, 1);
    // The function ran for the repeated choice as well, though that did not count as a change.
    EXPECT_THAT(chosen, testing::ElementsAre("Brick", "Block", "Block"));
}

TEST_F(PropertyItems, TheSymbolArrowStyleNeedsAFileAndFallsBackWithout) {
    std::int32_t style = 1;
    items.defaultArrowSymbol = "ARROW";
    TZDRKMenuItem& row = AddEntityMenuItem(items, ItemKind::Arrow, Caption, {}, &style);

    // The confirmed flag is left unset, so the old style stays.
    MenuItemControlChanged(row, {.index = SymbolArrowStyle});  // its file dialog was cancelled
    EXPECT_EQ(style, 1);
    EXPECT_EQ(dirty, 0);

    // The symbol's name is the file name without folder and extension.
    MenuItemControlChanged(row, {.index = SymbolArrowStyle, .confirmed = true, .file = "/sym/Dot.zsy"});
    EXPECT_EQ(style, SymbolArrowStyle);
    EXPECT_EQ(items.arrowSymbol, "Dot");
    EXPECT_EQ(dirty, 1);

    // The button alone: a change only when the name differs from the drawing's.
    MenuItemControlChanged(row, {.index = SymbolArrowStyle, .button = true, .confirmed = true, .file = "ARROW.zsy"});
    EXPECT_EQ(dirty, 1);
    MenuItemControlChanged(row, {.index = SymbolArrowStyle, .button = true, .confirmed = true, .file = "Tick.zsy"});
    EXPECT_EQ(dirty, 2);
}

TEST_F(PropertyItems, ChoicesWriteTheirValueInTheSizeTheyWereGiven) {
    bool on = true;
    std::int16_t type = 0;
    TZDRKMenuItem& flag = AddMenuItemValue(items, Caption, &on, {});
    EXPECT_EQ(GetMsg(flag.trueText), GetMsg(msg::ItemYes));
    // Index 0 stands for true and index 1 for false.
    MenuItemControlChanged(flag, {.index = 1});
    EXPECT_FALSE(on);

    TZDRKMenuItem* group =
        AddGroupMenuItem(items, Other, &type, {}, GroupSize::Int16, {0, 100, 101}, {"None", "Linear", "Aligned"});
    ASSERT_NE(group, nullptr);
    MenuItemControlChanged(*group, {.index = 2});
    EXPECT_EQ(type, 101);
    EXPECT_EQ(GroupIndexOf(*group), 2);
    EXPECT_EQ(dirty, 2);

    BoxRecorder boxes;
    // Two values with one text are refused with a message, and no row is added: the count stays at
    // 2.
    EXPECT_EQ(AddGroupMenuItem(items, Other, &type, {}, GroupSize::Int16, {0, 1}, {"One"}), nullptr);
    EXPECT_THAT(boxes.Texts(), testing::ElementsAre(GetMsg(msg::DropDownLengthsDiffer)));
    EXPECT_EQ(items.Count(), 2);
}

TEST_F(PropertyItems, RowsAreEnabledByTheirPredicateAndActionsAlwaysChange) {
    double value = 0;
    bool allowed = false;
    // A row added with an empty predicate is enabled, yet clearing the predicate afterwards, as
    // done below, disables the row.
    TZDRKMenuItem& plain = AddEntityMenuItem(items, ItemKind::Real, Caption, {}, &value);
    TZDRKMenuItem& guarded = AddEntityMenuItem(
        items, ItemKind::Real, Other, [&](const TZDRKMenuItem&) { return allowed; }, &value);
    EXPECT_TRUE(MenuItemEnabled(plain));
    EXPECT_FALSE(MenuItemEnabled(guarded));
    // The predicate is asked at each call, so the row follows this variable without being rebuilt.
    allowed = true;
    EXPECT_TRUE(MenuItemEnabled(guarded));
    guarded.enabled = nullptr;
    EXPECT_FALSE(MenuItemEnabled(guarded));

    int runs = 0;
    // An action has no value to compare, so pressing its button counts as a change by itself.
    TZDRKMenuItem& action = AddEntityMenuItemEx(
        items, Caption, msg::EditButton, {}, [&](TZKEntityObj*, TZDRKMenuItem&) { ++runs; }, nullptr);
    MenuItemControlChanged(action, {.button = true});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dirty, 1);
    // Two rows share this caption, and the search returns the one added first.
    EXPECT_EQ(FindMenuItemByCaption(items, Caption.number), &plain);
}

}  // namespace
}  // namespace zk::test
