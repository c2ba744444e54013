// The rows that a wall adds to its properties dialog: where it lies on its points, its style, how it meets other
// walls at each point, and the side of its body.
#include <algorithm>
#include <memory>

#include "arch/walls/messages.h"
#include "arch/walls/wall.h"
#include "engine/cursor/cursor.h"
#include "geometry/plan/distance.h"
#include "kernel/model/properties/property_items.h"

namespace zk {
namespace {

// An entry's index less this is the enum's value: entry 0 gives -2 and entry 4 gives 2. The texts
// of the row must therefore stay in the enum's order.
constexpr int JustificationOffset = 2;  // the first entry stands for WallJustification::FirstLine

std::vector<std::string> Texts(std::initializer_list<Msg> messages) {
    std::vector<std::string> texts;
    for (const Msg message : messages) texts.push_back(GetMsg(message));
    return texts;
}

// Compares in world coordinates, as the points are kept in the wall's own. On a tie the earlier
// point wins. A wall without points gives 0 too, which is then no valid index.
int NearestVertex(const TZKWalls& wall, Point to) {
    const TZDRKPointList& points = wall.Points();
    int nearest = 0;
    for (int i = 1; i < points.Count(); ++i) {
        if (dist2sq(wall.ToWorld(points.GetPoint(i)), to) < dist2sq(wall.ToWorld(points.GetPoint(nearest)), to)) {
            nearest = i;
        }
    }
    return nearest;
}

// In the order of the corner row's texts, since an entry's index is used directly as an index
// here.
constexpr WallJoinMode CornerModes[] = {WallJoinMode::Mitre, WallJoinMode::Butt, WallJoinMode::Unjoined};

int CornerIndex(WallJoinMode mode) {
    // A mode that is not in the table is shown as the first entry; the point's data keeps it until
    // the user picks another.
    const auto found = std::find(std::begin(CornerModes), std::end(CornerModes), mode);
    return found == std::end(CornerModes) ? 0 : static_cast<int>(found - std::begin(CornerModes));
}

}  // namespace

void TZKWalls::FillContextMenu(TZDRKMenuList& items) {
    AddMenuItemList(items, msg::WallJustificationRow,
                    Texts({msg::ControlFirstLine, msg::ControlCentre, msg::ControlLastLine, msg::ControlSecondLine,
                           msg::ControlThirdLine}),
                    {}, true,
                    [this](TZDRKMenuList&, int index, const std::string&) {
                        Record().justification = static_cast<WallJustification>(index - JustificationOffset);
                    },
                    {});
    // Reaches the row just added as the last item, so this has to come before the next row is
    // added. A value of -2 selects entry 0.
    items[items.Count() - 1].selected = static_cast<int>(Record().justification) + JustificationOffset;

    AddMenuItemList(
        items, msg::WallStyleRow, SortedStyleNames(*this), {}, true,
        [this](TZDRKMenuList&, int, const std::string& name) { SetStyleName(name); }, GetStyleName());

    const int count = Points().Count();
    // Without points, vertices would be empty and the lookup of the nearest one's caption below
    // would run past its end.
    if (count == 0) return;
    std::vector<std::string> vertices;
    for (int i = 1; i <= count; ++i) vertices.push_back(GetMsg(msg::WallVertexNumber) + std::to_string(i));
    // The point that the three rows below edit.
    const auto vertex = std::make_shared<int>(NearestVertex(*this, Cursor(Owner()).point));

    // The callbacks run after this function has returned, so they share the point's index on the
    // heap; a choice in the vertex row is then seen by the others.
    const auto showFlags = [this, vertex](TZDRKMenuList& list) {
        const TWallPointDataObject data = Points().GetPointData(*vertex);
        if (auto* joins = FindMenuItemByCaption(list, msg::WallJoinsRow.number)) joins->selected = data.join;
        if (auto* capped = FindMenuItemByCaption(list, msg::WallCappedRow.number)) capped->selected = data.cap;
        if (auto* corner = FindMenuItemByCaption(list, msg::WallCornerRow.number)) {
            corner->selected = CornerIndex(data.mode);
        }
    };
    const auto changeFlags = [this, vertex](auto change) {
        return [this, vertex, change](TZDRKMenuList&, int index, const std::string&) {
            // Reads the whole data of the point and writes it back, so that changing one flag
            // keeps the other two. The index is read at the time of the change, not when the row
            // was made.
            TWallPointDataObject data = Points().GetPointData(*vertex);
            change(data, index);
            Points().SetPointData(*vertex, data);
        };
    };

    AddMenuItemList(
        items, msg::WallVertexRow, vertices, {}, false,
        [vertex, showFlags](TZDRKMenuList& list, int index, const std::string&) {
            *vertex = index;
            // The rows below still show the flags of the point chosen before.
            showFlags(list);
        },
        vertices[*vertex]);
    const std::vector<std::string> noYes = Texts({msg::WallPointNo, msg::WallPointYes});
    AddMenuItemList(items, msg::WallJoinsRow, noYes, {}, true,
                    changeFlags([](TWallPointDataObject& data, int index) { data.join = index == 1; }), {});
    AddMenuItemList(items, msg::WallCappedRow, noYes, {}, true,
                    changeFlags([](TWallPointDataObject& data, int index) { data.cap = index == 1; }), {});
    AddMenuItemList(items, msg::WallCornerRow, Texts({msg::WallCornerMitred, msg::WallCornerButt, msg::WallCornerOpen}),
                    [this, vertex](const TZDRKMenuItem&) { return Points().GetPointData(*vertex).join; }, true,
                    changeFlags([](TWallPointDataObject& data, int index) { data.mode = CornerModes[index]; }), {});
    // The flag rows were added without a selection. This finds them by caption, so it must follow
    // their adding.
    showFlags(items);

    AddEntityMenuItemEx(
        items, msg::WallFlipRow, msg::TurnOverButton, {}, [this](TZKEntityObj*, TZDRKMenuItem&) { ToggleFlip(); },
        this);
}

}  // namespace zk
