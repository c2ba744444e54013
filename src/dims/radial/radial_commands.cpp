// The radius and diameter dimensions of an arc or circle. Neither is one dimension entity: each is a group of loose
// lines, terminators, a centre mark and its text, with the text inside the circle where it fits and the toggle allows,
// and otherwise at the end of a leader to a point that the user clicks.
#include "dims/radial/radial_commands.h"

#include <cmath>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/special_chars.h"
#include "base/units/distance_entry.h"
#include "dims/parts/box_crossing.h"
#include "dims/parts/dim_builders.h"
#include "dims/parts/dim_texts.h"
#include "dims/parts/messages.h"
#include "dims/radial/messages.h"
#include "dims/settings/dim_settings.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// Within this of level, a leader needs no shoulder.
constexpr double LevelLeader = 0.261799387;  // 15 degrees
// RulesOf hands these to the text prompt as the limit for each kind.
constexpr int LongestRadiusText = 30;
constexpr int LongestDiameterText = 132;
// The text stands a little left of the centre, so that the terminator's side looks as full as the other.
constexpr double InsideTextShift = 2.5;

enum class RadialKind { Radius, Diameter };

struct RadialRules {
    Label title;
    Msg textPrompt;
    int longestText;
    // An arc of radius 5 is offered as 5 for a radius and as 10 for a diameter.
    double valueFactor;  // of the radius
};

RadialRules RulesOf(RadialKind kind) {
    switch (kind) {
    case RadialKind::Radius: return {lbl::RadiusDim, msg::RadiusText, LongestRadiusText, 1};
    case RadialKind::Diameter: return {lbl::DiameterDim, msg::DiameterText, LongestDiameterText, 2};
    }
    return {lbl::RadiusDim, msg::RadiusText, LongestRadiusText, 1};
}

std::string PrefixOf(RadialKind kind) {
    const std::string sign = kind == RadialKind::Radius ? "R" : std::string(1, GetMsgChar(msg::DiameterCode));
    const bool spaced = CurrentVars().units.distance.unitSystem == UnitSystem::GroupedMillimetres;
    // Grouped millimetres set a blank after the sign, as in "R 25"; other unit systems give "R25".
    return spaced ? sign + ' ' : sign;
}

bool NearlyLevel(double a) {
    // The remainder lies between -90 and 90 degrees, so leaders to the left and right are judged
    // alike: 170 degrees becomes -10 and is level, 200 becomes 20 and is not.
    const double level = std::remainder(a, Pi);
    return std::abs(level) < LevelLeader;
}

// The keys of the pick: the layer search and the settings menus, or with `menu` off the exit alone. The diameter
// command shows the same.
Menu SetRadiusDimLabels(Label title, bool menu, DimCaller caller) {
    Menu keys(title);
    if (menu) {
        // The caller is copied, since the key actions run after this function has returned.
        const auto settings = [caller](StateId state) { return Ask(state, DimSettingsArgs{caller}); };
        bool& allLayers = CurrentVars().selection.allLayers;
        keys.Toggle(Key::F6, lbl::LayerSearch, allLayers, msg::LayerSearchOn, msg::LayerSearchOff)
            .Act(Key::F8, lbl::DimTextSettings, [settings] { return settings(StateId::DimTextSettings); })
            .Needs(StateId::DimTextSettings)
            .Act(Key::F9, lbl::DimLineSettings, [settings] { return settings(StateId::DimLineSettings); })
            .Needs(StateId::DimLineSettings)
            .Act(Key::F10, lbl::DimTerminators, [settings] { return settings(StateId::DimTerminators); })
            .Needs(StateId::DimTerminators);
    }
    return keys.Exit();
}

