// A drawing with the shipped fonts, for tests of texts and dimensions.
#pragma once

#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {

class LetteringTest : FreshProfile, public DrawingTest {
protected:
    // At this size one unit of the default font is one of the drawing. Its "I" is one stroke in a cell 8 wide.
    static constexpr double CellHeight = 21;

    LetteringTest() { EXPECT_TRUE(CheckDefaultFont()); }

    static TEntityRec Text(std::string_view string, Point position = {}) {
        TEntityRec ent = InitEntity(EntityKind::Text);
        ent.text.content.string = string;
        ent.text.position = position;
        ent.text.size = CellHeight;
        return ent;
    }

    static TEntityRec TrueTypeText(std::string_view string, std::string_view family = "Arial") {
        TEntityRec ent = Text(string);
        ent.text.fontName = family;
        ent.text.trueType = true;
        ent.text.size = 100;
        return ent;
    }

    // Along the x axis from the origin, with its line 1000 above.
    static TEntityRec Dimension(double length = 3840) { return calcdim({0, 0}, {length, 0}, {0, 1000}); }
};

}  // namespace zk::test
