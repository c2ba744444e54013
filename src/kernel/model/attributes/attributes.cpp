/*
 * Reads and changes the chains of named attributes that hang on a drawing, an entity, a symbol, a
 * layer or a saved view. Reading takes an AttribChain, which needs just a drawing and a first
 * address; changing takes an AttribOwner, whose reference to the chain's ends lets an addition or
 * deletion alter the owner's record in memory. PutAttrib, the copying and the byte functions all
 * come down to AddAtrToChain or atr_update, so the journal is served in those two and in
 * DelAtrFromChain. Bytes are kept as long text, and come back through the same search by name as
 * other attributes.
 */
#include "kernel/model/attributes/attributes.h"

#include <algorithm>

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/model/attributes/messages.h"
#include "kernel/records/entity.h"
#include "kernel/records/layer.h"
#include "kernel/records/saved_view.h"
#include "kernel/records/symbol.h"
#include "kernel/store/db_error.h"
#include "kernel/store/store.h"
#include "platform/boxes.h"

namespace zk {
namespace {

// An owner has one of these for each view of the 3D viewer, so a copy never replaces one.
constexpr std::string_view ViewerViewName = "ZK_o2cGTV";

// A name reads back without the blanks at its end.
bool IsNamed(const TAttribRec& attribute, std::string_view name) {
    // Only the name asked for needs trimming: "NOTE  " matches a stored "note".
    return EqualNoCase(attribute.name, TrimRight(name));
}

// The record comes by value, so the address it gets when added stays in this copy and does not
// reach the caller.
bool Store(AttribOwner owner, TAttribRec attribute, SameName sameName) {
    return sameName == SameName::Overwrite ? PutAttrib(owner, attribute) : AddAtrToChain(owner, attribute);
}

// Both a full store and an invalid operation come out as false, so that one bad attribute cannot
// end the copying of a chain.
bool TryToCopy(const TAttribRec& attribute, AttribOwner target, SameName sameName) {
    const QuietDbErrors quiet;
    const ChainEnds before = target.chain;
    try {
        // Under Overwrite, the second viewer attribute of a source would otherwise land on top of
        // the first.
        return Store(target, attribute, IsNamed(attribute, ViewerViewName) ? SameName::Add : sameName);
    } catch (const EZandrikInvalidOperation&) {
        // The exception may come after the ends were moved. The chain is a reference, so this puts
        // back the ends in the owner's own record.
        target.chain = before;
        return false;
    }
}

// None for an attribute that holds no text.
std::span<const std::byte> BytesHeld(const TAttribRec& attribute) {
    // The span points into the record and is valid only as long as the record lives.
    return std::as_bytes(std::span(IsTextKind(attribute.kind) ? attribute.text.view() : ""));
}

}  // namespace

AttribChain::AttribChain(Drawing& system) : AttribChain(system, system.Store().heads.systemAttributes.first) {}

// The chain refers to the heads inside the store itself, and the address keeps its default, since
// a drawing's own attributes hang on no record.
AttribOwner::AttribOwner(Drawing& system)
    : drawing(system), chain(system.Store().heads.systemAttributes), kind(OwnerKind::System) {}
// The address is copied here, so the entity must have its own before this runs, while its chain is
// referred to and must outlive the owner. The three constructors below follow the same rules.
AttribOwner::AttribOwner(TEntityRec& ent)
    : drawing(*ent.drawing), chain(ent.attributes), kind(OwnerKind::Entity), address(ent.addr) {}
AttribOwner::AttribOwner(TSymbolRec& symbol)
    : drawing(*symbol.drawing), chain(symbol.attributes), kind(OwnerKind::Symbol), address(symbol.addr) {}
AttribOwner::AttribOwner(TLayerRec& layer)
    : drawing(*layer.drawing), chain(layer.attributes), kind(OwnerKind::Layer), address(layer.addr) {}
AttribOwner::AttribOwner(SavedViewRec& view)
    : drawing(*view.drawing), chain(view.attributes), kind(OwnerKind::SavedView), address(view.addr) {}

TAttribRec atr_init(AttribKind kind, std::string_view name) {
    TAttribRec attribute;
    attribute.kind = kind;
    attribute.name = name;
    return attribute;
}

TAttribRec IntegerAttrib(std::string_view name, std::int32_t value) {
    TAttribRec attribute = atr_init(AttribKind::Integer, name);
    attribute.integer = value;
    return attribute;
}

TAttribRec RealAttrib(std::string_view name, double value) {
    TAttribRec attribute = atr_init(AttribKind::Real, name);
    attribute.real = value;
    return attribute;
}

TAttribRec TextAttrib(std::string_view name, std::string_view value) {
    TAttribRec attribute = atr_init(AttribKind::Text, name);
    attribute.text = value;
    return attribute;
}

TAttribRec PointAttrib(std::string_view name, Point value) {
    TAttribRec attribute = atr_init(AttribKind::Point, name);
    attribute.point = value;
    return attribute;
}

TAttribRec AddressAttrib(std::string_view name, lgl_addr value) {
    TAttribRec attribute = atr_init(AttribKind::Address, name);
    attribute.address = value;
    return attribute;
}

ChainRange<TAttribRec> Attributes(AttribChain owner) {
    return {owner.drawing, owner.first, DbGetAttrib, &TAttribRec::next};
}

// The first match in chain order wins; later attributes of the same name stay hidden behind it
// until it is deleted.
std::optional<TAttribRec> AtrFindInChain(AttribChain owner, std::string_view name) {
    if (!owner.first) return std::nullopt;
    const std::string_view wanted = TrimRight(name);
    return DbFindAttrib(owner.drawing, owner.first, [&](std::string_view named) { return EqualNoCase(named, wanted); });
}

bool AddAtrToChain(AttribOwner owner, TAttribRec& attribute) {
    const lgl_addr last = owner.chain.empty() ? lgl_addr{} : owner.chain.last;
    // A chain with a beginning but no known end cannot be extended: storing after a null address
    // would treat it as empty and lose what it holds.
    if (!owner.chain.empty() && !last) RaiseDbError(DbError::LastAttributeUnreadable);
    if (owner.kind == OwnerKind::SavedView) owner.drawing.Journal().RecordSavedViews();
    if (!StoreAttribAfter(owner.drawing, owner.chain, last, attribute)) return false;
    // Journalled after storing, when the record has its address. A store that fails returns
    // earlier and leaves no entry for an addition.
    if (owner.kind) owner.drawing.Journal().RecordAddAttrib(attribute, *owner.kind, owner.address);
    return true;
}

// The journal comes first, while the store still holds the old value. The record must already
// carry its drawing and address, as one that was read or added does.
bool atr_update(TAttribRec& attribute) {
    attribute.drawing->Journal().RecordChangeAttrib(attribute);
    return AtrWrite(attribute);
}

bool PutAttrib(AttribOwner owner, TAttribRec attribute) {
    const std::optional<TAttribRec> existing = AtrFindInChain(owner, attribute.name);
    if (!existing) return AddAtrToChain(owner, attribute);
    // The new value takes the place of the old one, under the name as first written: putting
    // "note" over "NOTE" leaves "NOTE".
    attribute.addr = existing->addr;
    attribute.drawing = existing->drawing;
    attribute.name = existing->name;
    return atr_update(attribute);
}

void DelAtrFromChain(AttribOwner owner, const TAttribRec& attribute) {
    // Both entries are made before the removal, while the attribute is still in its chain. An
    // owner without a kind skips them and goes straight to the removal.
    if (owner.kind == OwnerKind::SavedView) owner.drawing.Journal().RecordSavedViews();
    if (owner.kind) owner.drawing.Journal().RecordDelAttrib(attribute, *owner.kind, owner.address);
    RemoveAttrib(owner.drawing, owner.chain, attribute.addr);
}

bool DelAtrsNamed(AttribOwner owner, std::string_view name) {
    bool deleted = false;
    for (const TAttribRec& attribute : Attributes(owner)) {
        if (!IsNamed(attribute, name)) continue;
        // This removes the record that the loop stands on, so the walk has to go on from the next
        // address in the copy at hand, not from the store.
        DelAtrFromChain(owner, attribute);
        deleted = true;
    }
    return deleted;
}

// Each is read only as far as its head, which is all that deleting it takes: an erase of thousands of texts goes
// through their font's attributes so.
void DelAtrChain(AttribOwner owner) {
    const ChainRange<TAttribRec> heads(owner.drawing, owner.chain.first, DbGetAttribHead, &TAttribRec::next);
    for (const TAttribRec& attribute : heads) DelAtrFromChain(owner, attribute);
}

// The &= evaluates the copy each time, so a failure does not stop the rest: of five attributes
// with the third refused, four arrive and the result is false.
bool CopyAtrChain(AttribChain source, AttribOwner target, SameName sameName) {
    bool whole = true;
    // Read first, because the target may be the source.
    for (const TAttribRec& attribute : Attributes(source).ToVector()) whole &= TryToCopy(attribute, target, sameName);
    return whole;
}

bool PutAtrBytes(AttribOwner owner, std::string_view name, std::span<const std::byte> bytes, SameName sameName) {
    TAttribRec attribute = atr_init(AttribKind::LongText, name);
    // Checked before the assignment, so that bytes are refused whole and never stored cut short:
    // 255 pass, 256 do not.
    if (bytes.size() > decltype(attribute.text)::Capacity) {
        ShowMsgDlg(attribute.name.str() + GetMsg(msg::TooManyAttribBytes), BoxKind::Error);
        return false;
    }
    // The length is given explicitly, so zero bytes among the data are kept.
    attribute.text = std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Store(owner, attribute, sameName);
}

// An attribute that is there but holds no text gives an empty vector, which is not the same as
// nothing.
std::optional<std::vector<std::byte>> GetAtrBytes(AttribChain owner, std::string_view name) {
    const std::optional<TAttribRec> attribute = AtrFindInChain(owner, AttribName(name));
    if (!attribute) return std::nullopt;
    const std::span<const std::byte> bytes = BytesHeld(*attribute);
    return std::vector(bytes.begin(), bytes.end());
}

// Copied straight from the record, without the vector: every hatch that is drawn reads its definition so.
bool GetAtrBytes(AttribChain owner, std::string_view name, std::span<std::byte> buffer) {
    const std::optional<TAttribRec> attribute = AtrFindInChain(owner, AttribName(name));
    if (!attribute) return false;
    const std::span<const std::byte> bytes = BytesHeld(*attribute);
    // A buffer of 16 for an attribute of 10 bytes keeps its last 6 as they were. The count is not
    // returned, so a caller that needs defaults sets them beforehand.
    std::copy_n(bytes.begin(), std::min(bytes.size(), buffer.size()), buffer.begin());
    return true;
}

}  // namespace zk