// Runs both radial dimensions through the steps Pick, Text and, when the text does not fit,
// Outside, then starts again at Pick. The steps pass their results on in members: TakeArc sets the
// arc, centre, direction and value; Measure sets the letters and widths; FitsInside leaves in
// `gap_` the stretch that the inside methods cut from the line. The order must hold, because each
// step reads what the one before it set.
class RadialDimState : public Command {
public:
    explicit RadialDimState(RadialKind kind) : kind_(kind), rules_(RulesOf(kind)) {}

private:
    enum class Step { Pick, Text, Outside };

    const DimensionVars& Dims() const { return CurrentVars().dims; }

    Next Prompt() override {
        // Takes away the leader's rubber line when the Outside step is left; AskOutside sets it
        // anew.
        ClearRubberBand();
        switch (step_) {
        case Step::Pick: return AskPick();
        case Step::Text: return AskValueText();
        case Step::Outside: return AskOutside();
        }
        return Next::Return();
    }

    Next AskPick() {
        const DimCaller caller = kind_ == RadialKind::Radius ? DimCaller::Radius : DimCaller::Diameter;
        return AskPoint(SetRadiusDimLabels(rules_.title, true, caller), msg::ClickArcToDimension,
                        [this](Point p) { TakeArc(p); });
    }

    void TakeArc(Point p) {
        const auto ent = ent_near_pnt(p, mode_init1(), ReportMiss::Yes);
        // On a miss, as on an entity of the wrong kind, `step_` is still Pick, so the next prompt
        // asks for the arc again.
        if (!ent) return;
        if (ent->kind != EntityKind::Arc && ent->kind != EntityKind::Circle) {
            wrterri(msg::NotAnArcOrCircle);
            return;
        }
        arc_ = ent->arc;
        entKind_ = ent->kind;
        // The dimension lies at the current base elevation, whatever the elevation of the arc.
        centre_ = AtZ(arc_.centre, CurrentVars().z.base);
        // Needs the arc, its kind and the centre, so it comes after all three.
        SetDirection(p);
        value_ = rules_.valueFactor * arc_.radius;
        step_ = Step::Text;
    }

    // The radius goes to the point of the arc nearest the click, the other side of the centre when the click is
    // beyond the arc's ends.
    void SetDirection(Point p) {
        a_ = angle(centre_, p);
        if (kind_ == RadialKind::Radius && entKind_ == EntityKind::Arc) {
            const Sweep sweep{arc_.startAngle, arc_.endAngle};
            // On an arc from 0 to 90 degrees, a click at 225 is off the arc but its opposite, 45,
            // is on it, so the direction turns. A click at 135 has neither side on the arc and
            // keeps its direction.
            if (!betweenang(a_, sweep) && betweenang(a_ + Pi, sweep)) a_ += Pi;
        }
    }

    Next AskValueText() {
        const std::string offered = tostr(value_, CurrentVars().units.distance);
        return AskText(rules_.textPrompt, offered, rules_.longestText, [this, offered](const std::string& answer) {
            // Assigned as a whole, so that words typed for the previous dimension do not linger.
            text_ = {.value = value_, .prefix = PrefixOf(kind_)};
            // An answer left as offered keeps the exact value instead of reading back the rounded
            // string. A typed distance changes only the text; the lines still follow the arc's
            // true radius.
            if (answer != offered) {
                if (const auto typed = todis(answer, CurrentVars().units.distance.unitSystem)) {
                    text_.value = *typed;
                } else {
                    text_.words = answer;
                }
            }
            // Must come before FitsInside, which compares the width set here with the circle.
            Measure();
            if (FitsInside()) {
                kind_ == RadialKind::Radius ? PutRadiusInside() : PutDiameterInside();
                Finish();
            } else {
                step_ = Step::Outside;
            }
        });
    }

    Next AskOutside() {
        SetRubberLine(centre_);
        return AskPoint(Menu(rules_.title).Back(step_, Step::Pick), msg::ClickTextOutsideArc, [this](Point p) {
            kind_ == RadialKind::Radius ? PutRadiusOutside(p) : PutDiameterOutside(p);
            // The outside methods leave the mark to this line, while PutRadiusInside adds its own.
            AddCenterMark(centre_, arc_.radius);
            Finish();
        });
    }

