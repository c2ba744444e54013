// The macro layouts of the attribute, symbol, polyline vertex, saved view and hatch settings records.
#pragma once

#include <array>
#include <cstddef>

#include "kernel/model/hatching/definition.h"
#include "kernel/records/attribute.h"
#include "kernel/records/saved_view.h"
#include "kernel/records/symbol.h"
#include "kernel/records/vertex.h"

namespace zk {

inline constexpr std::size_t MacroAttribSize = 170;
inline constexpr std::size_t MacroSymbolSize = 130;
inline constexpr std::size_t MacroVertexSize = 48;
inline constexpr std::size_t MacroViewSize = 368;
inline constexpr std::size_t MacroHatchSize = 137;

using MacroAttribBytes = std::array<std::byte, MacroAttribSize>;
using MacroSymbolBytes = std::array<std::byte, MacroSymbolSize>;
using MacroVertexBytes = std::array<std::byte, MacroVertexSize>;
using MacroViewBytes = std::array<std::byte, MacroViewSize>;
using MacroHatchBytes = std::array<std::byte, MacroHatchSize>;

// Where each record keeps the packed address of the stored record that it came from.
inline constexpr std::size_t MacroAttribAddressAt = 2;
inline constexpr std::size_t MacroSymbolAddressAt = 112;
inline constexpr std::size_t MacroViewAddressAt = 0;
inline constexpr std::size_t MacroVertexAddressAt = 4;

// False for the value kinds that macros do not exchange (articles and long texts): their value stays as it was.
bool MacroToAttrib(const MacroAttribBytes& macro, TAttribRec& attrib);
MacroAttribBytes AttribToMacro(const TAttribRec& attrib);

void MacroToSymbol(const MacroSymbolBytes& macro, TSymbolRec& symbol);
MacroSymbolBytes SymbolToMacro(const TSymbolRec& symbol);

// The bulge is taken only for an arc segment; a straight one has none.
void MacroToVertex(const MacroVertexBytes& macro, TPolyvertRec& vertex);
MacroVertexBytes VertexToMacro(const TPolyvertRec& vertex);

// Only the first two transforms are taken, and the cone angle is always set to 60 degrees.
void MacroToView(const MacroViewBytes& macro, SavedViewRec& view);
MacroViewBytes ViewToMacro(const SavedViewRec& view);

void MacroToHatch(const MacroHatchBytes& macro, THatchDefRec& hatch);

// The packed address at a place of a macro record.
lgl_addr MacroRecordAddress(std::span<const std::byte> macro, std::size_t at);

}  // namespace zk
