// The custom colours of the colour dialog, as the settings keep them.
#include "widgets/custom_colours.h"

#include <gtest/gtest.h>
#include <QColorDialog>

#include "base/settings/program_ini.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

TEST(CustomColours, AreReadAsHexadecimalBlueGreenRedAndWhiteWhenUnreadable) {
    struct Case {
        std::string_view text;
        Rgb expected;
    };
    // The lowest byte is red: ff8000 splits into blue 255, green 128 and red 0. Short text fills
    // from the low end, so 80 is red 128.
    for (const auto& [text, expected] : {
             Case{"0000FF", {255, 0, 0}}, Case{"ff8000", {0, 128, 255}}, Case{"80", {128, 0, 0}},
             Case{"", {255, 255, 255}}, Case{"red", {255, 255, 255}}, Case{"12 34", {255, 255, 255}},
             Case{"16777216", {255, 255, 255}},  // a decimal number is no colour of this form
         }) {
        EXPECT_EQ(CustomColourFromText(text), expected) << text;
    }
    EXPECT_EQ(CustomColourText({0, 128, 255}), "FF8000");
}

TEST(CustomColours, ComeFromTheSettingsAndGoBackOnlyWhenTheSettingsSaySo) {
    const FreshProfile profile;
    Write_Ini_String("PaletteFile", "ColorA", "0000FF");
    // Qt keeps its custom colours for the whole process, so the test sets a known colour before it
    // looks for a change.
    QColorDialog::setCustomColor(0, Qt::black);
    {
        const SettingsCustomColours customs;  // "DoCustomColors" is off
        EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::black));
        QColorDialog::setCustomColor(1, QColor(0, 128, 0));
        customs.Keep();
        // With the setting off, Keep writes nothing, so the read falls back to its default.
        EXPECT_EQ(Read_Ini_String("PaletteFile", "ColorB", "none"), "none");
    }

    Write_Ini_Bool("PaletteFile", "DoCustomColors", true);
    const SettingsCustomColours customs;
    EXPECT_EQ(QColorDialog::customColor(0), QColor(255, 0, 0));
    // The third colour has no entry in the settings, and a missing text gives white as an
    // unreadable one does.
    EXPECT_EQ(QColorDialog::customColor(2), QColor(Qt::white));
    QColorDialog::setCustomColor(1, QColor(0, 128, 0));
    customs.Keep();
    EXPECT_EQ(Read_Ini_String("PaletteFile", "ColorA"), "0000FF");
    // Green 128 is hexadecimal 80 in the middle byte.
    EXPECT_EQ(Read_Ini_String("PaletteFile", "ColorB"), "008000");
}

}  // namespace
}  // namespace zk::test
