#include "macro/records/macro_records.h"

#include <cstring>
#include "kernel/model/attributes/attribute_storage.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/symbols/symbol_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/drawing.h"

#include "macro/records/macro_values.h"
#include "macro/records/mode_layout.h"
#include "macro/records/record_layouts.h"

namespace zk {
namespace {

template <std::size_t N>
std::array<std::byte, N> Fetch(MacroMemory& memory, MacroAddr address) {
    std::array<std::byte, N> bytes{};
    memory.MacroGet(bytes.data(), address, N);
    return bytes;
}

template <std::size_t N>
void Put(MacroMemory& memory, MacroAddr address, const std::array<std::byte, N>& bytes) {
    memory.MacroPut(bytes.data(), address, N);
}

}  // namespace

Point MacroGetPnt(MacroMemory& memory, MacroAddr address) {
    SinglePoint point{};
    memory.MacroGet(point.data(), address, sizeof point);
    return SinglePntToPnt(point);
}

void MacroPutPnt(MacroMemory& memory, MacroAddr address, Point point) {
    const SinglePoint single = PntToSinglePnt(point);
    memory.MacroPut(single.data(), address, sizeof single);
}

MacroPolygon MacroGetPoly(MacroMemory& memory, MacroAddr address) {
    MacroPolygon points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = MacroGetPnt(memory, address + static_cast<MacroAddr>(12 * i));
    }
    return points;
}

void MacroPutPoly(MacroMemory& memory, MacroAddr address, std::span<const Point> points) {
    for (std::size_t i = 0; i < MacroPolygon{}.size(); ++i) {
        MacroPutPnt(memory, address + static_cast<MacroAddr>(12 * i), i < points.size() ? points[i] : Point{});
    }
}

Matrix MacroGetMatrix(MacroMemory& memory, MacroAddr address) {
    SingleMatrix matrix{};
    memory.MacroGet(matrix.data(), address, sizeof matrix);
    return SingleToMatrix(matrix);
}

void MacroPutMatrix(MacroMemory& memory, MacroAddr address, const Matrix& matrix) {
    const SingleMatrix single = MatrixToSingle(matrix);
    memory.MacroPut(single.data(), address, sizeof single);
}

MacroEntity MacroGetEnt(MacroMemory& memory, MacroAddr address, Drawing& drawing) {
    const auto bytes = Fetch<MacroEntitySize>(memory, address);
    MacroEntity result;
    const lgl_addr stored = MacroEntityAddress(bytes);
    std::optional<TEntityRec> ent = stored ? DbGetEntity(drawing, stored) : std::nullopt;
    if (!ent) {
        const EntityKind kind = MacroEntityKind(bytes);
        ent = IsValidKind(kind) && !IsObjectEntityKind(kind) ? DbInitEntity(drawing, kind) : TEntityRec{};
    }
    result.ent = *ent;
    result.exchanged = MacroToEntity(bytes, result.ent);
    return result;
}

void MacroPutEnt(MacroMemory& memory, MacroAddr address, const TEntityRec& ent) {
    Put(memory, address, EntityToMacro(ent));
}

std::optional<TModeRec> MacroGetMode(MacroMemory& memory, MacroAddr address, Drawing& drawing) {
    const auto mode = Fetch<MacroModeSize>(memory, address);
    std::optional<MacroFenceBytes> fence;
    if (MacroModeHasFence(mode)) {
        fence = Fetch<MacroFenceSize>(memory, address + MacroModeSize);
    }
    return MacroToMode(mode, fence ? &*fence : nullptr, drawing);
}

void MacroPutMode(MacroMemory& memory, MacroAddr address, const TModeRec& mode) {
    const MacroModeImage image = ModeToMacro(mode);
    Put(memory, address, image.mode);
    if (image.fence) {
        Put(memory, address + MacroModeSize, *image.fence);
    }
}

TAttribRec MacroGetAtr(MacroMemory& memory, MacroAddr address, Drawing& drawing) {
    const auto bytes = Fetch<MacroAttribSize>(memory, address);
    const lgl_addr stored = MacroRecordAddress(bytes, MacroAttribAddressAt);
    std::optional<TAttribRec> attrib = stored ? DbGetAttrib(drawing, stored) : std::nullopt;
    if (!attrib) {
        std::int16_t kind = 0;
        std::memcpy(&kind, bytes.data(), sizeof kind);
        attrib = atr_init(IsValidKind(AttribKind{kind}) ? AttribKind{kind} : AttribKind::Integer);
    }
    MacroToAttrib(bytes, *attrib);
    return *attrib;
}

void MacroPutAtr(MacroMemory& memory, MacroAddr address, const TAttribRec& attrib) {
    Put(memory, address, AttribToMacro(attrib));
}

TSymbolRec MacroGetSym(MacroMemory& memory, MacroAddr address, Drawing& drawing) {
    const auto bytes = Fetch<MacroSymbolSize>(memory, address);
    const lgl_addr stored = MacroRecordAddress(bytes, MacroSymbolAddressAt);
    std::optional<TSymbolRec> symbol = stored ? ReadSymbolRecord(drawing, stored) : std::nullopt;
    if (!symbol) {
        symbol = InitSymbolRecord(drawing);
    }
    MacroToSymbol(bytes, *symbol);
    return *symbol;
}

void MacroPutSym(MacroMemory& memory, MacroAddr address, const TSymbolRec& symbol) {
    Put(memory, address, SymbolToMacro(symbol));
}

TPolyvertRec MacroGetVertex(MacroMemory& memory, MacroAddr address, Drawing& drawing) {
    const auto bytes = Fetch<MacroVertexSize>(memory, address);
    const lgl_addr stored = MacroRecordAddress(bytes, MacroVertexAddressAt);
    std::optional<TPolyvertRec> vertex = stored ? DbPolyvertGet(drawing, stored) : std::nullopt;
    if (!vertex) {
        vertex = polyvert_init(drawing);
    }
    MacroToVertex(bytes, *vertex);
    return *vertex;
}

void MacroPutVertex(MacroMemory& memory, MacroAddr address, const TPolyvertRec& vertex) {
    Put(memory, address, VertexToMacro(vertex));
}

SavedViewRec MacroGetView(MacroMemory& memory, MacroAddr address, bool reload, Drawing& drawing) {
    const auto bytes = Fetch<MacroViewSize>(memory, address);
    const lgl_addr stored = MacroRecordAddress(bytes, MacroViewAddressAt);
    std::optional<SavedViewRec> view = reload && stored ? ReadSavedView(drawing, stored) : std::nullopt;
    if (!view) {
        view = view_init(drawing);
    }
    MacroToView(bytes, *view);
    return *view;
}

void MacroPutView(MacroMemory& memory, MacroAddr address, const SavedViewRec& view) {
    Put(memory, address, ViewToMacro(view));
}

THatchDefRec MacroGetHatchDef(MacroMemory& memory, MacroAddr address, THatchDefRec start) {
    MacroToHatch(Fetch<MacroHatchSize>(memory, address), start);
    return start;
}

}  // namespace zk
