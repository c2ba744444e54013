// The attribute that makes a polyline an arrow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "kernel/records/attribute.h"
#include "kernel/records/entity.h"
#include "kernel/vars/text_vars.h"

namespace zk {

inline constexpr std::string_view ArrowAttribName = "*ZK-ARROW";

// It lies in the attribute's display block. The attribute's text names the symbol of ArrowStyle::Symbol.
#pragma pack(push, 1)
struct Arrowhead {
    ArrowStyle style = ArrowStyle::Open;
    double textSize = 0;
    std::int32_t weight = 0;
    std::int32_t colour = 0;
    double size = 0;   // times the text size
    double ratio = 0;  // length to width
    std::uint8_t filled = 0;
    double scale = 0;
    std::uint8_t atStart = 0;
    std::array<std::byte, 10> reserved{};
};
#pragma pack(pop)

Arrowhead ArrowheadOf(const TAttribRec& attribute);
void SetArrowhead(TAttribRec& attribute, const Arrowhead& head);

// Only a polyline has one.
std::optional<TAttribRec> FindArrowAttrib(const TEntityRec& ent);

// Whether the entity is an arrow with a filled head.
bool EntHasArrows(const TEntityRec& ent);

// Changes the stored attribute, if there is one.
void ScaleArrowhead(const TEntityRec& polyline, double factor);

}  // namespace zk
