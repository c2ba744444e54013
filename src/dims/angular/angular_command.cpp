// The angular dimension: the angle between two lines or wall faces, as an arc with extension lines, arrowheads and a
// text, stored as one group of loose entities. The text sits in a gap of the arc where it fits, or where it is clicked.
#include "dims/angular/angular_command.h"

#include <cmath>

#include "arch/walls/wall.h"
#include "base/scoped.h"
#include "base/text/lines.h"
#include "base/units/angle_text.h"
#include "dims/angular/messages.h"
#include "dims/parts/box_crossing.h"
#include "dims/parts/dim_builders.h"
#include "dims/parts/dim_texts.h"
#include "dims/parts/messages.h"
#include "dims/position/position_states.h"
#include "dims/settings/dim_settings.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/figure_drags.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/messages.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "engine/values/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

constexpr int LongestAngleText = 132;
// Below this radius, in drawing units, the short arcs beyond outside arrows have no length.
constexpr double SmallestOutsideRadius = 2;

// One leg of the angle as it was picked. The click is kept with the ends because, once the vertex
// is known, it tells which way from there the leg is meant to go.
struct Edge {
    Point from;
    Point to;
    Point clicked;
};

// A line gives its own ends; a wall gives the face nearer the click, the first one at equal
// distance. A wall with fewer than two faces gives nothing, which PickEdge reports to the user.
std::optional<Edge> EdgeAt(const TEntityRec& ent, Point clicked) {
    if (ent.kind == EntityKind::Line) return Edge{ent.line.from, ent.line.to, clicked};
    const WallLines faces = WallFaceLines(ent);
    if (faces.size() < 2) return std::nullopt;
    const Segment& nearer = dis_from_seg(faces[FirstFace].from, faces[FirstFace].to, clicked) <=
                                    dis_from_seg(faces[SecondFace].from, faces[SecondFace].to, clicked)
                                ? faces[FirstFace]
                                : faces[SecondFace];
    return Edge{nearer.from, nearer.to, clicked};
}

TEntityRec ArcEntity(Point centre, double radius, Sweep sweep) {
    const ElevationVars& z = CurrentVars().z;
    TEntityRec ent = DbInitEntity(CurrentDrawing(), EntityKind::Arc);
    ent.arc = {centre, radius, sweep.start, sweep.end, z.base, z.height};
    return ent;
}

// The smaller angle between two directions, from 0 to Pi. The remainder takes care of the jump at
// a full turn: 350 and 10 degrees differ by 340, which becomes -20 and then 20.
double AngleGap(double a, double b) { return std::abs(std::remainder(a - b, TwoPi)); }

// Of the edge's ends, the one towards which it was clicked as seen from the vertex; at a tie the farther.
Point ChooseLegEnd(const Edge& edge, Point vertex) {
    // Where edges cross, an end lies on each side of the vertex and the click decides. With the
    // vertex at (0,0), ends (-5,0) and (5,0) and a click at (3,0), the gaps are Pi and 0, so (5,0)
    // is taken. Ends that lie the same way, as (2,0) and (10,0) do, have equal gaps, and the
    // farther one wins.
    const double towards = angle(vertex, edge.clicked);
    const double gapFrom = AngleGap(angle(vertex, edge.from), towards);
    const double gapTo = AngleGap(angle(vertex, edge.to), towards);
    if (std::abs(gapFrom - gapTo) > Fuzz) return gapFrom < gapTo ? edge.from : edge.to;
    return distance2(vertex, edge.from) >= distance2(vertex, edge.to) ? edge.from : edge.to;
}

Next DimSettings(StateId menu, DimCaller caller) { return Ask(menu, DimSettingsArgs{caller}); }

// Asks for two edges, a place for the arc, a text and a place for the text. An accepted answer
// fills the members and sets step_, which decides what Prompt asks next. LayOut stores the
// extension lines once the text is known; Finish adds the rest and goes back to the first edge.
class AngularDimState final : public Command {
    enum class Step { FirstEdge, SecondEdge, ArcPosition, Text, Placement };

