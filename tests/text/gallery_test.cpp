/*
 * Draws the entities of the gallery drawing one by one into a recorder and checks what comes out.
 * The fixture sets up the viewport and view, and Draw sends one item through a pipe whose output
 * is a Shown, which collects strokes, areas and their extents. The tests compare these with the
 * item's cell, with known sizes and colours, and in two other projections.
 */
#include <set>

#include "display/dispatch/draw_ent.h"
#include "display/output/picture_output.h"
#include "display/output/picture_sink.h"
#include "geometry/plan/distance.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/projections.h"
#include "text/support/gallery_drawing.h"

namespace zk::test {
namespace {

using namespace testing;

// Heights are set to 0 before strokes enter the extents, so the box can be compared with a cell in
// plan.
struct Shown : PictureOutput {
    void AddStroke(const Stroke& stroke) override {
        strokes.push_back(stroke);
        extents.Grow(Box::Around({AtZ(stroke.from, 0), AtZ(stroke.to, 0)}));
    }
    void AddArea(FilledArea area, DrawMode) override {
        ++areas;
        extents.Grow(area.region.GetExtents());
    }

    bool ReachesWithin(Point centre, double radius) const {
        // The distance function gives a square, so it is compared with the square of the radius
        // and no root is needed.
        return std::ranges::any_of(
            strokes, [&](const Stroke& s) { return dis_from_seg(s.from, s.to, centre) < radius * radius; });
    }
    bool IsBlank() const { return strokes.empty() && areas == 0; }

    std::vector<Stroke> strokes;
    int areas = 0;
    Box extents;
};

class GalleryDrawing : public GalleryTest {
protected:
    static constexpr Point Middle{2210, -1020};

    // The projection views are created last, after the viewport and the current view have their
    // values.
    GalleryDrawing() {
        drawing->Get<Viewport>() = {2000, 1200};
        Vars().view.zoom = 0.4;
        Vars().view.originX = -300;
        Vars().view.originY = -2600;
        EXPECT_TRUE(CreateProjectionViews(drawing));
    }

    void Look(ProjectionKind projection) {
        SavedViewRec view = view_getcurr();
        if (projection == ProjectionKind::Parallel) {
            view_calcpara(view, Middle, radians(-45), radians(35), 0);
        } else {
            // The eye stands 4500 in front of the middle and 4000 above it, and looks at the
            // middle.
            view_calcpers_tilt(view, {Middle + Point{0, -4500, 4000}, Middle}, -HalfPi);
        }
        view_setcurr(view, Redraw::No);
    }

    // The pipe holds the address of the local recorder, which is sound because the pipe ends with
    // this call. A new pipe is made each time, so Look has to come before Draw to have an effect.
    Shown Draw(const GalleryItem& item) {
        Shown shown;
        DrawPipe pipe = pipe_drawnotrack(drawing);
        pipe.output = &shown;
        draw_ent({pipe, DrawMode::Draw, pipe.view.matrices.entity, StyledSink()}, ent_get(item.entity).value());
        return shown;
    }

    // The name must be that of an item, since the search result is used without a check.
    Shown Draw(std::string_view name) { return Draw(*std::ranges::find(items, name, &GalleryItem::name)); }
};

TEST_F(GalleryDrawing, HoldsEveryKindAndShowsEachInItsOwnCell) {
    std::set<int> kinds;
    for (const GalleryItem& item : items) {
        kinds.insert(static_cast<int>(ent_get(item.entity).value().kind));
        const Shown shown = Draw(item);
        EXPECT_FALSE(shown.IsBlank()) << item.name;
        // Growing the cell by the drawn extents leaves it unchanged exactly when nothing sticks
        // out. If a stroke ended 5 units to the right, max.x would grow by 5 and the comparison
        // would fail.
        Box both = item.cell;
        both.Grow(shown.extents);
        EXPECT_THAT(both, IsBox(item.cell.min, item.cell.max)) << item.name;

        // A hatch must also come within 100 units of the cell's centre, so strokes near the edge
        // alone do not pass.
        if (item.name.starts_with("hatch")) {
            EXPECT_TRUE(shown.ReachesWithin(item.cell.Centre(), 100)) << item.name;
        }
        if (item.name.starts_with("fill") || item.name.ends_with("image")) {
            EXPECT_EQ(shown.areas, 1) << item.name;
        }
    }
    // The set counts a kind once, however many items show it. The next check makes sure that
    // building the gallery raised no message box.
    EXPECT_THAT(kinds, SizeIs(26 + 2));
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

TEST_F(GalleryDrawing, ClipsNestedContentsAndKeepsADirectColour) {
    const auto size = [&](std::string_view name) {
        const Box extents = Draw(name).extents;
        return extents.max - extents.min;
    };
    // The clipped reference must come out smaller than the nested one, 190 by 180 against 260 by
    // 260. The symbols are compared by width alone, 175 against 230, give or take 4.
    EXPECT_THAT(size("nested xref"), IsPoint({260, 260}));
    EXPECT_THAT(size("clipped xref"), IsPoint({190, 180}));
    EXPECT_NEAR(size("nested symbol").x, 230, 4);
    EXPECT_NEAR(size("clipped symbol").x, 175, 4);
    EXPECT_GT(Draw("nested xref").strokes.size(), 8U);
    // The colour must reach the output as the given red, green and blue, unchanged in each stroke.
    EXPECT_THAT(Draw("direct colour").strokes, Each(Field(&Stroke::colour, RGBtoZDRKRGB({255, 128, 0}))));
}

TEST_F(GalleryDrawing, ShowsEverythingFromAboveAndInPerspective) {
    // The cells are plan boxes, so from these views the test asks just that each item still draws
    // something.
    for (const ProjectionKind projection : {ProjectionKind::Parallel, ProjectionKind::Perspective}) {
        Look(projection);
        for (const GalleryItem& item : items) EXPECT_FALSE(Draw(item).IsBlank()) << item.name;
    }
}

}  // namespace
}  // namespace zk::test
