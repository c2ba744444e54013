// A drawing in which the dimension commands run from the dimension menu.
#pragma once

#include "engine/support/command_test.h"
#include "geometry/point.h"
#include "support/fresh_profile.h"

namespace zk::test {

// With the shipped fonts, so that texts have their widths.
class DimCommandTest : FreshProfile, public CommandTest {
protected:
    DimCommandTest();

    void AddLine(Point from, Point to);
    void AddCircle(Point centre, double radius);
    void AddArc(Point centre, double radius, double start, double end);

    // The dimension menu, and under it the linear command.
    void StartLinear();
    std::vector<TEntityRec> OfKind(EntityKind kind) const;
    // The text that the input field offers, as it stands.
    void AcceptOffered();
};

}  // namespace zk::test
