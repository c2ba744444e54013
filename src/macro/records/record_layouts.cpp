#include "macro/records/record_layouts.h"

#include <cstring>
#include <numbers>

#include "macro/memory/macro_memory.h"
#include "macro/records/field_table.h"

namespace zk {
namespace {

using enum FieldConv;
constexpr FieldWay WriteOnly = FieldWay::WriteOnly;

template <class Rec>
std::byte* Bytes(Rec& rec) {
    return reinterpret_cast<std::byte*>(&rec);
}
template <class Rec>
const std::byte* Bytes(const Rec& rec) {
    return reinterpret_cast<const std::byte*>(&rec);
}

// A record's links are shown to the macro and taken from the store: a macro that changed them would break a chain.
#define AT(field) static_cast<std::uint16_t>(offsetof(TAttribRec, field))
constexpr MacroField AttribFields[] = {
    {0, AT(kind), Int32As16},
    {2, AT(addr), Address, 1, WriteOnly},
    {6, AT(drawing), Raw32, 1, WriteOnly},
    {10, AT(next), Address, 2, WriteOnly},
    TextField(18, AT(name), 14, 12),
    {32, AT(visible), Byte},
    {33, AT(placed), Byte},
};
constexpr MacroField AttribDisplayFields[] = {
    {34, AT(display.position), Point}, {46, AT(colour), Int32As16},      {48, AT(display.size), Real},
    {52, AT(display.angle), Angle},    {56, AT(display.slant), Real, 2},
};
constexpr MacroField AttribInteger[] = {{64, AT(integer), Int32As16}};
constexpr MacroField AttribReal[] = {{64, AT(real), Real}};
constexpr MacroField AttribAngle[] = {{64, AT(real), Angle}};
constexpr MacroField AttribText[] = {TextField(64, AT(text), 82, 81)};
constexpr MacroField AttribPoint[] = {{64, AT(point), Point}};
constexpr MacroField AttribAddress[] = {{64, AT(address), Address}};
#undef AT

std::span<const MacroField> AttribValue(AttribKind kind) {
    switch (kind) {
    case AttribKind::Integer: return AttribInteger;
    case AttribKind::Real:
    case AttribKind::Distance: return AttribReal;
    case AttribKind::Angle: return AttribAngle;
    case AttribKind::Text: return AttribText;
    case AttribKind::Point: return AttribPoint;
    case AttribKind::Address: return AttribAddress;
    case AttribKind::Article:
    case AttribKind::LongText: return {};
    }
    return {};  // a kind read from a macro that names none of them
}

#define AT(field) static_cast<std::uint16_t>(offsetof(TSymbolRec, field))
constexpr MacroField SymbolFields[] = {
    TextField(0, AT(name), 64, 255),
    {64, AT(entities), Address, 4, WriteOnly},  // the chains of its entities and attributes
    {80, AT(minPnt), Point, 2},
    {104, AT(next), Address, 2, WriteOnly},
    {112, AT(addr), Address, 1, WriteOnly},
    {116, AT(drawing), Raw32, 1, WriteOnly},
    {120, AT(refCount), Int32As16},
    {122, AT(used), Byte, 2},
    {124, AT(entCount), Raw32},
    {128, AT(extState), Int32As16},
};
#undef AT

#define AT(field) static_cast<std::uint16_t>(offsetof(TPolyvertRec, field))
constexpr MacroField VertexFields[] = {
    {0, AT(drawing), Raw32, 1, WriteOnly},
    {4, AT(addr), Address, 3, WriteOnly},
    {16, AT(segment), Int32As16},
    {18, AT(point), Point},
    {30, AT(bulge), Real},
    {34, AT(nextPoint), Point},
    {46, AT(last), Byte, 2},
};
#undef AT

#define AT(field) static_cast<std::uint16_t>(offsetof(SavedViewRec, field))
constexpr MacroField ViewFields[] = {
    {0, AT(addr), Address, 1, WriteOnly}, {4, AT(drawing), Raw32, 1, WriteOnly},
    {8, AT(next), Address, 2, WriteOnly}, {16, AT(kind), Int32As16},
    {18, AT(entityMatrix), Matrix, 2},    {146, AT(fullMatrix), Matrix, 2, WriteOnly},
    {274, AT(byConeAngle), Byte, 2},      TextField(276, AT(shortName), 10, 9),
    {286, AT(clipMin), Point, 2},         {310, AT(originX), Real, 3},
    {322, AT(scaleIndex), Int32As16},     {324, AT(centrePoint), Point, 2},
    {348, AT(perspValue), Real},          {352, AT(spareFlag), Byte},
    {354, AT(layers), Address, 3},        {366, AT(hidden), Byte, 2},
};
#undef AT

#define AT(field) static_cast<std::uint16_t>(offsetof(THatchDefRec, field))
constexpr MacroField HatchFields[] = {
    {0, AT(angle), Angle}, {4, AT(origin), Point},  {28, AT(islandRule), Byte},
    {30, AT(scale), Real}, {54, AT(kind), Byte, 2},
};
#undef AT

}  // namespace

lgl_addr MacroRecordAddress(std::span<const std::byte> macro, std::size_t at) {
    std::uint32_t packed = 0;
    if (at + sizeof packed <= macro.size()) {
        std::memcpy(&packed, macro.data() + at, sizeof packed);
    }
    return UnpackAddress(packed);
}

bool MacroToAttrib(const MacroAttribBytes& macro, TAttribRec& attrib) {
    ReadFields(AttribFields, macro.data(), Bytes(attrib));
    if (attrib.visible) {
        ReadFields(AttribDisplayFields, macro.data(), Bytes(attrib));
    }
    const std::span<const MacroField> value = AttribValue(attrib.kind);
    ReadFields(value, macro.data(), Bytes(attrib));
    return !value.empty();
}

MacroAttribBytes AttribToMacro(const TAttribRec& attrib) {
    MacroAttribBytes macro{};
    WriteFields(AttribFields, Bytes(attrib), macro.data());
    if (attrib.visible) {
        WriteFields(AttribDisplayFields, Bytes(attrib), macro.data());
    }
    WriteFields(AttribValue(attrib.kind), Bytes(attrib), macro.data());
    return macro;
}

void MacroToSymbol(const MacroSymbolBytes& macro, TSymbolRec& symbol) {
    ReadFields(SymbolFields, macro.data(), Bytes(symbol));
}

MacroSymbolBytes SymbolToMacro(const TSymbolRec& symbol) {
    MacroSymbolBytes macro{};
    WriteFields(SymbolFields, Bytes(symbol), macro.data());
    return macro;
}

void MacroToVertex(const MacroVertexBytes& macro, TPolyvertRec& vertex) {
    ReadFields(VertexFields, macro.data(), Bytes(vertex));
    if (vertex.segment != SegmentKind::Arc) {
        vertex.bulge = 0;
    }
}

MacroVertexBytes VertexToMacro(const TPolyvertRec& vertex) {
    MacroVertexBytes macro{};
    WriteFields(VertexFields, Bytes(vertex), macro.data());
    return macro;
}

void MacroToView(const MacroViewBytes& macro, SavedViewRec& view) {
    ReadFields(ViewFields, macro.data(), Bytes(view));
    view.coneAngle = std::numbers::pi / 3;
}

MacroViewBytes ViewToMacro(const SavedViewRec& view) {
    MacroViewBytes macro{};
    WriteFields(ViewFields, Bytes(view), macro.data());
    return macro;
}

void MacroToHatch(const MacroHatchBytes& macro, THatchDefRec& hatch) {
    ReadFields(HatchFields, macro.data(), Bytes(hatch));
}

}  // namespace zk
