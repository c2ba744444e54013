// The linear dimension command: two points, measured along a direction, and a dimension line through a third. From its
// menu the same command continues a dimension as a baseline or chain run, adds the overall dimension of a run, takes
// the two points from an entity or from every point along a fence, gives new dimensions units of their own, and reaches
// the dimension settings.
#include "dims/linear/linear_command.h"

#include <array>
#include <functional>

#include "base/scoped.h"
#include "base/settings/preferences.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/units/distance_entry.h"
#include "base/units/messages.h"
#include "dims/leader/dim_leader.h"
#include "dims/linear/linear_geometry.h"
#include "dims/linear/messages.h"
#include "dims/parts/dim_texts.h"
#include "dims/parts/messages.h"
#include "dims/position/position_states.h"
#include "dims/runs/runs.h"
#include "dims/styles/style_file.h"
#include "display/draw_entity.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/status/coordinates.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/dimensions/dimension_frame.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/dimensions/dimension_scale.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// In drawing units. A dimension no longer than this measures nothing worth showing.
constexpr double ShortestDimension = 1.0;
// Below this, an aspect would make the texts vanish.
constexpr double LeastAspect = 1e-6;
constexpr int LongestDimText = 132;
constexpr int MostDecimals = 12;

// Names the attribute that marks an overall dimension. It is written into the drawing, so under
// another name the dimensions stored before would no longer match.
constexpr std::string_view OverallPointAttrib = "ZKDIM-OALL";

struct DirectionRow {
    Key key;
    DimensionDirection direction;
    Label label;
    Msg nowMeasuring;
};
// One row feeds the key, its highlighted state and the report of the current direction, so a
// direction missing here could be neither chosen nor announced.
constexpr std::array DirectionRows{
    DirectionRow{Key::F1, DimensionDirection::Horizontal, lbl::Horizontal, msg::MeasureHorizontally},
    DirectionRow{Key::F2, DimensionDirection::Vertical, lbl::Vertical, msg::MeasureVertically},
    DirectionRow{Key::F3, DimensionDirection::Aligned, lbl::Aligned, msg::MeasureAligned},
    DirectionRow{Key::F4, DimensionDirection::Rotated, lbl::AtAngle, msg::MeasureAtAngle},
};

struct UnitRow {
    Key key;
    UnitSystem system;
    Label label;
};
// AskUnits builds its keys from these rows and OwnUnitsCaption finds its caption in them; a system
// without a row would show an empty caption.
constexpr std::array UnitRows{
    UnitRow{Key::F1, UnitSystem::FeetInchesFractions, lbl::ArchitecturalUnits},
    UnitRow{Key::F2, UnitSystem::FeetInchesHundredths, lbl::EngineeringUnits},
    UnitRow{Key::F3, UnitSystem::DecimalFeet, lbl::DecimalFeet},
    UnitRow{Key::F4, UnitSystem::InchesFractions, lbl::FractionalInches},
    UnitRow{Key::F5, UnitSystem::DecimalInches, lbl::DecimalInches},
    UnitRow{Key::F6, UnitSystem::AutomaticMetric, lbl::AutomaticMetric},
    UnitRow{Key::F7, UnitSystem::Metres, lbl::Metres},
    UnitRow{Key::F8, UnitSystem::Centimetres, lbl::Centimetres},
    UnitRow{Key::F9, UnitSystem::Millimetres, lbl::Millimetres},
    UnitRow{Key::F10, UnitSystem::MetresMillimetres, lbl::MetresMillimetres},
    UnitRow{Key::ShiftF1, UnitSystem::GroupedMillimetres, lbl::GroupedMillimetres},
};

// Within four degrees, either way round.
bool Parallel(double a, double b) { return std::abs(std::sin(a - b)) < std::sin(radians(4)); }

// The systems for which AskUnits offers free or fixed decimals. Hundredths of inches, automatic
// metric and the two grouped systems are in neither this set nor IsFractional, so they get neither
// choice.
bool IsDecimal(UnitSystem system) {
    using enum UnitSystem;
    return system == DecimalFeet || system == Metres || system == DecimalInches || system == Centimetres ||
           system == Millimetres;
}

// Shares no system with IsDecimal. AskUnits relies on that, as it gives Shift+F5 to stacked
// fractions for these systems and to the number of decimals for the others.
bool IsFractional(UnitSystem system) {
    return system == UnitSystem::FeetInchesFractions || system == UnitSystem::InchesFractions;
}

// A machine of steps: Prompt asks the question of step_, and the answer sets the next step. A
// dimension goes from its two points and its line through BuildAndLayOut to StoreLinearDimension,
// with detours to edit or place its text. Single dimensions, runs and automatic runs share those
// detours, so afterStore_, afterEdit_ and afterPlacement_ hold the way back. dims_ is the
// drawing's own settings, not a copy, so whatever a run changes there has to be put back.
class LinearDimState final : public Command {
public:
    LinearDimState() {
        // Each start of the command goes back to the drawing's units. Zero lies below OwnUnits,
        // the number from which a dimension has a system of its own.
        ownUnits_.unitSystem = 0;
        if (dims_.text.aspect < LeastAspect) dims_.text.aspect = 1;
        ShowDirection();
        if (dims_.automatic.startAtOnce) StartAutomatic();
    }

private:
    enum class Step {
        FirstPoint,
        SecondPoint,
        DimLine,
        TextEdit,
        Placement,
        Continuation,
        RunLine,
        EntityPick,
        Automatic,
        NextAuto,
        Units,
        StyleFiles
    };

    // ---- The questions ----

    Next Prompt() override {
        // Takes away the line of the question before; a step that wants one sets it again.
        ClearRubberBand();
        switch (step_) {
        case Step::FirstPoint: return AskFirstPoint();
        case Step::SecondPoint: return AskSecondPoint();
        case Step::DimLine: return AskDimLine();
        case Step::TextEdit: return AskDimText();
        case Step::Placement: return AskPlacement();
        case Step::Continuation: return AskContinuation();
        case Step::RunLine: return AskRunLine();
        case Step::EntityPick: return AskEntity();
        case Step::Automatic: return AskAutomatic();
        case Step::NextAuto: return NextAutoDimension();
        case Step::Units: return AskUnits();
        case Step::StyleFiles: return AskStyleFiles();
        }
        return Next::Return();
    }