    void Finish() {
        // Closes the group, so that the next dimension does not join this one. A stacked fraction
        // has already closed it around the text, which then forms a group apart from the lines.
        StopGroupOnLayer(CurrentVars().layers.current);
        step_ = Step::Pick;
    }

    // ---- The text ----

    void Measure() {
        // A fresh record for each dimension takes in settings changed from the menus since the
        // last one.
        dim_ = InitDimEntity(CurrentDrawing());
        letters_ = LetterDimText(dim_.dim, text_, DrawingDimUnits(CurrentDrawing()));
        const DimensionTextVars& text = Dims().text;
        const int slot = FontIndexByName(text.font, text.fontKind);
        space_ = txt_strwidth(" ", slot, 1, text.aspect, text.size);
        // Three quarters of a blank is added as clearance: letters 10 wide with a blank of 2 give
        // 11.5.
        width_ = letters_.width + 0.75 * space_;
    }

    // The text is level, at angle 0, whatever the direction of the line.
    void WriteText(Point start) const { DrawDimensionText(CurrentDrawing(), dim_.dim, letters_, start, 0); }

    double ArrowUnit() const {
        const DimensionVars& dims = Dims();
        // This is twice the length of a drawn arrow, because the terminators work from half the
        // size. With size 1, text size 4 and ratio 3 it is 12, and the arrow is 6 long.
        return dims.terminators.size * dims.text.size * dims.terminators.arrowRatio;
    }

    // The text size runs along the slanted stroke; its cosine gives the upright height.
    double TextHeight() const { return std::cos(Dims().text.slant) * Dims().text.size; }

    // Where the line at angle `a` through `on` enters and leaves a text box of the text's width around `middle`.
    std::optional<Segment> ThroughTextBox(Point middle, Point on, double halfHeight) const {
        const Point halfBox{width_ / 2, halfHeight};
        return LineThroughBox(middle - halfBox, middle + halfBox, 0, on, a_);
    }

    // The middle of a text that stands inside about `at`. The line is cut there, not at `at`, so that it stays clear
    // of the text, which stands a little left of it.
    Point InsideTextMiddle(Point at) const {
        // Follows the start that PutRadiusInside and PutDiameterInside give the text, so the three
        // must change together. With letters 10 wide and `width_` 11.5, the text starts 4.6 left
        // of `at` and its middle lies 0.4 right of it.
        return {at.x - width_ / InsideTextShift + letters_.width / 2, at.y, at.z};
    }

    // The box is three text heights tall, or four with limits, which leaves air above and below
    // the letters.
    double BoxHalfHeight() const { return TextHeight() * (Dims().tolerance.showLimits ? 2.0 : 1.5); }

    // Besides answering, it stores the gap for the inside methods. It leaves `gap_` alone when
    // automatic placing is off; the outside methods do not read it.
    bool FitsInside() {
        if (!Dims().text.placeAutomatically) return false;
        const double r = arc_.radius;
        if (kind_ == RadialKind::Radius) {
            const Point p1 = pnt_polar(centre_, a_, r);
            gap_ = ThroughTextBox(InsideTextMiddle(pnt_mean(centre_, p1)), p1, BoxHalfHeight());
            const double needed = 2 * ArrowUnit() + (gap_ ? distance2(gap_->from, gap_->to) : 0);
            // The width has a test of its own because a steep line crosses the box the short way,
            // and its gap says little about a wide text. With radius 50, an arrow unit of 12 and a
            // gap of 14, 38 is needed and the text fits.
            return needed < r && width_ < r;
        }
        const double halfHeight = Dims().text.size * (Dims().tolerance.showLimits ? 2.0 : 1.5);
        gap_ = ThroughTextBox(InsideTextMiddle(centre_), centre_, halfHeight);
        const double chord = gap_ ? distance2(gap_->from, gap_->to) : 0;
        return chord + 2 * ArrowUnit() < 2 * r && width_ < 2 * r;
    }

