/*
 * Reads, edits and stores the attribute values of symbol references. CollectAttValueRows makes a
 * row of each attribute text that is not constant; the rows are then changed by the dialog, by
 * given values or by FillFromLookups, and StoreAttValueRows compares them with the untouched rows
 * and writes the differences into the reference's value block. Rows are matched by position, so
 * both lists must keep the same order. RefreshLinkedFields runs this path over many references
 * without asking.
 */
#include "symbols/attributes/instance_attributes.h"

#include <algorithm>

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "display/regenerate.h"
#include "engine/selection/editing.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbols.h"
#include "symbols/attributes/ui/value_dialog.h"

namespace zk {

using namespace std::string_view_literals;

std::vector<AttValueRow> CollectAttValueRows(const TEntityRec& reference, const TSymbolRec& symbol) {
    std::vector<AttValueRow> rows;
    for (const TEntityRec& ent : SymbolEntities(symbol)) {
        if (ent.kind != EntityKind::AttribText || (ent.text.field.flags & AttribField::Constant)) continue;
        const AttTexts texts = ReadAttTexts(ent, reference);
        AttValueRow row{.prompt = texts.prompt,
                        .value = texts.value,
                        .number = ent.text.field.valueNumber,
                        .preset = (ent.text.field.flags & PresetAttribFlag) != 0};
        TDBLinkInfo link = TDBLinkInfo::FromEntity(ent);
        if (link.IsLinked()) row.link = std::move(link);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Cuts out the entry of this number, if there is one, and appends the new one at the end.
// Replacing the first of two entries therefore leaves the second in front.
std::string ReplaceAttValue(std::string_view block, int number, std::string_view value) {
    const std::string marker = FormatAttValueMarker(number);
    std::string result(block);
    if (const std::size_t at = result.find(marker); at != result.npos) {
        // The entry ends with its NUL; the "~" after it begins the next entry, which stays.
        const std::size_t nul = result.find("\0~"sv, at + marker.size());
        // The count includes the entry's NUL but not the "~" behind it. When no entry follows,
        // everything to the end goes.
        result.erase(at, nul == result.npos ? result.npos : nul + 1 - at);
    }
    return result + marker + std::string(value) + '\0';
}

// Rows count from 1, and 0 stands for all. Key columns are negative and filled ones positive, so
// filling never alters a key. When two keys share a file, the later one overwrites what the
// earlier one filled.
void FillFromLookups(std::vector<AttValueRow>& rows, int row) {
    for (int keyRow = 1; keyRow <= std::ssize(rows); ++keyRow) {
        if (row != 0 && keyRow != row) continue;
        AttValueRow& key = rows[keyRow - 1];
        if (!key.link.IsLookupField()) continue;
        const std::optional<TableRow> record = key.link.FindRecord(key.value);
        if (!record) continue;
        for (AttValueRow& filled : rows) {
            if (!filled.link.IsFillField() || !EqualNoCase(filled.link.File(), key.link.File())) continue;
            const auto field = static_cast<std::size_t>(filled.link.Column());
            // Column 3 takes index 2; a record too short for it leaves the value as it was.
            if (record->size() >= field) filled.value = (*record)[field - 1];
        }
    }
}

bool StoreAttValueRows(TEntityRec& reference, const std::vector<AttValueRow>& before,
                       const std::vector<AttValueRow>& after) {
    Drawing& drawing = *reference.drawing;
    const std::string old = ReadTextBlock(drawing, reference.symbolRef.valueBlock);
    std::string block = old;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        // Unchanged values are skipped because ReplaceAttValue would move their entries and make
        // the block look edited.
        if (after[i].value != before[i].value) block = ReplaceAttValue(block, before[i].number, after[i].value);
    }
    // False means that nothing changed as well as that writing failed.
    if (block == old) return false;
    const Redraw shown{LayerIsOn(reference.layer)};
    // The reference is erased before its values change and shown again even after a failed write,
    // so that it does not stay off the screen. The journal gets the old and the new block before
    // the write.
    EraseFromScreen(reference, shown);
    drawing.Journal().RecordEditSymAttributes(reference, old, block);
    const bool written = WriteTextBlock(drawing, reference.symbolRef.valueBlock, block) && ent_update(reference);
    ShowEntity(reference);
    return written;
}

bool EditInstanceAttributes(TEntityRec& reference, const TSymbolRec& symbol, AskValues ask,
                            const std::vector<std::string>* given) {
    const std::vector<AttValueRow> rows = CollectAttValueRows(reference, symbol);
    if (rows.empty()) return false;
    std::vector<AttValueRow> edited = rows;
    if (given) {
        // Surplus given values are ignored, and rows without one keep their value.
        for (std::size_t i = 0; i < edited.size() && i < given->size(); ++i) edited[i].value = (*given)[i];
    } else {
        const bool allPreset = std::ranges::all_of(rows, &AttValueRow::preset);
        // The dialog is left out only when the caller does not insist and every row is preset.
        // Cancelling it stores nothing.
        if ((ask == AskValues::Yes || !allPreset) && !RunAttributeValuesDialog(edited)) return false;
    }
    return StoreAttValueRows(reference, rows, edited);
}

LinkedFieldsRefresh RefreshLinkedFields(TModeRec mode, RefreshScreen refresh) {
    mode.kinds = KindSet{EntityKind::SymbolRef};
    std::vector<lgl_addr> references;
    // Addresses are gathered first, so that storing does not change entities while the search is
    // still walking over them. Each reference is then read afresh.
    for (const TEntityRec& ent : Entities(mode)) references.push_back(ent.addr);

    LinkedFieldsRefresh counts;
    for (lgl_addr address : references) {
        std::optional<TEntityRec> reference = DbGetEntity(*mode.drawing, address);
        if (!reference) continue;
        const std::optional<TSymbolRec> symbol = SymbolOf(*reference);
        if (!symbol) continue;
        // Counts the references whose symbol was found, whether or not a value changes.
        ++counts.instances;
        const std::vector<AttValueRow> rows = CollectAttValueRows(*reference, *symbol);
        std::vector<AttValueRow> filled = rows;
        FillFromLookups(filled);
        if (StoreAttValueRows(*reference, rows, filled)) ++counts.changed;
    }
    if (refresh == RefreshScreen::Yes && counts.changed > 0) RedrawAll(*mode.drawing);
    return counts;
}

}  // namespace zk
