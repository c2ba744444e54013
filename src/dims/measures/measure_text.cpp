/*
 * Turns a measured value into one or several text entities on the current layer. A value is first
 * split into a main text, a numerator and a denominator; the main text is then added, and its box
 * gives the point from which the later pieces are set out along the text angle. Each added piece
 * returns its own box, so the slash in turn positions the inch mark and the two numbers of a
 * fraction.
 */
#include "dims/measures/measure_text.h"

#include "display/draw_entity.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/entities/text_settings.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// Sizes of the pieces after the main text, as parts of the text size.
constexpr double RaisedSize = 0.625;
constexpr double FractionSize = 0.6;
// The style's tag of a text that a measure writes.
constexpr std::uint8_t MeasureTextTag = 8;

// The angle is in radians and z is kept, so the pieces stay at the height of the main text.
Point Along(Point from, double angle, double distance) {
    return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle), from.z};
}

// One text of the value. Its box, when it was added.
std::optional<TextCorners> AddMeasureText(const std::string& text, Point at, double sizeFactor) {
    TDrawingVars& vars = CurrentVars();
    TEntityRec ent = InitEntity(EntityKind::Text);
    ent.text.position = at;
    ent.text.content.string = text;  // cut to what the entity holds
    calctext(ent);
    // Set after calctext, so the size stored with the entity is the drawing's text size times the
    // factor, whatever calctext left there.
    ent.text.size = vars.text.size * sizeFactor;
    TEntityStyleRec style = vars.style;
    style.weight = static_cast<std::uint8_t>(vars.text.weight);
    style.tag = MeasureTextTag;
    // Nothing is drawn when the layer refuses the entity. With dimensions hidden the text is still
    // added and its box returned, so the following pieces can be placed.
    if (!AddEntityToLayer(ent, style, vars.layers.current)) return std::nullopt;
    if (vars.display.dimensions) ent_draw_dl(ent, DrawMode::Draw);
    return txt_corners(ent);
}

double WidthAt(const std::string& text, double sizeFactor) {
    const TextVars& settings = CurrentVars().text;
    const int slot = FontIndexByName(settings.font, settings.fontKind);
    return txt_strwidth(text, slot, 1, settings.aspect, settings.size * sizeFactor);
}

}  // namespace

DimensionText MeasureDistanceParts(double distance) {
    const DistanceFormat& format = CurrentVars().units.distance;
    return cvdisst_dim(distance, static_cast<int>(format.unitSystem), format, DimensionRounding{.on = false});
}

bool PlaceMeasureText(const DimensionText& value, Point at) {
    const TDrawingVars& vars = CurrentVars();
    const double size = vars.text.size;
    const double angle = vars.text.angle;
    const double down = angle - HalfPi;
    const lgl_addr layer = vars.layers.current;
    // Called on the same layer before the first text and again on both ways out, so the pieces lie
    // between two such calls.
    StopGroupOnLayer(layer);
    const std::optional<TextCorners> main = AddMeasureText(value.main, at, 1);
    if (!main) {
        StopGroupOnLayer(layer);
        return false;
    }
    if (!value.denominator.empty()) {
        const double slashWidth = WidthAt("/", 1);
        const double upperWidth = WidthAt(value.numerator, FractionSize);
        const double lowerWidth = WidthAt(value.denominator, FractionSize);
        const std::optional<TextCorners> slash = AddMeasureText("/", Along(main->baseEnd, angle, 0.65 * upperWidth), 1);
        if (slash) {
            if (!vars.units.distance.hideUnitMarks) {
                AddMeasureText("\"", Along(slash->baseEnd, angle, 0.65 * lowerWidth), 1);
            }
            // The upper number starts from the top end of the slash and goes back by half a slash
            // and 1.15 of its own width. At angle 0, with a slash 2 wide and a numerator 4 wide,
            // that is 1 + 4.6 = 5.6 to the left.
            const double lift = 0.2 * (slash->topStart.y - slash->baseStart.y);
            Point upper = Along(slash->topEnd, down, lift);
            upper = Along(upper, angle, -0.5 * slashWidth);
            upper = Along(upper, angle, -1.15 * upperWidth);
            upper = Along(upper, down, 0.3 * size);
            AddMeasureText(value.numerator, upper, FractionSize);
            const Point lower = Along(Along(slash->baseEnd, angle, -0.4 * slashWidth), down, 0.12 * size);
            AddMeasureText(value.denominator, lower, FractionSize);
        }
    } else if (!value.numerator.empty()) {
        const double space = WidthAt(" ", 1);
        // With a text size of 8 the digit is 5 high and its position is 5 above the base line, a
        // quarter of a space after the main text.
        const Point raised = Along(Along(main->baseEnd, angle, 0.25 * space), angle + HalfPi, RaisedSize * size);
        AddMeasureText(value.numerator, raised, RaisedSize);
    }
    StopGroupOnLayer(layer);
    return true;
}

}  // namespace zk
