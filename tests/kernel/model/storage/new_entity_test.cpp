/*
 * Checks how a new record is filled and when it counts as valid. DbInitEntity combines the
 * settings in a drawing's Vars with defaults that depend on the kind, so the tests change Vars
 * first and then make entities. ent_valid and IsStorable are then tried on the same records, since
 * a shape can fail the first and still pass the second.
 */
#include "kernel/model/storage/new_entity.h"

#include <gmock/gmock.h>

#include <functional>

#include "kernel/model/storage/validity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

using enum EntityKind;

TEST(NewEntity, TakesTheDrawingsSettingsAndItsKindsDefaults) {
    Drawing drawing;
    drawing.Vars().text.font = "Script";
    drawing.Vars().dims.ownUnits.unitSystem = 105;
    const auto make = [&](EntityKind kind) { return DbInitEntity(drawing, kind); };

    EXPECT_EQ(make(AttribText).text.fontName, "Script");
    EXPECT_EQ(make(AttribText).text.field.prompt, lgl_addr{});
    EXPECT_EQ(make(Dimension).dim.dmunits, 105);
    EXPECT_EQ(make(Circle).arc.endAngle, TwoPi);
    EXPECT_EQ(make(Dome).dome.endElevation - make(Dome).dome.startElevation, Pi);
    EXPECT_TRUE(make(Slab).polygon.slab);
    EXPECT_FALSE(make(Void).polygon.slab);
    EXPECT_THAT(make(Polygon).polygon.edgeVisible, testing::Each(true));
    // Kind 27 gets no defaults of its own, so the part of the record that varies by kind stays
    // zero throughout.
    EXPECT_THAT(make(EntityKind{27}).part, testing::Each(std::byte{0}));
}

TEST(NewEntity, AStylePassesThroughAnEntityButForAGlobalOvershoot) {
    Drawing drawing;
    TEntityStyleRec& style = drawing.Vars().style = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    const TEntityRec line = DbInitEntity(drawing, Line);
    EXPECT_EQ(GetEntityStyle(line), style);

    drawing.Vars().display.useGlobalOvershoot = true;
    // The line was made before the overshoot became 11, yet its style now shows 11: with the
    // switch on, the global value stands in for the entity's own.
    drawing.Vars().display.globalOvershoot = style.overshoot = 11;
    EXPECT_EQ(GetEntityStyle(line), style);
}

TEST(Validity, ADegenerateShapeIsInvalidButStorable) {
    struct Case {
        EntityKind kind;
        std::function<void(TEntityRec&)> degenerate;
        std::function<void(TEntityRec&)> mend;
    };
    const lgl_addr vertex{1, 64};
    // Each mend works on the record that its degenerate step left. The limits differ by kind:
    // 1e-12 is a valid radius for an arc but too small a size for a text.
    const Case cases[] = {
        {Arc, [](auto& e) { e.arc.radius = std::nan(""); }, [](auto& e) { e.arc.radius = 1e-12; }},
        {Bezier, [](auto& e) { e.curve.count = 0; }, [](auto& e) { e.curve.count = 20; }},
        {Ellipse, [](auto& e) { e.ellipse.radii.x = 1; }, [](auto& e) { e.ellipse.radii.y = 1; }},
        {Text, [](auto& e) { e.text.size = 1e-12; }, [](auto& e) { e.text.size = 1; }},
        {Dimension, [](auto& e) { e.dim.pt2.z = 1; }, [](auto& e) { e.dim.pt2.y = 1; }},
        {Torus, [](auto& e) { e.torus.tubeRadius = 0; }, [](auto& e) { e.torus.tubeRadius = 1; }},
        {Slab, [](auto& e) { e.polygon.count = 0; }, [](auto& e) { e.polygon.count = 36; }},
        {Polyline,
         [&](auto& e) {
             e.polyline.vertices = {vertex, vertex};
         },
         [](auto& e) { e.polyline.vertices.last.page++; }},
    };
    Drawing drawing;
    for (const auto& [kind, degenerate, mend] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        TEntityRec ent = DbInitEntity(drawing, kind);
        degenerate(ent);
        EXPECT_FALSE(ent_valid(ent));
        EXPECT_TRUE(IsStorable(ent));
        mend(ent);
        EXPECT_TRUE(ent_valid(ent));
    }
}

}  // namespace
}  // namespace zk
