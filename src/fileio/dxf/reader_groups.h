// The groups of a DXF file, ASCII or binary, one at a time: a code and its value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"

namespace zk {

struct DxfGroup {
    int code = -1;
    std::string_view text;  // the value of a text group, or of any group in an ASCII file, as it stands
    double real = 0;
    std::int64_t integer = 0;
    int line = 0;  // of the code in an ASCII file; in a binary one, the offset of the group

    bool Is(int c, std::string_view value) const { return code == c && text == value; }
};

enum class DxfValueKind { Text, Real, Integer, Bool, Binary };

// What the value of a code is, by the ranges of the format.
DxfValueKind ValueKindOfCode(int code);

class DxfGroupReader {
public:
    // The bytes must outlive the reader and the groups it gives.
    explicit DxfGroupReader(std::string_view bytes);

    bool Binary() const { return binary_; }

    // The next group, or an Error that names the line. At the end of the bytes: an empty optional.
    Result<std::optional<DxfGroup>> Next();

    // Appends the groups up to the next code 0, which is left to be read next. False when the bytes end first.
    Result<bool> ReadBody(std::vector<DxfGroup>& body);

    // Gives the group back, so that the next call of Next returns it again. Only one can be given back.
    void PutBack(const DxfGroup& group) { putBack_ = group; }
    // The group that was given back, if one was, which the next call of Next would return.
    std::optional<DxfGroup> TakeBack() { return std::exchange(putBack_, std::nullopt); }

    // How far it has come, 0..1.
    double Fraction() const { return bytes_.empty() ? 1.0 : double(position_) / double(bytes_.size()); }
    int Line() const { return line_; }
    // Whether the bytes ended after a group code, before its value.
    bool EndedAtCode() const { return endedAtCode_; }

private:
    enum class Got { Group, End, Damage };

    Result<std::optional<DxfGroup>> NextAscii();
    // Without the wrapping of a Result, for the groups of a body; on damage, what went wrong is left in damage_.
    Got ReadAscii(DxfGroup& group);
    // The code line, when it holds digits alone, and the value line, when it holds a real in the plain form: read
    // up to and with their breaks. False, and nothing read, for any other form.
    bool ReadPlainCode(DxfGroup& group);
    bool ReadPlainReal(DxfGroup& group);
    Result<std::optional<DxfGroup>> NextBinary();
    // The next line without its break; at the end of the bytes, one whose data is null. Returned in registers, where an
    // optional would go through memory and hold up the reading of every group.
    std::string_view ReadLine();

    std::string_view bytes_;
    std::size_t position_ = 0;
    int line_ = 0;
    bool binary_ = false;
    bool shortCodes_ = false;  // binary files of the oldest versions give codes in one byte
    bool endedAtCode_ = false;
    std::optional<DxfGroup> putBack_;
    std::optional<Error> damage_;
};

// "The DXF file is damaged at line <n>: <what>."
Error DxfError(int line, std::string_view what, bool binary = false);

}  // namespace zk