    // ---- Radius ----

    void PutRadiusInside() {
        const Point p1 = pnt_polar(centre_, a_, arc_.radius);
        // Without a crossing the gap shrinks to a point, and the two pieces of line meet there.
        Segment gap = gap_.value_or(Segment{pnt_mean(centre_, p1), pnt_mean(centre_, p1)});
        // `from` must be the end nearer the arc: the pieces run from it to the arrow and from `to`
        // to the centre, and the other way round they would cross the text.
        if (dist2sq(gap.from, p1) > dist2sq(gap.to, p1)) std::swap(gap.from, gap.to);
        if (Dims().terminators.size != 0) DrawDimTerminator(p1, a_);
        AddDimLine(gap.from, ArrowLineEnd(p1, a_));
        AddDimLine(gap.to, centre_);
        AddCenterMark(centre_, arc_.radius);
        const Point middle = pnt_mean(centre_, p1);
        WriteText({middle.x - width_ / InsideTextShift, middle.y - TextHeight() / 2});
    }

    void PutRadiusOutside(Point clicked) {
        const double r = arc_.radius;
        const double l = ArrowUnit();
        // The leader follows the new click, not the pick. On an arc it can turn to the side
        // opposite the click.
        SetDirection(clicked);
        const Point p1 = pnt_polar(centre_, a_, r);
        const Point p2 = pnt_polar(centre_, a_ + Pi, r);
        // The difference is about 0 when the direction kept to the click and about 180 degrees
        // when it turned. Bringing it up from below zero lets the wide test for `opposite` ignore
        // rounding.
        double towards = angle(centre_, p1) - angle(centre_, clicked);
        while (towards < 0) towards += TwoPi;
        // With radius 50 and a unit of 12, a click 70 from the centre gives a leader of 20. One at
        // 55, or inside the circle, gives the least length, 12.
        const double leader = std::max(distance2(clicked, centre_) - r, l);
        const bool opposite = towards > HalfPi && towards < 3 * HalfPi;
        const bool terminators = Dims().terminators.size != 0;

        Point end;
        if (opposite) {
            end = pnt_polar(p2, a_ + Pi, leader);
            const Point tip = l > r ? p2 : p1;
            if (terminators) DrawDimTerminator(tip, a_);
            AddDimLine(end, ArrowLineEnd(tip, a_));
        } else {
            end = pnt_polar(p1, a_, leader);
            // When the arrow unit exceeds the radius, the arrow stands outside and points in at
            // the arc, with no line to the centre. Otherwise it points out from inside, and lines
            // run both to the centre and to the text.
            if (l > r) {
                if (terminators) DrawDimTerminator(p1, a_ + Pi);
                AddDimLine(end, ArrowLineEnd(p1, a_ + Pi));
            } else {
                if (terminators) DrawDimTerminator(p1, a_);
                AddDimLine(p1, end);
                AddDimLine(ArrowLineEnd(p1, a_), centre_);
            }
        }
        const Point reference = opposite ? p2 : p1;
        // Half a unit makes the shoulder as long as one arrow.
        WriteLeaderText(end, reference.x > centre_.x, l / 2);
    }

    // ---- Diameter ----

    void PutDiameterInside() {
        const Point e1 = pnt_polar(centre_, a_, arc_.radius);
        const Point e2 = pnt_polar(centre_, a_ + Pi, arc_.radius);
        if (Dims().terminators.size != 0) {
            DrawDimTerminator(e1, a_);
            DrawDimTerminator(e2, a_ + Pi);
        }
        Segment gap = gap_.value_or(Segment{centre_, centre_});
        // Each half of the line must end at the near side of the gap, so the end nearer `e1` comes
        // first.
        if (dist2sq(gap.from, e1) > dist2sq(gap.to, e1)) std::swap(gap.from, gap.to);
        AddDimLine(ArrowLineEnd(e1, a_), gap.from);
        AddDimLine(ArrowLineEnd(e2, a_ + Pi), gap.to);
        const DimensionTextVars& text = Dims().text;
        WriteText(
            {centre_.x - width_ / InsideTextShift, centre_.y - std::cos(text.slant) * text.size * text.aspect / 2});
    }

