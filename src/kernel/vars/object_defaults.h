// What new object entities start from.
#pragma once

#include <cstdint>
#include <numbers>

#include "kernel/records/address.h"
#include "kernel/records/style.h"
#include "kernel/records/text_format.h"

namespace zk {

enum class WallJoinMode : std::uint8_t { Mitre = 8, Butt = 16, Unjoined = 32 };

// The parameters of the text object that was edited last.
struct TextObjectDefaults {
    bool frame = false;
    bool wrap = true;
    bool plain = true;
    TTextFlags flags;
    double margin = 32;
    double lineFactor = 1;
    bool frameFilled = false;
    double angle = 0;
    TEntityStyleRec frameStyle;

    bool operator==(const TextObjectDefaults&) const = default;
};

struct TObjectDefaultsRec {
    lgl_addr styleIndex;  // the first index block of the drawing's wall, door and window styles
    bool joinWalls = true;
    bool capWalls = false;
    WallJoinMode joinMode = WallJoinMode::Mitre;
    bool doorBySill = true;
    bool windowBySill = false;
    bool capCutOuts = true;
    TextObjectDefaults text;
    double rotationStep = std::numbers::pi / 180;  // by which a key turns the view

    bool operator==(const TObjectDefaultsRec&) const = default;
};

}  // namespace zk
