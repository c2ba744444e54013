// The screen and settings entries of the program's interface, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include "base/settings/program_ini.h"
#include "engine/menu/function_keys.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/exports.h"
#include "macro/support/api_entries.h"
#include "support/fresh_profile.h"

namespace zk::api {
namespace {

// The first element is the length and the letters follow it, so the text is built from both and no
// terminator is looked for.
std::string Text(const ZkShortString* s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

TEST(MacroApiScreen, NamesPaletteColoursAndConvertsDesktopColours) {
    test::TestDrawing drawing;
    // Five letters and three blanks make the eight characters that come back.
    Entry<zk_ClrSetName_C_fn>("ClrSetName_C")(5, "Brick");
    char name[256];
    Entry<zk_ClrGetName_C_fn>("ClrGetName_C")(5, name);
    EXPECT_STREQ(name, "Brick   ") << "padded to the eight characters of a key";
    // 256 lies past the last palette colour: the set has no effect, and the get still writes an
    // empty text, so the caller's buffer is always usable.
    Entry<zk_ClrSetName_C_fn>("ClrSetName_C")(256, "Nothing");
    Entry<zk_ClrGetName_C_fn>("ClrGetName_C")(256, name);
    EXPECT_STREQ(name, "") << "no palette colour";

    // The two forms differ by an offset of 1000, which one entry adds and the other takes away.
    EXPECT_EQ(Entry<zk_RGBtoZDRKRGB_fn>("RGBtoZDRKRGB")(0x00332211), 1000 + 0x332211);
    EXPECT_EQ(Entry<zk_ZDRKRGBtoRGB_fn>("ZDRKRGBtoRGB")(1000 + 0x332211), 0x00332211u);
}

TEST(MacroApiScreen, ReadsCaptionsExtentsTheClockAndTheMacrosSettings) {
    test::FreshProfile profile;
    test::TestDrawing drawing;
    Lblsinit();
    Lblset(3, "Stairs");
    lblson();
    // Room for the length and up to 255 letters, the greatest limit passed below.
    ZkShortString text[256];
    // The last argument limits the letters: "Stairs" cut to 3 gives "Sta".
    Entry<zk_GetCurrLbl_fn>("GetCurrLbl")(3, text, 3);
    EXPECT_EQ(Text(text), "Sta");
    Entry<zk_GetCurrLbl_fn>("GetCurrLbl")(21, text, 255);
    EXPECT_EQ(Text(text), "");

    ZkEntityRec line{};
    reinterpret_cast<zk_ent_init_fn>(FindExport("ent_init"))(&line, 1);
    line.part.line.from = {-10, 5, 0};
    line.part.line.to = {20, 40, 0};
    reinterpret_cast<zk_ent_add_fn>(FindExport("ent_add"))(&line);
    ZkPoint min{}, max{};
    // The corners are taken from both ends of the line, the least x from one and the greatest y
    // from the other.
    Entry<zk_extents_fn>("extents")(&min, &max, 1);
    EXPECT_EQ(min.x, -10);
    EXPECT_EQ(max.y, 40);

    // The start values are ones no clock gives: 0 for year, month and day, but -1 for the time,
    // where 0 is valid.
    std::int32_t y = 0, mo = 0, d = 0, h = -1, mi = -1, s = -1, unused = 7;
    Entry<zk_readclock_fn>("readclock")(&y, &mo, &d, &h, &mi, &s, &unused);
    EXPECT_GE(y, 2024);
    EXPECT_TRUE(mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h >= 0 && h < 24 && mi >= 0 && s >= 0);
    EXPECT_EQ(unused, 7) << "the seventh is not written";

    char value[256];
    Entry<zk_envget_C_fn>("envget_C")("Missing", value);
    EXPECT_STREQ(value, "");
    // The entry looks in the section ZKAL, so a setting written there is found by its name alone.
    Write_Ini_String("ZKAL", "Office", "North");
    Entry<zk_envget_C_fn>("envget_C")("Office", value);
    EXPECT_STREQ(value, "North");
}

TEST(MacroApiScreen, ReadsTheScaleListAndTheCurrentView) {
    test::TestDrawing drawing;
    ScaleEntry& first = drawing->Vars().lists.scales.entries[0];
    // The name is stored padded with blanks, and the entry drops them.
    first.name = "1:50        ";
    first.factor = 64;
    double scale = -1;
    char name[256] = "unchanged";
    // Numbers start at 1 here, so 1 reads entries[0]. The stored factor 64 comes back as the scale
    // 0.5.
    Entry<zk_scale_get_C_fn>("scale_get_C")(1, &scale, name);
    EXPECT_STREQ(name, "1:50");
    EXPECT_EQ(scale, 0.5);
    scale = -1;
    // An entry past the end leaves both outputs alone, so a caller must set them beforehand.
    Entry<zk_scale_get_C_fn>("scale_get_C")(19, &scale, name);
    EXPECT_EQ(scale, -1) << "there are 18 entries";
    EXPECT_STREQ(name, "1:50");

    EXPECT_EQ(Entry<zk_view_currmode_fn>("view_currmode")(), 0) << "plan";

    ZkPoint p{};
    Entry<zk_setrefpnt_fn>("setrefpnt")({3, 4, 5});
    Entry<zk_getrefpnt_fn>("getrefpnt")(&p);
    EXPECT_EQ(p.y, 4);
    Entry<zk_setrubpnt_fn>("setrubpnt")({6, 7, 0});
    Entry<zk_getrubpnt_fn>("getrubpnt")(&p);
    EXPECT_EQ(p.x, 6);
    std::uint8_t old = 9;
    // The former state comes back through the second argument: 0 first, then the 1 just set.
    Entry<zk_setclipactive_fn>("setclipactive")(1, &old);
    EXPECT_EQ(old, 0);
    Entry<zk_setclipactive_fn>("setclipactive")(0, &old);
    EXPECT_EQ(old, 1);
    // Starts as an address that is not nil, so the nil found afterwards must come from the call.
    ZkAddr view{1, 1};
    Entry<zk_view_first_C_fn>("view_first_C")(&view);
    EXPECT_TRUE(reinterpret_cast<zk_isnil_fn>(FindExport("isnil"))(view)) << "no saved view yet";
}

}  // namespace
}  // namespace zk::api
