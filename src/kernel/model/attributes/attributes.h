// The attributes of an owner: a drawing, an entity, a symbol, a layer or a saved view.
//
//     TAttribRec note = TextAttrib("NOTE", "Existing wall");
//     if (AddAtrToChain(ent, note)) ent_update(ent);
//     if (const auto found = AtrFindInChain(ent, "note")) wrterr(found->text);
//
// Every change is journalled, and none looks at a lock. The owner's record holds the ends of the chain, so write it
// back after adding or deleting.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attribute_storage.h"
#include "kernel/store/chain_range.h"

namespace zk {

struct SavedViewRec;
struct TSymbolRec;

// A chain to read. Every owner converts to it.
struct AttribChain {
    AttribChain(Drawing& system);
    AttribChain(Drawing& home, lgl_addr start) : drawing(home), first(start) {}
    template <class Record>
    requires std::same_as<decltype(Record::attributes), ChainEnds> AttribChain(const Record& owner)
        : AttribChain(*owner.drawing, owner.attributes.first) {}

    Drawing& drawing;
    lgl_addr first;
};

// A chain to change. Every owner converts to it.
struct AttribOwner {
    AttribOwner(Drawing& system);
    AttribOwner(TEntityRec& ent);
    AttribOwner(TSymbolRec& symbol);
    AttribOwner(TLayerRec& layer);
    AttribOwner(SavedViewRec& view);
    // A chain that has no owner, and so no place in the journal.
    AttribOwner(Drawing& home, ChainEnds& ends) : drawing(home), chain(ends) {}

    operator AttribChain() const { return {drawing, chain.first}; }

    Drawing& drawing;
    ChainEnds& chain;
    std::optional<OwnerKind> kind;
    lgl_addr address;
};

// Records that are ready to add.
TAttribRec atr_init(AttribKind kind, std::string_view name = {});
TAttribRec IntegerAttrib(std::string_view name, std::int32_t value);
TAttribRec RealAttrib(std::string_view name, double value);
TAttribRec TextAttrib(std::string_view name, std::string_view value);
TAttribRec PointAttrib(std::string_view name, Point value);
TAttribRec AddressAttrib(std::string_view name, lgl_addr value);

inline std::optional<TAttribRec> atr_get(lgl_addr address) { return DbGetAttrib(CurrentDrawing(), address); }

ChainRange<TAttribRec> Attributes(AttribChain owner);
inline ChainRange<TAttribRec> Attributes(Drawing& drawing, lgl_addr first) { return Attributes({drawing, first}); }

// The first of that name, in any case.
std::optional<TAttribRec> AtrFindInChain(AttribChain owner, std::string_view name);
inline std::optional<TAttribRec> AtrFindInChain(Drawing& drawing, lgl_addr first, std::string_view name) {
    return AtrFindInChain({drawing, first}, name);
}

// Stores the record as the owner's last attribute, and gives it its address. False when the store is full.
bool AddAtrToChain(AttribOwner owner, TAttribRec& attribute);
inline bool AddAtrToChain(AttribOwner owner, TAttribRec&& attribute) { return AddAtrToChain(owner, attribute); }

// Writes the record back. False, with the attribute as it was, when it cannot grow.
bool atr_update(TAttribRec& attribute);

// Writes the record over the first attribute of its name, or adds it when there is none.
bool PutAttrib(AttribOwner owner, TAttribRec attribute);

void DelAtrFromChain(AttribOwner owner, const TAttribRec& attribute);
// Deletes every attribute of that name. True when there were any.
bool DelAtrsNamed(AttribOwner owner, std::string_view name);
void DelAtrChain(AttribOwner owner);

enum class SameName { Add, Overwrite };

// Copies every attribute that can be copied, to an owner in any drawing. False when one could not.
bool CopyAtrChain(AttribChain source, AttribOwner target, SameName sameName = SameName::Add);

// Any bytes under a name. More than 255 are refused, with a box that says so.
bool PutAtrBytes(AttribOwner owner, std::string_view name, std::span<const std::byte> bytes,
                 SameName sameName = SameName::Overwrite);
std::optional<std::vector<std::byte>> GetAtrBytes(AttribChain owner, std::string_view name);
// Fills as much of the buffer as there are bytes. False when there is no such attribute.
bool GetAtrBytes(AttribChain owner, std::string_view name, std::span<std::byte> buffer);

}  // namespace zk
