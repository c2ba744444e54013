// A plan of square rooms that the wall and opening benchmarks draw into.
#pragma once

#include "arch/walls/new_wall.h"
#include "display/draw_entity.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "kernel/journal/journal.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::bench {

inline constexpr double WallInch = 32;
inline constexpr double Room = 144 * WallInch;  // the side of each square room
inline constexpr int FewWalls = 200, ManyWalls = 2000;

// A square of rooms, with one wall along each side of each room, so that they meet in corners, tees and crossings.
inline void FillWallPlan(Drawing& drawing, int walls) {
    int rooms = 1;
    while (2 * (rooms + 1) * (rooms + 2) <= walls) ++rooms;
    for (int row = 0; row <= rooms; ++row) {
        for (int column = 0; column < rooms; ++column) {
            const Point along{column * Room, row * Room}, up{row * Room, column * Room};
            for (const auto& [from, to] : {std::pair{along, along + Point{Room, 0}}, {up, up + Point{0, Room}}}) {
                const auto wall = AddWall(drawing, {.points = {from, to}});
                if (wall) ent_draw_dl(*wall, DrawMode::Draw);
            }
        }
    }
    drawing.Vars().view = {};
    drawing.Vars().view.zoom = 1920 / (rooms * Room);
}

inline void ShowWallPlan(Drawing& drawing) {
    ScreenOf(drawing).Resize(1920, 1080);
    RedrawAll(drawing);
}

// In a drawing of its own, shown whole, with nothing left to undo. The benchmarks work in a plan of each size by
// turns, so that a moment in which the machine is busy slows both.
inline std::unique_ptr<Drawing> ShownWallPlan(int walls) {
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    const ScopedDrawing current(*drawing);
    FillWallPlan(*drawing, walls);
    ShowWallPlan(*drawing);
    GetUndoBuf().PlaceStopPoint();
    return drawing;
}

}  // namespace zk::bench
