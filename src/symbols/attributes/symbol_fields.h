// The fields of a symbol: its item name and description (its first text attribute), and the attributes of value kind
// integer, real or text that reports and attribute texts use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kernel/records/symbol.h"

namespace zk {

enum class FieldKind { Integer = 0, Real = 1, Text = 2 };

struct SymbolField {
    std::string name;  // at most 12 characters, unique without regard to case
    FieldKind kind = FieldKind::Text;
    std::string value;

    bool operator==(const SymbolField&) const = default;
};

struct SymbolFields {
    std::string itemName;
    std::string description;
    std::vector<SymbolField> rows;
};

inline constexpr std::size_t FieldNameLength = 12;
inline constexpr std::size_t DescriptionLength = 80;
// The longest value that can be typed for a kind.
std::size_t FieldValueLength(FieldKind kind);

// The first text attribute gives the item name; each later name is listed once, in chain order.
SymbolFields ReadSymbolFields(const TSymbolRec& symbol);
// Replaces the symbol's integer, real and text attributes: the item name first, then the rows in their order. The
// journal records none of it, as it records no other change to a symbol. False, with the fields as they were, when the
// drawing is full, which it has said.
[[nodiscard]] bool WriteSymbolFields(TSymbolRec& symbol, const SymbolFields& fields);

// Whether a row other than `except` (or the item name) has that name, in any case.
bool FieldNameTaken(const SymbolFields& fields, std::string_view name, int except = -1);
// The first free of "Field001", "Field002", ...
std::string NewFieldName(const SymbolFields& fields);
// A changed kind starts from "0", or from nothing for a text.
void ChangeFieldKind(SymbolField& field, FieldKind kind);
// What is stored of a typed value: "0" for a number that does not convert.
std::string StoredFieldValue(FieldKind kind, std::string_view typed);
// Whether a character may be typed into a value of that kind.
bool MayTypeInField(FieldKind kind, char typed);

}  // namespace zk
