/*
 * Keeps a hatch definition on an entity as raw bytes in one attribute, with the end of a long
 * pattern name in a second. Storing writes the attributes first and then the hatched flag and
 * follow bits with the entity; removing takes back all of these together. Replacing is a removal
 * followed by a store.
 */
#include "kernel/model/hatching/definition.h"

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/store/block.h"

namespace zk {
namespace {

constexpr std::string_view DefinitionAttrib = "ZK_HATCHDEF";
constexpr std::string_view NameRestAttrib = "ZK_HATCHDEF2";

// The characters of the name that the first attribute has room for.
constexpr std::size_t NameInDefinition = 200;
// The 1 skips the length byte of the short string, so the first attribute ends at byte 44 + 1 +
// 200 = 245 at the latest.
constexpr std::size_t NamePosition = offsetof(THatchDefRec, pattern) + 1;

bool AddAttributes(TEntityRec& ent, const THatchDefRec& hatch) {
    const std::span<const std::byte> bytes = BytesOf(hatch).first(NamePosition + hatch.pattern.size());
    // A name of 230 characters makes 275 bytes: 245 go to the first attribute and 30 to the
    // second.
    const std::size_t cut = std::min(bytes.size(), NamePosition + NameInDefinition);
    return PutAtrBytes(ent, DefinitionAttrib, bytes.first(cut)) &&
           (cut == bytes.size() || PutAtrBytes(ent, NameRestAttrib, bytes.subspan(cut)));
}

bool Unhatch(TEntityRec& ent) {
    DelAtrsNamed(ent, NameRestAttrib);
    DelAtrsNamed(ent, DefinitionAttrib);
    ent.hatched = false;
    ent.hatchFollows = 0;
    return ent_update(ent);
}

}  // namespace

std::optional<THatchDefRec> GetHatchDefinition(const TEntityRec& ent) {
    THatchDefRec hatch;
    if (!GetAtrBytes(ent, DefinitionAttrib, WritableBytesOf(hatch))) return std::nullopt;
    // When the second attribute is missing or is no text, the name stays cut at 200 characters.
    if (hatch.nameLength > NameInDefinition) {
        std::string name(hatch.pattern.view().substr(0, NameInDefinition));
        const std::optional<TAttribRec> rest = AtrFindInChain(ent, NameRestAttrib);
        if (rest && IsTextKind(rest->kind)) name += rest->text.view();
        hatch.pattern = name;
    }
    return hatch;
}

bool StoreHatchDefinition(TEntityRec& ent, THatchDefRec hatch, std::uint8_t follows) {
    if (!MayWriteBack(ent)) return false;
    hatch.nameLength = static_cast<std::uint8_t>(hatch.pattern.size());
    if (!AddAttributes(ent, hatch)) {
        // The first attribute may have been stored before the second found no room, so both are
        // taken away.
        Unhatch(ent);
        return false;
    }
    ent.hatched = true;
    ent.hatchFollows = follows;
    return ent_update(ent);
}

bool RemoveHatchDefinition(TEntityRec& ent, Redraw redraw) {
    if (!GetHatchDefinition(ent)) return true;
    if (!MayWriteBack(ent)) return false;
    // Erasing comes before Unhatch, while the entity still carries the hatch that is on the
    // screen.
    EraseFromScreen(ent, redraw);
    const bool removed = Unhatch(ent);
    DrawOnScreen(ent, redraw);
    return removed;
}

bool ReplaceHatchDefinition(TEntityRec& ent, const THatchDefRec& hatch, Redraw redraw) {
    // Read first, because the removal sets it to 0. If the store then fails, the entity is left
    // without a hatch.
    const std::uint8_t follows = ent.hatchFollows;
    return RemoveHatchDefinition(ent, redraw) && StoreHatchDefinition(ent, hatch, follows);
}

void UpdateHatchPlacement(const TEntityRec& ent, const THatchDefRec& hatch) {
    // The bytes go out as passed, so nameLength must already be right: unlike
    // StoreHatchDefinition, this does not set it.
    TEntityRec owner = ent;
    if (AtrFindInChain(ent, DefinitionAttrib)) AddAttributes(owner, hatch);
}

bool RemoveHatchingInMode(const TModeRec& mode) {
    const BusyCursor busy;
    TZKUndoBuf& journal = mode.drawing->Journal();
    bool removed = true;
    for (TEntityRec& ent : Entities(mode)) {
        journal.RecordDrawEnt(ent, static_cast<int>(DrawMode::Erase), true);
        // A failure is remembered, but the entities after it are still treated.
        removed &= RemoveHatchDefinition(ent, Redraw::Yes);
        journal.RecordDrawEnt(ent, static_cast<int>(DrawMode::Draw), true);
    }
    return removed;
}

}  // namespace zk
