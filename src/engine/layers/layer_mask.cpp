/*
 * Compares layer names with a mask after bringing both to the same length. GroupOf lays the mask
 * over a name and writes "?" wherever the mask has one, so names with equal results form a group,
 * and a name fits when its result equals the mask. Finding a neighbouring group is then a plain
 * comparison of such results.
 */
#include "engine/layers/layer_mask.h"

#include <algorithm>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "engine/layers/messages.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::size_t MaskLength = AnyLayerName.size();

std::string AtMaskLength(std::string_view text) { return strpad(text.substr(0, MaskLength), MaskLength); }

std::string GroupOf(std::string_view name, std::string_view mask) {
    std::string group = UpperCase(AtMaskLength(name));
    std::ranges::transform(group, AtMaskLength(mask), group.begin(), [](char c, char m) { return m == '?' ? m : c; });
    return group;
}

}  // namespace

bool FitsLayerMask(std::string_view name, std::string_view mask) {
    return EqualNoCase(GroupOf(name, mask), AtMaskLength(mask));
}

std::optional<std::string> LayerMaskFrom(std::string_view typed) {
    const std::string mask = UpperCase(AtMaskLength(typed));
    if (mask.find_first_of("*?") == std::string::npos) return std::nullopt;
    return strpad(mask.substr(0, mask.find('*')), MaskLength, '?');
}

std::optional<std::string> NextMaskGroup(std::span<const std::string> names, std::string_view mask, Towards towards) {
    const auto precedes = [towards](std::string_view a, std::string_view b) {
        return towards == Towards::Next ? a < b : a > b;
    };
    std::optional<std::string> nearest;
    const std::string present = UpperCase(mask);
    for (const std::string& name : names) {
        const std::string group = GroupOf(name, mask);
        if (precedes(present, group) && (!nearest || precedes(group, *nearest))) nearest = group;
    }
    return nearest;
}

void ShowLayerMask() {
    const LayerVars& layers = CurrentDrawing().Vars().layers;
    WrtReport(layers.menuMaskOn ? GetMsg(msg::LayerMaskIs) + layers.menuMask : GetMsg(msg::LayerMaskOff));
}

}  // namespace zk
