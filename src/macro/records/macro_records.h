// Records moved between macro memory and the program. A record that refers to a stored one is read afresh from the
// store, or started as a new record of its kind when there is none, and the macro's fields are laid over it.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "geometry/matrix.h"
#include "geometry/point.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/attribute.h"
#include "kernel/records/entity.h"
#include "kernel/records/saved_view.h"
#include "kernel/records/symbol.h"
#include "kernel/records/vertex.h"
#include "macro/memory/macro_memory.h"
#include "macro/records/entity_layout.h"

namespace zk {

using MacroPolygon = std::array<Point, 36>;

Point MacroGetPnt(MacroMemory& memory, MacroAddr address);
void MacroPutPnt(MacroMemory& memory, MacroAddr address, Point point);
MacroPolygon MacroGetPoly(MacroMemory& memory, MacroAddr address);
void MacroPutPoly(MacroMemory& memory, MacroAddr address, std::span<const Point> points);  // the rest are zeros
Matrix MacroGetMatrix(MacroMemory& memory, MacroAddr address);
void MacroPutMatrix(MacroMemory& memory, MacroAddr address, const Matrix& matrix);

struct MacroEntity {
    TEntityRec ent;
    MacroExchange exchanged = MacroExchange::Whole;
};
MacroEntity MacroGetEnt(MacroMemory& memory, MacroAddr address, Drawing& drawing);
void MacroPutEnt(MacroMemory& memory, MacroAddr address, const TEntityRec& ent);

// None when the mode names a scan or a fence that cannot be.
std::optional<TModeRec> MacroGetMode(MacroMemory& memory, MacroAddr address, Drawing& drawing);
void MacroPutMode(MacroMemory& memory, MacroAddr address, const TModeRec& mode);

TAttribRec MacroGetAtr(MacroMemory& memory, MacroAddr address, Drawing& drawing);
void MacroPutAtr(MacroMemory& memory, MacroAddr address, const TAttribRec& attrib);
TSymbolRec MacroGetSym(MacroMemory& memory, MacroAddr address, Drawing& drawing);
void MacroPutSym(MacroMemory& memory, MacroAddr address, const TSymbolRec& symbol);
TPolyvertRec MacroGetVertex(MacroMemory& memory, MacroAddr address, Drawing& drawing);
void MacroPutVertex(MacroMemory& memory, MacroAddr address, const TPolyvertRec& vertex);
// Without reload the view starts as a new one, whatever its address says.
SavedViewRec MacroGetView(MacroMemory& memory, MacroAddr address, bool reload, Drawing& drawing);
void MacroPutView(MacroMemory& memory, MacroAddr address, const SavedViewRec& view);
THatchDefRec MacroGetHatchDef(MacroMemory& memory, MacroAddr address, THatchDefRec start);

// Records of the file library, which travel byte for byte.
inline constexpr std::size_t MacroFileRecSize = 144;
inline constexpr std::size_t MacroBlock80Size = 80;

}  // namespace zk
