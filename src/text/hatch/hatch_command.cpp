// Hatches selected or drawn boundaries with the current pattern, plainly or associatively, and removes hatching.
#include <cmath>
#include <optional>

#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/units/angle_text.h"
#include "display/busy_cursor.h"
#include "display/draw_entity.h"
#include "display/fills/entity_hatch.h"
#include "display/redraw_affected.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/polyline/ask_polyline.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/highlight.h"
#include "kernel/journal/journal.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/hatching/engine.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "text/hatch/drawn_outline.h"
#include "text/hatch/messages.h"
#include "text/hatch/pattern_load.h"
#include "text/hatch/states.h"
#include "text/ui/pattern_manager.h"

namespace zk {
namespace {

constexpr SelectionSet Boundaries = SelectionSet::Scratch;  // what is to be hatched
// Outlines drawn in this command are put in both sets: in the first to be hatched, and in this one
// so that a plain hatch can erase them afterwards.
constexpr SelectionSet DrawnBoundaries = SelectionSet::Exploded;

// What can bound a hatch, and of those what an associative hatch can be carried by.
// A wall stands for its outline.
constexpr KindSet BoundaryKinds{EntityKind::Line,    EntityKind::Circle, EntityKind::Bezier,   EntityKind::Arc,
                                EntityKind::Ellipse, EntityKind::Text,   EntityKind::Line3d,   EntityKind::BSpline,
                                EntityKind::Polygon, EntityKind::Slab,   EntityKind::Polyline, EntityKind::Wall};
constexpr KindSet AssociativeKinds{EntityKind::Circle, EntityKind::Arc,      EntityKind::Ellipse, EntityKind::Polygon,
                                   EntityKind::Slab,   EntityKind::Polyline, EntityKind::Wall};
constexpr KindSet CarrierKinds{EntityKind::Polygon, EntityKind::Slab,   EntityKind::Polyline,
                               EntityKind::Circle,  EntityKind::Arc,    EntityKind::Ellipse,
                               EntityKind::BSpline, EntityKind::Bezier, EntityKind::Wall};

// A scale nearer to zero than this is replaced by 1.
constexpr double SmallestScale = 1e-12;
constexpr int SmallestPreview = 50;
constexpr int LargestPreview = 500;
// Three digits are enough for the largest size, 500.
constexpr int PreviewDigits = 3;

HatchVars& Hatch() { return CurrentDrawing().Vars().hatch; }
// The last digit is the island rule, and ten more makes it associative: 2 and 12 follow the same
// rule, the first plainly and the second associatively.
int StyleNumber() { return static_cast<int>(Hatch().style); }
bool IsAssociative() { return IsAssociativeStyle(StyleNumber()); }

Msg IslandRuleMessage(int style) {
    switch (style % 10) {
    case 2: return msg::RuleOutermostOnly;
    case 3: return msg::RuleIgnoresIslands;
    default: return msg::RuleEveryOtherIsland;
    }
}

std::string PatternInCapitals() { return UpperCase(Hatch().pattern); }

// What the layer holds now, which a plain hatch adds its lines to.
std::int32_t EntitiesOnLayer(Drawing& drawing, lgl_addr layer) {
    const std::optional<TLayerRec> record = DbGetLayer(drawing, layer);
    // A layer that cannot be read counts as holding nothing.
    return record ? record->entCount : 0;
}

// Plain island rules become their associative kind, and back; any other number becomes the plain first rule.
HatchStyle ToggledAssociative(HatchStyle style) {
    const int number = static_cast<int>(style);
    if (number >= 1 && number <= 3) {
        WrtReport(msg::HatchesAssociative);
        return static_cast<HatchStyle>(number + 10);
    }
    // 12 goes back to 2, while 4 or 14 lies in neither range and falls through to the first rule.
    if (number >= 11 && number <= 13) return static_cast<HatchStyle>(number - 10);
    return HatchStyle::Normal;
}

// One switch on the options menu: its key, the bit it flips in the hatch options, and what is
// reported for either state. AskOptions makes a key for every row of the table below.
struct OptionBit {
    Key key;
    Label label;
    std::uint8_t bit;
    Msg on, off;
};
constexpr OptionBit OptionBits[] = {
    {Key::F8, lbl::HatchMoves, HatchFollowsOrigin, msg::HatchFollowsOriginOn, msg::HatchFollowsOriginOff},
    {Key::F9, lbl::HatchTurns, HatchFollowsAngle, msg::HatchFollowsAngleOn, msg::HatchFollowsAngleOff},
    {Key::F10, lbl::HatchGrows, HatchFollowsScale, msg::HatchFollowsScaleOn, msg::HatchFollowsScaleOff},
};

// Keeps its place between prompts in step_, and what is to be hatched in the set Boundaries. With
// singleClick_ a selection is hatched, or stripped of its hatching, as soon as it is taken;
// without it selections add up until the user begins. Both ways meet in HatchBoundaries, which
// runs the engine and then empties the sets. Outlines drawn here belong to the transaction drawn_
// until a hatch commits them.
class HatchCommandState final : public Command {
public:
    HatchCommandState() {
        // The selection sets belong to no single run of the command, so anything left in them
        // would be hatched along with the first selection.
        ForgetBoundaries();
        ShowHatchStatus();
    }

private:
    enum class Step { Boundaries, Options, DrawBoundaries };

