// Attributes in the blocks of a store. Nothing here is journalled; commands use attributes.h.
#pragma once

#include <optional>
#include <string_view>

#include "base/function_ref.h"
#include "kernel/records/attribute.h"
#include "kernel/records/drawing.h"

namespace zk {

// The length of the chain that the attribute needs. An invalid kind is a database error.
int AtrBlockCount(const TAttribRec& attribute);

// Nothing when the address leads to no block in use.
std::optional<TAttribRec> DbGetAttrib(Drawing& drawing, lgl_addr address);
// The same, read only as far as its head block: its kind, name, flags and links, with the value and the display left
// as a new record has them. Deleting an attribute needs no more, as the journal keeps the blocks themselves.
std::optional<TAttribRec> DbGetAttribHead(Drawing& drawing, lgl_addr address);

// The first attribute of the chain from `first` whose name passes the test, as DbGetAttrib would give it: the others
// are read only as far as the block that holds their name. The walk ends where a walk of DbGetAttrib's records would.
std::optional<TAttribRec> DbFindAttrib(Drawing& drawing, lgl_addr first,
                                       FunctionRef<bool(std::string_view name)> named);

// The text of the first attribute of the chain from `first` that has this name in any case, where that holds a text:
// what DbGetAttrib would give of it, cut to N characters, read without the rest of the record. Each reading of a text
// or a dimension looks for its font so, into its 80 characters; 255 keeps every text whole.
template <std::size_t N = 255>
std::optional<ShortString<N>> DbFindAttribText(Drawing& drawing, lgl_addr first, std::string_view name);
extern template std::optional<ShortString<255>> DbFindAttribText(Drawing&, lgl_addr, std::string_view);
extern template std::optional<ShortString<80>> DbFindAttribText(Drawing&, lgl_addr, std::string_view);

// The attributes of the chain from `first` that are shown, each read whole, in the order and up to the end of a walk of
// DbGetAttrib; the heads alone of the others are read.
void ForEachVisibleAttrib(Drawing& drawing, lgl_addr first, FunctionRef<void(const TAttribRec&)> visit);

// Writes the record over the stored attribute, which stays where it is in its chain whatever links the record holds.
// False, with the attribute as it was, when it cannot grow.
bool AtrWrite(TAttribRec& attribute);

// Stores the record as a new attribute behind `previous`; first of all when that is nil. False when the store is full.
[[nodiscard]] bool StoreAttribAfter(Drawing& drawing, ChainEnds& chain, lgl_addr previous, TAttribRec& attribute);

// Takes an attribute out of its chain and frees it.
void RemoveAttrib(Drawing& drawing, ChainEnds& chain, lgl_addr attribute);

// Ends the chain at the first link that leads nowhere or back into it, and sets its backward links right. True when
// anything was wrong. In a read-only store only the ends are mended.
bool RepairSysAttribChain(Drawing& drawing, ChainEnds& chain);

// Removes the attributes of no known kind. True when there were any.
bool PurgeBadAttribs(Drawing& drawing, ChainEnds& chain);

}  // namespace zk
