// The presets that a drawing offers: scales, angles, distances and numbers.
#pragma once

#include <array>
#include <span>
#include <string>

namespace zk {

inline constexpr int MaxListEntries = 18;
inline constexpr int ScaleNameLength = 12;

struct ScaleEntry {
    std::string name = std::string(ScaleNameLength, ' ');
    double zoom = 0;    // pixels per drawing unit on this screen; 0 in an unused entry
    double factor = 1;  // drawing units per inch of paper

    bool operator==(const ScaleEntry&) const = default;
};

template <class Entry>
struct PresetList {
    std::array<Entry, MaxListEntries> entries{};
    int count = 0;

    std::span<Entry> Used() { return std::span(entries).first(count); }
    std::span<const Entry> Used() const { return std::span(entries).first(count); }

    bool operator==(const PresetList&) const = default;
};

using ScaleList = PresetList<ScaleEntry>;
using ValueList = PresetList<double>;

struct ListVars {
    ScaleList scales;  // wherever a scale is given by number, the first entry is 1
    ValueList angles;  // radians
    ValueList distances;
    ValueList numbers;

    bool operator==(const ListVars&) const = default;
};

}  // namespace zk