    Next Prompt() override {
        // Shown again before each prompt, so a newly chosen origin is marked at once.
        ShowHatchOriginMarker();
        switch (step_) {
        case Step::Boundaries: return AskBoundaries();
        case Step::Options: return AskOptions();
        case Step::DrawBoundaries: return AskDrawnBoundary();
        }
        return Next::Return();
    }

    // Selecting the boundaries

    Next AskBoundaries() {
        SelectOptions options;
        // A plain hatch leaves the picking open, and AddHatchBoundary then passes over what cannot
        // bound one.
        if (IsAssociative()) options.pickKinds = AssociativeKinds;
        return AskSelection(
            BoundaryKeys(), msg::SelectToHatch, [this](const Selection& picked) { Take(picked); }, options);
    }

    // The keys depend on the mode. In remove mode those for making hatches are left out. With
    // single clicks, removing is a switch; otherwise the keys to remove, begin and clear appear
    // once at least one boundary is held.
    Menu BoundaryKeys() {
        Menu menu(lbl::Hatch);
        if (!removing_) {
            menu.Act(Key::F7, lbl::PatternManager, [] {
                RunHatchPatternManager(CurrentDrawing());
                ShowHatchStatus();
            });
            menu.Act(Key::F8, lbl::DrawBoundary, [this] { StartDrawing(); });
            menu.Act(
                Key::F9, lbl::HatchAssociative, [] { ToggleAssociative(); }, SwitchLook(IsAssociative()));
            menu.Act(Key::F10, lbl::HatchOptions, [this] { step_ = Step::Options; });
            menu.Act(Key::ShiftF1, lbl::HatchPattern, [] { return AskPattern(); });
            menu.Act(Key::ShiftF2, lbl::ScaleKey, [] { return AskScale(); });
            menu.Act(Key::ShiftF3, lbl::HatchAngleKey, [] { return AskHatchAngle(); });
            menu.Act(Key::ShiftF4, lbl::HatchOriginKey, [] { return AskOrigin(); });
            menu.Act(Key::ShiftF5, lbl::PreviewSize, [] { return AskPreviewSize(); });
        }
        menu.Act(Key::ShiftF6, lbl::SolidFillKey, [this] { return ToSolidFill(); });
        if (singleClick_) {
            menu.Act(
                Key::ShiftF7, lbl::RemoveHatching, [this] { removing_ = !removing_; }, SwitchLook(removing_));
        } else if (boundaries_ > 0) {
            menu.Act(Key::ShiftF7, lbl::RemoveHatching, [this] { RemoveSelectedHatching(); });
            menu.Act(Key::ShiftF8, lbl::Begin, [this] { Begin(); });
            menu.Act(Key::ShiftF9, lbl::ClearBoundaries, [this] { ResetSelection(); });
        }
        return menu.Exit([this] {
            End();
            return Next::Return();
        });
    }

