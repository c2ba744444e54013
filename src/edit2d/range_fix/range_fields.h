// The coordinate and size fields of each kind of entity that the coordinate range fix looks at, by the names that its
// list shows, in the order in which it lists them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kernel/records/entity.h"

namespace zk {

struct TDrawingVars;

// One row of the list: a real field of a record, or a text to read.
struct RangeField {
    std::string name;
    std::byte* at = nullptr;  // a double inside the record that the fields were taken from; null for a text
    std::string text;         // of a row without a field

    bool ReadOnly() const { return at == nullptr; }
    double Value() const;
    void Set(double value) const;
};

// Every field of the entity's kind, the matrix first, whatever its value. They point into `ent`, which must outlive
// them.
std::vector<RangeField> RangeFieldsOf(TEntityRec& ent);

// What the list shows below the fields of a text ("Text contents") or a dimension ("Dimension string").
std::vector<RangeField> RangeTextsOf(const TEntityRec& ent, const TDrawingVars& vars);

// The length that a dimension measures, from its points and its direction, as it reads on one line.
double DimensionMeasure(const TEntityRec& ent);

}  // namespace zk
