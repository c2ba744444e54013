// What tests expect of the entities that a Driver hands them.
#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/entity_dump.h"

namespace zk {

inline void PrintTo(const TEntityRec& ent, std::ostream* out) { *out << test::DumpEntity(ent); }

namespace test {

// In plan, and in this direction.
inline testing::Matcher<const TEntityRec&> IsLine(Inches from, Inches to) {
    const auto isAt = [](Point p, Inches expected) {
        return std::hypot(p.x - expected.InUnits().x, p.y - expected.InUnits().y) < 1e-6;
    };
    return testing::Truly([=](const TEntityRec& ent) {
        return IsLineKind(ent.kind) && isAt(ent.line.from, from) && isAt(ent.line.to, to);
    });
}

}  // namespace test
}  // namespace zk
