/*
 * Turns the attributes of a symbol into an editable list of fields and back. Reading splits off
 * the first text attribute as item name and description and makes rows of the other integer, real
 * and text attributes; writing puts the item name first again, so the next reading finds it. The
 * remaining functions keep names unique and values fit for their kind while the list is edited.
 */
#include "symbols/attributes/symbol_fields.h"

#include <fmt/format.h>

#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/symbols/symbols.h"
#include "symbols/attributes/messages.h"

namespace zk {

namespace {

constexpr int MostNewFields = 999;
constexpr char Backspace = '\b';

// Decides for reading and writing alike which attributes are fields. Those without a field kind,
// such as distances and points, are not listed and therefore also survive WriteSymbolFields.
std::optional<FieldKind> KindOf(AttribKind kind) {
    switch (kind) {
    case AttribKind::Integer: return FieldKind::Integer;
    case AttribKind::Real: return FieldKind::Real;
    case AttribKind::Text: return FieldKind::Text;
    case AttribKind::Distance:
    case AttribKind::Angle:
    case AttribKind::Point:
    case AttribKind::Address:
    case AttribKind::Article:
    case AttribKind::LongText: return std::nullopt;
    }
    return std::nullopt;  // a kind from a damaged file
}

std::string ValueText(const TAttribRec& attribute, FieldKind kind) {
    switch (kind) {
    case FieldKind::Integer: return std::to_string(attribute.integer);
    // Fifteen significant digits hide the rounding of binary numbers: 0.1 is shown as 0.1, not as
    // 0.10000000000000001.
    case FieldKind::Real: return fmt::format("{:.15g}", attribute.real);
    case FieldKind::Text: return attribute.text.str();
    }
    return {};
}

// Numbers that do not convert become 0, and texts are cut to what an attribute can hold, so any
// row can be turned into an attribute.
TAttribRec FieldAttrib(const SymbolField& field) {
    switch (field.kind) {
    case FieldKind::Integer: return IntegerAttrib(field.name, PasStrToIntDef(field.value, 0));
    case FieldKind::Real: return RealAttrib(field.name, PasStrToRealDef(field.value, 0));
    case FieldKind::Text: return TextAttrib(field.name, field.value.substr(0, MaxAttribText));
    }
    return TextAttrib(field.name, field.value);
}

}  // namespace

std::size_t FieldValueLength(FieldKind kind) {
    switch (kind) {
    case FieldKind::Integer: return 6;
    case FieldKind::Real: return 11;
    case FieldKind::Text: return MaxAttribText;
    }
    return MaxAttribText;
}

SymbolFields ReadSymbolFields(const TSymbolRec& symbol) {
    SymbolFields fields;
    bool named = false;
    for (const TAttribRec& attribute : Attributes(symbol)) {
        const std::optional<FieldKind> kind = KindOf(attribute.kind);
        if (!kind) continue;
        // Only the first text attribute is taken here; later ones become rows.
        if (!named && kind == FieldKind::Text) {
            named = true;
            fields.itemName = attribute.name.str();
            fields.description = attribute.text.str();
            continue;
        }
        // Of several attributes with the same name only the first is listed. As writing deletes
        // all the old ones, the later ones are gone after the next save.
        if (!FieldNameTaken(fields, attribute.name.view())) {
            fields.rows.push_back({attribute.name.str(), *kind, ValueText(attribute, *kind)});
        }
    }
    if (!named) {
        const std::string fallback = GetMsg(msg::ItemNameField);
        fields.itemName = fallback.empty() ? fallback : fallback.substr(1);
    }
    // Rows read before the item name was known could not be compared with it. An integer "PART"
    // ahead of a text "Part" is listed at first and taken out here.
    std::erase_if(fields.rows, [&](const SymbolField& row) { return EqualNoCase(row.name, fields.itemName); });
    return fields;
}

bool WriteSymbolFields(TSymbolRec& symbol, const SymbolFields& fields) {
    const Unrecorded quiet(*symbol.drawing);
    std::vector<TAttribRec> old;
    // Collected before anything is added, because the new attributes join the same chain and would
    // otherwise be deleted with the old.
    for (const TAttribRec& attribute : Attributes(symbol)) {
        if (KindOf(attribute.kind)) old.push_back(attribute);
    }
    // The new fields come before the old ones go, so that a drawing without room for them keeps the old.
    std::vector<TAttribRec> added;
    // Keeps each attribute as it is after the adding, so that it can be found and removed again if
    // a later one fails.
    const auto add = [&](TAttribRec attribute) {
        if (!AddAtrToChain(symbol, attribute)) return false;
        added.push_back(attribute);
        return true;
    };
    bool whole = add(TextAttrib(fields.itemName, fields.description.substr(0, DescriptionLength)));
    // After the first failure nothing more is added, since && then skips the call.
    for (const SymbolField& row : fields.rows) whole = whole && add(FieldAttrib(row));
    // On success the old fields go; on failure the ones added so far go, which leaves the chain
    // with its old fields.
    for (const TAttribRec& attribute : whole ? old : added) DelAtrFromChain(symbol, attribute);
    sym_update(symbol);
    return whole;
}

// With `except` a row can be checked against the others without matching itself; the default of -1
// is no row's index.
bool FieldNameTaken(const SymbolFields& fields, std::string_view name, int except) {
    if (EqualNoCase(name, fields.itemName)) return true;
    for (int row = 0; row < std::ssize(fields.rows); ++row) {
        if (row != except && EqualNoCase(fields.rows[row].name, name)) return true;
    }
    return false;
}

std::string NewFieldName(const SymbolFields& fields) {
    const std::string prefix = GetMsg(msg::NewFieldName);
    for (int n = 1; n < MostNewFields; ++n) {
        // At least three digits with leading zeros, so the names sort in the order of their
        // numbers: Field002 before Field010.
        std::string name = fmt::format("{}{:03d}", prefix, n);
        if (!FieldNameTaken(fields, name)) return name;
    }
    return fmt::format("{}{:03d}", prefix, MostNewFields);
}

// Choosing the same kind again keeps the value. Any real change drops it, even from integer to
// real, where 12 becomes "0".
void ChangeFieldKind(SymbolField& field, FieldKind kind) {
    if (field.kind == kind) return;
    field.kind = kind;
    if (kind == FieldKind::Text) {
        field.value.clear();
    } else {
        field.value.assign(1, '0');
    }
}

// The conversion is only a test: what was typed is kept as it stands, so a real "1.50" does not
// turn into "1.5".
std::string StoredFieldValue(FieldKind kind, std::string_view typed) {
    switch (kind) {
    case FieldKind::Integer: return ParseInt(typed) ? std::string(typed) : "0";
    case FieldKind::Real: return ParseReal(typed) ? std::string(typed) : "0";
    case FieldKind::Text: return std::string(typed.substr(0, MaxAttribText));
    }
    return std::string(typed);
}

// Judges single characters, not the whole value; a sequence that makes no number is caught by
// StoredFieldValue. Backspace has to pass, or typing in a number field could not be corrected.
bool MayTypeInField(FieldKind kind, char typed) {
    const bool digit = typed >= '0' && typed <= '9';
    switch (kind) {
    case FieldKind::Integer: return digit || typed == Backspace;
    case FieldKind::Real: return digit || typed == Backspace || typed == '.';
    case FieldKind::Text: return true;
    }
    return true;
}

}  // namespace zk
