/*
 * Opens the settings menus of dimensions from a waiting point request, presses their keys and
 * types values. What comes of it is checked in three places: the stored variables, the captions of
 * the function keys and the message line. The caller passed in when a menu opens decides which
 * keys it offers. Settings outlive a menu, so a test that opens a second one first aborts to the
 * root and then finds the values it left behind. Typed lengths are feet, with inches after the
 * point, and are stored at 32 units to the inch: 0.6 is six inches, or 192.
 */
#include "dims/settings/dim_settings.h"

#include "arch/register.h"
#include "base/settings/program_ini.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "dims/register.h"
#include "dims/settings/messages.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/vars/scales.h"
#include "support/fresh_profile.h"
#include "text/messages.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

// Inside this class the name Key means the function below, which hides the enumeration of that
// name. The tests therefore write F1 or ShiftF4 without a qualifier, by way of the using enum
// above.
class DimSettings : FreshProfile, public CommandTest {
protected:
    DimSettings() {
        RegisterArch();
        RegisterDims();
    }

    // Puts the menu behind F1 of a point request and presses it. Afterwards F1 belongs to the
    // opened menu. The captures are copies, because the key is pressed only after Run has
    // returned.
    void Open(StateId menu, DimCaller caller = DimCaller::Linear) {
        Run([menu, caller] {
            return AskPoint(Menu().On(F1, [menu, caller] { return Ask(menu, DimSettingsArgs{caller}); }), {}, {});
        });
        Press(F1);
    }

    // The captions of the twenty keys, with "*" after a switch that shows as on.
    static std::string Key(int number) {
        // Keys 1 to 10 are F1 to F10 and 11 to 20 are the same keys with Shift, so 16 is Shift-F6.
        // A key that is not offered gives an empty string, with no star.
        const std::string caption = GetLblCaption(number);
        return caption.empty() ? "" : caption + (LblIsOn(number) ? "*" : "");
    }
    static std::string Caption(Label label) { return LblGetText(label); }
};

TEST_F(DimSettings, TextMenuOffersWhatEachCallerUses) {
    struct Case {
        DimCaller caller;
        bool associative;
        std::string f6, f7, f10, shiftF1;
    };
    // Only a linear dimension offers the two horizontal switches, and only an associative one of
    // these loses the capitals key. A radius has the switch for placing the text on F6 instead of
    // F10.
    const Case cases[] = {
        {DimCaller::Linear, true, Caption(lbl::DimHorizontalInside), Caption(lbl::DimHorizontalOutside),
         Caption(lbl::PlaceTextItself) + "*", ""},
        {DimCaller::Linear, false, Caption(lbl::DimHorizontalInside), Caption(lbl::DimHorizontalOutside),
         Caption(lbl::PlaceTextItself) + "*", Caption(lbl::AllCaps)},
        {DimCaller::Radius, true, Caption(lbl::PlaceTextItself) + "*", "", "", Caption(lbl::AllCaps)},
        {DimCaller::Angular, true, "", "", "", Caption(lbl::AllCaps)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.caller));
        // Has to be set before the menu opens, as it decides whether the capitals key is there.
        Vars().dims.associative = c.associative;
        Open(StateId::DimTextSettings, c.caller);
        EXPECT_EQ(GetMenuLevelText(), Caption(lbl::DimTextSettings));
        EXPECT_EQ(Key(6), c.f6);
        EXPECT_EQ(Key(7), c.f7);
        EXPECT_EQ(Key(10), c.f10);
        EXPECT_EQ(Key(11), c.shiftF1);
        // Compares two truths: the gap is mentioned for linear dimensions and must be absent for
        // the other callers.
        EXPECT_EQ(GetErrLineText().find(GetMsg(msg::WithTextGap)) != std::string::npos, c.caller == DimCaller::Linear);
        // Back to the root, so that the next case opens its menu from the same place.
        CurrentMachine().AbortToRoot();
    }
}

// Opens the menu without any DimSettingsArgs. The star on key 10 is the sign of the linear layout,
// since a radius shows that switch on key 6 and an angular dimension has none.
TEST_F(DimSettings, StartsBareAsForALinearDimension) {
    Run([] { return AskPoint(Menu().On(F1, [] { return Ask(StateId::DimTextSettings, [] {}); }), {}, {}); });
    Press(F1);
    EXPECT_EQ(GetMenuLevelText(), Caption(lbl::DimTextSettings));
    EXPECT_EQ(Key(10), Caption(lbl::PlaceTextItself) + "*");
}

