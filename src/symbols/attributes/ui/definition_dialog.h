// The dialog that makes or edits one attribute definition, and the choice of a lookup file.
#pragma once

#include "symbols/attributes/attribute_definition.h"

namespace zk {

enum class DefinitionEdit : bool { New, Existing };

struct DefinitionAnswer {
    bool confirmed = false;
    bool addMore = false;  // the user asked for another definition after this one; only for a new one
};

// On OK the definition takes what was typed and chosen; a constant one loses its prompt.
DefinitionAnswer EditAttributeDefinition(DefinitionEdit edit, AttributeDefinition& definition);

// Starts in the folder of lookup files, which then follows the choice. True when a file was chosen.
bool BrowseLinkFile(std::string& file);

}  // namespace zk
