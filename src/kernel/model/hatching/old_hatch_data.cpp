#include "kernel/model/hatching/old_hatch_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatches/messages.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/entity_heads.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/store/chain_range.h"
#include "kernel/store/entity_fields.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// A block that is shorter than its layout reads as zeros where it ends.
class OldBytes {
public:
    OldBytes(std::span<const std::byte> data, std::size_t most) {
        std::memcpy(bytes_.data(), data.data(), std::min({data.size(), most, bytes_.size()}));
    }

    std::uint8_t Byte(std::size_t at) const { return static_cast<std::uint8_t>(bytes_[at]); }
    double Single(std::size_t at) const { return Read<float>(at); }
    double Double(std::size_t at) const { return Read<double>(at); }
    Point SinglePoint(std::size_t at) const { return {Single(at), Single(at + 4), Single(at + 8)}; }
    Point DoublePoint(std::size_t at) const { return {Double(at), Double(at + 8), Double(at + 16)}; }
    std::string Name(std::size_t longest) const {
        const std::size_t length = std::min<std::size_t>(Byte(0), longest);
        return {reinterpret_cast<const char*>(bytes_.data() + 1), length};
    }

private:
    template <class T>
    T Read(std::size_t at) const {
        T value;
        std::memcpy(&value, bytes_.data() + at, sizeof(T));
        return value;
    }

    std::array<std::byte, 128> bytes_{};
};

constexpr std::size_t ShortLayoutBytes = 34;
constexpr std::size_t LongLayoutBytes = 55;
constexpr std::size_t OldLineTextBytes = 60;

// A dash that is no length at all, or no number, is read as a dot.
double SanitizeDashLength(double length) {
    const double size = std::abs(length);
    return std::isnan(length) || size < 1e-12 || size > 1e12 ? 0 : length;
}

std::optional<THatchLineRec> DecodeOldLine(const TAttribRec& attribute) {
    const std::string_view value = attribute.text.view();
    const auto data = std::as_bytes(std::span(value.data(), value.size()));
    if (attribute.kind == AttribKind::LongText) {
        THatchLineRec line;
        std::array<std::byte, sizeof line> raw{};
        std::memcpy(raw.data(), data.data(), std::min(data.size(), raw.size()));
        std::memcpy(static_cast<void*>(&line), raw.data(), sizeof line);
        line.dashCount = std::min<std::uint8_t>(line.dashCount, THatchLineRec::MaxDashes);
        for (double& dash : line.dashLengths) dash = std::abs(SanitizeDashLength(dash));
        line.isFirstLine = 0;
        return line;
    }
    if (attribute.kind != AttribKind::Text) return std::nullopt;
    const OldBytes bytes(data, OldLineTextBytes);
    THatchLineRec line;
    line.angle = bytes.Single(0);
    line.origin = bytes.SinglePoint(4);
    line.offset = bytes.SinglePoint(16);
    line.dashCount = std::min<std::uint8_t>(bytes.Byte(28), THatchLineRec::MaxDashes);
    for (int i = 0; i < THatchLineRec::MaxDashes; ++i) {
        line.dashLengths[i] = std::abs(SanitizeDashLength(bytes.Single(30 + 4 * static_cast<std::size_t>(i))));
        line.penDown[i] = bytes.Byte(54 + static_cast<std::size_t>(i)) != 0;
    }
    return line;
}

// Hatches of the present form are the most, and carry no attribute of the old definition: so the attributes are
// looked at before the entity is read whole, where the record is long enough to hold their place.
bool MayHoldOldDefinition(Drawing& drawing, lgl_addr address, std::string_view definitionName) {
    TDrawingStore& store = drawing.Store();
    if (!store.IsAllocated(address) || !store.IsAllocated(store.GetBlockPtr(address)->next)) return true;
    return AtrFindInChain(drawing, stored::Attributes.Get(store, address).first, definitionName).has_value();
}

// The names of the old form's attributes, looked up once for all the entities of an upgrade.
struct OldAttribNames {
    std::string definition = GetMsg(msg::OldHatchDefinitionAttrib);
    std::string line = GetMsg(msg::OldHatchLineAttrib);
};

