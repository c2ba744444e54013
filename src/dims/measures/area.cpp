/*
 * Measures the area, perimeter, volume and centroid of outlines that the user draws or clicks, and
 * keeps totals that can be placed in the drawing as text. Either way of taking an outline yields
 * an OutlineMeasure, which Sum passes to AreaTotals::Add before it reports the totals and sets a
 * stop point in the journal. AreaState moves between its questions through `step_`: callbacks
 * change it, and Prompt asks what it names. The flag `shown` in the totals decides which keys are
 * offered and how the next outline is counted. Units, signs and the way of taking outlines live in
 * the current variables and not in the command.
 */
#include "dims/measures/area.h"

#include <cmath>
#include <numbers>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/distance_text.h"
#include "base/units/messages.h"
#include "dims/measures/area_units.h"
#include "dims/measures/measure_text.h"
#include "dims/measures/messages.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/polyline/ask_polyline.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/highlight.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/measures/measure_text.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"
#include "text/command/states.h"
#include "text/messages.h"

namespace zk {

// With both signs None the outline replaces the totals. Otherwise only a quantity that has a sign
// is counted, and one whose sign is None keeps its total, because `counted` stays 0 for it.
void AreaTotals::Add(const OutlineMeasure& outline, SumSign perimeterSign, SumSign areaSign) {
    OutlineMeasure counted{.perimeter = 0, .area = 0, .volume = 0, .moments = {}};
    if (perimeterSign == SumSign::None && areaSign == SumSign::None) {
        perimeter = std::abs(outline.perimeter);
        area = std::abs(outline.area);
        volume = outline.volume;
    } else {
        if (perimeterSign != SumSign::None) counted.perimeter = std::abs(outline.perimeter);
        if (areaSign != SumSign::None) {
            counted.area = std::abs(outline.area);
            counted.volume = outline.volume;
        }
    }
    // Moments are optional; without them the centroid keeps its earlier value. They follow the
    // sign of the area, not that of the perimeter.
    if (outline.moments) {
        switch (areaSign) {
        case SumSign::None: centroid = *outline.moments; break;
        case SumSign::Add: centroid = centroid + *outline.moments; break;
        case SumSign::Subtract: centroid = centroid - *outline.moments; break;
        }
    }
    // While no totals are shown, the counted values go in with a plus even under Subtract. From
    // totals of 0, an area of 10 gives 10 and not -10; a second one of 4 is then subtracted and
    // leaves 6.
    if (!shown) {
        perimeter += counted.perimeter;
        area += counted.area;
        volume += counted.volume;
    } else {
        // The number behind each SumSign is the factor here, so renumbering that enum would change
        // the totals. A None multiplies a counted value of 0 and has no effect.
        perimeter += static_cast<int>(perimeterSign) * counted.perimeter;
        area += static_cast<int>(areaSign) * counted.area;
        volume += static_cast<int>(areaSign) * counted.volume;
    }
    shown = true;
}

namespace {

// The texts of the totals hold at most this many characters, as a text entity does.
constexpr std::size_t MostSumText = 81;
constexpr int MarkerStyle = 2;
constexpr int MarkerSize = 3;

// What F6 places, by the key's own number.
enum class Placed { Area = 1, Perimeter = 2, AreaAndPerimeter = 3, Volume = 5 };

MapTowards DrawingFont() {
    return CurrentVars().text.fontKind == FontKind::TrueType ? MapTowards::TrueType : MapTowards::VectorFont;
}

double Thickness() { return std::abs(CurrentVars().z.height - CurrentVars().z.base); }

// The volume uses the size of the area without its sign, times the current thickness: an area of
// -20 at thickness 3 gives 60. The area itself goes on with its sign, which Add drops.
OutlineMeasure DrawnOutline(const VertexList& vertices) {
    const double area = EnclosedArea(vertices);
    return {OutlinePerimeter(vertices), area, std::abs(area) * Thickness(), OutlineMoments(vertices)};
}

// A measure that cannot be had counts as 0, so the sum still goes through.
OutlineMeasure ClickedPolyline(const TEntityRec& ent) {
    return {pline_totperim(ent, WithVoids::Yes).value_or(0), pline_netarea(ent, WithVoids::Yes).value_or(0),
            pline_volume(ent, WithVoids::Yes).value_or(0), pline_centroid(Vertices(ent))};
}

// The volume comes from the circle's own heights, not from the current ones that DrawnOutline
// uses. Radius 2 between heights 0 and 3 gives an area of about 12.57 and a volume of about 37.7.
OutlineMeasure ClickedCircle(const TEntityRec& ent) {
    const double r = ent.arc.radius;
    const double area = std::numbers::pi * r * r;
    return {2 * std::numbers::pi * r, area, area * std::abs(ent.arc.heightZ - ent.arc.baseZ), std::nullopt};
}

// A marker of the current style on the current layer, drawn when it was added.
void AddPointMarker(Point at) {
    const TDrawingVars& vars = CurrentVars();
    TEntityRec marker = InitEntity(EntityKind::Marker);
    marker.marker.position = at;
    if (AddEntityToLayer(marker, vars.style, vars.layers.current)) ent_draw_dl(marker, DrawMode::Draw);
}

void MarkOutlineVertices(const VertexList& vertices) {
    const double base = CurrentVars().z.base;
    for (const PolylineVertex& vertex : vertices) AddPointMarker(AtZ(vertex.point, base));
}

// The cursor's cross at a point, as a figure that is not stored.
TEntityRec CentroidCross(Point at) {
    TEntityRec marker = InitEntity(EntityKind::Marker);
    marker.marker.position = at;
    marker.marker.style = MarkStyle{MarkerStyle};
    marker.marker.size = MarkerSize;
    return marker;
}

// Most callbacks only change `step_` or a setting; a callback that leaves `step_` alone brings the
// same question up again.
class AreaState final : public Command {
    enum class Step { Outline, Pick, ChoosePlaced, Centroid, Settings, Decimals };

