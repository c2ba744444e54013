// The attribute texts of a symbol are named fields, and each reference to the symbol keeps its own values for them in
// a value block: for each, a marker with the field's number, the characters, and a NUL.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/model/search/mode.h"
#include "kernel/model/texts/attribute_values.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/records/symbol.h"

namespace zk {

// As the user is asked for one reference: with its own value, and the tag in place of a blank prompt. Empty unless
// the two are an attribute text and a symbol reference.
AttTexts ReadAttTexts(const TEntityRec& attributeText, const TEntityRec& reference);

// One reference in a report.
struct InstanceValues {
    std::string symbol;
    std::vector<std::string> lines;  // a tag, its value, the next tag, and so on

    bool operator==(const InstanceValues&) const = default;
};

// Nothing when the symbol cannot be read.
std::optional<InstanceValues> ReadInstanceValues(const TEntityRec& reference);

// The tag of each attribute text of a symbol, by the number under which a reference keeps its value.
using FieldTags = std::vector<std::pair<int, std::string>>;
FieldTags SymbolFieldTags(const TSymbolRec& symbol);

// The reference's value block as a symbol whose fields have the tags after reads it, where they had the tags before:
// each value under the number that its tag has now. A value whose tag has gone keeps its number while no field takes
// it.
std::string ValuesRenumbered(const TEntityRec& reference, const FieldTags& before, const FieldTags& after);

// Once a symbol of the drawing is defined anew, with the tags that its fields had before: every reference to it keeps
// each value under the number that the new definition gives its tag, since two definitions need not number their
// fields alike. A value whose tag has gone keeps its number while no field of the new definition takes it. Outside the
// journal, as the definition is.
void RenumberValuesByTag(Drawing& drawing, const TSymbolRec& symbol, const FieldTags& before);

enum class WithLayer : bool { No, Yes };

// Every reference among the mode's entities. The name of its layer is the last line of one that has any.
std::vector<InstanceValues> CollectSymbolAttribTree(TModeRec mode, WithLayer withLayer);

}  // namespace zk