    Next AskFirstPoint() {
        // Runs and overall dimensions alter the extension offsets in the drawing's settings. They
        // go back here, before a new dimension or a settings state can read the altered values.
        PutBackOffsets();
        Menu keys(lbl::LinearDim);
        for (const DirectionRow& row : DirectionRows) {
            keys.Act(
                row.key, row.label, [this, row] { return ChooseDirection(row.direction); },
                SwitchLook(dims_.direction == row.direction));
        }
        keys.Act(
                Key::F5, lbl::KeepAsEntity,
                [this] { ToggleWithMsg(dims_.associative, msg::KeepAsEntityOn, msg::KeepAsEntityOff); },
                SwitchLook(dims_.associative))
            .Act(Key::F6, lbl::DimEntity, [this] { step_ = Step::EntityPick; })
            .Needs(StateId::PickEntityForDim)
            .Act(Key::F7, lbl::AutoDim, [this] { StartAutomatic(); })
            .Needs(StateId::AutoDim);
        // Units of its own make sense only for a dimension kept as an entity, since AddAsParts
        // clears dmunits for loose parts.
        if (dims_.associative) {
            // F8 has two faces: with own units in force it shows them and returns to the drawing's
            // units, otherwise it opens the choice.
            if (ownUnits_.unitSystem >= DimensionPart::OwnUnits) {
                keys.Act(Key::F8,
                         KeyLabel{.caption = GetMsgText(msg::OwnUnitsCaption) + OwnUnitsCaption(),
                                  .hint = LblGetHint(lbl::DimDrawingUnits)},
                         [this] { ownUnits_.unitSystem = 0; });
            } else {
                keys.Act(Key::F8, lbl::OwnUnits, [this] { step_ = Step::Units; });
            }
        }
        if (canContinue_) {
            keys.Act(Key::F9, lbl::Baseline, [this] { StartContinuation(RunStyle::Baseline); })
                .Act(Key::F10, lbl::Chain, [this] { StartContinuation(RunStyle::Chain); });
        }
        // A chain that was left through Exit has canContinue_ cleared but shownStyle_ still set,
        // and that is when its overall dimension is offered. The increment must be above zero
        // because the overall line lies one increment beyond the run's.
        if (shownStyle_ == RunStyle::Chain && dims_.lines.increment > 0 && !canContinue_ && lastMade_) {
            keys.Act(Key::ShiftF1, lbl::Overall, [this] { return StartOverall(); });
        }
        keys.Act(Key::ShiftF2, lbl::DimStyleFiles, [this] { step_ = Step::StyleFiles; })
            .Act(Key::ShiftF3, lbl::DimTextSettings, [this] { return Settings(StateId::DimTextSettings); })
            .Needs(StateId::DimTextSettings)
            .Act(Key::ShiftF4, lbl::DimLineSettings, [this] { return Settings(StateId::DimLineSettings); })
            .Needs(StateId::DimLineSettings)
            .Act(Key::ShiftF5, lbl::DimTerminators, [this] { return Settings(StateId::DimTerminators); })
            .Needs(StateId::DimTerminators)
            .Act(Key::ShiftF6, lbl::AutoDimSettings, [this] { return Settings(StateId::AutoDimSettings); })
            .Needs(StateId::AutoDimSettings)
            .Start(Key::ShiftF7, lbl::ExplodeDims, StateId::ExplodeDim)
            .Start(Key::ShiftF8, lbl::ChangeDims, StateId::ChangeDim)
            .Exit([this] {
                StopGroup();
                return Next::Return();
            });
        return AskPoint(keys, msg::ClickFirstDimPoint, [this](Point p) { BeginDimension(p); });
    }

    Next AskSecondPoint() {
        SetRubberLine(p1_);
        return AskPoint(Menu(lbl::LinearDim).Back(step_, Step::FirstPoint), msg::ClickSecondDimPoint,
                        [this](Point p) { TakeSecondPoint(p, Step::FirstPoint); });
    }

    Next AskDimLine() {
        const Msg prompt = dims_.lines.fixedDistance ? msg::ClickDimLineSide : msg::ClickDimLine;
        return Ask(StateId::DimLinePosition, DimPositionArgs{.prompt = prompt, .first = p1_, .second = p2_},
                   [this](DimPositionArgs& answer) {
                       if (!answer.point) {
                           step_ = Step::FirstPoint;
                           return;
                       }
                       p3_ = *answer.point;
                       // With a fixed distance the click only tells the side; the line's distance
                       // comes from the increment in the settings.
                       if (dims_.lines.fixedDistance && !run_.automatic) p3_ = FixedLinePoint(p1_, p2_, p3_);
                       BuildAndLayOut();
                   });
    }

    Next AskDimText() {
        const double measured = dim_.dim.dmdis;
        const std::string offered = tostr(measured, vars_.units.distance);
        return AskText(msg::DimText, offered, LongestDimText, [this, offered, measured](const std::string& answer) {
            text_ = {.value = measured};
            // An answer left as offered keeps the measured value at full precision. If the units
            // show two decimals, 12.3456 is offered as 12.35, and reading that back would lose the
            // rest. An edited answer that reads as a distance replaces the value; anything else
            // becomes the words of the text.
            if (answer != offered) {
                if (const auto typed = todis(answer, vars_.units.distance.unitSystem)) {
                    text_.value = *typed;
                } else {
                    text_.words = answer;
                }
            }
            // Set before the layout, which may replace it with Placement or store the dimension at
            // once.
            step_ = afterEdit_;
            FillDimTextStyle(drawing_, dim_.dim);
            LayoutLinearDimension();
        });
    }

