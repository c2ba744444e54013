// Walls with doors and windows in them, and walls drawn as lines, come back from the file as they were drawn.
#include <gmock/gmock.h>

#include "arch/walls/new_wall.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "driver/open_dialog.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "fileio/load/damage.h"
#include "fileio/load/loading.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/search.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// The entity, and every line that it draws in plan and in 3D. The numbers of a wall's points, which help while it is
// drawn, are left out when asked.
void DumpPieces(const TEntityRec& ent, std::vector<std::string>& lines, bool withNumbers = true) {
    DrawPipe pipe;
    for (const bool in3d : {false, true})
        WalkGeometry({.owner = ent, .pipe = pipe, .in3d = in3d}, [&](TEntityRec& piece, const TWalkContext&) {
            if (withNumbers || ent.kind != EntityKind::Wall || piece.kind != EntityKind::Text)
                lines.push_back("  " + DumpEntity(piece));
        });
}

class Keeping : public Test {
protected:
    Keeping() {
        Vars().input.ortho = false;
        Vars().selection.aperture = 5;
    }

    static TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

    Driver& Start(CommandCode code) {
        PostCommand(code);
        return app.Settle();
    }

    // Every entity, and every line that an object draws in plan and in 3D.
    std::vector<std::string> Dump() const {
        std::vector<std::string> lines;
        for (const TEntityRec& ent : app.Entities()) {
            lines.push_back(DumpEntity(ent));
            DrawPipe pipe;
            for (const bool in3d : {false, true})
                WalkGeometry({.owner = ent, .pipe = pipe, .in3d = in3d}, [&](TEntityRec& piece, const TWalkContext&) {
                    lines.push_back("  " + DumpEntity(piece));
                });
        }
        return lines;
    }

    Driver app;
};

TEST_F(Keeping, WallsWithOpeningsAndLineWallsComeBackFromTheFile) {
    ASSERT_TRUE(AddWall(CurrentDrawing(), {.points = {{0, 0}, {200 * 32, 0}, {200 * 32, 120 * 32}}}));
    ASSERT_TRUE(AddWall(CurrentDrawing(), {.points = {{0, 200 * 32}, {200 * 32, 200 * 32}}, .bulges = {0.3}}));
    app.Settle();
    Start(tool::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    Start(tool::WindowObject).Pick({120, 1}).Pick({140, -10}).Key("Shift+F10");
    Start(tool::WindowObject).Pick({199, 40}).Pick({210, 60}).Key("Shift+F10");
    Vars().walls.mode = DrawingMode::Walls;
    Vars().walls.objects = false;
    app.Key("Escape");
    app.Pick({0, -100}).Pick({96, -100}).Pick({96, -50}).Key("Shift+F10");
    Vars().walls.mode = DrawingMode::Lines;
    app.Key("Escape");

    const std::vector<std::string> drawn = Dump();
    std::map<EntityKind, int> kinds;
    for (const TEntityRec& ent : app.Entities()) ++kinds[ent.kind];
    EXPECT_THAT(kinds, ElementsAre(Pair(EntityKind::Line, 4), Pair(EntityKind::Wall, 2), Pair(EntityKind::Door, 1),
                                   Pair(EntityKind::Window, 2)));
    // Each close purges the drawing into a new store, which must find every opening its wall and add no layer.
    const int layers = numlayer(CurrentDrawing());
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        app.Save().Close().Open("plan.qaf");
        EXPECT_EQ(Dump(), drawn);
        EXPECT_EQ(numlayer(CurrentDrawing()), layers);
    }
}

// Imported into another drawing, the walls keep their doors and windows.
TEST_F(Keeping, ImportedWallsKeepTheirOpenings) {
    ASSERT_TRUE(AddWall(CurrentDrawing(), {.points = {{0, 0}, {200 * 32, 0}}}));
    app.Settle();
    Start(tool::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    Start(tool::WindowObject).Pick({120, 1}).Pick({140, -10}).Key("Shift+F10");
    app.Key("Escape");
    const std::vector<std::string> drawn = Dump();
    app.Save().Close();

    app.New(app.PathOf("other.qaf"));
    app.ChooseFile(app.PathOf("plan.qaf")).InDialog([](OpenDialog&) {}).Menu("mImport");
    EXPECT_EQ(Dump(), drawn);
}

// The autosave that falls due while a wall is half drawn holds what the drawing held then, as a whole drawing.
TEST_F(Keeping, AnAutosaveInTheMiddleOfAWallHoldsTheDrawingAsItStands) {
    Vars().walls.mode = DrawingMode::Walls;
    app.Key("Escape");
    app.Pick({0, 0}).Pick({96, 0}).Pick({96, 96}).Move({0, 96});
    std::vector<std::string> standing;
    for (const TEntityRec& ent : app.Entities()) DumpPieces(ent, standing, false);
    ASSERT_THAT(standing, Not(IsEmpty()));
    app.Autosave();

    const FilePath autosave = FilePath(CurrentDrawing().Path()).replace_extension(".arf");
    auto copy = LoadDrawingIntoStore(autosave, "judged.qaf");
    ASSERT_TRUE(copy) << copy.error().text;
    EXPECT_TRUE(IsWhole(*copy->drawing));
    std::vector<std::string> kept;
    {
        const ScopedDrawing current(*copy->drawing);
        for (const TEntityRec& ent : Entities(*copy->drawing)) DumpPieces(ent, kept, false);
    }
    EXPECT_EQ(kept, standing);
    app.Key("Shift+F10");
}

}  // namespace
}  // namespace zk::test
