#include "kernel/model/linetypes/line_types.h"

#include "kernel/model/linetypes/line_type_source.h"
#include "kernel/model/linetypes/messages.h"

namespace zk {
namespace {

std::vector<line_desc> BuiltInLineTypes() {
    std::vector<line_desc> types;
    for (const Msg name : {msg::SolidLineName, msg::DottedLineName, msg::DashedLineName, msg::DashDotLineName}) {
        types.emplace_back().name = GetMsg(name);
    }
    return types;
}

TWinLineDesc BuiltInPen(Msg name, WinLineCap cap, std::vector<int> pattern) {
    const std::int32_t dashed = pattern.empty() ? 0 : TWinLineDesc::DashedBits;
    return {.penStyle = TWinLineDesc::ScalableBit | dashed | static_cast<std::int32_t>(cap),
            .name = GetMsg(name),
            .pattern = std::move(pattern)};
}

// Two solid pens, the dashed ones with round ends, and then a solid pen and the same dashes with square ends.
std::vector<TWinLineDesc> BuiltInWinLineTypes() {
    const struct {
        Msg round, square;
        std::vector<int> pattern;
    } dashed[] = {
        {msg::RoundDotPen, msg::SquareDotPen, {0, 1}},
        {msg::RoundDashPen, msg::SquareDashPen, {2, 1, 2, 0}},
        {msg::RoundShortDashPen, msg::SquareShortDashPen, {1, 1, 1, 0}},
        {msg::RoundLongDashPen, msg::SquareLongDashPen, {4, 1, 4, 0}},
        {msg::RoundSpacedDashPen, msg::SquareSpacedDashPen, {1, 2, 1, 0}},
        {msg::RoundDashDotPen, msg::SquareDashDotPen, {2, 1, 0, 1, 2, 0}},
        {msg::RoundShortDashDotPen, msg::SquareShortDashDotPen, {1, 1, 0, 1, 1, 0}},
        {msg::RoundLongDashDotPen, msg::SquareLongDashDotPen, {4, 1, 0, 1, 4, 0}},
        {msg::RoundCenterPen, msg::SquareCenterPen, {6, 1, 1, 1, 6, 0}},
        {msg::RoundPhantomPen, msg::SquarePhantomPen, {6, 1, 1, 1, 1, 1, 6, 0}},
        {msg::RoundShortPhantomPen, msg::SquareShortPhantomPen, {3, 1, 1, 1, 1, 1, 3, 0}},
        {msg::RoundThreeDotPen, msg::SquareThreeDotPen, {6, 1, 0, 1, 0, 1, 0, 1, 6, 0}},
    };
    using enum WinLineCap;
    std::vector pens{BuiltInPen(msg::RoundSolidPen, Round, {}), BuiltInPen(msg::FlatSolidPen, Flat, {})};
    for (const auto& pen : dashed) pens.push_back(BuiltInPen(pen.round, Round, pen.pattern));
    pens.push_back(BuiltInPen(msg::SquareSolidPen, Square, {}));
    for (const auto& pen : dashed) pens.push_back(BuiltInPen(pen.square, Square, pen.pattern));
    return pens;
}

template <class Desc>
const Desc& OrSolid(const SlotTable<Desc>& table, int slot) {
    const Desc* desc = table.Find(slot);
    return desc ? *desc : *table.Find(SolidLineType);
}

// Every drawing has the same built-in types, which no one frees or changes, so a built-in number stands for itself
// in any drawing, as a copy of many entities finds before it looks at either table.
int MapSlot(Drawing& source, Drawing& target, int slot, int firstCustom, auto tableOf, auto findByName) {
    if (slot >= 1 && slot < firstCustom) return slot;
    if (&LineTypeSourceOf(source) == &LineTypeSourceOf(target)) return slot;
    const auto& from = tableOf(source);
    const auto* desc = from.Find(slot);
    if (!desc) return SolidLineType;
    if (!from.IsCustomSlot(slot)) return slot;
    const std::optional<int> known = findByName(target, desc->name);
    return known ? *known : tableOf(target).Add(*desc).value_or(SolidLineType);
}

}  // namespace

LineTypeTable::LineTypeTable() : SlotTable(BuiltInLineTypes()) {}
WinLineTypeTable::WinLineTypeTable() : SlotTable(BuiltInWinLineTypes()) {}

LineTypeTable& LineTypes(Drawing& drawing) { return LineTypeSourceOf(drawing).Get<LineTypeTable>(); }
WinLineTypeTable& WinLineTypes(Drawing& drawing) { return LineTypeSourceOf(drawing).Get<WinLineTypeTable>(); }

const line_desc& LineTypeOfDrawing(Drawing& drawing, int slot) { return OrSolid(LineTypes(drawing), slot); }
const TWinLineDesc& WinLineTypeOfDrawing(Drawing& drawing, int slot) { return OrSolid(WinLineTypes(drawing), slot); }

std::optional<int> FindLineTypeByName(Drawing& drawing, std::string_view name) {
    const std::optional<int> custom = LineTypes(drawing).SlotNamed(name, FirstCustomLineType);
    return custom ? custom : LineTypes(drawing).SlotNamed(name);
}

std::optional<int> FindWinLineTypeByName(Drawing& drawing, std::string_view name) {
    return WinLineTypes(drawing).SlotNamed(name);
}

int MapLineType(Drawing& source, Drawing& target, int slot) {
    return MapSlot(source, target, slot, FirstCustomLineType, LineTypes, FindLineTypeByName);
}

int MapWinLineType(Drawing& source, Drawing& target, int slot) {
    return MapSlot(source, target, slot, FirstCustomWinLineType, WinLineTypes, FindWinLineTypeByName);
}

}  // namespace zk
