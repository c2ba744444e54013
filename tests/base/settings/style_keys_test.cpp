/*
 * Checks that style properties and symbol names survive being written to an INI section under keys
 * that begin with the style part's name.
 */
#include "base/settings/style_keys.h"

#include <gmock/gmock.h>

#include "support/fresh_profile.h"

namespace zk {
namespace {

TEST(StyleKeys, LinePropertiesSurviveAFileAndAreKeptInRange) {
    const StyleLineProps props{4, "Dashed", "Dot", "Oak", 2, 12.5, 3};
    TZKIniFile written;
    WriteStyleLineProps(written, "Casing", props);
    EXPECT_EQ(ReadStyleLineProps(written, "Casing", {}), props);

    const auto odd = TZKIniFile::Parse("[Sill]\nSillColor=300\nSillLinetype=\nSillLineWidth=-3\nSillLineSpacing=-1.5");
    // Colour 300 becomes 1, the empty linetype falls back to "Dashed", and -3 and -1.5 lose their
    // signs. The missing fourth text comes back empty, not as the default "Oak".
    EXPECT_EQ(ReadStyleLineProps(odd, "Sill", props), (StyleLineProps{1, "Dashed", "Dot", "", 3, 1.5, 3}));
}

TEST(StyleKeys, ASymbolIsStoredBelowTheBaseFolderAndCanBeSwitchedOff) {
    const test::FreshProfile profile;
    TZKIniFile ini;
    WriteStyleSymbol(ini, "Knob", "Symbol", profile / "Symbols/Doors/Lever.zsy");
    EXPECT_EQ(ReadStyleSymbolName(ini, "Knob", "", "Symbol"), "Doors/Lever");
    // Once a switch key is named, and nothing here turns it on, no symbol is given.
    EXPECT_EQ(ReadStyleSymbolName(ini, "Knob", "UseSymbol", "Symbol"), "");
}

}  // namespace
}  // namespace zk