    Next AskPlacement() {
        const ValueText text = LetterDimText(dim_.dim, text_, DrawingDimUnits(drawing_));
        // The given angle counts from the dimension line. For a line at 30 degrees, the initial
        // offset of a quarter turn gives 120 degrees, which is then normalized.
        const double angle = NormalizeTextAngle(angleGiven_ ? placementAngle_ + textAngleOffset_ : placementAngle_);
        // Shown again at each question, since the text settings can be changed from here and the
        // question then comes back.
        ShowDimLines();
        DimPositionArgs args{.prompt = placementPrompt_, .textWidth = text.width, .textAngle = angle};
        args.keys = {{Key::F1, lbl::DimTextAngle, SwitchLook(angleGiven_)},
                     {Key::F3, lbl::TextLeader, KeyLook::Normal, StateId::DimLeader},
                     {Key::F6, lbl::DimTextSettings, KeyLook::Normal, StateId::DimTextSettings}};
        return Ask(StateId::DimTextPosition, std::move(args),
                   [this, angle](DimPositionArgs& answer) -> std::optional<Next> {
                       if (answer.point) return Accept(TextPlace{*answer.point, angle});
                       if (!answer.key) return Accept(std::nullopt);  // where the dimension would put it
                       if (*answer.key == Key::F1) return ToggleTextAngle();
                       if (*answer.key == Key::F3) return PutOnLeader();
                       if (*answer.key == Key::F6) return PlacementTextSettings();
                       return std::nullopt;
                   });
    }

    Next AskContinuation() {
        const bool chain = run_.style == RunStyle::Chain;
        Menu keys(chain ? lbl::Chain : lbl::Baseline);
        if (chain) keys.Act(Key::F1, lbl::NewRunLine, [this] { step_ = Step::RunLine; });
        // Leaving the run puts back the settings it changed and rules out continuing it further;
        // only the overall dimension of a chain is offered after this.
        keys.Exit([this] {
            ClearContinuation();
            step_ = Step::FirstPoint;
        });
        return AskPoint(keys, msg::ClickNextRunPoint, [this](Point p) { return ContinueTo(p); });
    }

    Next AskRunLine() {
        return AskPoint(Menu(lbl::Chain).Back(step_, Step::Continuation), msg::ClickRunLine, [this](Point p) {
            run_.linePoint = p;
            // Holds for the next dimension only; ContinueTo hands it on and clears it.
            newRunLine_ = true;
            step_ = Step::Continuation;
        });
    }

    Next AskEntity() {
        return Ask(StateId::PickEntityForDim, PickForDimArgs{}, [this](PickForDimArgs& answer) {
            if (!answer.found) {
                step_ = Step::FirstPoint;
                return;
            }
            p1_ = answer.first;
            runFirst_ = p1_;
            run_.first = p1_;
            TakeSecondPoint(answer.second, Step::EntityPick);
            // Has to follow TakeSecondPoint, which sets FirstPoint on success. This way the
            // command returns to picking entities after the dimension is stored.
            afterStore_ = Step::EntityPick;
        });
    }

    Next AskAutomatic() {
        return Ask(StateId::AutoDim, AutoDimArgs{.run = &run_},
                   [this](AutoDimArgs& answer) { return TakeAutoPoints(std::move(answer)); });
    }

    Next AskUnits() {
        // The setting holds OwnUnits plus the number of the system. Below OwnUnits there is no own
        // system, and the 0 used for it then is only a filler, which is why the tests below ask
        // for own as well.
        const bool own = ownUnits_.unitSystem >= DimensionPart::OwnUnits;
        const UnitSystem system{own ? ownUnits_.unitSystem - DimensionPart::OwnUnits : 0};
        Menu keys(lbl::OwnUnits);
        for (const UnitRow& row : UnitRows) {
            keys.Act(
                row.key, row.label,
                [this, row] { ownUnits_.unitSystem = DimensionPart::OwnUnits + static_cast<int>(row.system); },
                SwitchLook(own && system == row.system));
        }
        const bool grouped = system == UnitSystem::MetresMillimetres || system == UnitSystem::GroupedMillimetres;
        if (own && !grouped) {
            keys.Act(
                Key::ShiftF3, lbl::UnitMarks,
                [this] { ToggleWithMsg(ownUnits_.hideUnitMarks, msg::UnitMarksHidden, msg::UnitMarksShown); },
                SwitchLook(!ownUnits_.hideUnitMarks));
        }
        if (own && IsFractional(system)) {
            keys.Act(
                Key::ShiftF5, lbl::StackedFractions,
                [this] {
                    ToggleWithMsg(ownUnits_.stackedFractions, msg::StackedFractionsOn, msg::StackedFractionsOff);
                },
                SwitchLook(ownUnits_.stackedFractions));
        }
        if (own && IsDecimal(system)) {
            keys.Act(
                Key::ShiftF4, lbl::FreeDecimals,
                [this] {
                    ownUnits_.fixedDecimals = !ownUnits_.fixedDecimals;
                    ShowDecimals();
                },
                SwitchLook(!ownUnits_.fixedDecimals));
            if (ownUnits_.fixedDecimals) {
                keys.Act(Key::ShiftF5, lbl::DecimalPlaces, [this] {
                    return AskInteger(msg::DecimalsPrompt, ownUnits_.decimalPlaces, 3, [this](int count) {
                        // Keeps any typed count within the range: 15 becomes 12 and -1 becomes 0.
                        ownUnits_.decimalPlaces = std::clamp(count, 0, MostDecimals);
                        ShowDecimals();
                    });
                });
            }
        }
        keys.Back(step_, Step::FirstPoint);
        return AskKey(keys, msg::ChooseUnits);
    }

