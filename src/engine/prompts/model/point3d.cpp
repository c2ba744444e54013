/*
 * Runs the question for a point in space: GetPoint3State asks for a click or a key, and after
 * Space for three values, which OffsetOfValues turns into an offset from a base point. One table
 * row for each input style gives the prompts, the form and the display's headings, so that typing
 * and display agree. Prompt runs again when a handler names no next step, and typing_ tells it
 * which question is due. RegisterPoint3d must run before the question can be asked; it also hooks
 * up the coordinate display.
 */
#include "engine/prompts/model/point3d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/scoped.h"
#include "base/text/lines.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/preview.h"
#include "engine/hooks.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/messages.h"
#include "engine/prompts/model/messages.h"
#include "engine/prompts/view_plane.h"
#include "engine/status/coordinates.h"
#include "engine/status/input_style.h"
#include "geometry/space/coordinates.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

enum class Form { Cartesian, Cylindrical, Spherical };
// Decides how a number is asked for and how it is written: an Elevation takes a signed angle, an
// Angle a direction.
enum class Value { Distance, Angle, Elevation };

// The prompts stand in the order in which the values are typed, which is also the order of
// Values3d and of ValuesOf.
struct StyleRow {
    Form form;
    bool absolute;
    std::array<Msg, 3> prompts;
    Msg columns;  // the headings of the coordinate display
};

// In the order of InputStyle3d.
const StyleRow Styles[] = {
    {Form::Cartesian, false, {msg::RelativeX, msg::RelativeY, msg::RelativeZ}, msg::Columns3dRelativeCartesian},
    {Form::Cartesian, true, {msg::AbsoluteX, msg::AbsoluteY, msg::AbsoluteZ}, msg::Columns3dAbsoluteCartesian},
    {Form::Cylindrical,
     false,
     {msg::RelativeCylinderRadius, msg::RelativeCylinderAngle, msg::RelativeCylinderZ},
     msg::Columns3dRelativeCylindrical},
    {Form::Cylindrical,
     true,
     {msg::AbsoluteCylinderRadius, msg::AbsoluteCylinderAngle, msg::AbsoluteCylinderZ},
     msg::Columns3dAbsoluteCylindrical},
    {Form::Spherical,
     false,
     {msg::RelativeSphereRadius, msg::RelativeSphereAngle, msg::RelativeSphereElevation},
     msg::Columns3dRelativeSpherical},
    {Form::Spherical,
     true,
     {msg::AbsoluteSphereRadius, msg::AbsoluteSphereAngle, msg::AbsoluteSphereElevation},
     msg::Columns3dAbsoluteSpherical},
};

// Gives the kind of each of the three values. The spherical case leaves the switch for the last
// return, so that every path gives a result.
constexpr std::array<Value, 3> ValuesOf(Form form) {
    switch (form) {
    case Form::Cartesian: return {Value::Distance, Value::Distance, Value::Distance};
    case Form::Cylindrical: return {Value::Distance, Value::Angle, Value::Distance};
    case Form::Spherical: break;
    }
    return {Value::Distance, Value::Angle, Value::Elevation};
}

// A style read from a drawing may be none of the six.
const StyleRow* RowOf(InputStyle3d style) {
    // Unsigned, so that one comparison guards both ends: a negative number turns into a huge one
    // and fails as 6 does.
    const auto number = static_cast<std::size_t>(style);
    return number < std::size(Styles) ? &Styles[number] : nullptr;
}

// The axes that follow the cursor while nothing else does.
class DragAxisTripod final : public Drag {
public:
    DragAxisTripod() : Drag(DragMode::ModelBox) {}
    void Draw(Point cursor) const override { DrawAxisTripod(cursor); }
};

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Columns counted from 1, as the headings are laid out.
std::string Column(std::string_view text, std::size_t from, std::size_t count) {
    // Past the end of the text substr would throw, so a short heading text gives an empty heading.
    // `from` must be at least 1. With the relative Cartesian headings, from 11 and count 14 take
    // columns 11 to 24, which trim to "dX".
    if (from > text.size()) return {};
    return Trimmed(text.substr(from - 1, count));
}