void UpgradeEntity(Drawing& drawing, lgl_addr address, const OldAttribNames& names) {
    const std::string& definitionName = names.definition;
    if (!MayHoldOldDefinition(drawing, address, definitionName)) return;
    std::optional<TEntityRec> ent = DbGetEntity(drawing, address);
    if (!ent || !ent->hatched) return;
    const std::optional<TAttribRec> old = AtrFindInChain(*ent, definitionName);
    // An entity that cannot be written back keeps its old attributes, which the stored record heads.
    if (!old || !MayWriteBack(*ent)) return;

    const std::string_view value = old->text.view();
    const THatchDefRec hatch = DecodeOldHatchDefinition(std::as_bytes(std::span(value.data(), value.size())));
    DelAtrsNamed(*ent, definitionName);
    if (!StoreHatchDefinition(*ent, hatch, drawing.Vars().hatch.options)) return;

    std::optional<THatchHeader> created;
    if (!FindHatchPattern(drawing, hatch.pattern.view()))
        created = CreateHatchPattern(drawing, hatch.pattern.view(), {.scale = hatch.scale});
    std::vector<TAttribRec> lines;
    for (const TAttribRec& attribute : Attributes(*ent))
        if (attribute.name.view() == names.line) lines.push_back(attribute);
    for (const TAttribRec& attribute : lines) {
        const std::optional<THatchLineRec> line = DecodeOldLine(attribute);
        // A line that the full drawing's pattern did not take stays as it was, so that it is not lost.
        if (line && created && !AppendHatchPatternLine(*created, *line)) continue;
        DelAtrFromChain(*ent, attribute);
    }
    ent_update(*ent);
    if (created) WriteHatchHeader(*created);
}

// Only the flag of each entity is read: a drawing has few hatched entities, and every open looks for them.
void UpgradeHatchChain(Drawing& drawing, lgl_addr first, const OldAttribNames& names) {
    TDrawingStore& store = drawing.Store();
    ChainGuard guard(store);
    std::vector<lgl_addr> hatched;
    for (lgl_addr at = first; store.IsAllocated(at); at = stored::Next.Get(store, at)) {
        guard.Visit(at);
        if (stored::Hatched.Get(store, at)) hatched.push_back(at);
    }
    for (const lgl_addr address : hatched) UpgradeEntity(drawing, address, names);
}

}  // namespace

THatchDefRec DecodeOldHatchDefinition(std::span<const std::byte> data) {
    const bool isShort = data.size() <= ShortLayoutBytes;
    const OldBytes bytes(data, isShort ? ShortLayoutBytes : LongLayoutBytes);
    THatchDefRec hatch;
    hatch.pattern = bytes.Name(isShort ? 8 : 9);
    hatch.islandRule = static_cast<IslandRule>(bytes.Byte(isShort ? 9 : 10));
    hatch.kind = bytes.Byte(isShort ? 10 : 11);
    hatch.angle = isShort ? bytes.Single(12) : bytes.Double(13);
    hatch.origin = isShort ? bytes.SinglePoint(16) : bytes.DoublePoint(21);
    hatch.scale = isShort ? bytes.Single(28) : bytes.Double(45);
    hatch.boundaryVisible = bytes.Byte(isShort ? 32 : 53);
    if (!(hatch.scale > 0)) hatch.scale = 1;
    return hatch;
}

void UpgradeHatchDefinitions(Drawing& drawing, lgl_addr further) {
    const Unrecorded group(drawing);
    const OldAttribNames names;
    for (const TSymbolRec& symbol : Symbols(drawing)) UpgradeHatchChain(drawing, symbol.entities.first, names);
    // The layers' entities come from the walk that the checks of an open share; only a layer that holds a hatched
    // entity is looked at again.
    std::vector<EntityHead> hatched;
    for (const EntityHead& head : EntityHeads(drawing))
        if (head.flags >> stored::Hatched.bit & 1) hatched.push_back(head);
    for (auto layerFirst = hatched.begin(); layerFirst != hatched.end();) {
        const lgl_addr layer = layerFirst->layer;
        const auto layerEnd =
            std::find_if(layerFirst, hatched.end(), [&](const EntityHead& head) { return head.layer != layer; });
        const bool locked = !DbLayerUnlocked(drawing, layer);
        if (locked) DbUnlockLayer(drawing, layer);
        for (auto head = layerFirst; head != layerEnd; ++head) UpgradeEntity(drawing, head->addr, names);
        if (locked) DbLockLayer(drawing, layer);
        layerFirst = layerEnd;
    }
    if (further) UpgradeHatchChain(drawing, further, names);
}

}  // namespace zk
