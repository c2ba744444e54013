// Adds up the lengths of the lines, arcs, circles and polylines of the current layer or of all layers that pass a
// colour, line-type and weight filter, with the area that each length gives at its height; and places the totals.
#include "dims/measures/take_off.h"

#include <cmath>
#include <string>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "dims/measures/measure_text.h"
#include "dims/measures/measures.h"
#include "dims/measures/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_style.h"
#include "engine/selection/messages.h"
#include "engine/status/coordinates.h"
#include "geometry/plan/distance.h"
#include "kernel/derived/reports.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/measures/measure_text.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"
#include "platform/break_poll.h"
#include "text/command/states.h"
#include "text/hatch/messages.h"

namespace zk {
namespace {

// Passes compares only the low byte of an entity's weight, at most 255, so three digits reach
// every value that can match.
constexpr int WeightDigits = 3;

// "Layers: current; colours: any; line type: any; weight: any;"
void ShowTotalsFilter(const TakeOffFilter& filter) {
    const std::string any = GetMsg(msg::MaskAny);
    // The brackets round each choice are needed, because ?: binds more loosely than + and would
    // otherwise take the joined text as part of its condition.
    std::string line = GetMsg(msg::TakeOffLayers) + (filter.allLayers ? any : GetMsg(msg::TakeOffCurrentLayer)) + ";";
    line += GetMsg(msg::MaskSummaryColours) + (filter.byColour ? GetColorNameStr(filter.colour) : any) + ";";
    line += GetMsg(msg::MaskSummaryLineType) +
            (filter.byLineType ? std::string(TrimRight(lineTypeByIndex(filter.lineType).name)) : any) + ";";
    line += GetMsg(msg::MaskSummaryWeight) + (filter.byWeight ? std::to_string(filter.weight) : any) + ";";
    WrtReport(line);
}

// The number is written in the current area units first, and its unit marks are then replaced by
// those that suit the font. The font must therefore be that of the place where the text will
// appear.
std::string AreaText(double area, MapTowards font) {
    return unitmark_replace(cvareast(CurrentVars(), area), font, Quantity::Area);
}

MapTowards DrawingFont() {
    return CurrentVars().text.fontKind == FontKind::TrueType ? MapTowards::TrueType : MapTowards::VectorFont;
}

// What the user chose to place. Both is worked off as two placements, with areaNext_ telling which
// one is due.
enum class Placed { Length, Area, Both };

}  // namespace

// Gives the plan length and the height separately, so that the caller can form the area. A line
// from (0, 0, 0) to (3, 4, 2) has length 5 and height 2.
std::optional<TakeOffPiece> TakeOffPieceOf(const TEntityRec& ent) {
    switch (ent.kind) {
    case EntityKind::Line:
    case EntityKind::Line3d:
        // The rise goes into the height and not into the length; the absolute value makes the
        // direction of drawing irrelevant.
        return TakeOffPiece{distance2(ent.line.from, ent.line.to), std::abs(ent.line.to.z - ent.line.from.z)};
    case EntityKind::Circle:
        // The optional is read without a test, here and for arcs, on the strength of the case
        // having fixed a kind that the measure takes. A kind added to either case must be one that
        // its measure takes too.
        return TakeOffPiece{*MeasureEntity(Measure::Circumference, ent), std::abs(ent.arc.heightZ - ent.arc.baseZ)};
    case EntityKind::Arc:
        return TakeOffPiece{*MeasureEntity(Measure::ArcLength, ent), std::abs(ent.arc.heightZ - ent.arc.baseZ)};
    case EntityKind::Polyline: {
        const std::optional<double> length = MeasureEntity(Measure::Length, ent);
        if (!length) return std::nullopt;
        return TakeOffPiece{*length, std::abs(ent.polyline.heightZ - ent.polyline.baseZ)};
    }
    default: return std::nullopt;
    }
}

TakeOffTotals SumTakeOff(const TakeOffFilter& filter) {
    TakeOffTotals totals;
    TModeRec search = mode_init();
    if (filter.allLayers) mode_lyr(search, Scan::AllLayers);
    // These are the kinds that TakeOffPieceOf has cases for. A new kind must go into both: without
    // the case it is fetched and passed over, and without this entry it is never fetched.
    mode_enttype(search, EntityKind::Line, EntityKind::Line3d, EntityKind::Arc, EntityKind::Circle,
                 EntityKind::Polyline);
    for (const TEntityRec& ent : Entities(search)) {
        // Asked before each entity, so a break keeps what has been added so far, and the caller
        // gets that part like any other total.
        if (BreakRequested() != Break::None) break;
        if (!filter.Passes(GetEntityStyle(ent))) continue;
        const std::optional<TakeOffPiece> piece = TakeOffPieceOf(ent);
        if (!piece) continue;
        totals.length += piece->length;
        // Multiplied piece by piece, since heights differ: lengths 5 and 10 at heights 2 and 3
        // give 10 + 30 = 40, which cannot be had from the summed length.
        totals.area += piece->height * piece->length;
        // Kept apart from the length, so that passing entities of zero length are not reported as
        // nothing found.
        totals.counted = true;
    }
    return totals;
}

namespace {

// Prompt acts on step_, and the handlers of keys and answers move it on. The filter questions lead
// back to the menu; Begin sums and stays there; placing goes from Choose to Place and returns to
// Choose, so that several texts can be placed from one sum.
class LengthAreaTotalsState final : public Command {
public:
    // The mode is saved in the initialiser, before the body overwrites it; the destructor puts it
    // back however the command ends.
    LengthAreaTotalsState() : savedMode_(CurrentVars().input.coordinateMode) {
        CurrentVars().input.coordinateMode = 0;
        ShowTotalsFilter(filter_);
    }
    ~LengthAreaTotalsState() override { CurrentVars().input.coordinateMode = savedMode_; }

private:
    enum class Step { Menu, Colour, LineType, Weight, Choose, Place };

