#include "display/screen.h"

#include <fmt/format.h>

#include <bit>
#include <random>

#include "base/scoped.h"
#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "base/text/message_files.h"
#include "display/dispatch/draw_ent.h"
#include "display/draw_entity.h"
#include "display/feedback.h"
#include "display/grid.h"
#include "display/lines.h"
#include "display/messages.h"
#include "display/output/picture_sink.h"
#include "display/output/screen_output.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "geometry/space/transforms.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/lights/drawing_lights.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"
#include "kernel/support/lettering.h"
#include "kernel/support/sketch.h"

namespace zk {
namespace {

constexpr int Side = 100;

// A hundred units each way, at one pixel to the unit.
class OnScreen : public test::LetteringTest {
protected:
    OnScreen() {
        RegisterDisplay();
        for (std::uint8_t i = 1; i < 16; ++i) ThePalette().SetPaletteColor(i, {200, std::uint8_t(16 * i), 0});
        SetScreenBackground({0, 0, 40});
        Vars().view.originX = Vars().view.originY = 0;
        Vars().view.zoom = 1;
        EditGrid([](LayerGrid& grid) { grid = {}; });
        screen.Resize(Side, Side);
        RedrawAll(drawing);
    }

    TEntityRec AddLine(Point from, Point to, lgl_addr layer = {}) {
        TEntityRec ent = InitEntity(EntityKind::Line);
        ent.line = {from, to};
        AddEntityToLayer(ent, Vars().style, layer ? layer : Vars().layers.current);
        ent_draw_dl(ent, DrawMode::Draw);
        return ent;
    }

    void EditGrid(const auto& edit) {
        TLayerRec layer = CurrentLayerRec();
        edit(layer.grid);
        lyr_put(layer);
    }

    // What the screen shows once the program waits again, and what a replay of the list then paints, are what a
    // regeneration paints.
    void ExpectAsARegeneration(std::string_view step) {
        drawing->Journal().PlaceStopPoint();
        RepairPicture(drawing);
        const Image shown = screen.Frame();
        ClearAndRegen(drawing);
        const Image replayed = screen.Frame();
        RedrawAll(drawing);
        EXPECT_TRUE(shown == screen.Frame()) << step;
        EXPECT_TRUE(replayed == screen.Frame()) << step << ", replayed";
    }

    bool IsInked(DevicePoint at) { return screen.Frame().At(at.x, Side - 1 - at.y) != ToPixel(ScreenBackground()); }
    long Ink() { return Side * Side - std::ranges::count(screen.Frame().Pixels(), ToPixel(ScreenBackground())); }