    Next Prompt() override {
        switch (step_) {
        case Step::Outline: return AskOutline();
        case Step::Pick: return AskEntity();
        case Step::ChoosePlaced: return AskPlaced();
        case Step::Centroid: return AskCentroid();
        case Step::Settings: return AskSettings();
        case Step::Decimals: return AskAreaDecimals([this] { step_ = Step::Settings; });
        }
        return Next::Return();
    }

    static AreaVars& Areas() { return CurrentVars().areas; }
    // Read from the stored setting each time, so after F9 has flipped pickOutline, GoHome leads to
    // the other way of taking an outline.
    static Step Home() { return Areas().pickOutline ? Step::Pick : Step::Outline; }
    void GoHome() { step_ = Home(); }

    // The keys of both ways of taking an outline; F9 switches between them.
    Menu OutlineKeys(Label title) {
        Menu menu(title);
        AreaVars& areas = Areas();
        // Placing and the centroid need totals, so their keys appear only once there are some. F6
        // writes the texts afresh before the choice opens, and PlaceAreaText uses those same
        // texts.
        if (totals_.shown) {
            menu.Act(Key::F6, lbl::PlaceMeasure, [this] {
                ShowAreaTotals();
                step_ = Step::ChoosePlaced;
            });
            menu.Act(Key::F7, lbl::AreaCentroid, [this] { step_ = Step::Centroid; });
        }
        menu.Act(Key::F8, lbl::DistanceUnits, [this] { step_ = Step::Settings; });
        menu.Act(
            Key::F9, lbl::ClickOutline,
            [this, &areas] {
                areas.pickOutline = !areas.pickOutline;
                GoHome();
            },
            SwitchLook(areas.pickOutline));
        if (!IsMetric(areas.unitSystem)) {
            menu.Act(
                Key::ShiftF1, lbl::AreaInAcres,
                [this, &areas] {
                    // With no totals yet, a message tells of the change. With totals, the report
                    // itself is written again in the new unit, and no message takes its place.
                    if (!totals_.shown) return ToggleWithMsg(areas.acres, msg::AcresOn, msg::AcresOff);
                    areas.acres = !areas.acres;
                    ShowAreaTotals();
                },
                SwitchLook(areas.acres));
        }
        menu.Toggle(Key::ShiftF2, lbl::MarkVertices, markVertices_, msg::MarkVerticesOn, msg::MarkVerticesOff);
        if (totals_.shown) {
            // The key's action holds a reference to the setting in the current variables, so it
            // acts on the value at the time of the key press. SwitchLook, by contrast, shows the
            // value from when the menu was built.
            const auto sign = [&menu](Key key, Label label, SumSign& setting, SumSign value, Msg set, Msg cleared) {
                menu.Act(
                    key, label, [&setting, value, set, cleared] { ToggleAreaSign(setting, value, set, cleared); },
                    SwitchLook(setting == value));
            };
            // The two perimeter keys share one setting and the two area keys another, so choosing
            // Subtract while Add is in force replaces it. Perimeters and areas can have different
            // signs.
            sign(Key::ShiftF3, lbl::AddPerimeters, areas.perimeterSum, SumSign::Add, msg::PerimeterSumSet,
                 msg::PerimeterSumCleared);
            sign(Key::ShiftF4, lbl::SubtractPerimeters, areas.perimeterSum, SumSign::Subtract, msg::PerimeterSumSet,
                 msg::PerimeterSumCleared);
            sign(Key::ShiftF5, lbl::AddAreas, areas.areaSum, SumSign::Add, msg::AreaSumSet, msg::AreaSumCleared);
            sign(Key::ShiftF6, lbl::SubtractAreas, areas.areaSum, SumSign::Subtract, msg::AreaSumSet,
                 msg::AreaSumCleared);
        }
        return menu;
    }

