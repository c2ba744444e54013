// The values that one reference keeps for the attribute texts of its symbol: read, filled from lookup files, asked
// for and written back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"
#include "kernel/records/symbol.h"
#include "symbols/attributes/db_link.h"

namespace zk {

// Beside the two flags of AttribField: the default is taken without asking.
inline constexpr std::uint32_t PresetAttribFlag = 8;

// One field of a reference that is not constant.
struct AttValueRow {
    std::string prompt;  // the tag, where the prompt is blank
    std::string value;   // the reference's own, or else the default
    int number = 0;
    TDBLinkInfo link;  // kept only when it links
    bool preset = false;
};

// In the order of the symbol's entities.
std::vector<AttValueRow> CollectAttValueRows(const TEntityRec& reference, const TSymbolRec& symbol);

// A value block with the entry of that number replaced: the old entry goes, and the new one is added at the end.
std::string ReplaceAttValue(std::string_view block, int number, std::string_view value);

// Applies the lookups of one row (counted from 1), or of all of them for 0: a key field whose value selects a record
// gives the fields that are filled from the same file (in any case) the fields of that record that it has.
void FillFromLookups(std::vector<AttValueRow>& rows, int row = 0);

enum class AskValues : bool { No, Yes };

// Asks for the values in a dialog, unless a list gives them (one for each row) or every field is preset and asking is
// off. Writes the values that changed into the reference and draws it again. False when nothing changed.
bool EditInstanceAttributes(TEntityRec& reference, const TSymbolRec& symbol, AskValues ask,
                            const std::vector<std::string>* given = nullptr);

// Writes the rows' values into the reference where they differ from what it shows. False when nothing changed, or the
// store is full.
bool StoreAttValueRows(TEntityRec& reference, const std::vector<AttValueRow>& before,
                       const std::vector<AttValueRow>& after);

struct LinkedFieldsRefresh {
    int instances = 0;
    int changed = 0;
};

// Fills afresh, from their lookup files, the fields of every reference that the mode finds.
enum class RefreshScreen : bool { No, Yes };
LinkedFieldsRefresh RefreshLinkedFields(TModeRec mode, RefreshScreen refresh);

}  // namespace zk