TEST_F(DimSettings, TextMenuRefusesSizesAndAspectsThatMakeNoLetters) {
    Open(StateId::DimTextSettings);
    // Remembered so that the refused zero can be compared with whatever size was set before.
    const double size = Vars().dims.text.size;
    Press(F1);
    Enter("0");
    EXPECT_EQ(Vars().dims.text.size, size);
    Press(F1);
    Enter("0.6");
    EXPECT_EQ(Vars().dims.text.size, 192);
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsg(msg::TextSizeIs)));
    Press(F4);
    Enter("0");
    EXPECT_EQ(Vars().dims.text.aspect, 1);
    Press(F2);
    Enter("-2");
    EXPECT_EQ(Vars().dims.text.weight, 1);

    Press(F6);
    EXPECT_TRUE(Vars().dims.text.horizontalInside);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::TextHorizontalInside));
    // The switch starts as on, as its star in the table of callers shows, so one press turns it
    // off.
    Press(F10);
    EXPECT_FALSE(Vars().dims.text.placeAutomatically);
}

TEST_F(DimSettings, PageKeysStepTheScaleOfSizesOnPaperUnlessTheProgramSaysNot) {
    Vars().text.sizeOnPaper = true;
    // Entries count from 1 and give 1/48 and 1/96; with two of them, index 2 is the end of the
    // list.
    for (const int entry : {1, 2}) SetScaleEntry(Vars().lists.scales, entry, 1.0 / (entry * 48));
    Vars().lists.scales.count = 2;
    for (const bool pageKeysOff : {false, true}) {
        SCOPED_TRACE(pageKeysOff);
        // Back to the first scale for each round, since the round with working page keys ends on
        // the second.
        SetPlotScaleIndex(drawing, 1);
        Write_Ini_String("General", "TxtScale", pageKeysOff ? "False" : "");
        Open(StateId::DimTextSettings);
        Press(PageUp);
        EXPECT_EQ(Vars().plot.scaleIndex, pageKeysOff ? 1 : 2);
        // A second press at the end of the list stays on the last scale and does not wrap round to
        // the first.
        Press(PageUp);
        EXPECT_EQ(Vars().plot.scaleIndex, pageKeysOff ? 1 : 2);
        if (!pageKeysOff) {
            EXPECT_THAT(GetErrLineText(), StartsWith(GetMsg(msg::PaperSizeIs)));
        }
        CurrentMachine().AbortToRoot();
    }
}

TEST_F(DimSettings, LineSpacingIsNeverNegativeAndNoneTakesTheFixedSpacingAway) {
    Open(StateId::DimLineSettings);
    EXPECT_EQ(Key(8), Caption(lbl::FixedSpacing) + "*");
    Press(F6);
    Enter("-1");
    // 384 units are one foot, 12 x 32.
    EXPECT_EQ(Vars().dims.lines.increment, 384);
    EXPECT_TRUE(Vars().dims.lines.fixedDistance);
    Press(F6);
    Enter("0");
    EXPECT_EQ(Vars().dims.lines.increment, 0);
    // A spacing of zero also switches the fixed spacing off and removes its key, so the two
    // settings cannot contradict each other.
    EXPECT_FALSE(Vars().dims.lines.fixedDistance);
    EXPECT_EQ(Key(8), "");

    Press(F4);
    Enter("0.1");
    // One typed offset serves both extension lines.
    EXPECT_EQ(Vars().dims.lines.firstOffset, Vars().dims.lines.secondOffset);
    Press(F10);
    EXPECT_TRUE(Vars().dims.lines.din);
    // With DIN lines on, the key for the offset is gone, while those for the extension lines
    // remain.
    EXPECT_EQ(Key(4), "");
    EXPECT_EQ(Key(1), Caption(lbl::FirstExtension) + "*");
    Press(F1);
    EXPECT_TRUE(Vars().dims.lines.suppressFirst);
    // The star shows that the line is drawn, the reverse of the stored suppressFirst: it goes out
    // when suppression comes on.
    EXPECT_EQ(Key(1), Caption(lbl::FirstExtension));
}

TEST_F(DimSettings, LimitsAndTolerancesExcludeEachOtherAndAngularOnesAreAngles) {
    Open(StateId::DimLineSettings);
    // Shift-F6 has nothing to ask until limits or tolerances are on. After that its caption tells
    // which of the two it sets.
    EXPECT_EQ(Key(16), "");
    Press(ShiftF4);
    EXPECT_TRUE(Vars().dims.tolerance.showLimits);
    EXPECT_EQ(Key(16), Caption(lbl::UpperLimit));
    Press(ShiftF5);
    EXPECT_TRUE(Vars().dims.tolerance.show);
    // Switching tolerances on took the limits away without a further key press.
    EXPECT_FALSE(Vars().dims.tolerance.showLimits);
    EXPECT_EQ(Key(16), Caption(lbl::PlusTolerance));
    Press(ShiftF6);
    Enter("0.1");
    EXPECT_EQ(Vars().dims.tolerance.plus, 32);  // one inch
    CurrentMachine().AbortToRoot();

    Open(StateId::DimLineSettings, DimCaller::Angular);
    EXPECT_EQ(Key(12), "");  // no rounding of angles
    EXPECT_EQ(Key(6), "");
    // Tolerances are still on from the linear part above, which is why this key can be used
    // straight away.
    Press(ShiftF7);
    Enter("2");
    // Typed in degrees and stored in radians, in a field of its own; the minus tolerance for
    // lengths stays at zero.
    EXPECT_NEAR(Vars().dims.tolerance.angleMinus, 2 * std::numbers::pi / 180, 1e-12);
    EXPECT_EQ(Vars().dims.tolerance.minus, 0);
}