    // A second choice of the sign in force switches the sum off.
    static void ToggleAreaSign(SumSign& sign, SumSign value, Msg set, Msg cleared) {
        // Compared before `sign` is overwritten, since the message depends on the old value.
        const bool clearing = sign == value;
        sign = clearing ? SumSign::None : value;
        WrtReport(GetMsgText(clearing ? cleared : set) +
                  GetMsgText(value == SumSign::Subtract ? msg::SubtractedFromSum : msg::AddedToSum));
    }

    Next AskOutline() {
        return AskPolyline(OutlineKeys(lbl::Areas).Exit(), polyline_, [this](const VertexList& vertices) {
            // Both marks are cleared here and in AskEntity, because F9 can switch the way of
            // taking outlines within one command and the last outline may have come from the
            // other.
            outline_.Clear();
            highlight_.Clear();
            // Fewer than two vertices enclose nothing, so nothing is summed, but the keys for the
            // totals are offered from now on. The return also protects DrawAreaOutline, which
            // needs a first vertex.
            if (vertices.size() < 2) {
                totals_.shown = true;
                return;
            }
            DrawAreaOutline(vertices);
            Sum(DrawnOutline(vertices));
            if (markVertices_) MarkOutlineVertices(vertices);
        });
    }

    // Highlighted, and gone when the next outline comes or the command ends.
    void DrawAreaOutline(VertexList vertices) {
        // Repeats the first point at the end so that the closing side is drawn too. The list is a
        // copy, so the caller still measures and marks the vertices without the repeated one.
        vertices.push_back({vertices.front().point});
        std::vector<TEntityRec> segments = SegmentEntities(vertices);
        for (TEntityRec& segment : segments) segment.colour = HighlightColour();
        outline_.Show(std::move(segments));
    }

    Next AskEntity() {
        return AskPoint(OutlineKeys(lbl::ClickOutline).Exit(), msg::ClickAreaOutline, [this](Point p) {
            const std::optional<TEntityRec> ent = AreaOutlineNear(p);
            // Both refusals come before anything is cleared, so a missed click leaves the last
            // highlight and the totals as they were.
            if (!ent) return wrterri(msg::NoOutlineThere);
            if (ent->kind == EntityKind::Polyline && !ent->polyline.closed) return wrterri(msg::OutlineNotClosed);
            outline_.Clear();
            highlight_.Clear();
            highlight_.Add(ent->addr);
            // AreaOutlineNear finds only polylines and circles, so whatever is not a circle here
            // is a polyline. A further kind in that search would need a case of its own.
            Sum(ent->kind == EntityKind::Circle ? ClickedCircle(*ent) : ClickedPolyline(*ent));
        });
    }

    void Sum(const OutlineMeasure& outline) {
        totals_.Add(outline, Areas().perimeterSum, Areas().areaSum);
        ShowAreaTotals();
        CurrentDrawing().Journal().ForceStopPoint();
    }

    // "Area: ...   Perimeter: ...   Volume: ..." on the error line; the texts are kept for placing.
    void ShowAreaTotals() {
        const TDrawingVars& vars = CurrentVars();
        // The stored text keeps its unit marks as they are. They are replaced only on use, for
        // TrueType in the report and for the drawing's font in PlaceAreaText.
        areaText_ = (GetMsgText(msg::NetAreaValue) + cvareast(vars, totals_.area)).substr(0, MostSumText);
        // A copy, so switching off stacked fractions does not touch the setting of the drawing.
        DistanceFormat format = vars.units.distance;
        format.stackedFractions = false;
        // Subtracting can take the perimeter below zero. The minus is written by hand and the
        // length converted without its sign, so -12 becomes "-" and the text for 12.
        perimeterText_ = (GetMsgText(msg::PerimeterValue) + (totals_.perimeter < 0 ? "-" : "") +
                          cvdisst(std::abs(totals_.perimeter), format))
                             .substr(0, MostSumText);
        volumeText_ = (GetMsgText(msg::VolumeValue) + cvvolst(vars, totals_.volume)).substr(0, MostSumText);
        WrtReport(unitmark_replace(areaText_, MapTowards::TrueType, Quantity::Area) + "   " + perimeterText_ + "   " +
                  unitmark_replace(volumeText_, MapTowards::TrueType, Quantity::Volume));
    }

