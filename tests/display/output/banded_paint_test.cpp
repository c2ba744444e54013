// A repair or a regenerate of the picture painted in bands of rows, on several threads, against the one painter's.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

#include "display/output/screen_output.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "display/support/flag_picture.h"
#include "display/support/gallery.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/objects/private_layer.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/support/figures.h"
#include "kernel/support/lettering.h"
#include "kernel/support/sample_object.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

// 240 rows divide evenly by 2 and by 4 but not by 7, the band counts that both tests try beside
// the one painter.
constexpr int Width = 320, Height = 240;

// Holds one crowded plan and the helpers that paint it. Both tests first take the pictures with
// paintBands at 1 as the reference, then paint the same plan and view again in more bands and
// compare image by image.
class InBands : public test::LetteringTest {
protected:
    // The members below are set up before this body runs, so FillPlan can already use the folder,
    // and Resize the screen. The last step leaves the view on the whole plan.
    InBands() {
        RegisterDisplay();
        // Covers the colours 1 to 15 that the styles below use. The green part rises with the
        // number and ends at 16 * 15 = 240, which still fits a byte; red at 200 keeps each of them
        // apart from the background.
        for (std::uint8_t i = 1; i < 16; ++i) ThePalette().SetPaletteColor(i, {200, std::uint8_t(16 * i), 40});
        SetScreenBackground({0, 0, 40});
        screen.Resize(Width, Height);
        FillPlan();
        ShowWhole();
    }

    // Every kind of entity, in several styles, over all of the view and across the edges of its bands.
    void FillPlan() {
        // A fixed seed gives the same plan on each run. The braces around the coordinates matter
        // too: they evaluate from left to right, so x is drawn before y.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> across(0, 800), step(-30, 30);
        const TEntityStyleRec plain = Vars().style;
        // Starts from the plain style each time, so nothing carries over from the entity before.
        // For i = 4 it gives colour 5, weight 5, pen style 5 and line type 1; for i = 7, weight 1
        // and line type 3.
        const auto styled = [&](int i) {
            Vars().style = plain;
            Vars().style.colour = 1 + i % 15;
            Vars().style.weight = i % 4 == 0 ? 1 + i % 9 : 1;              // wide pens
            Vars().style.penStyle = static_cast<std::uint8_t>(1 + i % 5);  // pens with dashes of their own
            Vars().style.lineType = i % 7 == 0 ? 3 : 1;                    // lines cut into dashes
        };
        for (int i = 0; i < 600; ++i) {
            styled(i);
            const Point from{across(random), across(random)};
            AddLine(from, from + Point{step(random), step(random)});
        }
        // Lines along and onto the rows where bands meet, at whole view and zoomed in alike.
        for (int i = 0; i < 8; ++i) {
            styled(i);
            // Eighths of the plan's height: 0, 100, 200 and so on to 700.
            const double y = 800.0 * i / 8;
            AddLine({0, y}, {800, y});
            AddLine({100.0 * i, y - 40}, {100.0 * i + 30, y});
        }
        for (int copy = 0; copy < 4; ++copy) {
            styled(copy);
            // Puts the four copies at -200 or 200 each way, so that they reach past the plan's
            // edges. The division copy / 2 is done in whole numbers: copy 3 moves by {200, 200},
            // copy 2 by {-200, 200}.
            const Point by{copy % 2 * 400.0 - 200, copy / 2 * 400.0 - 200};
            for (const test::Exhibit& exhibit : test::Gallery()) {
                test::Exhibit moved = exhibit;
                ent_move(moved.ent, by);
                moved.Add();
            }
        }
        // The style belongs to the drawing's settings, so the last copy's must be taken back
        // before the polygons are added.
        Vars().style = plain;
        AddFilled({{{120, 120}, {700, 160}, {650, 700}, {140, 600}}}, {.fillColour = RGBtoZDRKRGB({0, 200, 0})});
        AddFilled({{{300, 50}, {500, 50}, {500, 750}, {300, 750}}}, test::FlagFill(folder, false));
    }

    void AddLine(Point from, Point to) {
        TEntityRec ent = InitEntity(EntityKind::Line);
        ent.line = {from, to};
        AddEntityToLayer(ent, Vars().style, Vars().layers.current);
    }

