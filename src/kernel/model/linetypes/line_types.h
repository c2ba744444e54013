// The two tables that give meaning to an entity's `lineType` and `penStyle`. Changes are not journalled.
#pragma once

#include <optional>
#include <string_view>

#include "kernel/model/linetypes/slot_table.h"
#include "kernel/records/drawing.h"

namespace zk {

struct LineTypeTable : SlotTable<line_desc> {
    LineTypeTable();
};

struct WinLineTypeTable : SlotTable<TWinLineDesc> {
    WinLineTypeTable();
};

// The drawing that holds generated entities shares the tables of the drawing whose objects made them.
LineTypeTable& LineTypes(Drawing& drawing);
WinLineTypeTable& WinLineTypes(Drawing& drawing);

// A number that stands for nothing gives the solid line, as the record's `slot` tells. Cheap enough for every segment.
const line_desc& LineTypeOfDrawing(Drawing& drawing, int slot);
const TWinLineDesc& WinLineTypeOfDrawing(Drawing& drawing, int slot);
inline const line_desc& lineTypeByIndex(int slot) { return LineTypeOfDrawing(CurrentDrawing(), slot); }
inline const TWinLineDesc& GetWinLineTypeByIndex(int slot) { return WinLineTypeOfDrawing(CurrentDrawing(), slot); }

// In any case. A line type of the drawing's own hides a built-in one of the same name; a pen line type does not.
std::optional<int> FindLineTypeByName(Drawing& drawing, std::string_view name);
std::optional<int> FindWinLineTypeByName(Drawing& drawing, std::string_view name);

// The target's number for a line type of the source, which is copied if the target has none of its name. The solid
// line when the source lacks it, or the target's table is full.
int MapLineType(Drawing& source, Drawing& target, int slot);
int MapWinLineType(Drawing& source, Drawing& target, int slot);

// Both numbers of an entity or a style.
void MapLineTypesToDrawing(Drawing& source, Drawing& target, auto& styled) {
    styled.lineType = MapLineType(source, target, styled.lineType);
    styled.penStyle = static_cast<std::uint8_t>(MapWinLineType(source, target, styled.penStyle));
}

}  // namespace zk