    Next AskStyleFiles() {
        const Menu keys = Menu(lbl::DimStyleFiles)
                              .Act(Key::F1, lbl::LoadDimStyleFile,
                                   [this] {
                                       return LoadDimStyleDialog([this](ExtensionOffsets offsets) {
                                           // The loaded style brings offsets of its own. Without
                                           // this the next first point would put the former ones
                                           // back over them.
                                           savedOffsets_ = {offsets.first, offsets.second};
                                       });
                                   })
                              .Act(Key::F2, lbl::SaveDimStyleFile, [] { return SaveDimStyleDialog(); })
                              .Start(Key::F3, lbl::OpenDimStyleLibrary, StateId::DimStyles)
                              .Back(step_, Step::FirstPoint)
                              .Otherwise([](Key) {});
        return AskKey(keys, msg::ChooseStyleFileAction);
    }

    // ---- What the answers do ----

    // The given angle is asked at once, and then the first point again.
    std::optional<Next> ChooseDirection(DimensionDirection direction) {
        dims_.direction = direction;
        ShowDirection();
        // Only a rotated direction needs an angle; for the others the first point is asked again
        // at once.
        if (direction != DimensionDirection::Rotated) return std::nullopt;
        return AskAngle(msg::DimLineAngle, dims_.angle, [this](double a) { dims_.angle = a; });
    }

    void ShowDirection() const {
        for (const DirectionRow& row : DirectionRows) {
            if (row.direction == dims_.direction) WrtReport(row.nowMeasuring);
        }
    }

    void BeginDimension(Point p) {
        // A new first point closes whatever went before: the open group, the run and the settings
        // that the run changed. It comes before the new points are recorded, so that the next
        // dimension starts with a run count of 0.
        StopGroup();
        ClearContinuation();
        run_.automatic = false;
        p1_ = p;
        runFirst_ = p;
        run_.first = p;
        step_ = Step::SecondPoint;
    }

    void TakeSecondPoint(Point p, Step tooShort) {
        p2_ = p;
        // The length that counts is the one along the dimension line, so the angle comes first.
        // Measured horizontally, the points (0,0) and (0,50) give 0 and are refused although they
        // lie 50 apart. A length of exactly 1 is refused as well.
        lineAngle_ = DimensionLineAngle(dims_.direction, p1_, p2_, dims_.angle);
        if (MeasuredLength(p1_, p2_, lineAngle_) > ShortestDimension) {
            lastMade_ = true;
            afterStore_ = Step::FirstPoint;
            step_ = Step::DimLine;
            return;
        }
        lastMade_ = false;
        overall_ = false;
        wrterri(msg::PointsTooClose);
        // FirstPoint here means a pair clicked by hand: its first point stays and only the second
        // is asked again. Another caller gets the step it named.
        step_ = tooShort == Step::FirstPoint ? Step::SecondPoint : tooShort;
    }

    Point FixedLinePoint(Point first, Point second, Point through) const {
        return FixDimLineDistance(
            first, second, through,
            {.direction = dims_.direction, .givenAngle = dims_.angle, .distance = dims_.lines.increment});
    }

    // Makes dim_ and lines_ from the three points and resets what belongs to one text. The first
    // dimension of a run is built with style None and so without a run; its tag is 1, as the count
    // goes up only after storing. The text starts as the measured value, with no angle given, and
    // the drawing's text angle is noted for StoreLinearDimension to restore.
    void BuildLinearDimension() {
        std::optional<DimensionRun> run;
        if (run_.style == RunStyle::Baseline) run = DimensionRun::Baseline;
        if (run_.style == RunStyle::Chain) run = DimensionRun::Chain;
        const LinearDimension built = ComputeLinearDimensionGeometry(drawing_, {.first = p1_,
                                                                                .second = p2_,
                                                                                .onLine = p3_,
                                                                                .lineAngle = lineAngle_,
                                                                                .run = run,
                                                                                .basePoint = runFirst_,
                                                                                .tag = run_.count + 1});
        dim_ = built.ent;
        lines_ = built.lines;
        const LinearDimensionValue value = ComputeLinearDimensionValue(dim_);
        text_ = {.value = value.fromFirst};
        angleGiven_ = false;
        textAngleOffset_ = HalfPi;
        textAngleBefore_ = vars_.text.angle;
    }

    void BuildAndLayOut() {
        BuildLinearDimension();
        if (!dims_.associative) {
            // Loose dimensions go through text editing first. A dimension whose line was just
            // clicked continues at afterStore_, while runs have already set step_ to their own
            // step, and that is where the edit returns.
            afterEdit_ = step_ == Step::DimLine ? afterStore_ : step_;
            step_ = Step::TextEdit;
            return;
        }
        LayoutLinearDimension();
    }

    // Decides whether the text is placed by hand; otherwise stores the dimension.
    void LayoutLinearDimension() {
        const ValueText text = LetterDimText(dim_.dim, text_, DrawingDimUnits(drawing_));
        const DimensionFrame frame(dim_.dim);
        const double lineAngle = frame.lineAngle;
        // Text that must stay horizontal is tested at angle 0, other text along the line.
        const double textAngle = dim_.dim.dimtih ? 0 : NormalizeTextAngle(lineAngle);
        // Limits are two values, one above the other, so the text needs twice the height: a size
        // of 3 counts as 6.
        const double sizeFactor = dims_.tolerance.showLimits ? 2 : 1;
        const bool noRotate = Prefs().doNotRotateDimensionText;
        const bool fits = LinearTextFits({.middle = frame.Middle(),
                                          .lineAngle = lineAngle,
                                          .room = frame.length,
                                          .textWidth = text.width,
                                          .textAngle = textAngle,
                                          .textHeight = dims_.text.size * sizeFactor,
                                          .slant = dim_.dim.dmslnt,
                                          .terminators = TerminatorAllowance()}) ||
                          (noRotate && dims_.lines.extension < dims_.text.gap);
        placementAngle_ = lineAngle;
        // Lack of room sends the text to be placed by hand even when automatic placement is on.
        // Automatic runs and unrotated text skip that question, but are still asked when automatic
        // placement is off. Only what passes both tests is stored here directly.
        if (!fits && !run_.automatic && !noRotate) {
            placementPrompt_ = msg::NoRoomForText;
        } else if (!dims_.text.placeAutomatically) {
            placementPrompt_ = msg::ClickDimTextPlace;
        } else {
            StoreLinearDimension();
            return;
        }
        dim_.dim.dmtxtfix = true;
        // Placement may start from a single dimension, a run or an automatic run; Accept and
        // PutOnLeader go back to the step noted here.
        afterPlacement_ = afterStore_;
        step_ = Step::Placement;
    }

