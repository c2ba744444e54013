/*
 * Checks that text in the code page turns into the right UTF-16, one unit for each byte, and that
 * every byte value survives the way there and back.
 */
#include "platform/desktop.h"

#include <gmock/gmock.h>

#include <QString>

#include <string>

namespace zk {
namespace {

TEST(ToQString, GivesEachCharacterOfTheCodePageItsUnicode) {
    const struct {
        std::string text;
        char16_t expected[4];
    } cases[] = {
        {"", u""},
        {"Ab", u"Ab"},
        {"\x80", u"\u20AC"},                // euro sign
        {"\x99\xE9", u"\u2122\u00E9"},      // trade mark, e acute
        {std::string("a\0b", 3), u"a\0b"},  // a stored name may hold a NUL
        {"\xFF", u"\u00FF"},
    };
    for (const auto& [text, expected] : cases) {
        // The length comes from the text, because a NUL inside it would otherwise end the expected
        // string early.
        EXPECT_EQ(ToQString(text), QString::fromUtf16(expected, static_cast<qsizetype>(text.size()))) << text;
    }
}

TEST(ToQString, ComesBackWholeThroughFromQString) {
    std::string every;
    for (int code = 0; code < 256; ++code) every += static_cast<char>(code);
    EXPECT_EQ(FromQString(ToQString(every)), every);
}

}  // namespace
}  // namespace zk
