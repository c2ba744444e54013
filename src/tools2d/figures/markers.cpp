// Snap points, which are markers at clicked points, and labels that write the coordinates of a point as text.
#include <cstring>

#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "dims/measures/messages.h"
#include "engine/cursor/cursor.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/messages.h"
#include "engine/prompts/model/point3d.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/entities/text_settings.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"
#include "text/command/states.h"
#include "tools2d/figures/messages.h"
#include "tools2d/figures/register.h"
#include "tools2d/new_figure.h"

namespace zk {
namespace {

// AddCoordinateLabel files the CoordinateRecord of a label under this name.
constexpr std::string_view CoordinateAttribute = "ZK_COORD_ID";
constexpr std::uint8_t LabelLineTag = 8;

// Each click adds one marker at once. Nothing is carried from one click to the next, so
// AddSnapPoint can be static.
class SnapPointState final : public Command {
    Next Prompt() override {
        return AskPoint(Menu(lbl::SnapPoints).Exit(), msg::ClickSnapPoint, [](Point p) { AddSnapPoint(p); });
    }

    static void AddSnapPoint(Point p) {
        Drawing& drawing = CurrentDrawing();
        const TDrawingVars& vars = drawing.Vars();
        const View view = CurrentView(drawing);
        // Tested before anything is changed, so a refused click leaves both the last point and the
        // drawing as they were.
        if (!view.IsPlan() && !IsParallelViewKind(view.projection)) return wrterri(msg::SnapPointsNeedParallelView);
        if (!vars.input.fixedOrigin) SetLastPoint(drawing, p);
        TEntityRec marker = InitEntity(EntityKind::Marker);
        // Outside plan the click is in the coordinates of the view, and the inverse matrix takes
        // it back to those of the drawing. The z that results is then replaced by the base
        // elevation.
        const Point at = view.IsPlan() ? p : xform_pnt(p, view.matrices.inverse);
        marker.marker.position = AtZ(at, vars.z.base);
        StopGroupOnLayer(vars.layers.current);
        if (AddEntityToLayer(marker, vars.style, vars.layers.current)) {
            StopGroupOnLayer(vars.layers.current);
            FinishNewFigure(marker);
        }
        StopGroupOnLayer(vars.layers.current);
    }
};

enum class Coordinate { All = 0, X = 1, Y = 2, Z = 3 };

// Formats the size of the value without its sign and puts the minus in front afterwards, so
// cvdisst is given no negative distance.
std::string Signed(double value) {
    const std::string text = cvdisst(std::abs(value), CurrentVars().units.distance);
    return value < 0 ? "-" + text : text;
}

#pragma pack(push, 1)
// What the label's attribute records: the point, and which of its coordinates the label shows.
struct CoordinateRecord {
    // 1, 2 or 3 for a single coordinate and 0 for all three, although the menu counts all three as
    // choice 4.
    std::int32_t selector = 0;
    std::uint8_t all = 0, x = 0, y = 0, z = 0;
    Point point;
};
#pragma pack(pop)
// Four bytes of selector, four flags of one byte and 24 bytes of Point make 32. The record is
// copied byte for byte into the attribute, so a change to the order or size of its fields changes
// what is stored.
static_assert(sizeof(CoordinateRecord) == 32);

}  // namespace

void ShowCoordinates(Point p) {
    WrtReport(GetMsgText(msg::XIs) + Signed(p.x) + "   " + GetMsgText(msg::YIs) + Signed(p.y) + "   " +
              GetMsgText(msg::ZIs) + Signed(p.z));
}

// Choices 1 to 3 give one coordinate, and any other number gives all three with a space between
// them. Choice 2 with the prefix reads index 1 and gives "Y: " and the y distance.
std::string CoordinateText(Point p, int choice, bool prefix) {
    const std::array<double, 3> values{p.x, p.y, p.z};
    if (choice >= 1 && choice <= 3) {
        // A single coordinate takes its name from these fixed texts, while the label of all three
        // takes its names from the messages.
        static constexpr std::array<std::string_view, 3> Names{"X: ", "Y: ", "Z: "};
        const std::size_t at = choice - 1;
        return (prefix ? std::string(Names[at]) : std::string()) + Signed(values[at]);
    }
    const std::array<Msg, 3> names{msg::XPrefix, msg::YPrefix, msg::ZPrefix};
    std::string text;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) text += " ";
        if (prefix) text += GetMsgText(names[i]);
        text += Signed(values[i]);
    }
    return text;
}

