// Texts packed either way come back as they were.
#include "base/compression.h"

#include <gmock/gmock.h>

#include <random>

namespace zk::test {
namespace {

// The fixed seed gives the same bytes on every run, and bytes this random leave a packer almost
// nothing to shorten.
std::string Noise(std::size_t length) {
    std::mt19937 random(3);
    std::string text(length, '\0');
    for (char& c : text) c = static_cast<char>(random());
    return text;
}

std::string Repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

TEST(Compression, BothPackingsInflateToTheTextAndAStreamLongerThanTheLimitIsRefused) {
    // The texts run from nothing through a short line and 320,000 highly repetitive bytes to
    // noise, so both packings meet their extremes.
    for (const std::string& text :
         {std::string(), std::string("0.72 w\n"), Repeated("680.16 553.32 m\n", 20'000), Noise(300'000)}) {
        for (const Packing packing : {Packing::Tight, Packing::Quick}) {
            SCOPED_TRACE(text.size());
            const std::string packed = Deflate(text, packing);
            EXPECT_EQ(Inflate(packed, text.size()), text);
            // The limit may equal the length but not fall one byte short. An empty text has no
            // shorter limit: 0 - 1 would wrap to the largest size.
            if (!text.empty()) {
                EXPECT_EQ(Inflate(packed, text.size() - 1), std::nullopt);
            }
        }
    }
}

}  // namespace
}  // namespace zk::test
