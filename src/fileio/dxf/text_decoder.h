// Texts of a DXF file into the program's code page: by $DWGCODEPAGE, or UTF-8 in newer files, with "\U+" escapes.
#pragma once

#include <string>
#include <string_view>

namespace zk {

struct CodePageTable;

class DxfTextDecoder {
public:
    // UTF-8 for version AC1021 and later; else the code page that the header names, the program's own when unknown.
    DxfTextDecoder(std::string_view version, std::string_view codePage);

    // Characters that the program's code page lacks become "?"; an escape of one stays as it stands.
    std::string Decode(std::string_view text) const;
    // The same, written over a string that is there already, without a string made for it on the way.
    void DecodeInto(std::string& into, std::string_view text) const;

private:
    bool utf8_ = false;
    const CodePageTable* table_ = nullptr;  // none: the bytes are the program's own
};

}  // namespace zk