    void PutDiameterOutside(Point clicked) {
        a_ = angle(centre_, clicked);
        const double r = arc_.radius;
        const Point e1 = pnt_polar(centre_, a_, r);
        const Point e2 = pnt_polar(centre_, a_ + Pi, r);
        const double unit = ArrowUnit();
        const Point end = pnt_polar(e1, a_, std::max(distance2(clicked, e1), unit));
        const bool terminators = Dims().terminators.size != 0;
        // With radius 10 and a unit of 12, 24 exceeds 20, so a single arrow points in from outside
        // and the circle stays empty. If both fit, the line crosses the circle and the leader goes
        // on from `e1`.
        if (2 * unit <= 2 * r) {
            if (terminators) {
                DrawDimTerminator(e1, a_);
                DrawDimTerminator(e2, a_ + Pi);
            }
            AddDimLine(ArrowLineEnd(e1, a_), ArrowLineEnd(e2, a_ + Pi));
            AddDimLine(e1, end);
        } else {
            if (terminators) DrawDimTerminator(e1, a_ + Pi);
            AddDimLine(ArrowLineEnd(e1, a_ + Pi), end);
        }
        WriteLeaderText(end, e1.x > centre_.x, unit / 2);
    }

    // A leader that is not level gets a level shoulder, and the text runs on from it, away from the circle.
    void WriteLeaderText(Point end, bool rightwards, double shoulder) {
        // A nearly level leader carries the text directly at its end.
        if (!NearlyLevel(a_)) {
            const Point shoulderEnd{end.x + (rightwards ? shoulder : -shoulder), end.y, end.z};
            AddDimLine(end, shoulderEnd);
            end = shoulderEnd;
        }
        const double size = Dims().text.size;
        const double slant = Dims().text.slant;
        // To the right the text starts one blank after the leader. To the left it starts a full
        // `width_` before it, so its letters stop three quarters of a blank short of the end.
        const double x = rightwards ? end.x + space_ : end.x - width_;
        // The base line drops by half the text's height, so the leader meets the letters at
        // mid-height; the sine term moves the start back by the lean of slanted letters up to
        // there.
        WriteText({x + std::sin(-slant) * size / 2, end.y - std::cos(-slant) * size / 2});
    }

    const RadialKind kind_;
    const RadialRules rules_;
    Step step_ = Step::Pick;

    ArcPart arc_;
    EntityKind entKind_ = EntityKind::Circle;
    Point centre_;
    // In radians, from the centre to the side where the main arrow stands. An outside text sets it
    // again from its click.
    double a_ = 0;
    double value_ = 0;
    DimTextChoice text_;
    TEntityRec dim_;
    ValueText letters_;
    double width_ = 0;
    double space_ = 0;
    // Holds for the current text only after FitsInside has measured it; empty when no crossing was
    // found.
    std::optional<Segment> gap_;
};

// The two states differ only in the kind that they pass on.
class RadiusDimState final : public RadialDimState {
public:
    RadiusDimState() : RadialDimState(RadialKind::Radius) {}
};

class DiameterDimState final : public RadialDimState {
public:
    DiameterDimState() : RadialDimState(RadialKind::Diameter) {}
};

}  // namespace

// Makes both commands reachable by their state ids.
void RegisterRadialDimensions() {
    RegisterState<RadiusDimState>(StateId::DimRadius);
    RegisterState<DiameterDimState>(StateId::DimDiameter);
}

}  // namespace zk
