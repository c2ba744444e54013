/*
 * Reads and writes the current drawing's settings for the modelling tools, words them for the user
 * and applies them to new figures. ModelSettings gives each function the drawing's own variables,
 * so a change made through a key here is what the next report or figure reads. Heights are picked
 * by an enum value, reported as message text with distances, and turned into a base and thickness
 * for slabs. Facet counts pass through one clamp before they are stored. The last functions build
 * polygon records and settle which way they face; building and facing are separate calls, so a
 * caller that wants the facing rule applied must ask for it.
 */
#include "model3d/tools/tool_settings.h"

#include <algorithm>
#include <string>

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/distance_text.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_value.h"
#include "geometry/regions/polygons.h"
#include "kernel/model/measures/orientation.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/current_view.h"
#include "model3d/tools/messages.h"

namespace zk {
namespace {

constexpr int MostDivisions = 36;

std::string Dis(double distance) { return SignedDisText(distance, ModelSettings().units.distance); }

void Report(std::string text) { WrtReport(text + GetMsg(msg::FullStop)); }

}  // namespace

// Top leaves the switch and shares the final return, so a value outside the four cases also reads
// the top height. SetHeightOf differs here: such a value writes nothing.
double HeightOf(HeightChoice choice) {
    const TDrawingVars& vars = ModelSettings();
    switch (choice) {
    case HeightChoice::Base: return vars.z.base;
    case HeightChoice::First: return vars.model.firstHeight;
    case HeightChoice::Second: return vars.model.secondHeight;
    case HeightChoice::Top: break;
    }
    return vars.z.height;
}

void SetHeightOf(HeightChoice choice, double height) {
    TDrawingVars& vars = ModelSettings();
    switch (choice) {
    case HeightChoice::Base: vars.z.base = height; return;
    case HeightChoice::First: vars.model.firstHeight = height; return;
    case HeightChoice::Second: vars.model.secondHeight = height; return;
    case HeightChoice::Top: vars.z.height = height; return;
    }
}

void ReportPolygonHeight() {
    const HeightChoice choice = ModelSettings().slabs.polygonHeight;
    // Indexed by the enum's number, so the messages must stand in the order of HeightChoice; a new
    // or moved choice needs the same change here.
    const Msg lead[] = {msg::AtBaseHeight, msg::AtFirstHeight, msg::AtSecondHeight, msg::AtTopHeight};
    Report(GetMsg(lead[static_cast<int>(choice)]) + Dis(HeightOf(choice)));
}

void ReportSlabMode() {
    const TDrawingVars& vars = ModelSettings();
    const std::string thick = GetMsg(msg::ThicknessAfter) + Dis(vars.slabs.thickness);
    switch (vars.slabs.mode) {
    case SlabMode::FromBase: return Report(GetMsg(msg::AtBaseHeight) + Dis(vars.z.base) + thick);
    case SlabMode::FromTop: return Report(GetMsg(msg::AtTopHeight) + Dis(vars.z.height) + thick);
    case SlabMode::BaseToTop: break;
    }
    // No thickness is given in this mode, because it follows from the two heights.
    Report(GetMsg(msg::FromBaseHeight) + Dis(vars.z.base) + GetMsg(msg::ToTopHeight) + Dis(vars.z.height));
}

void ReportVerticalSpan() {
    const TDrawingVars& vars = ModelSettings();
    if (vars.slabs.verticalSpan == VerticalSpan::FirstToSecond) {
        return Report(GetMsg(msg::FromFirstHeight) + Dis(vars.model.firstHeight) + GetMsg(msg::ToSecondHeight) +
                      Dis(vars.model.secondHeight));
    }
    Report(GetMsg(msg::FromBaseHeight) + Dis(vars.z.base) + GetMsg(msg::ToTopHeight) + Dis(vars.z.height));
}

void ReportLineHeights() {
    const TDrawingVars& vars = ModelSettings();
    switch (vars.model.lineHeights) {
    case Line3dHeights::Base: return Report(GetMsg(msg::LineAtBase) + Dis(vars.z.base));
    case Line3dHeights::First: return Report(GetMsg(msg::LineAtFirst) + Dis(vars.model.firstHeight));
    case Line3dHeights::Second: return Report(GetMsg(msg::LineAtSecond) + Dis(vars.model.secondHeight));
    case Line3dHeights::Top: return Report(GetMsg(msg::LineAtTop) + Dis(vars.z.height));
    case Line3dHeights::BaseToTop:
        return Report(GetMsg(msg::LineBaseToTop) + Dis(vars.z.base) + GetMsg(msg::ToTopHeight) + Dis(vars.z.height));
    case Line3dHeights::Typed: break;
    }
    // There is no stored height to show for typed heights, so this message skips Report and gets
    // no added full stop.
    WrtReport(msg::LineTyped);
}

void ReportBaseOrTop(bool top) {
    const TDrawingVars& vars = ModelSettings();
    Report(top ? GetMsg(msg::AtTopHeight) + Dis(vars.z.height) : GetMsg(msg::AtBaseHeight) + Dis(vars.z.base));
}

SlabSpan SlabSpanOf(SlabMode mode) {
    const TDrawingVars& vars = ModelSettings();
    switch (mode) {
    case SlabMode::FromBase: return {vars.z.base, vars.slabs.thickness};
    // The span starts at the top height itself, not one thickness below it: with base 0, height 96
    // and thickness 4 the result is {96, 4}, while FromBase gives {0, 4}.
    case SlabMode::FromTop: return {vars.z.height, vars.slabs.thickness};
    case SlabMode::BaseToTop: break;
    }
    // The thickness is the signed difference: base 10 and height 96 give {10, 86}, and a height
    // below the base gives a negative thickness.
    return {vars.z.base, vars.z.height - vars.z.base};
}

int ClampDivisions(int divisions) {
    // The drawing's least count is itself brought into 1 to 36, since std::clamp needs its lower
    // bound not to exceed its upper. With a least count of 8, 3 becomes 8 and 50 becomes 36; a
    // stored least count of 0 counts as 1.
    const int least = std::clamp(ModelSettings().model.minDivisions, 1, MostDivisions);
    return std::clamp(divisions, least, MostDivisions);
}

Next AskDivisions(Msg prompt, int& divisions) {
    // The action keeps a reference to the caller's variable, so that variable must outlive the
    // prompt; a setting or a command's field does, a local does not.
    return AskInteger(prompt, divisions, 3, [&divisions](int typed) { divisions = ClampDivisions(typed); });
}

Next AskLength(Msg prompt, double& length, Action<> after) {
    return AskDistance(prompt, length, [&length, after](double typed) {
        // Stored before the follow-up runs, so the follow-up can already read the new length. As
        // with divisions, length is held by reference.
        length = typed;
        return after();
    });
}

void AddArcHeightKeys(Menu& menu, Key base, Key top) {
    ModelVars& model = ModelSettings().model;
    for (const auto& [key, label, value] :
         {std::tuple{base, lbl::AtBase, ArcHeight::Base}, std::tuple{top, lbl::AtTop, ArcHeight::Top}}) {
        // The action copies value, because the list that the loop walks is gone by the time a key
        // is pressed; model is a reference into the drawing's variables.
        menu.Act(
            key, label,
            [&model, value] {
                model.arcHeight = value;
                ReportBaseOrTop(value == ArcHeight::Top);
            },
            SwitchLook(model.arcHeight == value));
    }
}

void AddFacetKeys(Menu& menu, Key around, Key across) {
    ModelVars& model = ModelSettings().model;
    menu.Act(around, lbl::AroundDivisions,
             [&model] { return AskDivisions(msg::EnterAroundDivisions, model.divisions); });
    menu.Act(across, lbl::AcrossDivisions,
             [&model] { return AskDivisions(msg::EnterAcrossDivisions, model.secondDivisions); });
}

bool FacingIsShown() { return !Prefs().oldPolygonNormals; }

void OrientNewPolygon(TEntityRec& polygon) {
    if (!FacingIsShown()) return;
    const bool anticlockwise = poly_convex(polygon.polygon.Vertices()).orientation == Orientation::Anticlockwise;
    // Reverses when the two flags agree. Without the flip a clockwise outline is reversed and an
    // anticlockwise one kept; with the flip it is the other way round.
    if (anticlockwise == ModelSettings().slabs.flipNormal) ent_reverse(polygon);
}

void LeaveDistortedProjection() {
    Drawing& drawing = CurrentDrawing();
    const ProjectionKind kind = drawing.Vars().view.projection;
    if (kind == ProjectionKind::Oblique || kind == ProjectionKind::Perspective) LeaveDistortedView(drawing);
}

TEntityRec TemporaryEdge(Point from, Point to) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    return line;
}

TEntityRec MakePolygonEntity(std::span<const Point> corners, bool slab) {
    TEntityRec ent = InitEntity(slab ? EntityKind::Slab : EntityKind::Polygon);
    PolygonPart& part = ent.polygon;
    // Corners beyond the record's capacity are dropped without a message, so the copy below, which
    // goes by this count, cannot run past the vertex array.
    part.count = static_cast<std::int32_t>(std::min<std::size_t>(corners.size(), MaxPolygonVertices));
    std::copy_n(corners.begin(), part.count, part.vertices.begin());
    part.slab = slab;
    part.reference = {};
    // Fills the flags of unused slots too, not just those of the corners given.
    part.edgeVisible.fill(true);
    return ent;
}

}  // namespace zk