TEST_F(DimSettings, RoundingIsOfferedForUnitsThatRoundAndTakesTheIncrementOfThoseUnits) {
    Vars().units.distance.unitSystem = UnitSystem::DecimalInches;
    Open(StateId::DimLineSettings);
    EXPECT_EQ(Key(12), "");
    CurrentMachine().AbortToRoot();

    Vars().units.distance.unitSystem = UnitSystem::Millimetres;
    Open(StateId::DimLineSettings);
    // Shift-F2 is key 12, the one missing for decimal inches. It opens a menu of its own, where
    // the methods appear once F1 has switched rounding on.
    Press(ShiftF2);
    EXPECT_EQ(Key(3), "");
    Press(F1);
    EXPECT_TRUE(Vars().dims.rounding.on);
    EXPECT_EQ(Key(4), Caption(lbl::RoundNearest) + "*");
    Press(F5);
    EXPECT_EQ(Vars().dims.rounding.method, RoundingMethod::Down);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::RoundDown));
    // Kept for comparison, to show that an increment typed in millimetres leaves the imperial one
    // as it was.
    const double imperial = Vars().dims.rounding.imperialIncrement;
    Press(F10);
    Enter("0");
    Press(F10);
    Enter("5");
    // Five millimetres are stored converted to drawing units, like other lengths.
    EXPECT_NEAR(Vars().dims.rounding.metricIncrement, 5 / MillimetresPerUnit, 1e-9);
    EXPECT_EQ(Vars().dims.rounding.imperialIncrement, imperial);
    Press(ShiftF10);
    EXPECT_EQ(GetMenuLevelText(), Caption(lbl::DimLineSettings));
}

// Key 6 asks for the ratio of arrows or the weight of ticks, and key 7 fills arrows but is absent
// for ticks. The third kind has no key 6 but can be filled.
TEST_F(DimSettings, TerminatorKeysFollowTheKind) {
    Open(StateId::DimTerminators);
    Press(F1);
    EXPECT_EQ(Vars().dims.terminators.kind, Terminator::Arrow);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::ArrowTerminators));
    EXPECT_EQ(Key(6), Caption(lbl::ArrowRatio));
    EXPECT_EQ(Key(7), Caption(lbl::FilledArrows));
    Press(F2);
    EXPECT_EQ(Key(6), Caption(lbl::TickWeight));
    EXPECT_EQ(Key(7), "");
    Press(F6);
    Enter("3");
    EXPECT_EQ(Vars().dims.terminators.tickWeight, 3);
    EXPECT_THAT(GetErrLineText(), EndsWith(GetMsg(msg::WithTickWeight) + "3"));
    Press(F3);
    EXPECT_EQ(Key(6), "");
    Press(F7);
    EXPECT_TRUE(Vars().dims.terminators.filled);
    CurrentMachine().AbortToRoot();

    Open(StateId::DimTerminators, DimCaller::Radius);
    // A radius dimension does not get the choice of arrows on F1.
    EXPECT_EQ(Key(1), "");
}

// Taking only markers and ignoring markers cannot both hold. Switching either on clears the other,
// which is tried in both directions.
TEST_F(DimSettings, AutomaticMenuKeepsEndsOnlyAndNoMarkersApart) {
    Open(StateId::AutoDimSettings);
    Press(F4);
    EXPECT_TRUE(Vars().dims.automatic.markersOnly);
    Press(F5);
    EXPECT_TRUE(Vars().dims.automatic.ignoreMarkers);
    EXPECT_FALSE(Vars().dims.automatic.markersOnly);
    Press(F4);
    EXPECT_FALSE(Vars().dims.automatic.ignoreMarkers);
    Press(F1);
    EXPECT_EQ(Vars().dims.automatic.run, DimensionRun::Baseline);
    EXPECT_EQ(Key(1), Caption(lbl::Baseline) + "*");
    Press(F8);
    Enter("0.1");
    // 0.1 is no feet and one inch, hence 32 units.
    EXPECT_EQ(Vars().dims.automatic.minDistance, 32);
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsg(msg::SmallestAutoDistanceIs)));
}

}  // namespace
}  // namespace zk::test
