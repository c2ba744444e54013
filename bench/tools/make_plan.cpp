// make-plan FILE [WALLS [OPENINGS]]: writes the floor plan of a large building, as an architect draws one, to time
// what a user does all day in it. A square of rooms, 12'-0" on a side, with one wall along each side of each room,
// so that they meet in corners, tees and crossings. Doors in the walls along x and windows in those along y, a name
// and a hatched column in every room, and a dimension along every room's south wall; each kind on a layer of its own.
#include <fmt/format.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/scratch_profile.h"
#include "arch/objects/arch_object.h"
#include "arch/openings/door.h"
#include "arch/openings/opening.h"
#include "arch/openings/window.h"
#include "arch/walls/new_wall.h"
#include "arguments.h"
#include "fileio/document.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::bench {
namespace {

constexpr double Inch = 32;
constexpr double Room = 144 * Inch;
constexpr std::string_view ColumnPattern = "steel";

struct Layers {
    lgl_addr walls, names, columns, dimensions;
};

lgl_addr NewLayer(Drawing& drawing, std::string_view name) {
    auto layer = CreateLayer(drawing);
    if (!layer || !StoreLayerName(*layer, name)) throw std::runtime_error("No room for another layer.");
    return layer->addr;
}

// Along the wall from `from` to `to`, a third of the way along, 2'-0" wide.
void AddOpening(Drawing& drawing, EntityKind kind, Point from, Point to, lgl_addr layer) {
    const Point along = (to - from) / 6, across = Point{-along.y, along.x} / 24;
    const auto add = [&](TZKArchOpening& opening) {
        opening.Record() = {.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
        opening.AddPoint(from + along * 2);
        opening.AddPoint(from + along * 3 + across);
        TEntityRec ent = DbInitEntity(drawing, kind, opening);
        if (!AddEntityToLayer(drawing, ent, drawing.Vars().style, layer)) throw std::runtime_error("No room.");
    };
    if (kind == EntityKind::Door) {
        TZKDoor door(ObjectOrigin{drawing, kind});
        add(door);
    } else {
        TZKWindow window(ObjectOrigin{drawing, kind});
        add(window);
    }
}

void AddRoomContents(Drawing& drawing, const Layers& layers, Point corner, int number) {
    const TEntityStyleRec& style = drawing.Vars().style;
    TEntityRec name = DbInitEntity(drawing, EntityKind::Text);
    name.text.position = corner + Point{Room / 4, Room / 2};
    name.text.size = 9 * Inch;
    name.text.content.string = fmt::format("ROOM {}", number);
    AddEntityToLayer(drawing, name, style, layers.names);

    TEntityRec column = DbInitEntity(drawing, EntityKind::Circle);
    column.arc = {.centre = corner + Point{Room * 3 / 4, Room * 3 / 4}, .radius = 8 * Inch, .endAngle = TwoPi};
    if (!AddEntityToLayer(drawing, column, style, layers.columns) ||
        !StoreHatchDefinition(column, {.scale = 1, .pattern = ColumnPattern}, HatchFollowsOrigin))
        throw std::runtime_error("The column could not be hatched.");

    TEntityRec dimension =
        BuildDimensionRecord(drawing, corner, corner + Point{Room, 0}, corner + Point{Room / 2, Room / 8});
    RememberDimensionLayout(dimension);  // where its line and text went, as the dimension command stores it
    AddEntityToLayer(drawing, dimension, style, layers.dimensions);
}

void Fill(Drawing& drawing, int walls, int openings) {
    const Layers layers{NewLayer(drawing, "WALLS"), NewLayer(drawing, "NAMES"), NewLayer(drawing, "COLUMNS"),
                        NewLayer(drawing, "DIMS")};
    drawing.Vars().layers.current = layers.walls;
    // A hatch names a pattern that its drawing holds, as the hatch command loads it from the library.
    if (!LoadHatchPattern(drawing, ColumnPattern))
        throw std::runtime_error("The column's pattern could not be loaded.");
    int rooms = 1;
    while (2 * rooms * (rooms + 1) < walls) ++rooms;
    int added = 0;
    for (int row = 0; row <= rooms && added < walls; ++row) {
        for (int column = 0; column < rooms && added < walls; ++column) {
            const Point along{column * Room, row * Room}, up{row * Room, column * Room};
            for (const auto& [from, to, kind] : {std::tuple{along, along + Point{Room, 0}, EntityKind::Door},
                                                 {up, up + Point{0, Room}, EntityKind::Window}}) {
                if (added == walls) break;
                if (!AddWall(drawing, {.points = {from, to}})) throw std::runtime_error("The wall was refused.");
                const bool opened = (added + 1) * openings / walls > added * openings / walls;
                if (opened) AddOpening(drawing, kind, from, to, layers.walls);
                ++added;
            }
            if (row < rooms) AddRoomContents(drawing, layers, along, row * rooms + column + 1);
        }
    }
    RebuildChangedArches(drawing);
    StoreRefittedOpenings(drawing);
    drawing.Vars().view = {};
    drawing.Vars().view.zoom = 1366 / (rooms * Room);
}

int Make(const FilePath& file, int walls, int openings) {
    const ScratchProfile profile("make-plan");
    std::filesystem::remove(file);
    Drawing& drawing = *OpenOrCreateDrawing(file, OpenIntent::New);
    Fill(drawing, walls, openings);
    if (!SaveDrawing(drawing)) throw std::runtime_error("The plan could not be saved.");
    ReleaseDrawing(drawing, CloseMode::Discard);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zk::bench

int main(int argc, char** argv) try {
    const auto line = zk::bench::ReadToolLine(argc, argv, "Usage: make-plan FILE [WALLS [OPENINGS]]", 1, 3);
    if (line.endWith) return *line.endWith;
    const std::vector<std::string_view>& given = line.arguments;
    const int walls = given.size() > 1 ? std::stoi(std::string(given[1])) : 5000;
    const int openings = given.size() > 2 ? std::stoi(std::string(given[2])) : 2000;
    return zk::bench::Make(std::filesystem::absolute(given[0]), walls, openings);
} catch (const std::exception& failure) {
    std::fprintf(stderr, "make-plan: %s\n", failure.what());
    return EXIT_FAILURE;
}