    Next Prompt() override {
        switch (step_) {
        case Step::Menu: return AskKey(MenuKeys(), msg::ChooseTakeOff);
        case Step::Colour:
            return AskColour(msg::ChooseMaskColours, filter_.colour, [this](int colour) {
                filter_.colour = colour;
                Back();
            });
        case Step::LineType: {
            const LineTypeNameArgs question{msg::ChooseLineType, filter_.lineType};
            return Ask(StateId::LineTypeName, question, [this](const LineTypeNameArgs& answer) {
                // When a key ended the question, the slot is ignored and the earlier line type
                // stays in the filter.
                if (!answer.key) filter_.lineType = answer.slot;
                Back();
            });
        }
        case Step::Weight:
            return AskInteger(msg::EnterLineWeight, filter_.weight, WeightDigits, [this](int weight) {
                filter_.weight = weight;
                Back();
            });
        case Step::Choose: {
            Menu menu(lbl::PlaceMeasure);
            menu.Act(Key::F1, lbl::PlaceTotalLength, [this] { Choose(Placed::Length); });
            menu.Act(Key::F2, lbl::PlaceTotalArea, [this] { Choose(Placed::Area); });
            menu.Act(Key::F3, lbl::PlaceBothTotals, [this] { Choose(Placed::Both); });
            return AskKey(menu.Back(step_, Step::Menu), msg::ChooseTotalToPlace);
        }
        case Step::Place: return Place();
        }
        return Next::Return();
    }