    void AddFilled(std::array<Point, 4> corners, const TFillRec& fill) {
        TEntityRec ent = InitEntity(EntityKind::Polygon);
        ent.polygon.count = 4;
        for (std::size_t i = 0; i < corners.size(); ++i) ent.polygon.vertices[i] = corners[i];
        // The fill goes to the entity as added, so the record that comes back replaces the one
        // built here.
        ent = test::Added(ent);
        TAttribRec attribute = FillAttributeFromSettings(drawing, fill);
        attribute.visible = false;
        ASSERT_TRUE(SetEntityFill(ent, attribute));
    }

    // Fits 840 units, the plan's 800 with 20 to spare on either side, into the 240 rows.
    void ShowWhole() { Show({-20, -20}, Height / 840.0); }
    // Only sets the view's variables; the ClearAndRegen or RedrawAll that a test runs next paints
    // by them.
    void Show(Point origin, double zoom) {
        Vars().view.originX = origin.x;
        Vars().view.originY = origin.y;
        Vars().view.zoom = zoom;
    }

    // The picture as drawn, after an erase of the area and its repair, and after its undo and that repair, with the
    // repairs painted in as many bands.
    std::vector<Image> Repaired(int bands, Box erased) {
        // Set before the regenerate, so that the first picture is painted in as many bands as the
        // repairs.
        screen.Output().paintBands = bands;
        ClearAndRegen(drawing);
        std::vector<Image> pictures{screen.Picture().Picture()};
        // With the stop point that EraseArea places afterwards, this brackets the erase, so that
        // Undo takes back that step alone and the next call, with another number of bands, starts
        // from the same plan.
        drawing->Journal().PlaceStopPoint();
        EraseArea(erased);
        pictures.push_back(screen.Picture().Picture());
        Undo();
        pictures.push_back(screen.Picture().Picture());
        return pictures;
    }

    void EraseArea(Box area) {
        SCOPED_TRACE("erase");
        TModeRec mode = mode_init(drawing);
        mode_box_pt(mode, area.min, area.max);
        ModeSetCrossing(mode);
        // An erase that met nothing would leave equal pictures and prove nothing. A failure here
        // leaves only this function, before its stop point and its repair.
        ASSERT_GT(EraseModeEntities(mode, {.report = false, .keepForRecall = false}), 0);
        drawing->Journal().PlaceStopPoint();
        RepairPicture(drawing);
    }

    void Undo() {
        drawing->Journal().Undo();
        RepairPicture(drawing);
    }

    // Objects that generate solid and dashed lines, as walls, doors and windows do, over the whole plan.
    void AddObjects() {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> across(0, 800), step(-40, 40);
        for (int i = 0; i < 1500; ++i) {
            const TEntityRec object = test::AddSample(drawing, EntityKind::Wall);
            const Point at{across(random), across(random)};
            const std::array<Segment, 3> lines{{{at, at + Point{step(random), 0}},
                                                {at, at + Point{0, step(random)}},
                                                {at, at + Point{step(random), step(random)}}}};
            // Captures by value, since the object builds its lines after this round's locals are
            // gone. Each object gives four lines, 6000 in all, and those of every third object are
            // dashed except for the short slanted one.
            test::SampleOf(object).build = [=](test::SampleObject& built) {
                const TEntityStyleRec solid{.colour = 1 + i % 15, .lineType = 1, .weight = 1, .penStyle = 1};
                const TEntityStyleRec dashed{.colour = 3, .lineType = 1, .weight = 1, .penStyle = 3};
                built.Geometry().AddLines(EntityKind::Line, lines, i % 3 == 0 ? dashed : solid);
                built.Geometry().AddLine(EntityKind::Line, {at, at + Point{5, 5}}, solid);
            };
        }
    }

    // What the list holds, slot by slot, as its readers see it.
    std::vector<std::string> Listed() const {
        std::vector<std::string> listed;
        for (std::uint32_t slot = 0; slot < list.SlotCount(); ++slot) {
            const std::optional<ListedEntity> entity = list.InSlot(slot);
            // Empty slots are left out, yet a shift still shows, because each text begins with its
            // slot's number.
            if (!entity) continue;
            std::string text =
                fmt::format("{} {}.{} {} {} {} {} {}:", slot, entity->addr.page, entity->addr.offset, int(entity->kind),
                            entity->extents.left, entity->extents.bottom, entity->extents.right, entity->extents.top);
            list.ForEachSegment(*entity, nullptr, [&](DLItem::Type type, Segment segment) {
                // Plain {} writes a double in the shortest form that reads back as the same value,
                // so equal texts mean equal coordinates.
                text += fmt::format(" {} {} {} {} {}", int(type), segment.from.x, segment.from.y, segment.to.x,
                                    segment.to.y);
            });
            listed.push_back(std::move(text));
        }
        return listed;
    }

