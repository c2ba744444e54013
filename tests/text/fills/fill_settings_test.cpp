// Reading fill settings back from an entity's attribute, and keeping a rectangle in an image's proportions.
#include <gmock/gmock.h>

#include "kernel/model/attributes/attributes.h"
#include "text/fills/fill_settings.h"
#include "text/fills/image_aspect.h"

namespace zk {
namespace {

TAttribRec Attribute(std::string_view name, std::string_view value) {
    TAttribRec attribute = atr_init(AttribKind::LongText, name);
    attribute.text = value;
    return attribute;
}

TEST(FillSettings, ColoursFromTheEntityKeepTheNumbersGiven) {
    TFillRec base = FillRecDefaults();
    base.fillColour = 7;
    base.patternColour = 9;
    base.isImage = true;
    const TZKFillData data{.fillColour = -1, .pattern = 5, .patternColour = -1};
    const TFillRec read = FillRecFromAttribute(Attribute("zk_fill", data.ToText()), base);
    EXPECT_TRUE(read.fillColourFromEntity);
    EXPECT_TRUE(read.patternColourFromEntity);
    EXPECT_EQ(read.fillColour, 7);
    EXPECT_EQ(read.patternColour, 9);
    EXPECT_EQ(read.pattern, FillPattern::Cross);
    EXPECT_FALSE(read.isImage);

    const TZKFillData given{.fillColour = 3, .pattern = 0, .patternColour = 4};
    const TFillRec colours = FillRecFromAttribute(Attribute("ZK_FILL", given.ToText()), read);
    EXPECT_FALSE(colours.fillColourFromEntity);
    EXPECT_FALSE(colours.patternColourFromEntity);
    EXPECT_EQ(colours.fillColour, 3);
    EXPECT_EQ(colours.patternColour, 4);
}

TEST(FillSettings, ImagesKeepTheirProportionsOnlyUnderTheFirstName) {
    const TFillRec stretched = FillRecFromAttribute(Attribute("ZK_IMG_2", "/tmp/plan.png"), FillRecDefaults());
    EXPECT_TRUE(stretched.isImage);
    EXPECT_FALSE(stretched.keepAspect);
    EXPECT_EQ(stretched.imageFile.view(), "/tmp/plan.png");
    EXPECT_TRUE(FillRecFromAttribute(Attribute("zk_img_1", "a.png"), stretched).keepAspect);
}

struct AspectCase {
    Point to;
    std::optional<Point> corner;
};

TEST(ImageAspect, FitsTheShorterSideToAWholeNumberOfUnits) {
    const ImageAspect twoToOne{{100, 100}, 2.0};
    const AspectCase cases[] = {
        {{110, 110}, Point{110, 105}},      // too tall: the height follows the width
        {{140, 105}, Point{110, 105}},      // too wide: the width follows the height
        {{90, 90}, Point{90, 95}},          // down and to the left
        {{90, 110}, Point{90, 105}},        // up and to the left
        {{105, 100.6}, Point{101, 100.6}},  // 1.2 units wide rounds to 1
        {{110, 100}, std::nullopt},         // level with the first corner
        {{100, 140}, std::nullopt},         // straight above it
    };
    for (const AspectCase& c : cases) {
        const std::optional<Point> corner = SnapToAspect(twoToOne, c.to);
        ASSERT_EQ(corner.has_value(), c.corner.has_value()) << c.to.x << ", " << c.to.y;
        if (!corner) continue;
        EXPECT_DOUBLE_EQ(corner->x, c.corner->x) << c.to.x << ", " << c.to.y;
        EXPECT_DOUBLE_EQ(corner->y, c.corner->y) << c.to.x << ", " << c.to.y;
    }
    EXPECT_EQ(SnapToAspect({{100, 100}, 0}, {100, 140}), std::optional(Point{100, 140}));
}

TEST(ImageAspect, HalvesRoundToEven) {
    // 5 units wide at 2:1 is 2.5 high, and 7 is 3.5.
    EXPECT_DOUBLE_EQ(SnapToAspect({{0, 0}, 2.0}, {5, 40})->y, 2);
    EXPECT_DOUBLE_EQ(SnapToAspect({{0, 0}, 2.0}, {7, 40})->y, 4);
}

}  // namespace
}  // namespace zk
