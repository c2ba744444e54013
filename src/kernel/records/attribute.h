// The record of an attribute: a named value chained to the drawing, an entity, a symbol, a layer or a saved view.
// Macros see it byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/short_string.h"
#include "geometry/point.h"
#include "kernel/records/address.h"
#include "kernel/records/handle.h"

namespace zk {

class Drawing;

using AttribName = ShortString<12>;  // compared without regard to case

enum class AttribKind : std::int32_t {
    Integer = 0,
    Real = 1,
    Text = 2,  // of at most MaxAttribText characters
    Distance = 3,
    Angle = 4,
    Point = 5,
    Address = 6,
    Article = 7,
    LongText = 8,  // or any bytes
};

inline constexpr std::size_t MaxAttribText = 80;

constexpr bool IsValidKind(AttribKind kind) { return kind >= AttribKind::Integer && kind <= AttribKind::LongText; }
constexpr bool IsTextKind(AttribKind kind) { return kind == AttribKind::Text || kind == AttribKind::LongText; }

#pragma pack(push, 1)

// How a visible attribute is lettered. A placed one keeps 56 bytes of its owner's choosing here.
struct AttribDisplay {
    Point position;
    double size = 0;
    double angle = 0;
    double slant = 0;
    double aspect = 0;

    bool operator==(const AttribDisplay&) const = default;
};

// A catalogue reference. Storing keeps 3 characters of the variant, 16 of the description and a byte of each count.
struct Article {
    ShortString<8> number;
    ShortString<8> variant;
    std::int32_t count = 0;
    std::int32_t secondCount = 0;
    ShortString<80> description;

    bool operator==(const Article&) const = default;
};

struct TAttribRec {
    TAttribRec() : value() {}

    AttribKind kind = AttribKind::Integer;
    lgl_addr addr;
    Handle<Drawing> drawing;
    lgl_addr next;
    lgl_addr prev;
    AttribName name;
    std::uint8_t reserved = 0;
    bool visible = false;
    bool placed = false;          // not drawn, but its display block is stored
    bool flag = false;            // stored for whoever sets it
    std::uint8_t textLength = 0;  // of a text value, as last written
    std::int32_t colour = 0;      // of a visible attribute; stored as one byte
    AttribDisplay display;
    union {
        std::array<std::byte, 256> value;
        std::int32_t integer;
        double real;            // Real, Distance, Angle
        ShortString<255> text;  // Text, LongText
        Point point;
        lgl_addr address;
        Article article;
    };
};

#pragma pack(pop)

static_assert(sizeof(TAttribRec) == 366 && std::is_trivially_copyable_v<TAttribRec>);
static_assert(offsetof(TAttribRec, display) == 54 && offsetof(TAttribRec, value) == 110);

}  // namespace zk