    const DimensionVars& Dims() const { return vars_.dims; }

    Next Prompt() override {
        ClearRubberBand();
        switch (step_) {
        case Step::FirstEdge: return AskFirstEdge();
        case Step::SecondEdge: return AskSecondEdge();
        case Step::ArcPosition: return AskArcPosition();
        case Step::Text: return AskAngleText();
        case Step::Placement: return AskPlacement();
        }
        return Next::Return();
    }

    Next AskFirstEdge() {
        // Going back to the first step passes here, so this undoes what later steps leave behind:
        // highlighted edges, the preview arc and the angle style that AskArcPosition may have
        // replaced.
        highlight_.Clear();
        preview_.Clear();
        vars_.units.angle.style = savedAngleStyle_;
        const Menu keys =
            Menu(lbl::AngularDim)
                .Toggle(Key::F6, lbl::LayerSearch, vars_.selection.allLayers, msg::LayerSearchOn, msg::LayerSearchOff)
                .Act(Key::F8, lbl::DimTextSettings,
                     [] { return DimSettings(StateId::DimTextSettings, DimCaller::Angular); })
                .Needs(StateId::DimTextSettings)
                .Act(Key::F9, lbl::DimLineSettings,
                     [] { return DimSettings(StateId::DimLineSettings, DimCaller::Angular); })
                .Needs(StateId::DimLineSettings)
                .Act(Key::F10, lbl::DimTerminators,
                     [] { return DimSettings(StateId::DimTerminators, DimCaller::Angular); })
                .Needs(StateId::DimTerminators)
                .Exit();
        return AskPoint(keys, msg::ClickFirstLine, [this](Point p) {
            if (const auto edge = PickEdge(p)) {
                first_ = *edge;
                step_ = Step::SecondEdge;
            }
        });
    }

    Next AskSecondEdge() {
        return AskPoint(Menu(lbl::AngularDim).Back(step_, Step::FirstEdge), msg::ClickSecondLine, [this](Point p) {
            const auto edge = PickEdge(p);
            if (!edge) return;
            second_ = *edge;
            const auto vertex = intr_lines(first_.from, first_.to, second_.from, second_.to);
            if (!vertex) {
                wrterri(msg::LinesAreParallel);
                step_ = Step::FirstEdge;
                return;
            }
            vertex_ = AtZ(*vertex, vars_.z.base);
            // Ends whatever group was open on the layer, so that the pieces added from here up to
            // the matching call in Finish belong together.
            StopGroupOnLayer(vars_.layers.current);
            legs_ = {ChooseLegEnd(first_, vertex_), ChooseLegEnd(second_, vertex_)};
            legAngles_ = {angle(vertex_, legs_.from), angle(vertex_, legs_.to)};
            Rubber().anchor = vertex_;
            step_ = Step::ArcPosition;
        });
    }

    std::optional<Edge> PickEdge(Point p) {
        TModeRec search = mode_init1();
        mode_enttype(search, EntityKind::Line, EntityKind::Wall);
        const auto ent = ent_near_pnt(p, search);
        if (!ent) return std::nullopt;
        const auto edge = EdgeAt(*ent, p);
        if (!edge) {
            wrterri(msg::NotALineOrWall);
            return std::nullopt;
        }
        highlight_.Add(ent->addr);
        return edge;
    }

    Next AskArcPosition() {
        SetDrag<ArcSideDrag>(vertex_, Sweep{legAngles_.first, legAngles_.second});
        return AskPoint(Menu(lbl::AngularDim).Back(step_, Step::FirstEdge), msg::ClickDimArc, [this](Point p) {
            // Bearings and azimuths describe directions rather than the size of an angle, so the
            // text is written in degrees, minutes and seconds instead. AskFirstEdge puts the style
            // back.
            AngleStyle& style = vars_.units.angle.style;
            if (style == AngleStyle::Bearings || style == AngleStyle::Azimuth)
                style = AngleStyle::DegreesMinutesSeconds;
            // The side clicked decides between the two angles the legs enclose. With legs at 0 and
            // 90 degrees, a click at 45 keeps the sweep from 0 to 90. A click at 200 turns it
            // round to run from 90 to 0, which gives -90 and, after adding a full turn, 270.
            const double at = angle(vertex_, p);
            const bool forwards = betweenang(at, Sweep{legAngles_.first, legAngles_.second});
            sweep_ = forwards ? Sweep{legAngles_.first, legAngles_.second} : Sweep{legAngles_.second, legAngles_.first};
            angle_ = sweep_.end - sweep_.start;
            if (angle_ < 0) angle_ += TwoPi;
            radius_ = distance2(vertex_, p);
            step_ = Step::Text;
        });
    }

