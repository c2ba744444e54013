#include "fileio/dxf/text_decoder.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// Decoding over a name that is there already gives what decoding afresh gives, whatever the name held before.
TEST(DxfTextDecoder, DecodesOverAStringAsIntoANewOne) {
    // The program's own code page, another that bytes above 127 are looked up in, and UTF-8.
    const DxfTextDecoder own("AC1015", "ANSI_1252"), thai("AC1015", "ANSI_874"), utf8("AC1021", "ANSI_1252");
    for (const DxfTextDecoder* decoder : {&own, &thai, &utf8}) {
        for (const std::string_view text : {"", "0", "L3", "Walls of the ground floor, outside", "Caf\xE9",
                                            "Caf\xC3\xA9", "\\U+00B0 and more", "back\\slash"}) {
            for (const std::string before : {"", "0", "a name long enough to lie outside the string itself"}) {
                std::string into = before;
                decoder->DecodeInto(into, text);
                EXPECT_EQ(into, decoder->Decode(text)) << text << " over " << before;
            }
        }
    }
}

}  // namespace
}  // namespace zk
