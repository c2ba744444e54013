/*
 * Keeps the link between an attribute text and a field of a lookup file. FromEntity and
 * StoreInEntity move it between the entity's attribute chain and memory, in the form that AsText
 * writes and FromText reads. FindRecord loads the table on demand through EnsureLoaded, while
 * LookupChoices and LookupKeyOf turn a table into items to choose from and a chosen item back into
 * its key.
 */
#include "symbols/attributes/db_link.h"

#include <charconv>
#include <cstdlib>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "platform/number_marks.h"

namespace zk {

namespace {

constexpr char Bar = '|';
constexpr std::string_view FieldGap = "\t ";

}  // namespace

TDBLinkInfo TDBLinkInfo::FromText(std::string_view stored) {
    const std::size_t bar = stored.find(Bar);
    if (bar == stored.npos) return {};
    const std::string_view number = stored.substr(bar + 1);
    int column = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), column);
    // The column must fill all the text after the bar: "wood.txt|-2" is column -2 of wood.txt, but
    // "wood.txt|2x" is no link.
    if (error != std::errc{} || end != number.data() + number.size()) return {};
    return {std::string(stored.substr(0, bar)), column};
}

TDBLinkInfo TDBLinkInfo::FromEntity(const TEntityRec& ent) {
    if (ent.kind != EntityKind::AttribText) return {};
    const std::optional<TAttribRec> stored = AtrFindInChain(ent, DbLinkAttribName);
    if (!stored || !IsTextKind(stored->kind)) return {};
    return FromText(stored->text.view());
}

void TDBLinkInfo::Clear() {
    file_.clear();
    column_ = 0;
}

std::string TDBLinkInfo::AsText() const { return file_ + Bar + std::to_string(column_); }

bool TDBLinkInfo::StoreInEntity(TEntityRec& ent) const {
    std::optional<TAttribRec> stored = AtrFindInChain(ent, DbLinkAttribName);
    if (!IsLinked()) {
        if (!stored) return true;
        if (!MayWriteBack(ent)) return false;
        DelAtrFromChain(ent, *stored);
        return UpdateEntityInPlace(ent);
    }
    if (stored) {
        stored->text = AsText();
        return atr_update(*stored);
    }
    TAttribRec link = atr_init(AttribKind::LongText, DbLinkAttribName);
    link.text = AsText();
    // The steps stop at the first that fails, so the chain is not touched unless the entity may be
    // written back.
    return MayWriteBack(ent) && AddAtrToChain(ent, link) && UpdateEntityInPlace(ent);
}

const DelimitedTable* TDBLinkInfo::EnsureLoaded() {
    if (!table_ && IsLinked()) table_ = LoadDelimitedTable(file_, LocaleNumberMarks().listSeparator);
    // The pointer leads into this link's own table and must not outlive the link.
    return table_ ? &*table_ : nullptr;
}

std::optional<TableRow> TDBLinkInfo::FindRecord(std::string_view key) {
    if (column_ >= 0) return std::nullopt;
    const DelimitedTable* table = EnsureLoaded();
    if (!table) return std::nullopt;
    // Column -2 is the second field, at index 1. Rows too short to have it are passed over.
    const std::size_t field = static_cast<std::size_t>(-column_) - 1;
    for (const TableRow& row : *table) {
        if (row.size() > field && row[field] == key) return row;
    }
    return std::nullopt;
}

std::vector<std::string> LookupChoices(const DelimitedTable& table, int keyColumn, LookupItems items) {
    std::vector<std::string> choices;
    if (keyColumn == 0) return choices;
    // Either sign of the column names the same field; 0 names none and was turned away above.
    const std::size_t key = static_cast<std::size_t>(std::abs(keyColumn)) - 1;
    for (const TableRow& row : table) {
        if (row.size() <= 1 || row.size() <= key) continue;
        std::string item = row[key];
        if (items == LookupItems::AllFields) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                // With key column 2, the row Oak, Brown, 12 becomes "Brown", TAB, blank, "Oak",
                // TAB, blank, "12".
                if (i != key) item += std::string(FieldGap) + row[i];
            }
        }
        choices.push_back(std::move(item));
    }
    return choices;
}

std::string_view LookupKeyOf(std::string_view item, LookupItems items) {
    if (items == LookupItems::KeysOnly) return item;
    // An item without a gap is returned whole, as find then gives npos.
    return item.substr(0, item.find(FieldGap));
}

}  // namespace zk
