// The groups of a DXF file as text: a code and a value on a line each.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "fileio/dxf/writer.h"

namespace zk {

// The groups of one file. Handles are given out as the records are written.
class GroupWriter {
public:
    explicit GroupWriter(DxfVersion version) : version_(version) {}

    bool Modern() const { return version_ != DxfVersion::R12; }

    // The code stands right-aligned in three places.
    void Group(int code, std::string_view value) {
        char digits[16];
        const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), code);
        for (std::ptrdiff_t pad = 3 - (end - digits); pad > 0; --pad) text_ += ' ';
        text_.append(digits, end);
        text_ += '\n';
        text_.append(value.data(), value.size());
        text_ += '\n';
    }
    // Codes 10, 11 ... carry their y and z at plus 10 and plus 20.
    void Group(int code, Point p) {
        p = Finite(p);
        Real(code, p.x);
        Real(code + 10, p.y);
        Real(code + 20, p.z);
    }
    void Group2d(int code, Point p) {
        p = Finite(p);
        Real(code, p.x);
        Real(code + 10, p.y);
    }
    void Int(int code, long long value) {
        char digits[24];
        const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
        Group(code, std::string_view(digits, end));
    }
    void Real(int code, double value) {
        if (!std::isfinite(value)) value = 0;
        if (value == 0) value = 0;  // no "-0"
        char digits[32];
        auto [end, error] = std::to_chars(std::begin(digits), std::end(digits) - 2, value);
        if (std::string_view(digits, end).find_first_of(".e") == std::string_view::npos) {
            *end++ = '.';
            *end++ = '0';
        }
        Group(code, std::string_view(digits, end));
    }
    void Subclass(std::string_view name) {
        if (Modern()) Group(100, name);
    }

    std::string NewHandle() { return fmt::format("{:X}", nextHandle_++); }
    // Writes a handle of its own, and the owner where the release has owners.
    std::string Handle(std::string_view owner, int code = 5) {
        if (!Modern()) return {};
        std::string handle = NewHandle();
        Group(code, handle);
        Group(330, owner);
        return handle;
    }
    std::string HandleSeed() const { return fmt::format("{:X}", nextHandle_); }

    std::string& Text() { return text_; }

private:
    Point Finite(Point p) {
        const auto fix = [](double v) { return std::isfinite(v) ? v : 0.0; };
        return {fix(p.x), fix(p.y), fix(p.z)};
    }
    DxfVersion version_;
    std::string text_;
    unsigned long long nextHandle_ = 0x20;
};

}  // namespace zk
