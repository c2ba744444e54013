// Mirror's Readable Text switch on every kind that carries text: texts, attribute texts, text objects and the texts
// of dimensions.
#include "app/texts_to_edit.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/drawing_vars.h"
#include "text/objects/text_object.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Inch = 32;
constexpr double MirrorX = 100 * Inch;  // the mirror line runs up x = 100 inches

std::optional<TEntityRec> OfKind(const Driver& app, EntityKind kind) {
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == kind) return ent;
    }
    return std::nullopt;
}

// Whether a box reads from the left, and lies beyond the mirror line.
bool ReadsForwards(const TextCorners& box) { return box.baseEnd.x > box.baseStart.x; }
bool Across(const TextCorners& box) { return box.baseStart.x > MirrorX && box.baseEnd.x > MirrorX; }

class MirrorTexts : public TestWithParam<bool> {
protected:
    MirrorTexts() {
        CurrentDrawing().Vars().input.ortho = false;
        PlaceParagraph(app, "Hall", {2, 8}, {6, 8});
        PutText(EntityKind::Text, {2, 2});
        PutText(EntityKind::AttribText, {2, 4});
        app.Press("Utility").Press("Dimensions").Press("Linear").Press("Horizontal");
        app.Pick({2, 12}).Pick({10, 12}).Pick({6, 14});
        for (int i = 0; i < 4; ++i) app.Key("Shift+F10");
        CurrentDrawing().Vars().edit.keepTextReadable = true;
    }

    void Mirror() {
        app.Press("Mirror").Pick({100, 0}).Pick({100, 1});
        if (!readable) app.Press("Readable Text");
        EXPECT_THAT(app.Status(), HasSubstr(readable ? "Readable Text*" : "Readable Text "));
        app.Key("F3").Pick({0.5, 0.5}).Pick({60, 60});
    }

    const bool readable = GetParam();
    Driver app;
};

TEST_P(MirrorTexts, ReadForwardsOnlyWhileTheSwitchIsOn) {
    ASSERT_THAT(app.Entities(), SizeIs(4));
    Mirror();
    for (const EntityKind kind : {EntityKind::Text, EntityKind::AttribText}) {
        const auto text = OfKind(app, kind);
        ASSERT_TRUE(text);
        EXPECT_EQ(mat_mirrors(text->matrix), !readable) << DumpEntity(*text);
        EXPECT_EQ(text->keepReadable, readable);
        if (!readable) continue;
        EXPECT_TRUE(mat_isident(text->matrix));
        EXPECT_GT(text->text.position.x, MirrorX);
        // An attribute text without its blocks shows nothing to read.
        if (kind == EntityKind::Text) {
            EXPECT_TRUE(ReadsForwards(txt_corners(*text)) && Across(txt_corners(*text)));
        }
    }

    const auto paragraph = OfKind(app, EntityKind::PlainText);
    ASSERT_TRUE(paragraph);
    const TextCorners box = dynamic_cast<const TZKRTFText&>(*ObjectOf(*paragraph)).GetTextCorners();
    EXPECT_EQ(ReadsForwards(box), readable) << DumpEntity(*paragraph);
    EXPECT_TRUE(Across(TextCorners{box.baseStart, box.baseEnd}) || !readable);

    // A dimension's text is laid out afresh either way, and reads forwards beyond the line.
    const auto dimension = OfKind(app, EntityKind::Dimension);
    ASSERT_TRUE(dimension);
    EXPECT_GT(std::cos(dimension->dim.dmtang), 0) << dimension->dim.dmtang;
    EXPECT_GT(dimension->dim.pt1.x, MirrorX);
    EXPECT_GT(dimension->dim.pt2.x, MirrorX);
    EXPECT_EQ(dimension->keepReadable, readable);

    app.Key("Shift+F10").Undo();
    EXPECT_FALSE(mat_mirrors(OfKind(app, EntityKind::Text)->matrix));
    EXPECT_LT(OfKind(app, EntityKind::Dimension)->dim.pt1.x, MirrorX);
}

INSTANTIATE_TEST_SUITE_P(Mirror, MirrorTexts, Bool(),
                         [](const TestParamInfo<bool>& info) { return info.param ? "Readable" : "AsInAMirror"; });

}  // namespace
}  // namespace zk::test
