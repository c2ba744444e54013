// Symbols that stand for references of a drawing to its own file, as an exchange file brings them back.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

// Whether the reference's symbol holds the mark of a reference to the drawing's own file: an attribute text, or a
// plain text in files of earlier days.
bool CarriesSelfXRefMarker(const TEntityRec& reference);

// Puts a reference to the drawing's own file, showing the layers of the symbol's entities, in place of the symbol
// reference, which is erased and deleted. Nothing happens when its symbol cannot be read.
void ConvertSymbolToSelfXRef(TEntityRec& reference);

// Deletes the symbol unless an entity of a layer or of another symbol still refers to it. True when it did.
bool DeleteSymbolIfUnused(Drawing& drawing, lgl_addr symbol);

}  // namespace zk