    void Take(const TModeRec& picked) {
        // With single clicks every selection stands alone. Otherwise they add up: taking 3
        // boundaries and then 2 leaves 5 to be hatched together.
        if (singleClick_ || hatched_) ResetSelection();
        hatched_ = false;
        TModeRec mode = picked;
        // Only entities that can carry a hatch matter in these modes, since the hatch is attached
        // to the entity and is not made of separate lines.
        if (IsAssociative() || removing_) mode.kinds = CarrierKinds;
        int added = 0;
        for (TEntityRec& ent : Entities(mode)) {
            if (ent.tag == ArrowheadTag) continue;
            // A refusal ends the loop, but what was added before it stays in the set and is still
            // hatched.
            if (!AddHatchBoundary(ent, !singleClick_)) break;
            ++added;
        }
        WrtCountMsg(added);
        // Without single clicks the boundaries wait here for the user to begin, to remove hatching
        // or to clear them.
        if (!singleClick_ || boundaries_ == 0) return;
        if (removing_) {
            RemoveSelectedHatching();
        } else {
            HatchBoundaries();
        }
    }

    // In remove mode only what carries a hatch counts; otherwise anything that can bound one, but hatch lines.
    bool AddHatchBoundary(TEntityRec& ent, bool highlight) {
        // An entity that is passed over also gives true, so that Take goes on to the next; false
        // is kept for a set that refuses.
        if (!BoundaryKinds.Contains(ent.kind)) return true;
        // While removing, the entity must have a hatch definition. While hatching, the lines of
        // earlier plain hatches are known by their tag and left out, or they would bound the new
        // hatch.
        if (removing_ ? !GetHatchDefinition(ent) : ent.tag == HatchLineTag) return true;
        if (!ssAdd(Boundaries, ent)) {
            wrterri(msg::BoundaryRefused);
            return false;
        }
        if (highlight) highlight_.Add(ent.addr);
        // Counted only after the set has taken the entity, which keeps the number in step with the
        // set.
        ++boundaries_;
        return true;
    }

    // Highlighting, set and count go together, because the menu and Take rely on the count to know
    // whether the set holds anything. Drawn outlines stay in their own set.
    void ResetSelection() {
        highlight_.Clear();
        ssClear(Boundaries);
        boundaries_ = 0;
    }

    void RemoveSelectedHatching() {
        highlight_.Clear();
        TModeRec mode = mode_init();
        mode_ss(mode, Boundaries);
        if (!RemoveHatchingInMode(mode)) wrterri(msg::HatchNotRemoved);
        // The selection is dropped even when the removal has failed.
        ResetSelection();
    }

    void Begin() {
        // Tried before anything else changes: if the pattern cannot be loaded, the selection and
        // its highlighting stay and another pattern can be chosen.
        if (!LoadPatternToHatch(CurrentDrawing(), Hatch().pattern)) return;
        WrtReport(msg::Hatching);
        highlight_.Clear();
        HatchBoundaries();
    }

