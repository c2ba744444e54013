// The program's exported entries as the tests call them: found by name, as a library finds them, with the values
// that a library hands over.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "macro/api/exports.h"
#include "macro/api/zandrik_api.h"

namespace zk::api {

// The entry of that name, typed as the header types it. A test fails when the entry is not built.
template <class Fn>
Fn Entry(const char* name) {
    EXPECT_TRUE(ExportBuilt(name)) << name;
    return reinterpret_cast<Fn>(FindExport(name));
}

inline bool Near(ZkPoint a, ZkPoint b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) < 1e-9;
}

// How many entities a walk in the default mode meets, through the entries that a library walks with.
inline int CountWalked() {
    ZkModeRec mode{};
    Entry<zk_mode_init_fn>("mode_init")(&mode);
    ZkAddr at{};
    int count = 0;
    for (Entry<zk_ent_first_fn>("ent_first")(&at, &mode); !Entry<zk_isnil_fn>("isnil")(at);) {
        ZkEntityRec ent{};
        Entry<zk_ent_get_fn>("ent_get")(&ent, at, 0);
        ++count;
        Entry<zk_ent_next_fn>("ent_next")(&at, &ent, &mode);
    }
    return count;
}

// A line added through the entries, as a library adds one.
inline ZkEntityRec AddLine(ZkPoint from, ZkPoint to) {
    ZkEntityRec line{};
    Entry<zk_ent_init_fn>("ent_init")(&line, 1);
    line.part.line.from = from;
    line.part.line.to = to;
    EXPECT_TRUE(Entry<zk_ent_add_fn>("ent_add")(&line));
    return line;
}

// A short string: its length byte, then its characters, in a buffer of 256 bytes.
struct Short {
    explicit Short(std::string_view text = {}) {
        bytes[0] = static_cast<ZkShortString>(text.size());
        std::copy(text.begin(), text.end(), bytes.begin() + 1);
    }
    std::string Text() const { return std::string(reinterpret_cast<const char*>(&bytes[1]), bytes[0]); }
    ZkShortString* operator&() { return bytes.data(); }
    std::array<ZkShortString, 256> bytes{};
};

}  // namespace zk::api
