// The surface area tool: select 3D polygons, and read their total area in a unit system of its own.
#include "edit2d/identify/surface_area.h"

#include <algorithm>

#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/units/messages.h"
#include "dims/measures/area_units.h"
#include "display/draw_entity.h"
#include "edit2d/identify/messages.h"
#include "edit2d/states.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/selection/ask_selection.h"
#include "geometry/regions/ear_clipping.h"
#include "geometry/regions/polygons.h"
#include "kernel/model/measures/measure_text.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr int WarningColour = 14;

// Fewer than three corners enclose no area. Highlighting and summing both use this test, so they
// agree on which polygons count.
bool IsAreaPolygon(const TEntityRec& ent) { return ent.kind == EntityKind::Polygon && ent.polygon.count >= 3; }

// Works on a copy, so the warning colour and the edges made visible do not reach the caller's
// record.
void DrawAsWarning(TEntityRec copy) {
    copy.colour = WarningColour;
    copy.polygon.edgeVisible.fill(true);
    ent_draw_dl(copy, DrawMode::Draw);
}

// Highlights the polygons of the search, and counts them.
int CollectAreaPolygons(const TModeRec& search) {
    int count = 0;
    for (TEntityRec& ent : Entities(search)) {
        if (!IsAreaPolygon(ent)) continue;
        HiliteEntity(ent, {});
        ++count;
    }
    return count;
}

// Starts at the selection, where F8 leads to the units. Choosing a unit leads on to the decimals,
// and those lead back to the units, from where Back returns to the selection.
class PolygonAreaState final : public Command {
    enum class Step { Select, Units, Decimals };

    Next Prompt() override {
        switch (step_) {
        case Step::Select: return AskPolygons();
        case Step::Units: return AskUnits();
        default: return AskDecimals();
        }
    }

    Next AskPolygons() {
        // Each return to the selection clears the highlights and the count, but keeps sum_, so the
        // units step can still show the last total.
        unhilite_all(CurrentDrawing(), {.recorded = false});
        polygonCount_ = 0;
        Menu menu(lbl::SurfaceArea);
        menu.Act(Key::F8, lbl::DistanceUnits, [this] { step_ = Step::Units; });
        return AskSelection(menu.Exit(), msg::SelectToMeasureSurface, [this](const Selection& picked) {
            polygonCount_ = CollectAreaPolygons(picked);
            // A selection without a usable polygon leaves the earlier total in place.
            if (polygonCount_ == 0) return;
            const AreaSum sum = SumPolygonAreas(picked);
            sum_ = sum.area;
            // A total is reported only if every outline and void could be triangulated in full.
            if (sum.complete) ShowAreaSum(sum_);
        });
    }

    Next AskUnits() {
        Menu menu(lbl::SurfaceArea);
        AddAreaUnitKeys(menu, [this] { step_ = Step::Decimals; });
        menu.Otherwise([](Key) {});
        menu.Back(step_, Step::Select);
        // Shown again at each prompt, so a changed unit or number of decimals is seen at once on
        // the same total.
        ShowAreaSum(sum_);
        return AskKey(menu, msg::ChooseAreaUnits);
    }

    Next AskDecimals() {
        return AskAreaDecimals([this] { step_ = Step::Units; });
    }

    Step step_ = Step::Select;
    int polygonCount_ = 0;
    double sum_ = 0;
};

}  // namespace

// Adds each outline and takes off its voids: an outline of 10 with voids of 2 and 1 adds 7.
AreaSum SumPolygonAreas(TModeRec search) {
    AreaSum sum;
    for (const TEntityRec& ent : Entities(search)) {
        if (!IsAreaPolygon(ent)) continue;
        // The plane comes from every vertex, so that a polygon whose first corners lie in line is measured too.
        const PlaneFrame frame = PlaneToXY(AreaVector(ent.polygon.Vertices()));
        const SurfaceArea outline = TriangulatedArea(ent.polygon.Vertices(), frame);
        sum.area += outline.area;
        if (!outline.complete) {
            sum.complete = false;
            DrawAsWarning(ent);
        }
        for (const TEntityRec& hole : Voids(ent)) {
            // Measured in the plane of the outline, not one of its own, so that both areas refer
            // to the same plane.
            const SurfaceArea cut = TriangulatedArea(hole.polygon.Vertices(), frame);
            sum.area -= cut.area;
            if (!cut.complete) sum.complete = false;
        }
    }
    return sum;
}

void ShowAreaSum(double area) {
    // Nothing is written for zero, which is also the total when the units are opened before
    // anything was measured.
    if (area == 0.0) return;
    WrtReport(unitmark_replace(cvareast(CurrentDrawing().Vars(), area), MapTowards::TrueType, Quantity::Area));
}

void RegisterSurfaceArea() { RegisterState<PolygonAreaState>(StateId::SurfaceArea); }

}  // namespace zk