    Menu MenuKeys() {
        Menu menu(lbl::TakeOff);
        // The key is there only while a sum is waiting. Choosing it clears present_, so once the
        // user is back in this menu, Begin must run again before anything more can be placed.
        if (present_) {
            menu.Act(Key::F1, lbl::PlaceMeasure, [this] {
                present_ = false;
                step_ = Step::Choose;
            });
        }
        // The look of each switch is taken when the menu is built, so the menu is built anew at
        // every prompt.
        menu.Act(
            Key::F2, lbl::FilterColour, [this] { Flip(filter_.byColour, Step::Colour); }, SwitchLook(filter_.byColour));
        menu.Act(
            Key::F3, lbl::FilterLineType, [this] { Flip(filter_.byLineType, Step::LineType); },
            SwitchLook(filter_.byLineType));
        menu.Act(
            Key::F4, lbl::FilterWeight, [this] { Flip(filter_.byWeight, Step::Weight); }, SwitchLook(filter_.byWeight));
        menu.Act(
            Key::F6, lbl::FilterAllLayers,
            [this] {
                filter_.allLayers = !filter_.allLayers;
                ShowTotalsFilter(filter_);
            },
            SwitchLook(filter_.allLayers));
        // The order matters: ShowTotals reads the fields that Sum fills.
        menu.Act(Key::F10, lbl::Begin, [this] {
            Sum();
            ShowTotals();
        });
        return menu.Exit();
    }

    // A filter that is switched on asks for its value first.
    void Flip(bool& on, Step ask) {
        // The reference is to the filter's own flag, so the filter is already on while its value
        // is being asked for. Switching it off leaves the value, which is offered again next time.
        on = !on;
        if (on) {
            step_ = ask;
        } else {
            ShowTotalsFilter(filter_);
        }
    }

    // The common end of the three filter questions; it shows the filter only now, when the new
    // value is in place.
    void Back() {
        step_ = Step::Menu;
        ShowTotalsFilter(filter_);
    }

    void Sum() {
        wrtmsgi(msg::AddingUp);
        const TakeOffTotals totals = SumTakeOff(filter_);
        length_ = totals.length;
        area_ = totals.area;
        // A sum that counted nothing also takes away the key for placing an earlier one, whose
        // totals have just been overwritten.
        present_ = totals.counted;
    }

    void ShowTotals() {
        if (!present_) return wrterri(msg::NothingToTotal);
        const DistanceFormat& format = CurrentVars().units.distance;
        // The area goes to the coordinate display here, not into the drawing, so the drawing's own
        // font plays no part.
        ShowCoordText(GetMsg(msg::TotalLength) + cvdisst(length_, format) + "   " + GetMsg(msg::TotalArea) +
                      AreaText(area_, MapTowards::TrueType));
    }

    void Choose(Placed placed) {
        placed_ = placed;
        // False for Both as well, which makes the length come first.
        areaNext_ = placed == Placed::Area;
        step_ = Step::Place;
    }

    // The lettering keys come first; a point there places the text, Exit there goes back to the menu.
    Next Place() {
        wrtmsgi(areaNext_ ? msg::ClickForTotalArea : msg::ClickForTotalLength);
        return Ask(StateId::TextSettings, TextSettingsArgs{}, [this](TextSettingsArgs& answer) {
            if (answer.key) {
                step_ = Step::Menu;
                return;
            }
            PlaceTotalsText(answer.point);
        });
    }

    void PlaceTotalsText(Point at) {
        const std::string text =
            areaNext_ ? AreaText(area_, DrawingFont()) : cvdisst(length_, CurrentVars().units.distance);
        // If nothing was placed, step_ and areaNext_ stay as they are, and the next prompt asks
        // for the same total again.
        if (!PlaceMeasureText({.main = text}, at)) return;
        present_ = false;
        // With Both, the first click arrives here with areaNext_ false, sets it and leaves step_
        // at Place, so the area is asked for next. The second click finds it true and goes on to
        // Choose.
        if (placed_ == Placed::Both && !areaNext_) {
            areaNext_ = true;  // the length first, then the area
            return;
        }
        step_ = Step::Choose;
    }

    Step step_ = Step::Menu;
    TakeOffFilter filter_;
    int savedMode_;
    bool present_ = false;
    double length_ = 0;
    double area_ = 0;
    Placed placed_ = Placed::Length;
    bool areaNext_ = false;
};

}  // namespace

void RegisterTakeOff() { RegisterState<LengthAreaTotalsState>(StateId::TakeOff); }

}  // namespace zk