    Next AskAngleText() {
        const std::string offered = FormatAngle(angle_, AngleKind::Relative, vars_.units);
        return AskText(msg::AngleText, offered, LongestAngleText, [this, offered](const std::string& answer) {
            LetterText(answer, answer != offered);
            LayOut();
            step_ = Step::Placement;
        });
    }

    Next AskPlacement() {
        // Exit keeps the place LayOut worked out. A click replaces it and clears onArc_, so Finish
        // leaves the arc whole and starts the text at the clicked point.
        const Msg prompt = onArc_ ? msg::ClickTextOrOnArc : msg::NoRoomForText;
        SetDimTextBoxDrag(textWidth_, 0, Dims().text.size);
        const Menu keys = Menu(lbl::AngularDim).Exit([this] { Finish(); });
        return AskPoint(keys, prompt, [this](Point p) {
            textPoint_ = p;
            onArc_ = false;
            Finish();
        });
    }

    // ---- The text ----

    void LetterText(const std::string& answer, bool edited) {
        dim_ = InitDimEntity(CurrentDrawing());
        const DimensionTextVars& text = Dims().text;
        const DimensionToleranceVars& tolerance = Dims().tolerance;
        const int slot = FontIndexByName(text.font, text.fontKind);
        const auto width = [&](const std::string& s) { return txt_strwidth(s, slot, 1, text.aspect, text.size); };
        blank_ = width(" ");

        letters_ = {};
        const auto add = [&](std::string s, Point at) {
            letters_.labels.push_back({s, at, text.size});
            letters_.width = std::max(letters_.width, at.x + width(s));
        };
        // Limits replace the angle by its smallest and largest values, the smaller below. With
        // size 10 and gap 2 they stand at heights -5 and 7. An edited text takes the other branch,
        // where a tolerance can still be added.
        if (tolerance.showLimits && !edited) {
            const UnitFormats& units = vars_.units;
            add(FormatAngle(angle_ - tolerance.angleMinus, AngleKind::Relative, units), {0, -text.size / 2});
            add(FormatAngle(angle_ + tolerance.anglePlus, AngleKind::Relative, units),
                {0, -text.size / 2 + text.gap + text.size});
        } else {
            add(answer, {});
            const double main = width(answer);
            if (tolerance.show && (tolerance.anglePlus > 0 || tolerance.angleMinus > 0)) {
                const UnitFormats& units = vars_.units;
                const Point after{main + blank_ / 2, 0};
                // Unequal tolerances are stacked, half a letter height below and above the main
                // text; equal ones share one label behind a plus-minus sign, which is byte B1 in
                // Windows-1252.
                if (std::abs(tolerance.anglePlus - tolerance.angleMinus) >= 1e-6) {
                    add("-" + FormatAngle(tolerance.angleMinus, AngleKind::Relative, units),
                        after - Point{0, text.size / 2});
                    add("+" + FormatAngle(tolerance.anglePlus, AngleKind::Relative, units),
                        after + Point{0, text.size / 2});
                } else {
                    add("\xB1" + FormatAngle(tolerance.anglePlus, AngleKind::Relative, units), after);
                }
            }
        }
        textWidth_ = letters_.width;
    }

    // ---- The arc ----