    // The length that terminators take from the room for the text. Their size is a factor of the
    // text size: with a factor of 1, a ratio of 3 and text of 2.5, an arrow takes 7.5, and a dot
    // of the same factor takes half of 2.5, or 1.25. Ticks take nothing, nor do arrows when both
    // halves of the line are left out.
    double TerminatorAllowance() const {
        const DimensionPart& dim = dim_.dim;
        switch (dim.dimtic) {
        case Terminator::Arrow: return dim.dmnoline1 && dim.dmnoline2 ? 0 : dim.dmarrsz * dim.arratio * dim.dmtxtsz;
        case Terminator::Dot: return dim.dmarrsz * dim.dmtxtsz / 2;
        case Terminator::Tick: return 0;
        }
        return 0;
    }

    struct TextPlace {
        Point start;
        double angle;
    };

    // Exit keeps the place that the dimension would give its text.
    Next Accept(std::optional<TextPlace> place) {
        // Tells a text placed by hand from one that the dimension places itself; AddAsParts
        // chooses by it how loose texts are lettered.
        dim_.dim.dmtxtfix = place.has_value();
        if (place) {
            dim_.dim.txtpt = place->start;
            dim_.dim.dmtang = place->angle;
            // Holds only while the dimension is being stored; StoreLinearDimension then restores
            // the angle noted when it was built.
            vars_.text.angle = place->angle;
        }
        step_ = afterPlacement_;
        StoreLinearDimension();
        return Next::Again();
    }

    Next ToggleTextAngle() {
        angleGiven_ = !angleGiven_;
        // Switching the angle off keeps the offset, so it is offered again the next time.
        if (!angleGiven_) return Next::Again();
        WrtReport(msg::TextAngleGiven);
        return AskAngle(msg::TextAnglePrompt, textAngleOffset_, [this](double a) { textAngleOffset_ = a; });
    }

    Next PutOnLeader() {
        dim_.dim.dmtang = NormalizeTextAngle(placementAngle_);
        return Ask(StateId::DimLeader, DimLeaderArgs{.dimension = dim_, .text = text_}, [this](DimLeaderArgs& answer) {
            // The leader state worked on a copy of dim_. With fewer than two points the copy is
            // dropped, dim_ stays as it was and the placement is asked again.
            if (answer.dimension.dim.LeaderPoints().size() < 2) return;
            dim_ = answer.dimension;
            // Tells AddAsParts whether the loose text already stands at the end of the leader, as
            // it must not be lettered twice.
            leaderLettered_ = answer.lettered;
            dim_.dim.dmleader = true;
            dim_.dim.dmtxtfix = false;
            vars_.text.angle = dim_.dim.dmtang;
            step_ = afterPlacement_;
            StoreLinearDimension();
        });
    }

    // The text takes what was set: its size and font, and so its box at the cursor.
    Next PlacementTextSettings() {
        return Ask(StateId::DimTextSettings, Action<>([this] {
                       TakeOffsetsFromSettings();
                       FillDimTextStyle(drawing_, dim_.dim);
                   }));
    }

    // The continuation is an Action, so that it is not taken for the record of the settings state.
    Next Settings(StateId settings) {
        return Ask(settings, Action<>([this] { TakeOffsetsFromSettings(); }));
    }

    // The dimension line and the extension lines, while the text is placed. A text in the line leaves out the halves
    // that the dimension leaves out.
    void ShowDimLines() {
        const DimensionPart& dim = dim_.dim;
        std::vector<TEntityRec> shown;
        const Point middle = pnt_mean(lines_.line.from, lines_.line.to);
        // The line runs past both ends by the overshoot: from 0 to 100 with an overshoot of 2, it
        // shows from -2 to 102.
        const Point from = pnt_polar(lines_.line.from, lines_.lineAngle + Pi, dim.dmovr);
        const Point to = pnt_polar(lines_.line.to, lines_.lineAngle, dim.dmovr);
        // Text counts as above the line only if it runs along it. Text kept horizontal on a line
        // that is not nearly horizontal sits in the line, so the halves that are left out matter
        // again.
        const bool textAbove = dim.dimtad && !(dim.dimtih && !Parallel(lines_.lineAngle, 0));
        // With text in the line and both halves left out, none of these cases applies and no
        // dimension line is shown.
        if (textAbove || (!dim.dmnoline1 && !dim.dmnoline2)) {
            shown.push_back(ShowDimLine(from, to));
        } else if (!dim.dmnoline1) {
            shown.push_back(ShowDimLine(from, middle));
        } else if (!dim.dmnoline2) {
            shown.push_back(ShowDimLine(middle, to));
        }
        if (!dim.dimse1 && !dim.dinstd)
            shown.push_back(ShowDimLine(lines_.firstExtension.from, lines_.firstExtension.to));
        if (!dim.dimse2 && !dim.dinstd)
            shown.push_back(ShowDimLine(lines_.secondExtension.from, lines_.secondExtension.to));
        shownLines_.Show(std::move(shown));
    }

    // A line at the drawing's base elevation in the current style, to be shown and never stored.
    TEntityRec ShowDimLine(Point from, Point to) const {
        TEntityRec ent = DbInitEntity(drawing_, EntityKind::Line);
        ent.line = {AtZ(from, vars_.z.base), AtZ(to, vars_.z.base)};
        SetEntityStyle(vars_.style, ent);
        return ent;
    }

    // ---- Storing ----