namespace {

// Writes the coordinates of point as a text placed at the other point, then attaches a record of
// what was written. The choice runs from 1 to 4.
void AddCoordinateLabel(int choice, Point point, Point at, bool prefix) {
    TDrawingVars& vars = CurrentVars();
    CoordinateRecord record;
    record.selector = choice == 4 ? 0 : choice;
    record.all = choice == 4;
    record.x = choice == 1;
    record.y = choice == 2;
    record.z = choice == 3;
    // Only the coordinates that the label shows are recorded. Choice 2 for the point (3, 5, 7)
    // stores selector 2, sets the y flag and copies the 5; x and z keep the values of Point{}.
    record.point = choice == 4 ? point : Point{};
    if (choice == 1) record.point.x = point.x;
    if (choice == 2) record.point.y = point.y;
    if (choice == 3) record.point.z = point.z;
    TAttribRec attribute = atr_init(AttribKind::Point, CoordinateAttribute);
    std::memcpy(attribute.value.data(), &record, sizeof record);
    attribute.placed = true;

    const lgl_addr layer = vars.layers.current;
    StopGroupOnLayer(layer);
    TEntityRec label = InitEntity(EntityKind::Text);
    label.text.position = at;
    label.text.content.string = CoordinateText(point, choice, prefix);
    calctext(label);
    // A copy, so the weight and tag of the label do not leak into the drawing's current style.
    TEntityStyleRec style = vars.style;
    style.weight = static_cast<std::uint8_t>(vars.text.weight);
    style.tag = LabelLineTag;
    if (AddEntityToLayer(label, style, layer)) {
        FinishNewFigure(label);
        // The attribute needs an entity that is already stored, so the label is read back by the
        // address it was given. If the attribute cannot be added, the update is skipped and the
        // label stays without it.
        TEntityRec stored = GetEntityOrFail(label.addr);
        if (AddAtrToChain(stored, attribute)) UpdateEntityInPlace(stored);
    }
    StopGroupOnLayer(layer);
}

// Remembers the last point clicked and offers to write it. A further click replaces the point, and
// picked_ is not cleared again, so the writing keys stay in the menu while the command lasts.
class CoordinateLabelState final : public Command {
    Next Prompt() override {
        Menu menu(lbl::LabelCoordinates);
        menu.Act(
            Key::F1, lbl::PointsIn3d, [this] { Flip3d(); }, SwitchLook(in3d_));
        if (picked_) {
            const std::array<Label, 4> labels{lbl::LabelX, lbl::LabelY, lbl::LabelZ, lbl::LabelXyz};
            for (int choice = 1; choice <= 4; ++choice) {
                // Choices 1 to 4 sit on function keys 5 to 8. The choice is captured by value
                // because the loop is over by the time a key is pressed.
                menu.Act(FunctionKey(4 + choice), labels[choice - 1], [this, choice] { return Place(choice); });
            }
            menu.Toggle(Key::F10, lbl::CoordinatePrefix, prefix_);
        } else {
            for (int choice = 1; choice <= 4; ++choice) {
                menu.On(FunctionKey(4 + choice), [this, choice] { return Place(choice); });
            }
        }
        // Shared by the plan prompt and the 3D prompt, so both report and keep the point alike.
        const auto take = [this](Point p) {
            ShowCoordinates(p);
            picked_ = true;
            point_ = p;
        };
        menu.Exit();
        return in3d_ ? AskPoint3d(menu, msg::ClickPointToLabel, take) : AskPoint(menu, msg::ClickPointToLabel, take);
    }

    void Flip3d() { ToggleWithMsg(in3d_, msg::PointsIn3dOn, msg::PointsIn3dOff); }

    Next Place(int choice) {
        return Ask(StateId::TextSettings, TextSettingsArgs{}, [this, choice](TextSettingsArgs& answer) {
            // A label is added only when the answer carries no key; its point is then where the
            // text goes. The prefix switch is read now, not when Place was called.
            if (!answer.key) AddCoordinateLabel(choice, point_, answer.point, prefix_);
        });
    }

    bool in3d_ = false;
    bool picked_ = false;
    bool prefix_ = false;
    Point point_;
};

}  // namespace

void RegisterMarkers() {
    RegisterState<SnapPointState>(StateId::SnapPoints);
    RegisterState<CoordinateLabelState>(StateId::LabelCoordinates);
}

}  // namespace zk