// An elevation keeps its sign, so that it can be typed back as it is shown.
std::string ValueText(Value kind, double value, const UnitFormats& units) {
    switch (kind) {
    case Value::Distance: return SignedDisText(value, units.distance);
    case Value::Angle: return FormatAngle(value, AngleKind::Absolute, units);
    case Value::Elevation: break;
    }
    const std::string size = FormatAngle(std::abs(value), AngleKind::Relative, units);
    return value < 0 ? "-" + size : size;
}

// Sets each value of the cursor's offset behind its heading, in the format that its kind asks for.
// A style outside the table empties the fields, so that no old values stay in view.
void ShowCoord3(Drawing& drawing, Point cursor) {
    const TDrawingVars& vars = drawing.Vars();
    const StyleRow* row = RowOf(vars.input.style3d);
    if (!row) return ClearCoordFields();

    const Point from = vars.input.fixedOrigin ? vars.input.origin : Cursor(drawing).lastPoint;
    // The cursor's own z does not count: the offset is measured from the base elevation.
    Point offset = AtZ(cursor, vars.z.base) - from;
    if (PicksInViewPlane(drawing)) offset = xform_pnt(offset, CurrentMatrices(drawing).full);

    const std::string headings = GetMsg(row->columns);
    const std::array<std::string, 3> heads{Column(headings, 11, 14), Column(headings, 14, 32),
                                           Column(headings, 32, 50)};
    const Values3d values = ValuesOfOffset(vars.input.style3d, offset);
    const std::array<Value, 3> kinds = ValuesOf(row->form);
    std::array<std::string, 3> fields;
    for (std::size_t n = 0; n < fields.size(); ++n) {
        fields[n] = heads[n] + " " + ValueText(kinds[n], values[n], vars.units);
    }
    ShowCoordFields(fields[0], fields[1], fields[2], " ");
}

// Lives through the whole question, the three value fields included. What has been typed so far is
// therefore kept in members, and the answer is written into the caller's record.
class GetPoint3State final : public Command {
public:
    explicit GetPoint3State(TGetPoint3Args& args)
        : args_(args),
          ortho_(CurrentDrawing().Vars().input.ortho, false),
          entering_(CurrentDrawing().Vars().session.entering3dPoint, true) {}

private:
    Next Prompt() override {
        if (typing_) return AskValue();
        CurrentDrawing().Vars().session.entering3dPoint = true;
        if (!Rubber().drag) SetDrag<DragAxisTripod>();
        // With in3d, GetPointState hands Space and Insert back instead of starting its own typed
        // point. With returnAfterGlobalKey the key of a finished quick command comes back too, and
        // OnKey passes it to the caller.
        const TGetPointArgs question{.options = {.in3d = true}, .ownKeys = args_.ownKeys, .returnAfterGlobalKey = true};
        return Ask(StateId::GetPoint, question, [this](const TGetPointArgs& answer) {
            return answer.key ? OnKey(*answer.key, answer.point) : Picked(answer.point);
        });
    }

    std::optional<Next> OnKey(Key key, Point cursor) {
        TDrawingVars& vars = CurrentDrawing().Vars();
        if (key == Key::Insert) {
            NextInputStyle();
            args_.prompt.Show();
            return std::nullopt;
        }
        const StyleRow* row = RowOf(vars.input.style3d);
        // Without a row there are no prompts to put, so under an unknown style Space goes back to
        // the caller like any other key.
        if (key == Key::Space && row) {
            row_ = row;
            // The base is fixed before the first value is asked for, so that all three values
            // count from one point even if the last point moves meanwhile.
            base_ = row->absolute ? vars.input.origin : Cursor().lastPoint;
            typing_ = true;
            value_ = 0;
            return std::nullopt;
        }
        args_.key = key;
        args_.point = cursor;
        return Next::Return();
    }