    // Lays the whole pattern over the boundaries. What was added stays when the user stops it.
    void HatchBoundaries() {
        Drawing& drawing = CurrentDrawing();
        const HatchVars& hatch = Hatch();
        // Loaded here as well, because single clicks and drawn boundaries arrive without passing
        // through Begin.
        const std::optional<THatchHeader> pattern =
            LoadPatternToHatch(drawing, hatch.pattern) ? FindHatchPattern(drawing, hatch.pattern) : std::nullopt;
        if (!pattern) return;
        const TDrawingVars& vars = drawing.Vars();
        HatchRequest request{.pattern = hatch.pattern,
                             .style = StyleNumber(),
                             .placement = {hatch.origin, hatch.angle, hatch.scale},
                             .boundaryVisible = hatch.boundaryVisible,
                             .layer = vars.layers.current,
                             .redraw = Redraw::Yes,
                             .lineStyle = vars.style,
                             .z = vars.z.base};
        // The tag by which AddHatchBoundary later tells hatch lines from boundaries.
        request.lineStyle.tag = HatchLineTag;
        TModeRec mode = mode_init(drawing);
        mode_ss(mode, Boundaries);
        const auto trace = [](const TEntityRec& ent, SegmentSink emit) { TraceDrawnOutline(ent, emit); };
        // The earlier state is put back afterwards, so a cursor that was already busy stays so.
        const bool wasBusy = SetBusyCursor(true);
        // Both counts have to be taken before the engine runs, as the messages after it compare
        // against them. If the refusals go from 4 to 5 during the run, the store has already
        // reported and no second message is given.
        const std::uint64_t refusedBefore = drawing.Store().AllocationsRefused();
        const std::int32_t linesBefore = EntitiesOnLayer(drawing, request.layer);
        // The engine lays every family of the pattern, and stops when the user does, or has been told why.
        const HatchEnd end = HatchModeBoundaries(mode, request, HatchPatternLines(*pattern), trace);
        SetBusyCursor(wasBusy);
        // A drawing without room has said so, which tells the user more.
        if (end == HatchEnd::Refused && drawing.Store().AllocationsRefused() == refusedBefore)
            wrterri(msg::BoundaryNotHatched);
        // A plain hatch is its lines: a whole run that added none found no area between its boundaries.
        if (end == HatchEnd::Complete && !IsAssociative() && EntitiesOnLayer(drawing, request.layer) == linesBefore)
            wrterri(msg::NothingEnclosed);
        StopGroupOnLayer(vars.layers.current);
        // A plain hatch leaves its lines behind, and the drawn outlines are no longer needed. An
        // associative hatch is carried by its boundary, which must stay. The erasing goes before
        // the clearing, since it finds the outlines through the set.
        if (!IsAssociative()) EraseDrawnBoundaries();
        ssClear(DrawnBoundaries);
        ResetSelection();
        // Set after the reset, so that the next selection in Take starts afresh.
        hatched_ = true;
        // Without the commit, letting go of the transaction would take back the outlines that were
        // drawn. The erasing above comes first and so is committed with the rest.
        if (drawn_) drawn_->Commit();
        drawn_.reset();
        drawing.Journal().ForceStopPoint();
    }

    void EraseDrawnBoundaries() {
        TModeRec mode = mode_init();
        mode_ss(mode, DrawnBoundaries);
        EraseModeEntities(mode, {.report = false, .keepForRecall = false});
    }

    // Drawing boundaries. What is drawn and then left unhatched is taken back.

    void StartDrawing() {
        step_ = Step::DrawBoundaries;
        // An open transaction is kept when the user comes back to drawing. Replacing it would take
        // back the outlines drawn earlier and not yet hatched.
        if (!drawn_) drawn_.emplace(CurrentDrawing());
    }

    Next AskDrawnBoundary() {
        Menu menu(lbl::DrawBoundary);
        menu.Toggle(Key::ShiftF9, lbl::ShowOutline, Hatch().showOutline, msg::HatchOutlineShown,
                    msg::HatchOutlineHidden);
        menu.Exit([this] {
            step_ = Step::Boundaries;
            // With single clicks, plain outlines are gathered while drawing and hatched together
            // on leaving, which lets one drawn inside another count as an island. Without single
            // clicks they wait for the user to begin.
            if (singleClick_ && !IsAssociative() && boundaries_ > 0) HatchBoundaries();
        });

        polyline_.options.show = Hatch().showOutline;
        return AskPolyline(menu, polyline_, [this](const VertexList& vertices) { AddDrawnBoundary(vertices); });
    }