    Screen& screen = ScreenOf(drawing);
    ZKDispList& list = DisplayListOf(drawing);
};

TEST_F(OnScreen, LinesInkBothEndsAndAnyCoordinateIsSafe) {
    AddLine({10, 20}, {20, 20});
    AddLine({50, 50}, {50, 50});
    EXPECT_EQ(Ink(), 12);
    EXPECT_TRUE(IsInked({10, 20}) && IsInked({20, 20}) && IsInked({50, 50}));

    DrawLineSeg(1, -3, DrawMode::Draw, {-1e30, 80}, {1e30, 80});
    DrawLineSeg(1, 1, DrawMode::Draw, {NAN, 5}, {5, INFINITY});
    EXPECT_EQ(Ink(), 12 + Side);
}

// The frame, the picture with the marks inverted in it, and the marks take each new size of the window, and the marks
// stay out of the pane beside the view.
TEST_F(OnScreen, TheFrameAndTheMarksTakeTheSizeOfTheWindowOnceItIsLaidOutAgain) {
    AddLine({10, 20}, {20, 20});
    screen.SetSplit(Side / 4);
    for (const int side : {Side / 2, Side * 2}) {
        screen.Resize(side, side);
        RedrawAll(drawing);
        ASSERT_EQ(screen.Frame().Width(), side);
        screen.EditMarks().FillRect({0, 0, side, 1}, {.colour = {255, 255, 255}});
        const Image& framed = screen.Frame();
        EXPECT_EQ(framed.Width(), side);
        EXPECT_EQ(framed.Height(), side);
        const Pixel inverted = (ToPixel(ScreenBackground()) ^ ToPixel({255, 255, 255})) | OpaqueBits;
        EXPECT_EQ(framed.At(0, side - 1), inverted) << side;
        EXPECT_EQ(framed.At(Side / 4 - 1, side - 1), inverted) << side;
        EXPECT_EQ(framed.At(Side / 4, side - 1), ToPixel(ScreenBackground())) << side << ", in the pane";
        EXPECT_EQ(framed.At(0, side - 2), ToPixel(ScreenBackground())) << side;
    }
}

TEST_F(OnScreen, UndoAndRedoGiveBackEveryPixel) {
    EditGrid([](LayerGrid& grid) {
        grid.secondShown = true;
        grid.secondSpacing = {25, 25};
    });
    std::mt19937 random(1);
    const auto anywhere = [&] { return Point{random() % 1400 / 10.0 - 20, random() % 1400 / 10.0 - 20}; };
    std::vector<TEntityRec> lines;
    std::vector<Image> pictures;
    for (int step = 0; step < 40; ++step) {
        // As the program waits for input: a line given the address of one erased before takes its slot, and the list
        // is put in the order of the drawing, in which a regeneration paints it.
        drawing->Journal().PlaceStopPoint();
        RepairPicture(drawing);
        ClearAndRegen(drawing);
        pictures.push_back(screen.Frame());
        if (step % 4 == 3) {
            TEntityRec& ent = lines[step / 4];
            ent_draw_dl(ent, DrawMode::Erase);
            ent_del(ent);
            continue;
        }
        Vars().style = {.colour = 1 + step % 7, .lineType = 1 + step % 3, .weight = 1 + step % 5, .spacing = 12};
        lines.push_back(AddLine(anywhere(), anywhere()));
    }
    drawing->Journal().PlaceStopPoint();

    for (int step = 39; step >= 0; --step) {
        drawing->Journal().Undo();
        ASSERT_TRUE(screen.Frame() == pictures[step]) << "undoing " << step;
    }
    for (int step = 1; step < 40; ++step) {
        drawing->Journal().Redo();
        ASSERT_TRUE(screen.Frame() == pictures[step]) << "redoing " << step;
    }
}

// Undoing an erase shows again what the display list kept of what went, in its own slots, so that lines that cross
// keep their order; nothing is drawn anew, so the list takes no new items. A redo keeps them again.
TEST_F(OnScreen, AnUndoneEraseShowsWhatTheListKeptOfIt) {
    std::vector<TEntityRec> lines;
    for (int i = 0; i < 12; ++i) {
        Vars().style = {.colour = 1 + i % 7, .lineType = 1 + i % 3, .weight = 1 + i % 4, .spacing = 12};
        lines.push_back(AddLine({5.0 + 7 * i, 5}, {90.0 - 6 * i, 95}));
    }
    drawing->Journal().PlaceStopPoint();
    RepairPicture(drawing);
    const Image before = screen.Frame();
    const std::size_t items = list.Store().items.size();

    for (int i = 0; i < 12; i += 2) {
        ent_draw_dl(lines[i], DrawMode::Erase);
        ent_del(lines[i]);
    }
    drawing->Journal().PlaceStopPoint();
    RepairPicture(drawing);
    const Image erased = screen.Frame();
    ASSERT_FALSE(erased == before);

    for (int round = 0; round < 2; ++round) {
        drawing->Journal().Undo();
        EXPECT_TRUE(screen.Frame() == before) << "undone, round " << round;
        EXPECT_EQ(list.Store().items.size(), items) << "shown, not drawn again";
        drawing->Journal().Redo();
        EXPECT_TRUE(screen.Frame() == erased) << "redone, round " << round;
    }
    ClearAndRegen(drawing);
    EXPECT_TRUE(screen.Frame() == erased) << "as drawn anew";
    drawing->Journal().Undo();
    EXPECT_TRUE(screen.Frame() == before) << "drawn anew when the list had been cleared";

    // A change draws the entity anew in the same slot, and its undo shows again what was there before.
    const std::size_t drawn = list.Store().items.size();
    TEntityRec moved = DbGetEntity(CurrentDrawing(), lines[1].addr).value();
    ent_draw_dl(moved, DrawMode::Erase);
    moved.line.from.x += 30;
    ASSERT_TRUE(ent_update(moved));
    ent_draw_dl(moved, DrawMode::Draw);
    drawing->Journal().PlaceStopPoint();
    const std::size_t changed = list.Store().items.size();
    ASSERT_GT(changed, drawn);
    drawing->Journal().Undo();
    EXPECT_TRUE(screen.Frame() == before) << "a change undone";
    EXPECT_EQ(list.Store().items.size(), changed);
}

// An erase undone once a regeneration has let go of what the list kept of it draws what it brings back anew, at the
// end of the list, though it stands among the others in the drawing: where it crosses those that come after it there,
// they are painted over it, as a regeneration paints them, and again when the list is replayed.
TEST_F(OnScreen, WhatIsListedAgainIsPaintedInTheOrderOfTheDrawing) {
    std::vector<TEntityRec> lines;
    for (int i = 0; i < 12; ++i) {
        Vars().style = {.colour = 1 + i % 7, .weight = 1 + i % 4};
        lines.push_back(AddLine({5.0 + 7 * i, 5}, {90.0 - 6 * i, 95}));
    }
    drawing->Journal().PlaceStopPoint();
    RepairPicture(drawing);
    const Image before = screen.Frame();

    for (int i = 0; i < 12; i += 3) {
        ent_draw_dl(lines[i], DrawMode::Erase);
        ent_del(lines[i]);
    }
    drawing->Journal().PlaceStopPoint();
    RegenerateAndRedraw(drawing);
    drawing->Journal().Undo();
    RepairPicture(drawing);
    EXPECT_TRUE(screen.Frame() == before) << "undone";
    ClearAndRegen(drawing);
    EXPECT_TRUE(screen.Frame() == before) << "replayed";

    drawing->Journal().Redo();
    drawing->Journal().Undo();
    EXPECT_TRUE(screen.Frame() == before) << "undone again";
}

// What a command adds to a layer that others are drawn after lies under theirs, as a regeneration paints it, once the
// program waits again and whenever the list is replayed: the first line of a layer drawn first, more added to it at
// once, and a line at the end of a layer drawn between others. The current layer is drawn last.
TEST_F(OnScreen, WhatIsAddedToALayerDrawnBeforeOthersIsPaintedUnderTheirs) {
    const lgl_addr first = CreateLayer(drawing)->addr, middle = CreateLayer(drawing)->addr;
    for (int i = 0; i < 6; ++i) {
        Vars().style = {.colour = 2 + i % 3, .weight = 3};
        AddLine({10.0 + 15 * i, 5}, {15.0 + 14 * i, 95}, middle);
        AddLine({5, 12.0 + 15 * i}, {95, 17.0 + 13 * i});
    }
    RedrawAll(drawing);

    Vars().style = {.colour = 6, .weight = 4};
    AddLine({5, 50}, {95, 55}, first);
    ExpectAsARegeneration("the first of its layer");
    for (int i = 0; i < 3; ++i) {
        Vars().style = {.colour = 7 + i, .weight = 2 + i};
        AddLine({5.0 + 10 * i, 90}, {95, 8.0 + 20 * i}, first);
    }
    ExpectAsARegeneration("three more at once");
    Vars().style = {.colour = 5, .weight = 4};
    AddLine({50, 5}, {45, 95}, middle);
    ExpectAsARegeneration("the last of a layer between others");
}

// A regeneration draws the grid over the entities: a line that a command adds across its marks, or that an undo draws
// anew, has them drawn over it again once the program waits.
TEST_F(OnScreen, TheGridStaysOverWhatIsDrawnAcrossIt) {
    EditGrid([](LayerGrid& grid) {
        grid.secondShown = true;
        grid.secondSpacing = {40, 40};
    });
    RedrawAll(drawing);
    Vars().style = {.colour = 3, .weight = 2};
    TEntityRec line = AddLine({0, 40}, {80, 40});
    ExpectAsARegeneration("added");
    ent_draw_dl(line, DrawMode::Erase);
    ent_del(line);
    drawing->Journal().PlaceStopPoint();
    RegenerateAndRedraw(drawing);
    drawing->Journal().Undo();
    ExpectAsARegeneration("drawn anew by the undo");
}

// A change made again after its undo takes the place of the one undone, whose records let the list go of what it kept
// for their redo: however often that is done, the list keeps no more than the journal can ask for, and each undo
// shows again what the change took off rather than drawing it anew.
TEST_F(OnScreen, WhatNoRedoCanAskForIsLetGo) {
    std::vector<lgl_addr> lines;
    for (int i = 0; i < 12; ++i) lines.push_back(AddLine({5.0 + 7 * i, 5}, {90.0 - 6 * i, 95}).addr);
    drawing->Journal().PlaceStopPoint();
    RepairPicture(drawing);
    const Image before = screen.Frame();

    std::size_t hidings = 0;
    for (int round = 0; round < 20; ++round) {
        for (const lgl_addr line : lines) {
            TEntityRec moved = DbGetEntity(CurrentDrawing(), line).value();
            ent_draw_dl(moved, DrawMode::Erase);
            moved.line.from.x += 3;
            ASSERT_TRUE(ent_update(moved));
            ent_draw_dl(moved, DrawMode::Draw);
        }
        drawing->Journal().PlaceStopPoint();
        RepairPicture(drawing);
        const std::size_t items = list.Store().items.size();
        drawing->Journal().Undo();
        ASSERT_TRUE(screen.Frame() == before) << "round " << round;
        ASSERT_EQ(list.Store().items.size(), items) << "shown, not drawn again, round " << round;
        if (round == 0) hidings = list.HiddenCount();
        ASSERT_EQ(list.HiddenCount(), hidings) << "round " << round;
    }
}

// Entities erased together are painted over once, as the erase ends, and the picture is then what a fresh draw of what
// stays gives; where the list no longer answers for the window when the repair comes, the whole view is drawn anew.
TEST_F(OnScreen, AnEraseOfManyLeavesThePictureOfWhatStays) {
    const auto addCrossingLines = [&] {
        for (int i = 0; i < 12; ++i) {
            Vars().style = {.colour = 1 + i % 7, .lineType = 1 + i % 3, .weight = 1 + i % 4, .spacing = 12};
            AddLine({5.0 + 7 * i, 5}, {90.0 - 6 * i, 95});
        }
        drawing->Journal().PlaceStopPoint();
        RepairPicture(drawing);
    };
    const auto eraseLeftHalf = [&] {
        TModeRec mode = mode_init(drawing);
        mode_box_pt(mode, {-10, -10}, {25, 110});
        ModeSetCrossing(mode);
        return EraseModeEntities(mode, {.report = false, .keepForRecall = false});
    };
    addCrossingLines();
    const Image before = screen.Frame();
    ASSERT_GT(eraseLeftHalf(), 0);
    const Image erased = screen.Frame();  // with no repair after it
    EXPECT_FALSE(erased == before);
    ClearAndRegen(drawing);
    EXPECT_TRUE(screen.Frame() == erased) << "as drawn anew";

    TEntityRec line = *Entities(drawing).First();
    {
        const Override leaving(screen.Output().leavesErasedToRepair, true);
        ent_draw_dl(line, DrawMode::Erase);
    }
    ASSERT_TRUE(ent_del(line));
    const Override notListing(list.suspended, true);
    RepairPicture(drawing);
    const Image unlisted = screen.Frame();
    EXPECT_FALSE(unlisted == erased);
    ClearAndRegen(drawing);
    EXPECT_TRUE(screen.Frame() == unlisted) << "drawn anew, as the list could not mend it";
}

// Once the list cannot take an entity within its budget, it keeps only extents, and the picture is drawn, and mended
// after an erase, from the drawing; a list that fits again is filled again.
TEST_F(OnScreen, AListBeyondItsBudgetKeepsOnlyExtentsAndStillShowsEverything) {
    std::vector<TEntityRec> lines;
    for (int i = 0; i < 12; ++i) {
        Vars().style = {.colour = 1 + i % 7, .lineType = 1 + i % 3, .weight = 1 + i % 4, .spacing = 12};
        lines.push_back(AddLine({5.0 + 7 * i, 5}, {90.0 - 6 * i, 95}));
    }
    RedrawAll(drawing);
    ASSERT_TRUE(list.IsFull());
    const Image whole = screen.Frame();
    const std::size_t needed = list.HeldBytes();
    const auto listed = [&] {
        int count = 0;
        for (std::uint32_t slot = 0; slot < list.SlotCount(); ++slot) count += list.InSlot(slot).has_value();
        return count;
    };

    list.SetBudget(needed / 2);
    RedrawAll(drawing);
    EXPECT_TRUE(list.KeepsOnlyExtents());
    EXPECT_TRUE(list.Store().items.empty());
    EXPECT_EQ(list.Store().vertices.Count(), 0U);
    EXPECT_EQ(listed(), 12);
    EXPECT_TRUE(screen.Frame() == whole);
    for (int round = 0; round < 2; ++round) ClearAndRegen(drawing);
    EXPECT_TRUE(screen.Frame() == whole);
    EXPECT_TRUE(list.KeepsOnlyExtents()) << "the same view would spend the budget again";
    EXPECT_EQ(list.Store().entities.size(), 12U) << "drawn anew, and listed once";

    for (int i = 0; i < 12; i += 2) {
        ent_draw_dl(lines[i], DrawMode::Erase);
        ent_del(lines[i]);
    }
    RepairPicture(drawing);
    const Image erased = screen.Frame();
    list.SetBudget(DisplayListBudget);
    RedrawAll(drawing);
    EXPECT_TRUE(screen.Frame() == erased) << "as a full list shows it";

    list.SetBudget(needed / 2);
    for (int i = 1; i < 10; i += 2) ent_del(lines[i]);
    RedrawAll(drawing);
    EXPECT_TRUE(list.IsFull()) << "the one line left fits";
    EXPECT_EQ(listed(), 1);
}

TEST_F(OnScreen, APanShowsTheSameWithEveryKindOfList) {
    Vars().style.lineType = 3;
    Vars().style.spacing = 17;
    AddLine({110, 10}, {190, 90});
    AddLine({10, 10}, {150, 30});
    std::vector<Image> pictures;
    for (const auto& [full, single] : {std::pair{true, false}, {true, true}, {false, false}}) {
        Vars().display.displayList = full;
        Vars().display.singlePrecisionList = single;
        for (const double x : {0, 100}) {
            Vars().view.originX = x;
            ClearAndRegen(drawing);
        }
        EXPECT_TRUE(IsInked({10, 10}));
        pictures.push_back(screen.Frame());
    }
    EXPECT_TRUE(pictures[0] == pictures[1] && pictures[0] == pictures[2]);
}

// What the list holds of each entity, in the order of its slots.
std::vector<std::string> Listed(const ZKDispList& list) {
    std::vector<std::string> listed;
    for (std::uint32_t slot = 0; slot < list.SlotCount(); ++slot) {
        const std::optional<ListedEntity> held = list.InSlot(slot);
        if (!held) continue;
        // A plain line's box is that of the ends it keeps, so the boxes agree only as far as single precision.
        const auto [left, bottom, right, top] = held->extents;
        const DLEntity* entity = held->record;
        std::string text = fmt::format("{} {} [{} {} {} {}] {}:", held->addr.page, held->addr.offset, float(left),
                                       float(bottom), float(right), float(top), entity && entity->pattern);
        const auto addSegment = [&](Segment s) {
            text += fmt::format(" {},{}-{},{}", s.from.x, s.from.y, s.to.x, s.to.y);
        };
        if (const PlainLine* line = held->line) {  // what a record of one thin solid segment would hold
            text += fmt::format(" {}/1/{}", static_cast<int>(DLItem::Type::Outline), line->colour);
            addSegment({line->from, line->to});
        } else {
            const ItemStore& store = list.Store();
            store.ForEachItem(*entity, [&](const DLItem& item) {
                text += fmt::format(" {}/{}/{}", static_cast<int>(item.type), item.width, item.colour);
                store.ForEachSegment(item, addSegment);
            });
        }
        listed.push_back(text);
    }
    return listed;
}

// A regeneration takes a short way for most lines, and so does a replay: both must come to what drawing each line on
// its own gives.
TEST_F(OnScreen, ARegenerationListsAndPaintsLinesAsDrawingEachOneDoes) {
    struct Style {
        int colour, lineType, weight;
    };
    const std::vector<Style> styles = {{1, 1, 1}, {5, 1, 1}, {300, 1, 1}, {2, 3, 1}, {3, 1, 3}, {4, 2, 2}};
    const std::vector<Segment> segments = {
        {{10.4, 20.6}, {80.5, 33.5}}, {{50, 50}, {50, 50}},        {{-60, 95}, {160, 5}},
        {{1e30, 40}, {-1e30, 40}},    {{20, 10, 0}, {70, 90, 30}}, {{99.5, 0.5}, {0.5, 99.5}},
    };
    for (std::size_t i = 0; i < styles.size() * segments.size(); ++i) {
        const auto [colour, lineType, weight] = styles[i % styles.size()];
        Vars().style = {.colour = colour, .lineType = lineType, .weight = weight, .spacing = 12};
        const Segment segment = segments[i / styles.size()];
        TEntityRec line = AddLine(segment.from, segment.to);
        if (i % 7 == 3) hi_lite(true, line, {.keepInSet = true});
        if (i % 11 == 5) {
            line.tag = HatchLineTag;
            ent_update(line);
        }
    }

    for (const auto& [types, weights, single] :
         {std::tuple{true, true, false}, {false, false, false}, {true, false, true}, {false, true, true}}) {
        Vars().display.lineTypes = types;
        Vars().display.weights = weights;
        Vars().display.singlePrecisionList = single;
        std::vector<Image> pictures;
        std::vector<std::vector<std::string>> lists;
        for (const bool oneByOne : {true, false}) {
            list.Configure(Vars().display);
            list.Clear();
            screen.ClearViewArea();
            if (oneByOne) {
                DrawPipe pipe = pipe_drawnotrack(drawing);
                for (const TEntityRec& ent : Entities(drawing, Scan::AllLayers)) {
                    pipe.highlightStyle = ssMember(SelectionSet::Highlight, ent);
                    DrawEntRec(pipe, ent, DrawMode::Draw);
                }
            } else {
                RegenView(drawing);
            }
            pictures.push_back(screen.Frame());
            lists.push_back(Listed(list));
        }
        ASSERT_THAT(lists[0], testing::SizeIs(36));
        ASSERT_THAT(lists[1], testing::SizeIs(36));
        for (std::size_t i = 0; i < lists[0].size(); ++i)
            EXPECT_EQ(lists[0][i].substr(0, 300), lists[1][i].substr(0, 300)) << types << weights << single;
        EXPECT_TRUE(pictures[0] == pictures[1]) << types << weights << single;

        // A replay paints plain lines many at a time, between the others and in the colour of each.
        screen.ClearViewArea();
        RegenView(drawing);
        EXPECT_TRUE(screen.Frame() == pictures[1]) << types << weights << single;
    }
}

// The lines of layers filled by turns each link to another page. The first regenerate reads them from their blocks, the
// second from the copies beside their pages, and those after it also ask ahead for where the last one found the next
// lines: every one paints and lists the same.
TEST_F(OnScreen, RegeneratesOfLayersFilledByTurnsPaintWhatTheFirstPainted) {
    const std::array layers{test::AddLayer(), test::AddLayer(), test::AddLayer()};
    std::mt19937 random(3);
    const auto anywhere = [&] { return Point{random() % 1000 / 10.0, random() % 1000 / 10.0}; };
    for (int i = 0; i < 600; ++i) {
        TEntityRec ent = InitEntity(i % 9 == 0 ? EntityKind::Circle : EntityKind::Line);
        ent.colour = 1 + i % 5;
        if (ent.kind == EntityKind::Circle) {
            ent.arc.centre = anywhere();
            ent.arc.radius = 3;
        } else {
            ent.line = {anywhere(), anywhere()};
        }
        ASSERT_TRUE(AddEntityToLayer(ent, Vars().style, layers[static_cast<std::size_t>(i) % layers.size()]));
    }
    RedrawAll(drawing);
    const Image first = screen.Frame();
    const std::vector<std::string> listed = Listed(list);
    ASSERT_THAT(listed, testing::SizeIs(600));
    for (int regenerate = 1; regenerate < 4; ++regenerate) {
        RedrawAll(drawing);
        EXPECT_TRUE(screen.Frame() == first) << regenerate;
        EXPECT_EQ(Listed(list), listed) << regenerate;
    }
}

// Runs of lines longer than one that waits is let grow, broken by a dashed line, a highlighted one and a circle.
TEST_F(OnScreen, EntitiesDrawnWhileAddingShowAsEachDrawnOnItsOwn) {
    const std::vector<Segment> segments = {
        {{10.4, 20.6}, {80.5, 33.5}}, {{-60, 95}, {160, 5}}, {{50, 50}, {50, 50}}, {{99.5, 0.5}, {0.5, 99.5}}};
    constexpr std::size_t Lines = 700;
    for (std::size_t i = 0; i < Lines; ++i) {
        Vars().style = {
            .colour = 1 + static_cast<int>(i % 4), .lineType = i % 97 == 2 ? 3 : 1, .weight = 1, .spacing = 12};
        TEntityRec line = AddLine(segments[i % segments.size()].from, segments[i % segments.size()].to);
        if (i == 4 || i == 400) hi_lite(true, line, {.keepInSet = true});
        if (i == 300) {
            TEntityRec circle = InitEntity(EntityKind::Circle);
            circle.arc = {.centre = {40, 40}, .radius = 25};
            ASSERT_TRUE(AddEntityToLayer(circle, Vars().style, Vars().layers.current));
        }
    }

    // The picture and the list from a blank view and an empty list.
    const auto drawn = [&](const auto& draw) {
        list.Clear();
        screen.ClearViewArea();
        draw();
        return std::pair{screen.Frame(), Listed(list)};
    };
    const auto eachOnItsOwn = drawn([&] {
        for (const TEntityRec& ent : Entities(drawing, Scan::AllLayers)) ent_draw_dl(ent, DrawMode::Draw);
    });
    const auto whileAdding = drawn([&] {
        DrawWhileAdding(drawing, [&](AddedEntities& added) {
            for (const TEntityRec& ent : Entities(drawing, Scan::AllLayers)) added.Draw(ent);
        });
    });
    ASSERT_THAT(whileAdding.second, testing::SizeIs(Lines + 1));
    EXPECT_EQ(eachOnItsOwn.second, whileAdding.second);
    EXPECT_TRUE(eachOnItsOwn.first == whileAdding.first);
}

// The lines of layers filled by turns lie apart in their pages; a regeneration after the first reads them from what the
// first kept beside their pages, and must list and paint what the first did, reading their blocks.
TEST_F(OnScreen, ARegenerationOfLayersFilledByTurnsRepeatsTheFirst) {
    const std::array layers{Vars().layers.current, CreateLayer(drawing)->addr, CreateLayer(drawing)->addr};
    for (int i = 0; i < 300; ++i) {
        Vars().style = {.colour = 1 + i % 5, .lineType = i % 9 == 4 ? 3 : 1, .weight = 1, .spacing = 12};
        const double x = i % 20 * 5, y = i / 20 * 6;
        AddLine({x, y}, {x + 9, y + 4}, layers[static_cast<std::size_t>(i) % layers.size()]);
    }
    std::vector<Image> pictures;
    std::vector<std::vector<std::string>> lists;
    for (int regeneration = 0; regeneration < 3; ++regeneration) {
        list.Clear();
        screen.ClearViewArea();
        RegenView(drawing);
        pictures.push_back(screen.Frame());
        lists.push_back(Listed(list));
    }
    ASSERT_THAT(lists[0], testing::SizeIs(300));
    for (int later = 1; later < 3; ++later) {
        EXPECT_EQ(lists[later], lists[0]);
        EXPECT_TRUE(pictures[later] == pictures[0]);
    }
}

// Plain lines that wait alone to be painted wait in larger batches than with anything else. A regeneration after the
// first reads a page's lines at a time, fewer than are painted as soon as they are listed: many batches' worth of lines
// on either side of a circle that comes after more of them than wait with anything else, crossing each other in
// colours by turns, paint and list as each drawn on its own.
TEST_F(OnScreen, PlainLinesWaitingAloneAreListedAndPaintedAsEachOnItsOwn) {
    constexpr int Lines = 12'000;
    for (int i = 0; i < Lines; ++i) {
        Vars().style = {.colour = 1 + i % 7, .lineType = 1, .weight = 1, .spacing = 12};
        const double x = i % 97, y = i % 89;
        AddLine({x, y}, {x + 3, y + 2});
        if (i == 11'500) {
            TEntityRec circle = InitEntity(EntityKind::Circle);
            circle.arc = {.centre = {40, 40}, .radius = 25};
            ASSERT_TRUE(AddEntityToLayer(circle, Vars().style, Vars().layers.current));
        }
    }
    list.Clear();
    screen.ClearViewArea();
    DrawPipe pipe = pipe_drawnotrack(drawing);
    for (const TEntityRec& ent : Entities(drawing, Scan::AllLayers)) DrawEntRec(pipe, ent, DrawMode::Draw);
    const Image eachOnItsOwn = screen.Frame();
    const std::vector<std::string> listed = Listed(list);
    ASSERT_THAT(listed, testing::SizeIs(Lines + 1));
    for (int regeneration = 0; regeneration < 3; ++regeneration) {
        list.Clear();
        screen.ClearViewArea();
        RegenView(drawing);
        EXPECT_TRUE(screen.Frame() == eachOnItsOwn) << regeneration;
        EXPECT_EQ(Listed(list), listed) << regeneration;
    }
}

TEST_F(OnScreen, ALongRunOfLinesIsPaintedInTheOrderOfTheList) {
    // A dashed line before the run and one after, both under the run's lines, and within the run changes of colour
    // and a line that reaches far beyond any safe area. The run is longer than a walk hands on at once, and its first
    // colour lasts for more lines than the canvas is given at once.
    constexpr int OneColour = 4'500, Lines = 5'000;
    Vars().style = {.colour = 2, .lineType = 3, .weight = 1, .spacing = 12};
    AddLine({0, 50}, {99, 50});
    for (int i = 0; i < Lines; ++i) {
        Vars().style = {.colour = i < OneColour ? 1 : 1 + i / 70, .lineType = 1, .weight = 1, .spacing = 12};
        const double x = i % 100, y = i * 100.0 / Lines;
        if (i == 150) {
            AddLine({-1e12, 60}, {1e12, 61});
        } else {
            AddLine({x, y}, {x + 7, y + 30});
        }
    }
    Vars().style = {.colour = 9, .lineType = 3, .weight = 1, .spacing = 12};
    AddLine({0, 70}, {99, 20});

    for (const bool single : {false, true}) {
        Vars().display.singlePrecisionList = single;
        list.Configure(Vars().display);
        std::vector<Image> pictures;
        std::vector<std::vector<std::string>> lists;
        for (const bool oneByOne : {true, false}) {
            list.Clear();
            screen.ClearViewArea();
            if (oneByOne) {
                DrawPipe pipe = pipe_drawnotrack(drawing);
                for (const TEntityRec& ent : Entities(drawing, Scan::AllLayers)) DrawEntRec(pipe, ent, DrawMode::Draw);
            } else {
                RegenView(drawing);
            }
            pictures.push_back(screen.Frame());
            lists.push_back(Listed(list));
        }
        EXPECT_TRUE(pictures[0] == pictures[1]) << single;
        EXPECT_THAT(lists[1], testing::SizeIs(Lines + 2)) << single;
        EXPECT_EQ(lists[0], lists[1]) << single;
        // From the list, and with so long between two looks at the input that a replay passes the whole run on.
        for (const int pollInterval : {Prefs().maxEntities, 2 * Lines}) {
            const Override polling(Prefs().maxEntities, pollInterval);
            screen.ClearViewArea();
            RegenView(drawing);
            EXPECT_TRUE(screen.Frame() == pictures[1]) << single << pollInterval;
        }
    }
}

TEST_F(OnScreen, ReplaysTheListUntilItIsDistrusted) {
    TEntityRec line = AddLine({10, 10}, {20, 10});
    line.line = {{10, 50}, {20, 50}};
    ent_update(line);
    UpdateDisplay(drawing, UpdateView);
    EXPECT_TRUE(IsInked({10, 10}));
    UpdateDisplay(drawing, UpdateList);
    EXPECT_TRUE(IsInked({10, 50}) && !IsInked({10, 10}));
}

TEST_F(OnScreen, DoesNotTakeAnInterruptedListForWholeAndAWholeOneClearsTheWarning) {
    AddLine({10, 10}, {20, 10}, test::AddLayer());
    AddLine({10, 50}, {20, 50});
    for (const Break request : {Break::Interrupt, Break::EndKey}) {
        BreakSource::Time now;
        {
            const BreakSource user([=] { return request; }, [&] { return now += std::chrono::seconds(1); });
            RedrawAll(drawing);
        }
        EXPECT_EQ(Ink(), request == Break::Interrupt ? 11 : 22);
        EXPECT_FALSE(DispListCanPick(mode_init()));
        EXPECT_EQ(GetErrLineText(), GetMsg(request == Break::Interrupt ? msg::DrawingInterrupted : msg::LayerSkipped));
        ClearAndRegen(drawing);
        EXPECT_EQ(Ink(), 22);
        EXPECT_TRUE(DispListCanPick(mode_init()));
        EXPECT_EQ(GetErrLineText(), "") << "a complete redraw clears what the interrupted one said";
    }
    wrterr("That layer is locked.");
    ClearAndRegen(drawing);
    EXPECT_EQ(GetErrLineText(), "That layer is locked.");
}

// A run of lines listed in one go looks at the input after as many entities as one at a time would, counting those
// that take the general way between them.
TEST_F(OnScreen, ARegenerationLooksAtTheInputAfterEverySoManyEntities) {
    for (int i = 0; i < 10; ++i) {
        TEntityRec line = AddLine({10.0 + 3 * i, 10}, {10.0 + 3 * i, 14});
        if (i == 2) {
            line.tag = HatchLineTag;
            ent_update(line);
        }
    }
    const Override fewer(Prefs().maxEntities, 4);
    BreakSource::Time now;
    {
        const BreakSource user([] { return Break::Interrupt; }, [&] { return now += std::chrono::seconds(1); });
        RedrawAll(drawing);
    }
    int listed = 0;
    for (std::uint32_t slot = 0; slot < list.SlotCount(); ++slot) listed += list.InSlot(slot).has_value();
    EXPECT_EQ(listed, 4);
    EXPECT_EQ(Ink(), 4 * 5);
}

TEST_F(OnScreen, DrawsTheCurrentLayerFirstOrLast) {
    Vars().style.colour = 3;
    AddLine({10, 10}, {20, 10});
    Vars().style.colour = 4;
    AddLine({10, 10}, {20, 10}, test::AddLayer());
    for (const auto& [order, colour] : {std::pair{CurrentLayerOrder::Last, 3}, {CurrentLayerOrder::First, 4}}) {
        Vars().display.currentLayerOrder = order;
        RedrawAll(drawing);
        EXPECT_EQ(screen.Picture().ColourAt({15, 10}), ZDRKRGBtoRGB(colour));
    }
}

TEST_F(OnScreen, TheLampsShowAsMarkersWhileTheDrawingsSwitchIsOn) {
    ASSERT_TRUE(SetDrawingLights(drawing, {.lights = {{.position = {30, 30, 0}, .colour = {255, 0, 0}},
                                                      {.position = {70, 60, 0}, .on = false}}}));
    RedrawAll(drawing);
    EXPECT_EQ(Ink(), 0);
    ASSERT_TRUE(ShowLightMarkers(drawing, true));
    RedrawAll(drawing);
    EXPECT_EQ(screen.Picture().ColourAt({30, 30}), (Rgb{255, 0, 0}));
    EXPECT_EQ(screen.Picture().ColourAt({34, 30}), (Rgb{255, 0, 0}));
    EXPECT_EQ(screen.Picture().ColourAt({70, 60}), (Rgb{128, 128, 128})) << "a lamp that is off is grey";
    EXPECT_EQ(screen.Picture().ColourAt({40, 30}), ScreenBackground());
    ASSERT_TRUE(ShowLightMarkers(drawing, false));
    RedrawAll(drawing);
    EXPECT_EQ(Ink(), 0);
}

TEST_F(OnScreen, AHighlightIsDashedOutlastsARedrawAndLeavesNoTrace) {
    TEntityRec line = AddLine({0, 10}, {99, 10});
    const Image plain = screen.Frame();
    hi_lite(true, line, {.keepInSet = true});
    const Image highlighted = screen.Frame();
    EXPECT_THAT(Ink(), testing::AllOf(testing::Gt(50), testing::Lt(80)));
    RedrawAll(drawing);
    EXPECT_TRUE(screen.Frame() == highlighted);
    hi_lite(false, line, {.keepInSet = true, .redraw = true});
    EXPECT_TRUE(screen.Frame() == plain);
}

TEST_F(OnScreen, FeedbackAndMarksNeverTouchThePicture) {
    int repaints = 0;
    screen.Frame();
    const Subscription listening = screen.repaintNeeded.Listen([&] { ++repaints; });
    for (const double y : {10, 20}) {
        const Feedback feedback(drawing);
        DrawLineSeg(1, 1, DrawMode::Drag, {0, y}, {9, y});
    }
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(Ink() == 10 && IsInked({5, 20}));

    for (const int ink : {5, 0}) {
        EXPECT_TRUE(DrawXorLine(1, DrawMode::Drag, {0, 30}, {4, 30}));
        EXPECT_EQ(Ink(), ink);
        EXPECT_EQ(screen.Picture().ColourAt({2, 30}), ScreenBackground());
    }
}

TEST_F(OnScreen, KeepsOutOfTheTemplatePane) {
    screen.SetSplit(60);
    Vars().style.weight = 3;
    AddLine({0, 10}, {99, 10});
    Vars().style.weight = 1;
    AddLine({0, 50}, {99, 50});
    EXPECT_EQ(Ink(), 4 * 60);
}

TEST_F(OnScreen, SmallTextsAndSymbolsGiveWayUntilTheViewComesCloser) {
    const DrawPipe pipe = pipe_draw(drawing);
    PictureOutput& output = PictureOf(pipe);
    const auto record = [&](EntityKind kind, const auto& contents) {
        TEntityRec ent = test::AddLine(0);
        ent.kind = kind;
        output.BeginEntity(pipe, ent, DrawMode::Draw, Listing::Listed);
        contents();
        output.EndEntity();
    };
    record(EntityKind::Text, [&] {
        output.AddTextBox(pipe, {{{10, 10}, {20, 10}, {20, 12}, {10, 12}}}, {});
        output.AddStroke({{15, 11}, {15, 11}});
    });
    record(EntityKind::SymbolRef, [&] { record(EntityKind::Line, [&] { output.AddStroke({{30, 10}, {30, 12}}); }); });
    EXPECT_EQ(Ink(), 24);
    EXPECT_THAT(DispListStatsText(list), testing::StartsWith("3 entities, 2 segments, 0 points, "));

    Vars().view.zoom = 2;
    ClearAndRegen(drawing);
    EXPECT_EQ(Ink(), 1 + 5);
}

// Unclipped, each corner is placed once for both of its sides; the list must hold what placing each side would give.
TEST_F(OnScreen, ATextBoxIsListedWithTheSidesThatTheClipWouldGive) {
    const std::array<Point, 4> corners{{{10.3, 10.1}, {20.7, 11.9}, {20.2, 14.4}, {9.8, 12.6}}};
    const Matrix turned = cattran(setrotate(0.3, Axis::Z), {1.25, -0.5});
    struct Case {
        const char* what;
        int nesting;
        bool clipped;
    };
    for (const auto& [what, nesting, clipped] :
         {Case{"flat", 0, false}, Case{"transformed", 1, false}, Case{"clipped", 1, true}}) {
        SCOPED_TRACE(what);
        DrawPipe pipe = pipe_draw(drawing);
        pipe.xformDepth = nesting;
        pipe.view.clip = {.on = clipped, .box = {{0, 0, -1}, {18, 13, 1}}};
        std::vector<Point> expected;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (const auto side = pipe_clipline(pipe, {corners[i], corners[(i + 1) % corners.size()]}, turned)) {
                if (expected.empty() || expected.back() != side->from) expected.push_back(side->from);
                expected.push_back(side->to);
            }
        }

        list.Clear();
        PictureOutput& output = PictureOf(pipe);
        TEntityRec text = test::AddLine(0);
        text.kind = EntityKind::Text;
        output.BeginEntity(pipe, text, DrawMode::Draw, Listing::Listed);
        output.AddTextBox(pipe, corners, turned);
        output.EndEntity();

        std::vector<Point> listed;
        for (const DLItem& item : list.Store().items) {
            ASSERT_EQ(item.type, DLItem::Type::TextBox);
            for (std::uint32_t i = 0; i < item.count; ++i) listed.push_back(list.Store().vertices[item.first + i]);
        }
        const auto bits = [](Point p) {
            return std::pair{std::bit_cast<std::uint64_t>(p.x), std::bit_cast<std::uint64_t>(p.y)};
        };
        ASSERT_EQ(listed.size(), expected.size());
        for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(bits(listed[i]), bits(expected[i])) << i;
    }
}

TEST_F(OnScreen, ATextListedAsItsBoxGetsItsLettersWhenItCanBeRead) {
    TEntityRec text = Text("HALL", {2, 2});
    text.text.size = 2;
    ASSERT_TRUE(ent_add(text));
    RedrawAll(drawing);
    EXPECT_EQ(StatsOf(list).segments, 0);
    EXPECT_GT(Ink(), 0);

    Vars().view.zoom = 10;
    ClearAndRegen(drawing);
    const std::vector replayed(screen.Frame().Pixels().begin(), screen.Frame().Pixels().end());
    RedrawAll(drawing);
    EXPECT_GT(StatsOf(list).segments, 0);
    EXPECT_TRUE(std::ranges::equal(replayed, screen.Frame().Pixels()));
}

// The dimension is drawn again whole: its lines are listed anew with the letters, and nothing is painted twice.
TEST_F(OnScreen, ADimensionListedWithTheBoxOfItsTextGetsItsLettersWhenItCanBeRead) {
    TEntityRec dimension = BuildDimensionRecord(drawing, {10, 20}, {90, 20}, {50, 30});
    dimension.dim.dmtxtsz = 2;
    RememberDimensionLayout(dimension);
    ASSERT_TRUE(ent_add(dimension));
    RedrawAll(drawing);
    const int withoutLetters = StatsOf(list).segments;
    EXPECT_GT(withoutLetters, 0);

    const Point text = dimension.dim.txtpt;
    Vars().view.originX = text.x - 2;
    Vars().view.originY = text.y - 2;
    Vars().view.zoom = 10;
    ClearAndRegen(drawing);
    const int withLetters = StatsOf(list).segments;
    EXPECT_GT(withLetters, withoutLetters + 10);
    const std::vector replayed(screen.Frame().Pixels().begin(), screen.Frame().Pixels().end());
    RedrawAll(drawing);
    EXPECT_EQ(StatsOf(list).segments, withLetters);
    EXPECT_TRUE(std::ranges::equal(replayed, screen.Frame().Pixels()));

    Vars().view.originX = Vars().view.originY = 0;
    Vars().view.zoom = 1;
    ClearAndRegen(drawing);
    const std::vector small(screen.Frame().Pixels().begin(), screen.Frame().Pixels().end());
    RedrawAll(drawing);
    EXPECT_EQ(StatsOf(list).segments, withoutLetters);
    EXPECT_TRUE(std::ranges::equal(small, screen.Frame().Pixels()));
}

// Hands everything on to the styled sink, but is not it, so that the lines of a dimension take the way of every part.
class ForwardingSink final : public PipeSink {
    void AddSegment(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode mode,
                    Drawing& drawing) override {
        StyledSink().AddSegment(pipe, from, to, xform, pen, mode, drawing);
    }
    void AddSegments(DrawPipe& pipe, std::span<const Segment> segments, const Matrix& xform, const PenStyle& pen,
                     DrawMode mode, Drawing& drawing) override {
        StyledSink().AddSegments(pipe, segments, xform, pen, mode, drawing);
    }
    void AddGlyph(DrawPipe& pipe, std::span<const Segment> strokes, std::span<const Matrix> placements,
                  const Matrix& xform, const PenStyle& pen, DrawMode mode, Drawing& drawing) override {
        StyledSink().AddGlyph(pipe, strokes, placements, xform, pen, mode, drawing);
    }
    void AddGlyphs(DrawPipe& pipe, std::span<const PlacedGlyph> glyphs, const Matrix& xform, const PenStyle& pen,
                   DrawMode mode, Drawing& drawing) override {
        StyledSink().AddGlyphs(pipe, glyphs, xform, pen, mode, drawing);
    }
    void AddMark(DrawPipe& pipe, Point at, MarkStyle style, const Matrix& xform, const PenStyle& pen,
                 DrawMode mode) override {
        StyledSink().AddMark(pipe, at, style, xform, pen, mode);
    }
};

// The screen lists the lines of a dimension without opening an entity for each, and must list and paint what opening
// one gives.
TEST_F(OnScreen, ADimensionsLinesAreListedAndPaintedAsEachPartOnItsOwn) {
    struct Style {
        int colour, lineType, weight;
    };
    const std::vector<Style> styles = {{1, 1, 1}, {300, 1, 1}, {2, 3, 1}, {3, 1, 3}};
    const std::vector<DimensionDirection> directions = {DimensionDirection::Horizontal, DimensionDirection::Vertical,
                                                        DimensionDirection::Aligned, DimensionDirection::Rotated};
    const std::vector<Terminator> terminators = {Terminator::Arrow, Terminator::Tick, Terminator::Dot};
    for (std::size_t i = 0; i < 12; ++i) {
        const auto [colour, lineType, weight] = styles[i % styles.size()];
        Vars().style = {.colour = colour, .lineType = lineType, .weight = weight, .spacing = 5};
        const double y = 8 * static_cast<double>(i);
        TEntityRec dimension = BuildDimensionRecord(drawing, {10, y}, {70 + y / 2, y + 3}, {40, y + 5});
        dimension.dim.dmangmode = directions[i % directions.size()];
        dimension.dim.dmangl = 0.3;
        dimension.dim.dimtic = terminators[i % terminators.size()];
        dimension.dim.dmtxtsz = 3;
        dimension.dim.dimse1 = i % 5 == 1;
        dimension.dim.dmnoline2 = i % 5 == 3;
        dimension.dim.dmticwt = 1 + static_cast<int>(i % 3);
        dimension.dim.dimticclr = static_cast<int>(i % 4);
        RememberDimensionLayout(dimension);
        ASSERT_TRUE(ent_add(dimension));
    }

    for (const auto& [types, weights, single] : {std::tuple{true, true, false}, {false, false, true}}) {
        Vars().display.lineTypes = types;
        Vars().display.weights = weights;
        Vars().display.singlePrecisionList = single;
        std::vector<Image> pictures;
        std::vector<std::vector<std::string>> lists;
        ForwardingSink forwarding;
        for (PipeSink* sink : {&StyledSink(), static_cast<PipeSink*>(&forwarding)}) {
            list.Configure(Vars().display);
            list.Clear();
            screen.ClearViewArea();
            DrawPipe pipe = pipe_drawnotrack(drawing);
            for (const TEntityRec& ent : Entities(drawing, Scan::AllLayers))
                draw_ent({pipe, DrawMode::Draw, pipe.view.matrices.entity, *sink}, ent, Listing::Listed);
            pictures.push_back(screen.Frame());
            lists.push_back(Listed(list));
        }
        ASSERT_THAT(lists[0], testing::SizeIs(12));
        EXPECT_EQ(lists[0], lists[1]) << types << weights << single;
        EXPECT_TRUE(pictures[0] == pictures[1]) << types << weights << single;
        EXPECT_GT(Ink(), 0);
    }
}

TEST_F(OnScreen, ShowsAGridUnlessItIsTooDense) {
    EditGrid([](LayerGrid& grid) {
        grid.firstShown = true;
        grid.firstSpacing = {25, 50};
        grid.angle = HalfPi;
    });
    ClearAndRegen(drawing);
    EXPECT_TRUE(Ink() == 8 && IsInked({50, 75}));

    Vars().view.zoom = 0.5;
    ClearAndRegen(drawing);
    EXPECT_EQ(Ink(), 0);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::GridTooDense));
}

TEST(GridSnap, RoundsHalvesToEvenAndLeavesAnAxisWithoutSpacingFree) {
    EXPECT_EQ(gridsnapto({26, 16, 7}, {10, 10}, gridCalc({1, 1}, 0)), (Point{21, 21, 7}));
    EXPECT_EQ(gridsnapto({26, 16}, {0, 10}, gridCalc({}, 0)), (Point{26, 20}));
}

}  // namespace
}  // namespace zk