    // A click has to go through the inverse view before it is a point of the drawing, and only
    // then may it become the last point.
    Next Picked(Point picked) {
        args_.point = FromViewPlane(picked);
        SetLastPoint(CurrentDrawing(), args_.point);
        return Next::Return();
    }

    Next AskValue() {
        // A value field is no 3D point, so the mark is off while it is open. Prompt sets it again
        // if the question returns to the click.
        CurrentDrawing().Vars().session.entering3dPoint = false;
        // Escape in a value field gives up the typed point, and the click is asked for again.
        typing_ = false;
        const Msg prompt = row_->prompts[value_];
        const auto keep = [this](double value) { return Typed(value); };
        switch (ValuesOf(row_->form)[value_]) {
        case Value::Distance: return AskDistance(prompt, 0, keep);
        case Value::Angle: return AskAngle(prompt, 0, keep);
        case Value::Elevation: break;
        }
        return AskTurn(prompt, 0, keep);
    }

    // Stores the value and moves on to the next. For example, cylindrical values 5, 0 and 2 from
    // the base (1, 1, 0) make the offset (5, 0, 2) and the point (6, 1, 2). After the third value
    // the index is 3, which ends the typing.
    std::optional<Next> Typed(double value) {
        values_[value_] = value;
        if (++value_ < static_cast<int>(values_.size())) {
            // AskValue cleared this before it put the field. Unless it is set again, Prompt would
            // ask for a click instead of the next value.
            typing_ = true;
            return std::nullopt;
        }
        typing_ = false;
        args_.point = base_ + OffsetOfValues(CurrentDrawing().Vars().input.style3d, values_);
        SetLastPoint(CurrentDrawing(), args_.point);
        return Next::Return();
    }

    TGetPoint3Args& args_;
    // Ortho is off while the point is asked for; the caller's setting returns with the end of the
    // state.
    const Override<bool> ortho_;
    // Prompt and AskValue switch the mark to and fro, and this puts the caller's value back
    // whichever of them ran last.
    const Override<bool> entering_;
    bool typing_ = false;
    const StyleRow* row_ = nullptr;
    int value_ = 0;
    Values3d values_{};
    Point base_;
};

}  // namespace

Next AskPoint3d(const Menu& menu, const PromptText& prompt, Action<Point> then) {
    menu.Show();
    prompt.Show();
    const TGetPoint3Args question{.prompt = prompt.Kept(), .ownKeys = menu.Keys()};
    // The handler runs after this function has returned, so it holds copies of the menu and the
    // action and no references.
    return Ask(StateId::GetPoint3d, question, [menu, then](const TGetPoint3Args& answer) {
        return answer.key ? menu.Handle(*answer.key) : then(answer.point);
    });
}

Point OffsetOfValues(InputStyle3d style, const Values3d& values) {
    const StyleRow* row = RowOf(style);
    // An unknown style counts as Cartesian here and in ValuesOfOffset. The two must fall back
    // alike, or the one would no longer undo the other.
    switch (row ? row->form : Form::Cartesian) {
    case Form::Cartesian: return {values[0], values[1], values[2]};
    case Form::Cylindrical: return cylind_cart({values[0], values[1], values[2]});
    case Form::Spherical: break;
    }
    return sphere_cart({values[0], values[1], values[2]});
}

Values3d ValuesOfOffset(InputStyle3d style, Point offset) {
    const StyleRow* row = RowOf(style);
    switch (row ? row->form : Form::Cartesian) {
    case Form::Cartesian: return {offset.x, offset.y, offset.z};
    case Form::Cylindrical: {
        const Cylindrical c = cart_cylind(offset);
        return {c.radius, c.azimuth, c.z};
    }
    case Form::Spherical: break;
    }
    const Spherical s = cart_sphere(offset);
    return {s.radius, s.azimuth, s.elevation};
}

void RegisterPoint3d() {
    RegisterState<GetPoint3State, TGetPoint3Args>(StateId::GetPoint3d);
    EngineHooks().show3dCoordinates = ShowCoord3;
}

}  // namespace zk