    void AddDrawnBoundary(const VertexList& vertices) {
        Drawing& drawing = CurrentDrawing();
        std::optional<TEntityRec> drawn = AddDrawnOutline(vertices);
        if (!drawn) return;
        TEntityRec& ent = *drawn;
        // AddDrawnOutline only stores the polyline, so it has to be drawn here to be seen.
        ent_draw_dl(ent, DrawMode::Draw);
        if (!ssAdd(DrawnBoundaries, ent)) wrterri(msg::BoundaryRefused);
        AddHatchBoundary(ent, !singleClick_);
        // Only a single-click associative hatch goes on at once, each outline being hatched as it
        // is finished.
        if (!singleClick_ || !IsAssociative()) return;
        HatchBoundaries();
        // Hatching has closed the transaction while the user is still drawing, so the next outline
        // needs a new one.
        drawn_.emplace(drawing);
    }

    // The options

    Next AskOptions() {
        HatchVars& hatch = Hatch();
        const bool associative = IsAssociative();
        const int rule = StyleNumber() % 10;
        Menu menu(lbl::HatchOptions);
        const Label rules[] = {lbl::HatchNormal, lbl::HatchOutermost, lbl::HatchIgnore};
        for (int n = 1; n <= 3; ++n) {
            menu.Act(
                static_cast<Key>(CodeOf(Key::F1) + n - 1), rules[n - 1],
                [n, associative] { Hatch().style = static_cast<HatchStyle>(associative ? n + 10 : n); },
                SwitchLook(rule == n));
        }
        std::string status = GetMsg(msg::IslandRuleIs) + GetMsg(IslandRuleMessage(StyleNumber()));
        if (associative) {
            menu.Act(
                Key::F5, lbl::HatchBoundaryOn, [] { Hatch().boundaryVisible = true; },
                SwitchLook(hatch.boundaryVisible));
            menu.Act(
                Key::F6, lbl::HatchBoundaryOff, [] { Hatch().boundaryVisible = false; },
                SwitchLook(!hatch.boundaryVisible));
            status +=
                GetMsg(msg::BoundaryIs) + GetMsg(hatch.boundaryVisible ? msg::BoundaryIsShown : msg::BoundaryIsHidden);
        }
        // The handlers keep a reference to their row, which is sound because the table lasts as
        // long as the program.
        for (const OptionBit& option : OptionBits) {
            menu.Act(
                option.key, option.label,
                [&option] {
                    // Flips this bit and leaves the others: with bit 4, options of 5 become 1, and
                    // 5 again at the next press. The report then reads the new state.
                    Hatch().options ^= option.bit;
                    WrtReport((Hatch().options & option.bit) != 0 ? option.on : option.off);
                },
                SwitchLook((hatch.options & option.bit) != 0));
        }
        WrtReport(status);
        return AskKey(menu.Back(step_, Step::Boundaries), associative ? msg::ChooseBoundaryToo : msg::ChooseIslandRule);
    }

    // Settings on the side

    static void ToggleAssociative() {
        Hatch().style = ToggledAssociative(Hatch().style);
        ShowHatchStatus();
    }

    static Next AskPattern() {
        return Ask(StateId::GetHatchPattern, HatchPatternArgs{Hatch().pattern},
                   [](HatchPatternArgs&) { ShowHatchStatus(); });
    }

    static Next AskScale() {
        return AskReal(GetMsg(msg::ScaleOfPattern) + PatternInCapitals() + ": ", Hatch().scale, [](double scale) {
            // The size is compared without its sign, so -2 is kept as it is, while 0 becomes 1.
            if (std::abs(scale) < SmallestScale) scale = 1;
            Hatch().scale = scale;
            if (auto pattern = FindHatchPattern(CurrentDrawing(), Hatch().pattern)) {
                // Written to the pattern's header too, so the scale becomes the pattern's own
                // default and not just the current setting. AskHatchAngle does the same with the
                // angle.
                pattern->defaults.scale = scale;
                WriteHatchHeader(*pattern);
            }
            ShowHatchStatus();
        });
    }