    test::TempDir folder;
    Screen& screen = ScreenOf(drawing);
    ZKDispList& list = DisplayListOf(drawing);
};

// A regenerate painted in bands once it has listed everything, and in between wherever the picture is shown, against
// one painter that paints each batch as it is listed.
TEST_F(InBands, ARegenerateIsTheOnePaintersToTheBitAtEveryView) {
    const test::SampleClass walls(EntityKind::Wall);
    AddObjects();
    // Lowered for this test so that the input is polled many times within one regenerate; the
    // check on one.size() below wants at least three pictures from polls besides the last.
    const Override fewBetweenPolls(Prefs().maxEntities, 300);
    const struct {
        const char* name;
        Point origin;
        double zoom;
    } views[] = {
        {"whole", {-20, -20}, Height / 840.0}, {"a corner", {-5, -5}, 1.2}, {"one unit to the pixel", {0, 0}, 1}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.name);
        Show(view.origin, view.zoom);
        // The picture as each poll of the input would show it, and once the regenerate is done.
        const auto regenerated = [&](int bands) {
            screen.Output().paintBands = bands;
            std::vector<Image> pictures;
            std::chrono::steady_clock::time_point now;
            // The poll answers that there is no break, so the regenerate runs to its end. The
            // clock moves on by a whole interval at each reading, so the number of pictures
            // doesn't hang on the machine's speed.
            const BreakSource shown(
                [&] {
                    pictures.push_back(screen.Frame());
                    return Break::None;
                },
                [&] { return now += BreakPollInterval; });
            RedrawAll(drawing);
            pictures.push_back(screen.Picture().Picture());
            return pictures;
        };
        const std::vector<Image> one = regenerated(1);
        const std::vector<std::string> listed = Listed();
        ASSERT_GT(one.size(), 3U);
        // Guards against comparing blank pictures: over 1000 of the 76800 pixels must differ from
        // the background.
        EXPECT_GT(std::ranges::count_if(one.back().Pixels(), [](Pixel p) { return p != ToPixel({0, 0, 40}); }), 1000);
        for (const int bands : {2, 4, 7}) {
            SCOPED_TRACE(bands);
            const std::vector<Image> banded = regenerated(bands);
            // Must stop the test if the counts differ, as the loop below indexes both lists by the
            // length of the first.
            ASSERT_EQ(banded.size(), one.size());
            for (std::size_t i = 0; i < one.size(); ++i) EXPECT_TRUE(banded[i] == one[i]) << "picture " << i;
            // The bands may change how the picture is painted, but not what is listed or in which
            // slot.
            EXPECT_EQ(Listed(), listed);
        }
    }
}

TEST_F(InBands, ARepairIsTheOnePaintersToTheBitAtEveryView) {
    // Each erased box lies within its view and spans the middle of its height. In the whole view,
    // y from 200 to 500 comes to about 63 to 149 of the 240 rows, counted from the view's origin.
    const struct {
        const char* name;
        Point origin;
        double zoom;
        Box erased;
    } views[] = {{"whole", {-20, -20}, Height / 840.0, {{200, 200}, {600, 500}}},
                 {"a corner", {-5, -5}, 1.2, {{0, 0}, {160, 120}}},
                 {"one unit to the pixel", {0, 0}, 1, {{50, 50}, {250, 200}}}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.name);
        Show(view.origin, view.zoom);
        const std::vector<Image> one = Repaired(1, view.erased);
        // Shows that the erase changed the picture, so the comparisons below cover a real repair.
        EXPECT_FALSE(one[1] == one[0]);
        for (const Image& picture : one) {
            EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Pixel p) { return p != ToPixel({0, 0, 40}); }), 1000);
        }
        for (const int bands : {2, 4, 7}) {
            SCOPED_TRACE(bands);
            const std::vector<Image> banded = Repaired(bands, view.erased);
            // Needs no check of the sizes first, since Repaired returns three pictures each time:
            // drawn, erased and undone.
            for (std::size_t i = 0; i < one.size(); ++i) EXPECT_TRUE(banded[i] == one[i]) << "picture " << i;
        }
    }
}

}  // namespace
}  // namespace zk