    // Writing and placing the text turn the drawing's text angle; the dimension leaves it as it found it.
    void StoreLinearDimension() {
        shownLines_.Clear();
        const bool added = AddLinearDimension();
        vars_.text.angle = textAngleBefore_;
        // A dimension that could not be stored must not become the base for the next one in a run.
        if (added) RememberLast();
        // Without automatic grouping the group ends after each dimension, so the next one does not
        // join it.
        if (!Prefs().automaticallyGroupDimensions) StopGroup();
        // An overall dimension uses the run record as a baseline of its own, so the run has to end
        // here; otherwise the next dimension would be treated as part of it.
        if (overall_) {
            overall_ = false;
            EndRun();
            run_.automatic = false;
        }
        // Moves on only from the steps of a dimension still being made. Runs, Accept and
        // AskDimText have already set where to go, and that step must stand.
        if (step_ == Step::DimLine || step_ == Step::TextEdit || step_ == Step::Placement) step_ = afterStore_;
    }

    bool AddLinearDimension() { return dims_.associative ? AddAsEntity() : AddAsParts(); }

    bool AddAsEntity() {
        dims_.keepCurrentStyle = false;
        // In a chain the first extension line falls where the dimension before has its second. The
        // first dimension is built with style None and so keeps its own.
        if (run_.style == RunStyle::Chain && Prefs().suppressWitnessLine1) dim_.dim.dimse1 = true;
        // Where the line and the text went, which the record keeps for its extents and for other readers.
        RememberDimensionLayout(dim_);
        const lgl_addr layer = vars_.layers.current;
        // A failure leaves before drawing and attributes, and the false result keeps
        // StoreLinearDimension from remembering the dimension.
        if (!AddEntityToLayer(drawing_, dim_, vars_.style, layer)) return false;
        AddRunAttributes();
        ent_draw_dl(dim_, DrawMode::Draw);
        return true;
    }

    bool AddAsParts() {
        dims_.keepCurrentStyle = false;
        if (run_.style == RunStyle::Chain && Prefs().suppressWitnessLine1) dim_.dim.dimse1 = true;
        dim_.dim.dmunits = 0;
        // The parts are made without texts, which follow in one of three ways: already lettered by
        // the leader, at the place chosen by hand, or where the dimension works them out. If the
        // parts fail, no text is tried.
        const Override<GeneratedTarget> target(dims_.target, GeneratedTarget::DrawingWithoutTexts);
        // The leader has lettered its text at its end.
        const bool added = AddDimensionParts(drawing_, dim_, WithTexts::No) &&
                           (dim_.dim.dmleader   ? leaderLettered_
                            : dim_.dim.dmtxtfix ? AddPlacedTexts()
                                                : AddLinearDimensionTexts(drawing_, dim_, text_));
        // Runs after a failure too, so that the parts already stored are drawn and the set does
        // not carry them over to the next dimension.
        DrawAndForgetParts();
        return added;
    }

    bool AddPlacedTexts() {
        const ValueText text = LetterDimText(dim_.dim, text_, DrawingDimUnits(drawing_));
        return DrawDimensionText(drawing_, dim_.dim, text, dim_.dim.txtpt, dim_.dim.dmtang);
    }

    void DrawAndForgetParts() {
        for (const lgl_addr address : SsMembers(drawing_, SelectionSet::Unused)) {
            if (const auto ent = ent_get(address)) ent_draw_dl(*ent, DrawMode::Draw);
        }
        ssClear(SelectionSet::Unused);
    }

    void AddRunAttributes() {
        // Later dimensions of a chain carry the points of its first one. The first itself has a
        // count of 0 and gets none. The names in RunPointAttribs must follow the order of
        // runPoints_: the two measured points, then the measuring point.
        if (run_.style == RunStyle::Chain && run_.count > 0) {
            const std::array points{runPoints_[0], runPoints_[1], runPoints_[2]};
            for (std::size_t i = 0; i < RunPointAttribs.size(); ++i) {
                AddAtrToChain(dim_, PointAttrib(RunPointAttribs[i], points[i]));
            }
        }
        if (overall_) AddAtrToChain(dim_, PointAttrib(OverallPointAttrib, runPoints_[0]));
        ent_update(dim_);
    }

    // Records what the next dimension of a run builds on. Style None marks a first dimension,
    // which sets the points and feet that anchor the run and makes continuing possible; later ones
    // replace only the last feet and the last point. The count goes up at the end, so it equals
    // the number of dimensions stored in the run.
    void RememberLast() {
        const DimensionPoints points = dimlin_points(dim_.dim);
        if (run_.style == RunStyle::None) {
            runPoints_ = {dim_.dim.pt1, dim_.dim.pt2, DimensionMeasurePoint(dim_)};
            firstFeet_ = {points.firstFoot, points.secondFoot};
            canContinue_ = true;
        }
        lastFeet_ = {points.firstFoot, points.secondFoot};
        run_.lineAngle = dim_.dim.dmang;
        // The direction from the measured point to the line, in which BuildOverallDimensionPoints
        // moves the line farther out.
        run_.outwards = angle(points.first, points.firstFoot);
        run_.footA = points.firstFoot;
        run_.footB = points.secondFoot;
        run_.linePoint = p3_;
        run_.second = p2_;
        runLast_ = p2_;
        ++run_.count;
        if (afterStore_ == Step::NextAuto) run_.style = autoStyle_;  // the rest of an automatic run continues it
    }

    // ---- Runs ----

    void StartContinuation(RunStyle style) {
        // Saved before the run changes them. EndRun trusts this copy whenever a style is set, so
        // the two are set together.
        savedRun_ = {dims_.lines.suppressFirst, dims_.lines.suppressSecond, dims_.lines.increment};
        run_.style = style;
        shownStyle_ = style;
        step_ = Step::Continuation;
    }

