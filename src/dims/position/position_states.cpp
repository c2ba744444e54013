/*
 * Asks where a dimension line or its text goes while a preview follows the cursor. Each state sets
 * its preview through SetPreview, then PositionState offers the caller's keys and asks for a
 * point. The answer goes back through the caller's DimPositionArgs, which the state holds by
 * reference. The previews are Drag objects that keep their own points and sizes but read the
 * dimension settings at every draw, so a changed setting shows at the next one.
 */
#include "dims/position/position_states.h"

#include "base/scoped.h"
#include "dims/linear/linear_geometry.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/figures.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/preview.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

void DrawSegment(Point from, Point to) { dragRubLine(from, to); }

// With a fixed distance set, the line does not follow the cursor freely: FixDimLineDistance puts
// the increment in place of the cursor's own distance.
Point LineThrough(Point first, Point second, Point cursor) {
    const DimensionVars& dims = CurrentVars().dims;
    if (!dims.lines.fixedDistance) return cursor;
    return FixDimLineDistance(
        first, second, cursor,
        {.direction = dims.direction, .givenAngle = dims.angle, .distance = dims.lines.increment});
}

class LinePreview final : public Drag {
public:
    LinePreview(Point first, Point second) : Drag(DimLineDrag), first_(first), second_(second) {}
    void Draw(Point cursor) const override {
        DrawLinearDimensionPreview(first_, second_, cursor);
        // Typed in the direction of the cursor, a distance runs along the dimension line.
        const TDrawingVars& vars = CurrentVars();
        if (vars.input.style == InputStyle::DirectionDistance) {
            // This changes the shared cursor state, not just the picture, which is why
            // DimLinePositionState holds an Override on the direction.
            Cursor().direction = DimensionLineAngle(vars.dims.direction, first_, second_, vars.dims.angle);
        }
    }

private:
    Point first_, second_;
};

class TextBoxPreview final : public Drag {
public:
    TextBoxPreview(double width, double angle, double height)
        : Drag(DimTextBoxDrag), width_(width), angle_(angle), height_(height) {}

    void Draw(Point cursor) const override {
        const Point along = sincos(width_, angle_);
        // The side leans by the text's slant. At angle 0, a slant of 15 degrees puts it at 75
        // degrees; without slant the outline is a rectangle with its lower left corner at the
        // cursor.
        const Point up = sincos(height_, angle_ + HalfPi - CurrentVars().dims.text.slant);
        const Point corners[] = {cursor, cursor + along, cursor + along + up, cursor + up};
        DrawOutline(corners);
    }

private:
    double width_, angle_, height_;
};

class FenceStripPreview final : public Drag {
public:
    explicit FenceStripPreview(Point start) : Drag(AutoFenceStripDrag), start_(start) {}
    void Draw(Point cursor) const override { DrawAutoFenceStripPreview(start_, cursor); }

private:
    Point start_;
};

// Asks for one point with a preview at the cursor. Exit returns without one; other keys are quick commands.
class PositionState : public Command {
public:
    explicit PositionState(DimPositionArgs& args) : args_(args) {}

protected:
    virtual void SetPreview() const = 0;

    DimPositionArgs& args_;

private:
    Next Prompt() override {
        SetPreview();
        Menu keys;
        for (const DimPositionKey& offered : args_.keys) {
            // The key is copied into the action, which runs only once the user chooses it, after
            // this loop has ended.
            keys.Act(
                offered.key, offered.label,
                [this, key = offered.key] {
                    args_.key = key;
                    return Next::Return();
                },
                offered.look);
            if (offered.needs) keys.Needs(*offered.needs);
        }
        return AskPoint(keys.Exit(), args_.prompt, [this](Point p) {
            args_.point = p;
            return Next::Return();
        });
    }
};

class DimLinePositionState final : public PositionState {
public:
    using PositionState::PositionState;

private:
    void SetPreview() const override { SetDimLineDrag(args_.first, args_.second); }

    const Override<double> direction_{Cursor().direction, Cursor().direction};  // the preview turns it
};

class DimTextPositionState final : public PositionState {
public:
    using PositionState::PositionState;

private:
    void SetPreview() const override {
        const DimensionVars& dims = CurrentVars().dims;
        // Limits stand in two lines.
        const bool twoLines = dims.tolerance.showLimits && dims.tolerance.plus != dims.tolerance.minus;
        // Limits with equal plus and minus count as one line. Text of size 3 gets a box 6 high for
        // two lines and 3 for one.
        SetDimTextBoxDrag(args_.textWidth, args_.textAngle, twoLines ? 2 * dims.text.size : dims.text.size);
    }
};

}  // namespace

void DrawLinearDimensionPreview(Point first, Point second, Point onLine) {
    const DimensionVars& dims = CurrentVars().dims;
    const Point through = LineThrough(first, second, onLine);
    const double lineAngle = DimensionLineAngle(dims.direction, first, second, dims.angle);
    // The feet are the measured points carried onto the dimension line; the extension lines run
    // towards them.
    const Segment feet = ProjectOnDimensionLine(first, second, through, lineAngle);
    DrawSegment(feet.from, feet.to);
    for (const auto& [measured, foot] : {std::pair{first, feet.from}, std::pair{second, feet.to}}) {
        // A measured point that lies on the dimension line needs no extension line, and there
        // would be no direction to draw one in.
        if (distance2(measured, foot) < Fuzz) continue;
        const double outwards = angle(measured, foot);
        // With a point at (0, 0), its foot at (0, 10), offset 1 and extension 2, the line runs
        // from (0, 1) to (0, 12).
        DrawSegment(pnt_polar(measured, outwards, dims.lines.firstOffset),
                    pnt_polar(foot, outwards, dims.lines.extension));
    }
}

void DrawAutoFenceStripPreview(Point start, Point cursor) {
    const double halfWidth = CurrentVars().dims.automatic.missDistance;
    const Point across = sincos(halfWidth, angle(start, cursor) + HalfPi);
    // The first corner comes again at the end to close the outline. From (0, 0) to (10, 0) with a
    // miss distance of 2, the strip spans y from -2 to 2.
    const Point corners[] = {start + across, cursor + across, cursor - across, start - across, start + across};
    for (std::size_t i = 0; i + 1 < std::size(corners); ++i) DrawSegment(corners[i], corners[i + 1]);
}

void SetDimLineDrag(Point first, Point second) { SetDrag<LinePreview>(first, second); }

void SetDimTextBoxDrag(double width, double angle, double height) { SetDrag<TextBoxPreview>(width, angle, height); }

void SetAutoFenceStripDrag(Point start) { SetDrag<FenceStripPreview>(start); }

// Both states take the same record type, so a caller can fill one DimPositionArgs for either
// question.
void RegisterDimPositions() {
    RegisterState<DimLinePositionState, DimPositionArgs>(StateId::DimLinePosition);
    RegisterState<DimTextPositionState, DimPositionArgs>(StateId::DimTextPosition);
}

}  // namespace zk