    static Next AskHatchAngle() {
        return AskAngle(msg::EnterHatchAngle, Hatch().angle, [](double angle) {
            Hatch().angle = angle;
            if (auto pattern = FindHatchPattern(CurrentDrawing(), Hatch().pattern)) {
                pattern->defaults.angle = angle;
                WriteHatchHeader(*pattern);
            }
            ShowHatchStatus();
        });
    }

    static Next AskOrigin() {
        return AskPoint(Menu(lbl::HatchOriginKey).Exit(), msg::ClickHatchOrigin, [](Point at) {
            // Unlike scale and angle, the origin is kept in the hatch settings alone and not with
            // the pattern.
            Hatch().origin = at;
            ShowHatchStatus();
        });
    }

    static Next AskPreviewSize() {
        const int offered = Read_Ini_Integer("Hatch/Linetype Preview", "Size", 100);
        return AskInteger(msg::EnterPreviewSize, offered, PreviewDigits, [](int size) {
            // Sizes outside the range are brought to its nearer end: 30 is stored as 50, and 999
            // as 500.
            Write_Ini_Integer("Hatch/Linetype Preview", "Size", std::clamp(size, SmallestPreview, LargestPreview));
            ShowHatchStatus();
        });
    }

    Next ToSolidFill() {
        // Ended first, so that outlines drawn and not hatched are gone before the fill tool
        // starts.
        End();
        Next next = Next::Start(StateId::SolidFill);
        // When the fill tool is done this command returns as well, and does not resume with its
        // emptied state.
        next.then = [] { return Next::Return(); };
        return next;
    }

    // Boundaries drawn and not hatched go with the transaction; highlighting with its guard.
    void End() {
        ForgetBoundaries();
        drawn_.reset();
        marker_.Clear();
    }

    static void ForgetBoundaries() {
        ssClear(Boundaries);
        ssClear(DrawnBoundaries);
    }

    // A cross at the origin of new hatches, while the command runs.
    void ShowHatchOriginMarker() {
        TEntityRec mark = InitEntity(EntityKind::Marker);
        // Both points of the marker are put at the origin.
        mark.marker.position = mark.marker.second = Hatch().origin;
        mark.marker.style = MarkStyle::Cross;
        std::vector<TEntityRec> parts;
        parts.push_back(mark);
        marker_.Show(std::move(parts));
    }

    Step step_ = Step::Boundaries;
    // Read once when the command starts, so a change to the setting counts from the next start.
    bool singleClick_ = Read_Ini_Bool("HatchPatterns", "SingleClick", true);
    bool removing_ = false;
    bool hatched_ = false;  // the selection has been hatched, and the next starts afresh
    // How many entities Boundaries holds through this command.
    int boundaries_ = 0;
    TPlinArgs polyline_{.prompt = GetMsg(msg::TheHatchBoundary), .options = {.runsQuickCommands = true}};
    SwitchShownWhile fillsShown_{CurrentDrawing().Vars().display.fills, true, MayShowFill};
    std::optional<Transaction> drawn_;  // of the boundaries that are drawn
    Highlight highlight_;
    TemporaryFigure marker_;
};

}  // namespace

// Puts pattern, scale, angle and island rule into one report. It reads the current settings, so
// callers change them first and then call it.
void ShowHatchStatus() {
    const HatchVars& hatch = Hatch();
    WrtReport(GetMsg(msg::StatusPattern) + PatternInCapitals() + GetMsg(msg::StatusScale) + cvrllst(hatch.scale) +
              GetMsg(msg::StatusAngle) + FormatAngle(hatch.angle, AngleKind::Absolute, CurrentDrawing().Vars().units) +
              GetMsg(msg::StatusIslands) + GetMsg(IslandRuleMessage(StyleNumber())));
}

void RegisterHatchCommand() { RegisterState<HatchCommandState>(StateId::Hatch); }

}  // namespace zk