    Next ContinueTo(Point p) {
        // Baseline dimensions stack their lines; the extension lines of each start at the line before.
        ChainDimArgs args{.run = &run_, .second = p, .newLine = newRunLine_, .stack = run_.style == RunStyle::Baseline};
        // Works through the pointer to run_, so the line point read below is the one after this
        // step.
        ChainDimStep(args);
        // Only the first dimension after the line moved starts its extension line at the old one.
        const Finally keepOffset{[this, moved = newRunLine_] {
            if (moved) dims_.lines.secondOffset = savedOffsets_[1];
        }};
        // Cleared only now, after the arguments and the guard above have each taken their copy.
        newRunLine_ = false;
        p1_ = args.first;
        p2_ = args.second;
        p3_ = run_.linePoint;
        lineAngle_ = DimensionLineAngle(dims_.direction, p1_, p2_, dims_.angle);
        if (MeasuredLength(p1_, p2_, lineAngle_) <= ShortestDimension) {
            wrterri(msg::PointsTooClose);
            return Next::Again();
        }
        afterStore_ = Step::Continuation;
        // Comes before the layout, which may turn to TextEdit or Placement; BuildAndLayOut also
        // takes this step as the way back from editing.
        step_ = Step::Continuation;
        BuildAndLayOut();
        // In a chain the suppressed lines hold for a single dimension, whose record is already
        // built. A baseline run keeps them until EndRun.
        if (run_.style == RunStyle::Chain) {
            dims_.lines.suppressFirst = savedRun_.suppressFirst;
            dims_.lines.suppressSecond = savedRun_.suppressSecond;
        }
        return Next::Again();
    }

    Next StartOverall() {
        BuildOverallDimensionPoints();
        lineAngle_ = DimensionLineAngle(dims_.direction, p1_, p2_, dims_.angle);
        afterStore_ = Step::FirstPoint;
        step_ = Step::DimLine;
        // With a fixed distance there is nothing to click, as the line point has already moved one
        // increment outwards. Otherwise the step set above asks for the line.
        if (dims_.lines.fixedDistance) {
            p3_ = run_.linePoint;
            BuildAndLayOut();
        }
        return Next::Again();
    }

    // From the first point of the run to its last, one increment beyond its line. The extension lines start beyond the
    // run's line.
    void BuildOverallDimensionPoints() {
        p1_ = runFirst_;
        p2_ = runLast_;
        run_.automatic = true;
        const double outwards = run_.outwards;
        run_.linePoint = run_.linePoint + sincos(dims_.lines.increment, outwards);
        // Picks the end that lies farther from the opposite point, the outer end of the run, and
        // gives the distance to it. From (0,0) with the other point at (300,0), the feet (0,20)
        // and (100,20) give the first foot and so 20.
        const auto farther = [](Point from, Point away, const std::array<Point, 2>& ends) {
            return distance2(ends[0], away) > distance2(ends[1], away) ? distance2(from, ends[0])
                                                                       : distance2(from, ends[1]);
        };
        // The second offset is worked out first, because it reads the first offset before the next
        // line raises it. With an offset of 2 and a distance of 20 it becomes 22. AskFirstPoint
        // puts both back.
        dims_.lines.secondOffset = dims_.lines.firstOffset + farther(p1_, p2_, firstFeet_);
        dims_.lines.firstOffset += farther(p2_, p1_, lastFeet_);
        // A style other than None also makes EndRun restore the saved settings once the overall
        // dimension is stored.
        run_.style = RunStyle::Baseline;
        overall_ = true;
        canContinue_ = false;
    }

    // No dimension is left to continue.
    void ClearContinuation() {
        EndRun();
        canContinue_ = false;
    }

    void EndRun() {
        // Outside a run the saved copy may be older than settings changed since, and putting it
        // back would undo them.
        if (run_.style != RunStyle::None) {
            dims_.lines.suppressFirst = savedRun_.suppressFirst;
            dims_.lines.suppressSecond = savedRun_.suppressSecond;
            dims_.lines.increment = savedRun_.increment;
        }
        run_.style = RunStyle::None;
        run_.count = 0;
    }

    void StartAutomatic() {
        // Set before the question, since the AutoDim state is handed this run record.
        run_.style = dims_.automatic.run == DimensionRun::Chain ? RunStyle::Chain : RunStyle::Baseline;
        run_.automatic = true;
        PutBackOffsets();
        step_ = Step::Automatic;
    }

    Next TakeAutoPoints(AutoDimArgs answer) {
        if (!answer.found || answer.points.size() < 2) {
            shownStyle_ = dims_.automatic.run == DimensionRun::Chain ? RunStyle::Chain : RunStyle::Baseline;
            // Reset by hand and not through EndRun: nothing was saved for this attempt, so EndRun
            // would put back settings from an earlier run.
            run_.style = RunStyle::None;
            run_.automatic = false;
            lastMade_ = true;
            step_ = Step::FirstPoint;
            return Next::Again();
        }
        savedRun_ = {dims_.lines.suppressFirst, dims_.lines.suppressSecond, dims_.lines.increment};
        StopGroup();
        // A dimension needs a point before its own, so index 0 is raised to 1.
        const std::size_t firstFar = std::max<std::size_t>(answer.first, 1);
        autoPoints_ = std::move(answer.points);
        const bool chain = dims_.automatic.run == DimensionRun::Chain;
        if (chain) DropCloseAutoPoints(autoPoints_, 1, dims_.automatic.minDistance);
        autoStyle_ = chain ? RunStyle::Chain : RunStyle::Baseline;
        // A chain has dropped the points that lay too close; a baseline run begins with the first far enough.
        autoNext_ = chain ? 1 : firstFar;
        // The first dimension is built outside a run, so that RememberLast takes it as the anchor;
        // the style of the run comes in after that.
        run_.style = RunStyle::None;
        run_.count = 0;
        runFirst_ = autoPoints_.front().at;
        step_ = Step::NextAuto;
        return Next::Again();
    }

