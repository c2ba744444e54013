/*
 * Converts the texts of a drawing in two stages: first the bytes from their source encoding, then
 * the escapes. The constructor fixes the source encoding once, and Decode applies it to each text
 * that is not plain. DecodeInto takes the same path but copies plain text straight into the
 * caller's string.
 */
#include "fileio/dxf/text_decoder.h"

#include <algorithm>
#include <charconv>

#include "base/text/code_page.h"
#include "fileio/dxf/named_code_pages.h"

namespace zk {
namespace {

// Most texts, and nearly every name, are plain ASCII without an escape, and stand as they are.
bool Plain(std::string_view text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 128 || c == '\\'; });
}

bool HasHighBytes(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; });
}

// "\U+00B0": the escape of one Unicode character, four hexadecimal digits.
std::string ReplaceUnicodeEscapes(std::string text) {
    for (std::size_t at = text.find("\\U+"); at != std::string::npos; at = text.find("\\U+", at + 1)) {
        // Seven characters make a whole escape; with fewer left, no later one can fit either.
        if (text.size() - at < 7) break;
        unsigned code = 0;
        const char* first = text.data() + at + 3;
        const auto [end, error] = std::from_chars(first, first + 4, code, 16);
        // All four digits must be read: "\U+00G0" stops after two and stays as it is.
        if (error != std::errc() || end != first + 4) continue;
        if (const auto c = FromUnicode(code)) text.replace(at, 7, 1, *c);
    }
    return text;
}

}  // namespace

DxfTextDecoder::DxfTextDecoder(std::string_view version, std::string_view codePage) {
    // Compared as strings, which orders names of equal length by their digits: "AC1015" <
    // "AC1021".
    utf8_ = version >= "AC1021";
    const std::string name = UpperCase(codePage);
    for (const CodePageTable& table : DxfCodePages)
        if (table.name == name) table_ = &table;
}

void DxfTextDecoder::DecodeInto(std::string& into, std::string_view text) const {
    if (Plain(text))
        into.assign(text);
    else
        into = Decode(text);
}

std::string DxfTextDecoder::Decode(std::string_view text) const {
    if (Plain(text)) return std::string(text);
    std::string decoded;
    if (!HasHighBytes(text)) {
        decoded = text;
    } else if (utf8_) {
        decoded = FromUtf8(text);
    } else if (table_) {
        decoded.reserve(text.size());
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            // The table holds only the codes from 128 up, so byte 233 is found at index 105.
            const char32_t code = byte < 128 ? byte : table_->upperHalf[byte - 128];
            decoded += FromUnicode(code).value_or('?');
        }
    } else {
        decoded = text;
    }
    // Escapes come last, since their replacements are already in the program's code page and must
    // not be decoded again.
    if (decoded.find("\\U+") == std::string::npos) return decoded;
    return ReplaceUnicodeEscapes(std::move(decoded));
}

}  // namespace zk
