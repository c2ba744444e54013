// Attribute definitions placed as texts, before they are made part of a symbol.
#pragma once

#include "kernel/records/entity.h"
#include "kernel/records/style.h"
#include "text/hooks.h"

namespace zk {

// Shows the dialog for a new definition. On OK the text, laid out where it goes, is stored on the current layer with
// the chosen flags, tag, prompt, value and lookup link; a text whose blocks the store refuses is taken out again.
AttributeDefined DefineNewAttributeText(TEntityRec& ent, const TEntityStyleRec& style);

}  // namespace zk