    Next AskPlaced() {
        Menu menu(lbl::Areas);
        menu.Act(Key::F1, lbl::PlaceTotalArea, [this] { return Place(Placed::Area); });
        menu.Act(Key::F2, lbl::PlaceTotalLength, [this] { return Place(Placed::Perimeter); });
        menu.Act(Key::F3, lbl::PlaceBothTotals, [this] { return Place(Placed::AreaAndPerimeter); });
        menu.Act(Key::F5, lbl::PlaceVolumeSum, [this] { return Place(Placed::Volume); });
        return AskKey(menu.Exit([this] { GoHome(); }), msg::ChooseTotalToPlace);
    }

    // The lettering keys come first; a point there places the text, Exit there comes back to the choice.
    Next Place(Placed placed) {
        wrtmsgi(msg::PickTextStart);
        return Ask(StateId::TextSettings, TextSettingsArgs{}, [this, placed](TextSettingsArgs& answer) {
            // A key in place of a point leaves `step_` at ChoosePlaced, which brings back the
            // choice of totals.
            if (answer.key) return;
            // Once a text is placed, the keys that need totals disappear, and the next outline is
            // counted with a plus. If placing fails, the totals stay available.
            if (PlaceAreaText(placed, answer.point)) totals_.shown = false;
            GoHome();
        });
    }

    bool PlaceAreaText(Placed placed, Point at) const {
        const std::string area = unitmark_replace(areaText_, DrawingFont(), Quantity::Area);
        switch (placed) {
        case Placed::Area: return PlaceMeasureText({.main = area}, at);
        case Placed::Perimeter: return PlaceMeasureText({.main = perimeterText_}, at);
        case Placed::AreaAndPerimeter: return PlaceMeasureText({.main = area + "   " + perimeterText_}, at);
        case Placed::Volume:
            return PlaceMeasureText({.main = unitmark_replace(volumeText_, DrawingFont(), Quantity::Volume)}, at);
        }
        return false;
    }

    Next AskCentroid() {
        Menu menu(lbl::Areas);
        // Taken when the menu is built and copied into both actions, so they work with the same
        // point.
        const Point centroid = totals_.centroid.Centroid();
        menu.Act(Key::F1, lbl::ShowCentroid, [this, centroid] {
            // F1 alternates between showing and removing the cross, which is only a temporary
            // figure. F2 adds a marker to the drawing.
            centroidShown_ = !centroidShown_;
            if (!centroidShown_) return centroidMark_.Clear();
            centroidMark_.Show({CentroidCross(centroid)});
        });
        menu.Act(Key::F2, lbl::MarkCentroid, [centroid] {
            const ElevationVars& z = CurrentVars().z;
            // Halfway up the current thickness: a base of 0 and a height of 3 put the marker at
            // 1.5.
            AddPointMarker(AtZ(centroid, (z.base + z.height) / 2));
        });
        return AskKey(menu.Exit([this] { GoHome(); }), msg::ChooseCentroid);
    }

    Next AskSettings() {
        Menu menu(lbl::DistanceUnits);
        AddAreaUnitKeys(menu, [this] { step_ = Step::Decimals; });
        // Keys without an entry in this menu are taken and do nothing.
        menu.Otherwise([](Key) {});
        return AskKey(menu.Exit([this] { GoHome(); }), msg::ChooseAreaUnits);
    }

    // Home is static and reads only the current variables, so it can be called here before the
    // other members exist. The command thus opens with the way of taking outlines that was last in
    // use.
    Step step_ = Home();
    AreaTotals totals_;
    bool markVertices_ = false;
    bool centroidShown_ = false;
    std::string areaText_, perimeterText_, volumeText_;
    TPlinArgs polyline_{.prompt = GetMsg(msg::TheAreaOutline), .options = {.runsQuickCommands = true}};
    TemporaryFigure outline_;
    TemporaryFigure centroidMark_;
    Highlight highlight_;
};

}  // namespace

// Looks on all layers, not just the current one. Open polylines are found as well; AskEntity
// refuses them with a message of their own.
std::optional<TEntityRec> AreaOutlineNear(Point p) {
    TModeRec search = mode_init();
    mode_lyr(search, Scan::AllLayers);
    mode_enttype(search, EntityKind::Polyline, EntityKind::Circle);
    return ent_near_pnt(p, search);
}

// Ties StateId::Area to AreaState, so it has to run before that state is asked for.
void RegisterArea() { RegisterState<AreaState>(StateId::Area); }

}  // namespace zk