    void LayOut() {
        // A sweep past zero needs a full turn added before halving. From 350 to 10 degrees the
        // middle is (350 + 10 + 360) / 2 = 360, on the arc, where plain halving would give 180, on
        // the far side.
        const double middle = (sweep_.start + sweep_.end + (sweep_.start >= sweep_.end ? TwoPi : 0)) / 2;
        textPoint_ = pnt_polar(vertex_, middle, radius_);
        onArc_ = PlaceAngularText();
        AddAngularExtensionLine(legs_.from);
        AddAngularExtensionLine(legs_.to);
        sweep_ = fixangs(sweep_);
        // Has to be set before AngularArrowsFit reads it. It holds on to the true ends, where the
        // tips go, while sweep_ may change below.
        kept_ = sweep_;
        inside_ = AngularArrowsFit();
        // A filled head has its tip on the true end, so the drawn arc ends at the base of the
        // head. Inside heads point outwards and outside heads point at the arc, hence the opposite
        // directions.
        if (Dims().terminators.filled) {
            sweep_.start = CorrectArrowAngle(kept_.start, inside_ ? kept_.start - HalfPi : kept_.start + HalfPi);
            sweep_.end = CorrectArrowAngle(kept_.end, inside_ ? kept_.end + HalfPi : kept_.end - HalfPi);
        }
        preview_.Show({ArcEntity(vertex_, radius_, sweep_)});
    }

    // Whether the text fits in a gap of the arc; the ends of that gap, the first nearer the start of the arc.
    bool PlaceAngularText() {
        const Point e1 = pnt_polar(vertex_, sweep_.start, radius_);
        const Point e2 = pnt_polar(vertex_, sweep_.end, radius_);
        // The chord measures the room only below Pi, since beyond that it shrinks while the arc
        // grows: at radius 100 and 350 degrees it is about 17. The radius stands in for it there.
        const double room = angle_ < Pi ? distance2(e1, e2) : radius_;
        const double halfWidth = (textWidth_ + blank_) / 2;
        const double halfHeight =
            std::cos(Dims().text.slant) * Dims().text.size * (Dims().tolerance.showLimits ? 2 : 1);
        const Point lowerLeft = textPoint_ - Point{halfWidth, halfHeight};
        const Point upperRight = textPoint_ + Point{halfWidth, halfHeight};
        // The arc is treated as its tangent at the text. The points where that line enters and
        // leaves the box become the ends of the gap.
        const double tangent = angle(vertex_, textPoint_) + HalfPi;
        std::optional<Segment> pair = LineThroughBox(lowerLeft, upperRight, 0, textPoint_, tangent);
        if (!pair) return false;
        // Finish draws from the start of the arc to gap_.from and from gap_.to to the end, so the
        // two must lie in that order.
        if (distance2(pair->from, e1) > distance2(pair->to, e1)) std::swap(pair->from, pair->to);
        gap_ = *pair;
        return distance2(pair->from, pair->to) < room && halfWidth < radius_;
    }

    void AddAngularExtensionLine(Point leg) const {
        // No line is needed where the leg already reaches the arc. With a leg end 50 from the
        // vertex, radius 80, offset 2 and extension 3, the line runs from 52 to 83.
        const double reach = distance2(vertex_, leg);
        if (radius_ <= reach) return;
        const double direction = angle(vertex_, leg);
        const DimensionLineVars& lines = Dims().lines;
        AddDimLine(pnt_polar(vertex_, direction, reach + lines.firstOffset),
                   pnt_polar(vertex_, direction, radius_ + lines.extension));
    }

    // Half the width of a head, whose size is given in text heights: size 0.5 with text 10 gives
    // 2.5. Times the ratio this is the length, 7.5 at ratio 3.
    double HalfWidth() const { return Dims().terminators.size * Dims().text.size / 2; }

    bool AngularArrowsFit() const {
        // The arrows go inside if the chord is longer than four heads, 30 for a head 7.5 long.
        // Above Pi the chord no longer tells the length of the arc, so they go inside anyway.
        const double chord =
            distance2(pnt_polar(vertex_, kept_.start, radius_), pnt_polar(vertex_, kept_.end, radius_));
        return chord > 4 * HalfWidth() * Dims().terminators.arrowRatio || angle_ > Pi;
    }

