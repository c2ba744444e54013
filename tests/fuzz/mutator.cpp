#include "fuzz/mutator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace zk::fuzz {
namespace {

// Numbers at the edges of what readers are likely to assume: counts, sizes, indexes and reals.
constexpr std::array<std::string_view, 24> EdgeNumbers = {
    "0",      "-1",    "1",          "2",          "255",         "256",        "32767", "32768",
    "65535",  "65536", "2147483647", "2147483648", "-2147483649", "4294967296", "1e308", "-1e308",
    "1e-308", "nan",   "inf",        "-inf",       "0.0",         "99999999",   "1e19",  "-0"};

constexpr std::array<unsigned char, 8> EdgeBytes = {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff, '\n', '\r'};

bool IsNumberByte(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '+'; }

}  // namespace

std::string Mutator::Mutate(const std::string& input, const std::string& other) {
    std::string bytes = input;
    const std::size_t changes = 1 + Below(Below(8) + 1);
    for (std::size_t change = 0; change < changes; ++change) ChangeOnce(bytes, other);
    return bytes;
}

void Mutator::ChangeOnce(std::string& bytes, const std::string& other) {
    const std::size_t size = bytes.size();
    const std::size_t at = Below(size + 1);
    switch (Below(12)) {
    case 0:  // a flipped bit
        if (size) bytes[Below(size)] ^= static_cast<char>(1u << Below(8));
        break;
    case 1:  // a byte of any value
        if (size) bytes[Below(size)] = static_cast<char>(Below(256));
        break;
    case 2:  // a byte that means something to many readers
        if (size) bytes[Below(size)] = static_cast<char>(EdgeBytes[Below(EdgeBytes.size())]);
        break;
    case 3:  // a run of bytes goes
        if (size) bytes.erase(Below(size), 1 + Below(std::min<std::size_t>(size, 64)));
        break;
    case 4:  // or comes twice
        if (size) {
            const std::size_t from = Below(size);
            const std::string run = bytes.substr(from, 1 + Below(std::min<std::size_t>(size - from, 256)));
            bytes.insert(at, run);
        }
        break;
    case 5:  // random bytes come in
        bytes.insert(at, std::string(1 + Below(8), static_cast<char>(Below(256))));
        break;
    case 6:  // the file is cut short
        if (size) bytes.resize(Below(size));
        break;
    case 7:  // a piece of another file
        if (!other.empty()) {
            const std::size_t from = Below(other.size());
            bytes.insert(at, other.substr(from, 1 + Below(std::min<std::size_t>(other.size() - from, 512))));
        }
        break;
    case 8:
    case 9: {  // a number in a text becomes one at an edge
        if (!size) break;
        std::size_t start = Below(size);
        while (start < size && !IsNumberByte(bytes[start])) ++start;
        if (start == size) break;
        std::size_t end = start;
        while (end < size && IsNumberByte(bytes[end])) ++end;
        bytes.replace(start, end - start, EdgeNumbers[Below(EdgeNumbers.size())]);
        break;
    }
    case 10: {  // a line goes, or comes twice
        if (!size) break;
        const std::size_t start = bytes.rfind('\n', Below(size));
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        const std::size_t next = bytes.find('\n', from);
        const std::size_t to = next == std::string::npos ? size : next + 1;
        if (Below(2)) {
            bytes.erase(from, to - from);
        } else {
            bytes.insert(from, bytes.substr(from, to - from));
        }
        break;
    }
    case 11: {  // a 16- or 32-bit field of a binary file takes an edge value
        const std::size_t width = Below(2) ? 2 : 4;
        if (size < width) break;
        const std::size_t from = Below(size - width + 1);
        const std::uint32_t values[] = {0, 1, 0x7fff, 0x8000, 0xffff, 0x7fffffff, 0x80000000, 0xffffffff};
        const std::uint32_t value = values[Below(std::size(values))];
        for (std::size_t byte = 0; byte < width; ++byte) bytes[from + byte] = static_cast<char>(value >> (8 * byte));
        break;
    }
    }
}

}  // namespace zk::fuzz
