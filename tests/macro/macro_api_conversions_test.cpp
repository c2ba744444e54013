// The conversion, address, bit and key entries of the program's interface, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include <numbers>
#include <string>

#include "kernel/support/test_drawing.h"
#include "macro/api/exports.h"
#include "macro/support/api_entries.h"

namespace zk::api {
namespace {

// Checks the text conversions in both of their string forms, then the address, bit and function
// key helpers. Short builds the counted form, a length byte followed by the characters with no
// ending zero, and Text turns it back; entries with _C in their names take ordinary C strings
// instead. Distances and angles are converted inside a TestDrawing, because its units decide how
// they are written.
std::vector<ZkShortString> Short(std::string_view text) {
    std::vector<ZkShortString> s{static_cast<ZkShortString>(text.size())};
    s.insert(s.end(), text.begin(), text.end());
    return s;
}
std::string Text(const ZkShortString* s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

TEST(MacroApiConversions, ReadsIntegersInEachRadixAndRefusesWhatIsNoNumber) {
    struct Case {
        const char* text;
        bool read;
        std::int32_t value;
    };
    // A prefix picks the radix: #FF is 15*16+15 = 255, %17 is 1*8+7 = 15 and b101 is 4+1 = 5. An
    // empty text counts as a valid 0, while 12x is refused as a whole rather than read up to the
    // x.
    const Case cases[] = {{"42", true, 42},  {"-12", true, -12}, {"#FF", true, 255}, {"%17", true, 15},
                          {"b101", true, 5}, {"", true, 0},      {"12x", false, 0}};
    for (const Case& c : cases) {
        // The value -99 occurs in no row, so finding it afterwards proves that a refused text
        // leaves the caller's variable alone.
        std::int32_t value = -99;
        EXPECT_EQ(Entry<zk_cvstint_fn>("cvstint")(Short(c.text).data(), &value) != 0, c.read) << c.text;
        EXPECT_EQ(value, c.read ? c.value : -99) << c.text;
        value = -99;
        EXPECT_EQ(Entry<zk_cvstlnt_C_fn>("cvstlnt_C")(c.text, &value) != 0, c.read) << c.text;
    }
    double real = 0;
    // A comma is accepted as the decimal sign: 2,5E2 is 2.5*100 = 250.
    EXPECT_TRUE(Entry<zk_cvstrll_C_fn>("cvstrll_C")("2,5E2", &real));
    EXPECT_EQ(real, 250);
    EXPECT_FALSE(Entry<zk_cvstrll_fn>("cvstrll")(Short("2.5.1").data(), &real));
}

TEST(MacroApiConversions, WritesNumbersCutToTheCallersLength) {
    ZkShortString text[256];
    // The limit of 4 includes the sign, so only three digits remain. The number is cut as text and
    // not rounded.
    Entry<zk_cvintst_fn>("cvintst")(-123456, text, 4);
    EXPECT_EQ(Text(text), "-123");
    char c[256];
    Entry<zk_cvlntst_C_fn>("cvlntst_C")(2147483647, c);
    EXPECT_STREQ(c, "2147483647");
    Entry<zk_cvrllst_C_fn>("cvrllst_C")(2.5, c);
    EXPECT_STREQ(c, "2.50");
}

TEST(MacroApiConversions, DistancesAndAnglesGoBothWaysInTheDrawingsUnits) {
    test::TestDrawing drawing;
    char c[256];
    // A distance counts 32 units to the inch, so 18*32 is 1'6\", the text that is parsed below.
    // The written form goes straight back through todis, which keeps the test independent of its
    // exact spelling.
    Entry<zk_tostr_C_fn>("tostr_C")(18 * 32, c);
    double distance = 0;
    EXPECT_TRUE(Entry<zk_todis_C_fn>("todis_C")(c, &distance)) << c;
    EXPECT_DOUBLE_EQ(distance, 18 * 32) << c;
    EXPECT_TRUE(Entry<zk_Str2ParserDis_fn>("Str2ParserDis")(Short("1'6\"").data(), &distance));
    EXPECT_DOUBLE_EQ(distance, 18 * 32);
    EXPECT_FALSE(Entry<zk_todis_C_fn>("todis_C")("wall", &distance));

    Entry<zk_cvdisst_C_fn>("cvdisst_C")(-18 * 32, c);
    EXPECT_NE(c[0], '-') << "without its sign: " << c;

    double angle = 0;
    Entry<zk_ang2str_C_fn>("ang2str_C")(std::numbers::pi / 4, c, 1);
    EXPECT_TRUE(Entry<zk_Str2Ang_C_fn>("Str2Ang_C")(c, 1, &angle)) << c;
    EXPECT_NEAR(angle, std::numbers::pi / 4, 1e-9) << c;
    EXPECT_TRUE(Entry<zk_Str2ParserAng_fn>("Str2ParserAng")(Short("90").data(), 1, &angle));
    EXPECT_NEAR(angle, std::numbers::pi / 2, 1e-12);
    Entry<zk_cvangst_C_fn>("cvangst_C")(std::numbers::pi / 2, c);
    EXPECT_THAT(c, testing::StartsWith("90"));

    std::int32_t integer = 0;
    // A text that starts with = is worked out as an expression, here 6*7.
    EXPECT_TRUE(Entry<zk_Str2ParserInteger_fn>("Str2ParserInteger")(Short("=6*7").data(), 10, &integer));
    EXPECT_EQ(integer, 42);
}

TEST(MacroApiConversions, SplitsAddressesTestsBitsAndNumbersFunctionKeys) {
    ZkAddr a{};
    Entry<zk_ints2addr_C_fn>("ints2addr_C")(7, 128, &a);
    std::int32_t page = 0, offset = 0;
    Entry<zk_addr2ints_fn>("addr2ints")(a, &page, &offset);
    EXPECT_EQ(page, 7);
    EXPECT_EQ(offset, 128);

    std::uint32_t set = 0;
    Entry<zk_bitset_fn>("bitset")(&set, 5);
    // Bit 33 lands on bit 1, since 33-32 = 1; with bit 5 that makes 32+2 = 0b100010. Clearing bit
    // 1 then leaves 5 as the first set bit.
    Entry<zk_bitset_fn>("bitset")(&set, 33);
    EXPECT_EQ(set, 0b100010u) << "bits are numbered modulo 32";
    Entry<zk_bitclear_fn>("bitclear")(&set, 1);
    EXPECT_TRUE(Entry<zk_bittest_fn>("bittest")(set, 5));
    EXPECT_EQ(Entry<zk_bitfirst_fn>("bitfirst")(set), 5);

    const auto conv = Entry<zk_FnKeyConv_fn>("FnKeyConv");
    // Two separate runs of codes give the key numbers: 315 to 324 stand for 1 to 10 and 340 to 349
    // for 11 to 20. Code 325, just past the first run, gives -1.
    EXPECT_EQ(conv(315), 1);
    EXPECT_EQ(conv(324), 10);
    EXPECT_EQ(conv(340), 11);
    EXPECT_EQ(conv(349), 20);
    EXPECT_EQ(conv(325), -1);
    EXPECT_FALSE(Entry<zk_isFnKey_fn>("isFnKey")('a'));
}

}  // namespace
}  // namespace zk::api