    // Each pair of the list in turn; a text that is edited or placed by hand comes back here when it is stored.
    Next NextAutoDimension() {
        const bool chain = autoStyle_ == RunStyle::Chain;
        // The list and the position in it are members, so the loop carries on with the next pair
        // when it is entered again after a question.
        while (const auto pair = NextAutoDimPoints(autoPoints_, autoNext_, chain)) {
            p1_ = CopyAutoDimPoint(pair->first);
            p2_ = CopyAutoDimPoint(pair->second);
            // The first dimension has nothing to continue from. Every later one has its line and
            // offsets worked out from the run record, which therefore gets the new pair first.
            if (run_.count > 0) {
                run_.first = p1_;
                run_.second = p2_;
                ChainDimArgs args{.run = &run_, .stack = autoStyle_ == RunStyle::Baseline};
                ChainDimStep(args);
            }
            lineAngle_ = DimensionLineAngle(dims_.direction, p1_, p2_, dims_.angle);
            // Pairs that are too short are passed over without a message, and the count stays as
            // it is.
            if (MeasuredLength(p1_, p2_, lineAngle_) <= ShortestDimension) continue;
            p3_ = run_.linePoint;
            // Set before building, because RememberLast reads it to see that the dimension belongs
            // to an automatic run.
            afterStore_ = Step::NextAuto;
            BuildAndLayOut();
            // An unchanged step means that the dimension was stored at once. Any other step is a
            // question about its text, which has to be asked before the next pair.
            if (step_ != Step::NextAuto) return Next::Again();
        }
        runLast_ = autoPoints_.empty() ? runFirst_ : autoPoints_.back().at;
        shownStyle_ = autoStyle_;
        PutBackOffsets();
        EndRun();
        lastMade_ = true;
        // Goes back to asking for points, so several runs can follow one another until an answer
        // brings fewer than two.
        step_ = Step::Automatic;
        return Next::Again();
    }

    // ---- Settings that the command puts back ----

    void PutBackOffsets() {
        dims_.lines.firstOffset = savedOffsets_[0];
        dims_.lines.secondOffset = savedOffsets_[1];
    }

    // Offsets changed in a settings state are the user's own. Taking them over keeps
    // PutBackOffsets from undoing that change.
    void TakeOffsetsFromSettings() { savedOffsets_ = {dims_.lines.firstOffset, dims_.lines.secondOffset}; }

    std::string OwnUnitsCaption() const {
        for (const UnitRow& row : UnitRows) {
            if (DimensionPart::OwnUnits + static_cast<int>(row.system) == ownUnits_.unitSystem) {
                return std::string(row.label.shortCaption);
            }
        }
        return {};
    }

    void ShowDecimals() const {
        if (ownUnits_.fixedDecimals) {
            WrtReport(GetMsgText(msg::DecimalsBeforeCount) + std::to_string(ownUnits_.decimalPlaces) +
                      GetMsgText(msg::DecimalsAfterCount));
        } else {
            WrtReport(msg::DecimalsAreFree);
        }
        if (Cursor(drawing_).coordDisplayOn) ShowCursorCoordinates(drawing_, Cursor(drawing_).point);
    }

    // Brings a point of any elevation to the drawing's base elevation, so that both ends of a
    // dimension lie at one height.
    Point CopyAutoDimPoint(Point p) const { return AtZ(p, vars_.z.base); }

    void StopGroup() const { StopGroupOnLayer(drawing_, vars_.layers.current); }

    // The settings that a run changes and EndRun restores. The extension offsets are kept apart in
    // savedOffsets_, as they go back at other moments.
    struct SavedRun {
        bool suppressFirst = false;
        bool suppressSecond = false;
        double increment = 0;
    };

    // Each of these references is made from the one before, and the saved settings below read
    // dims_, so the order of the members matters.
    Drawing& drawing_ = CurrentDrawing();
    TDrawingVars& vars_ = drawing_.Vars();
    DimensionVars& dims_ = vars_.dims;
    DimensionUnitVars& ownUnits_ = dims_.ownUnits;

    Step step_ = Step::FirstPoint;
    Step afterStore_ = Step::FirstPoint;
    Step afterEdit_ = Step::FirstPoint;
    Step afterPlacement_ = Step::FirstPoint;

    // The two measured points, and a point that the dimension line passes through.
    Point p1_, p2_, p3_;
    double lineAngle_ = 0;
    TEntityRec dim_;
    LinearDimensionLines lines_;
    DimTextChoice text_;

    Msg placementPrompt_ = msg::NoRoomForText;
    bool leaderLettered_ = false;
    double placementAngle_ = 0;
    bool angleGiven_ = false;
    double textAngleOffset_ = HalfPi;
    double textAngleBefore_ = vars_.text.angle;  // when the value was measured
    TemporaryFigure shownLines_;

    DimensionRunRec run_;
    RunStyle shownStyle_ = RunStyle::None;
    bool canContinue_ = false;
    bool lastMade_ = false;
    bool overall_ = false;
    bool newRunLine_ = false;
    Point runFirst_, runLast_;
    std::array<Point, 3> runPoints_{};  // of the first dimension of the run
    std::array<Point, 2> firstFeet_{};
    std::array<Point, 2> lastFeet_{};
    std::vector<AutoDimPoint> autoPoints_;
    std::size_t autoNext_ = 1;
    RunStyle autoStyle_ = RunStyle::Chain;

    // What the command changes for its own use, put back however it ends.
    std::array<double, 2> savedOffsets_{dims_.lines.firstOffset, dims_.lines.secondOffset};
    SavedRun savedRun_{dims_.lines.suppressFirst, dims_.lines.suppressSecond, dims_.lines.increment};
    // Declared last and so destroyed first, while the members that it uses still exist. New
    // members that it needs must stand above it.
    Finally<std::function<void()>> putBack_{[this] {
        PutBackOffsets();
        EndRun();
        dims_.target = GeneratedTarget::Display;
        dims_.automatic.running = false;
        StopGroup();
    }};
};

}  // namespace

void RegisterLinearDimension() { RegisterState<LinearDimState>(StateId::DimLinear); }

}  // namespace zk