    // The end of the arc moved to the base of a filled head that points along `direction`.
    double CorrectArrowAngle(double end, double direction) const {
        const Point tip = pnt_polar(vertex_, end, radius_);
        return angle(vertex_, tip - sincos(Dims().terminators.arrowRatio * HalfWidth(), direction));
    }

    void AddAngularArrowHead(double end, double direction) const {
        const DimensionTerminatorVars& terminators = Dims().terminators;
        if (terminators.size == 0) return;
        const double h = HalfWidth();
        const Point tip = pnt_polar(vertex_, end, radius_);
        const Point back = tip - sincos(terminators.arrowRatio * h, direction);
        const Point base = pnt_polar(vertex_, angle(vertex_, back), radius_);
        const Point side = sincos(h, direction + HalfPi);
        if (terminators.filled) {
            AddDimArrowFill(tip, base + side, base - side);
        } else {
            AddDimLine(tip, base + side);
            AddDimLine(tip, base - side);
        }
    }

    void AddArc(Sweep sweep) const {
        TEntityRec arc = ArcEntity(vertex_, radius_, fixangs(sweep));
        if (ent_add(arc)) ent_draw_dl(arc, DrawMode::Draw);
    }

    void Finish() {
        preview_.Clear();
        if (inside_) {
            if (onArc_) {
                AddArc({sweep_.start, angle(vertex_, gap_.from)});
                AddArc({angle(vertex_, gap_.to), sweep_.end});
            } else {
                AddArc(sweep_);
            }
            AddAngularArrowHead(kept_.start, kept_.start - HalfPi);
            AddAngularArrowHead(kept_.end, kept_.end + HalfPi);
        } else {
            AddArc(sweep_);
            // Turns twice the head length into an angle by dividing by the radius, so that some
            // arc shows behind an outside head. Size 0.5, text 10 and ratio 3 give 15, which at
            // radius 100 is 0.15 radians.
            const double beyond = radius_ > SmallestOutsideRadius ? Dims().terminators.size * Dims().text.size *
                                                                        Dims().terminators.arrowRatio / radius_
                                                                  : 0;
            AddArc({kept_.start - beyond, kept_.start});
            AddArc({kept_.end, kept_.end + beyond});
            AddAngularArrowHead(kept_.start, kept_.start + HalfPi);
            AddAngularArrowHead(kept_.end, kept_.end - HalfPi);
        }
        const DimensionTextVars& text = Dims().text;
        const Point start =
            onArc_ ? textPoint_ - Point{textWidth_ / 2, std::cos(text.slant) * text.size * text.aspect * 0.5}
                   : textPoint_;
        DrawDimensionText(CurrentDrawing(), dim_.dim, letters_, start, 0);
        // Closes the group begun in AskSecondEdge, after the text as its last piece.
        StopGroupOnLayer(vars_.layers.current);
        highlight_.Clear();
        step_ = Step::FirstEdge;
    }

    // Declared first because members below read it while they are being initialised.
    TDrawingVars& vars_ = CurrentVars();
    const AngleStyle savedAngleStyle_ = vars_.units.angle.style;
    Override<AngleStyle> angleStyle_{vars_.units.angle.style, vars_.units.angle.style};
    Override<Terminator> terminator_{vars_.dims.terminators.kind, Terminator::Arrow};
    Highlight highlight_;
    TemporaryFigure preview_;

    Step step_ = Step::FirstEdge;
    Edge first_, second_;
    Point vertex_;
    Segment legs_;
    std::pair<double, double> legAngles_;
    Sweep sweep_;
    Sweep kept_;  // before the ends were moved for filled heads
    double angle_ = 0;
    double radius_ = 0;

    TEntityRec dim_;
    ValueText letters_;
    double textWidth_ = 0;
    double blank_ = 0;
    Point textPoint_;
    // Holds the ends of a usable gap only while onArc_ is true.
    Segment gap_;
    bool onArc_ = false;
    bool inside_ = true;
};

}  // namespace

void RegisterAngularDimension() { RegisterState<AngularDimState>(StateId::DimAngular); }

}  // namespace zk
