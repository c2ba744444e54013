// Writes single-line texts: at a point, along a line or fitted between two points, typed in the drawing or in the input
// line, and changes the settings that new texts take.
#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "engine/command_flags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/temporary_figure.h"
#include "engine/input/global_keys.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_scale.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/messages.h"
#include "engine/values/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/entities/text_settings.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/vars/current_vars.h"
#include "kernel/vars/scales.h"
#include "text/command/states.h"
#include "text/command/text_lettering.h"
#include "text/hooks.h"
#include "text/messages.h"
#include "text/styles/messages.h"
#include "text/styles/text_style.h"
#include "text/ui/font_dialog.h"

namespace zk {
namespace {

constexpr std::size_t LongestLine = 255;
constexpr double SamePointTolerance = 1e-12;

TextVars& Settings() { return CurrentVars().text; }

// [General] "TxtScale" FALSE keeps the page keys from stepping the drawing scale.
bool ScaleKeysOff() { return EqualNoCase(Read_Ini_String("General", "TxtScale"), "FALSE"); }

class TextState final : public Command {
public:
    explicit TextState(const TextArgs& args) : attributes_(args.attributes) {}
    TextState() = default;

private:
    enum class Step { Main, Value, SecondPoint, HeightPoint, Line, Typing, Justify, Scale, Attribute };

    Next Prompt() override {
        typingCursor_.reset();
        switch (step_) {
        case Step::Main: return AskStart();
        case Step::Value: return AskValue(value_);
        case Step::SecondPoint: return AskSecondPoint();
        case Step::HeightPoint: return AskHeightPoint();
        case Step::Line: return AskLine();
        case Step::Typing: return AskTypedChar();
        case Step::Justify: return AskJustification();
        case Step::Scale:
            wrtmsgi(msg::ChooseScale);
            return AskScale(
                [this](int index) {
                    SetPlotScaleIndex(CurrentDrawing(), index);
                    ShowScaleName();
                },
                [this] { step_ = Step::Main; });
        case Step::Attribute: return DefineAttributes();
        }
        return Next::Return();
    }

    void Leave() override { FinishTextPlacement(); }

    Action<> Asking(LetteringValue value) {
        return [this, value] {
            value_ = value;
            step_ = Step::Value;
        };
    }

    Next AskValue(LetteringValue value) {
        return AskLetteringValue(value,
                                 [this] {
                                     ShowTextSettings(true);
                                     step_ = Step::Main;
                                 },
                                 {.lineFactorTitle = lbl::LineFactor});
    }

    // The main menu, and the first point of a text.

    Next AskStart() {
        const HorizontalAlign along = Settings().flags.horizontal;
        Menu menu(attributes_ ? lbl::Attributes : lbl::Text);
        Label title = attributes_ ? lbl::Attributes : lbl::Text;
        Msg prompt = msg::PickTextStart;
        if (RunsBetweenPoints()) {
            const bool fit = along == HorizontalAlign::Fit;
            title = fit ? (attributes_ ? lbl::FitAttribute : lbl::FitText)
                        : (attributes_ ? lbl::AlignedAttribute : lbl::AlignedText);
            prompt = msg::PickBaseLineStart;
        } else {
            Rubber().textCursor = std::make_shared<TextCursorDrag>(true);
        }
        menu = MainKeys(Menu(title));
        return AskPoint(menu, prompt, [this](Point p) { TakeStart(p); });
    }

    Menu MainKeys(Menu menu) {
        TextVars& text = Settings();
        menu.Act(Key::F1, lbl::TextSize, Asking(LetteringValue::Size));
        menu.Act(Key::F2, lbl::TextAngle, Asking(LetteringValue::Angle));
        menu.Act(Key::F3, lbl::Weight, Asking(LetteringValue::Weight));
        menu.Act(Key::F4, lbl::TextSlant, Asking(LetteringValue::Slant));
        menu.Act(Key::F5, lbl::TextAspect, Asking(LetteringValue::Aspect));
        menu.Act(Key::F6, lbl::LineFactor, Asking(LetteringValue::LineFactor));
        menu.Act(Key::F7, lbl::Font, [] { EditCurrentLettering(); });
        menu.Start(Key::F8, lbl::StyleLibrary, StateId::TextStyle);
        menu.Toggle(Key::F9, lbl::TypeInDrawing, text.dynamicEntry, msg::TypingInDrawing, msg::TypingInLine);
        menu.On(Key::F10, [] {});
        menu.Toggle(Key::ShiftF1, lbl::AllCaps, text.allCaps, msg::AllCapsOn, msg::AllCapsOff);
        menu.Start(Key::ShiftF2, lbl::Arrows, StateId::Arrows);
        // Where the page keys may not step the drawing scale, a function key asks for it instead.
        if (Settings().sizeOnPaper && scaleKeysOff_) {
            menu.Act(Key::ShiftF3, lbl::DrawingScale, [this] { step_ = Step::Scale; });
        } else if (Settings().sizeOnPaper) {
            menu.On(Key::PageUp, [this] { StepScale(1); });
            menu.On(Key::PageDown, [this] { StepScale(-1); });
        }
        menu.Start(Key::ShiftF4, lbl::AlignTexts, StateId::AlignTexts);
        menu.Act(Key::ShiftF5, lbl::Justify, [this] { step_ = Step::Justify; });
        menu.On(Key::ShiftF6, [] {});
        if (!attributes_) {
            menu.Start(Key::ShiftF7, lbl::PlainTextObject, StateId::PlainText);
            menu.Start(Key::ShiftF8, lbl::RichTextObject, StateId::RichText);
        }
        menu.Toggle(Key::ShiftF9, lbl::Attributes, attributes_, msg::AttributesOn, msg::AttributesOff);
        return menu.Exit();
    }

    static bool RunsBetweenPoints() {
        const HorizontalAlign along = Settings().flags.horizontal;
        return along == HorizontalAlign::Fit || along == HorizontalAlign::Aligned;
    }

    static void EditCurrentLettering() {
        Drawing& drawing = CurrentDrawing();
        TTextStyleRec style = GetCurrentTextStyle(drawing, true, true);
        TTFProperties trueType = drawing.Vars().text.trueType;
        RunFontDialog(FontDialogMode::CurrentText, style, trueType);
        ShowTextSettings(true);
    }

    void StepScale(int by) {
        const int index = CurrentVars().plot.scaleIndex + by;
        if (index >= 1 && index <= CurrentVars().lists.scales.count) SetPlotScaleIndex(CurrentDrawing(), index);
        ShowTextScale();
    }

    void ShowScaleName() {
        step_ = Step::Main;
        const TDrawingVars& vars = CurrentVars();
        if (vars.plot.scaleIndex >= 1 && vars.plot.scaleIndex <= vars.lists.scales.count)
            WrtReport(GetMsg(msg::PlotScaleIs) + ScaleName(vars.lists.scales, vars.plot.scaleIndex));
    }

    void TakeStart(Point p) {
        const lgl_addr layer = CurrentVars().layers.current;
        if (!LayerUnlocked(layer)) return wrterri(msg::LayerLocked);
        cursor_ = first_ = p;
        StopGroupOnLayer(layer);
        // The justification menu takes a point as well, so the justification is asked only now.
        if (RunsBetweenPoints()) {
            step_ = Step::SecondPoint;
            return;
        }
        StartTextLine(p, false);
    }

    // Aligned and fitted texts

    Next AskSecondPoint() {
        wrtlvli(Settings().flags.horizontal == HorizontalAlign::Fit ? lbl::FitText : lbl::AlignedText);
        SetRubberLine(first_);
        return AskPoint(Menu().Exit([this] { step_ = Step::Main; }), msg::PickBaseLineEnd, [this](Point p) {
            if (samepnt2(p, first_, SamePointTolerance)) return;
            offset_ = p - first_;
            if (Settings().flags.horizontal == HorizontalAlign::Fit) {
                step_ = Step::HeightPoint;
                return;
            }
            KeepLettering();
            Settings().angle = angle(first_, p);
            StartTextLine(first_, true);
        });
    }

    Next AskHeightPoint() {
        wrtlvli(lbl::FitText);
        SetRubberLine(first_);
        return AskPoint(Menu().Exit([this] { step_ = Step::Main; }), msg::PickTextHeight, [this](Point p) {
            const Point second = first_ + offset_;
            const double height = distance2(p, project(first_, second, p));
            if (height <= SamePointTolerance) return wrterri(msg::HeightOnBaseLine);
            KeepLettering();
            Settings().angle = angle(first_, second);
            Settings().size = Settings().sizeOnPaper ? ToPaperSize(CurrentDrawing(), height) : height;
            StartTextLine(first_, true);
        });
    }

    // The size, angle and aspect that an aligned or fitted line changes come back when the line is done.
    void KeepLettering() { kept_ = {Settings().size, Settings().angle, Settings().aspect}; }

    // Typing

    void StartTextLine(Point at, bool aligned) {
        aligned_ = aligned;
        cursor_ = lineStart_ = at;
        typed_.clear();
        slots_.assign(1, at);
        if (attributes_) {
            step_ = Step::Attribute;
            return;
        }
        step_ = Settings().dynamicEntry ? Step::Typing : Step::Line;
    }

    Next AskLine() {
        if (step_ == Step::Line && slots_.empty()) {
            step_ = Step::Main;
            return Prompt();
        }
        const auto done = [this] {
            StopGroupOnLayer(CurrentVars().layers.current);
            aligned_ = false;
            kept_.reset();
            step_ = Step::Main;
        };
        return AskString(Menu(lbl::Text).Exit(done), msg::TypeTextLine, {.maxLength = LongestLine},
                         [this](std::string line) {
                             typed_ = std::move(line);
                             PlaceTextLine();
                             NextLine();
                             const Override notAligned(aligned_, false);
                             FinishTextPlacement();
                         });
    }

    Next AskTypedChar() {
        Menu(lbl::Text).Exit().Show();
        wrtmsgi(msg::TypeTextLine);
        shownLine_.Show({TypedEntity()});
        typingCursor_ = std::make_shared<TypingCursorDrag>(slots_.back());
        Rubber().textCursor = typingCursor_;
        return AskChar([this](Key key) { return TakeTypedKey(key); });
    }

    std::optional<Next> TakeTypedKey(Key key) {
        if (key == Key::ShiftF10) {
            PlaceTextLine();
            ShowTextSettings(true);
            FinishTextPlacement();
            StopGroupOnLayer(CurrentVars().layers.current);
            step_ = Step::Main;
            return std::nullopt;
        }
        if (key == Key::Backspace) {
            if (typed_.empty()) {
                wrterri(msg::NothingToDelete);
            } else {
                typed_.pop_back();
                slots_.pop_back();
            }
            return std::nullopt;
        }
        if (key == Key::Enter) {
            PlaceTextLine();
            NextLine();
            return std::nullopt;
        }
        const auto printable = PrintableOf(key);
        if (!printable) {
            if (IsTransparentCmdKey(key)) return RunQuickCommand(key);
            return std::nullopt;
        }
        if (typed_.size() >= LongestLine) {
            wrterri(msg::TextLineFull);
            return std::nullopt;
        }
        typed_ += *printable;
        TEntityRec typed = TypedEntity();
        slots_.push_back(LayOutText(typed, typed.text.content.string).baseEnd);
        return std::nullopt;
    }

    // What has been typed of the line, as it will read, left-justified.
    TEntityRec TypedEntity() const {
        TEntityRec ent = CurrentLettering(lineStart_, {});
        ent.text.content.string = Shown(typed_);
        return ent;
    }

    std::string Shown(std::string line) const {
        if (Settings().allCaps) line = UpperCase(line);
        return line;
    }

    void NextLine() {
        lineStart_ = TextCursorLineFeed(CurrentLettering(lineStart_, {}), Settings().lineFactor);
        cursor_ = lineStart_;
        typed_.clear();
        slots_.assign(1, lineStart_);
        shownLine_.Clear();
    }

    // A text or an attribute text at the start of the line, in the current lettering.
    TEntityRec LineEntity(EntityKind kind, const std::string& typed = {}) const {
        const TextVars& text = Settings();
        TEntityRec ent = InitEntity(kind);
        ent.text.position = lineStart_;
        if (kind == EntityKind::Text) ent.text.content.string = typed;
        calctext(ent);
        ent.text.flags = text.flags;
        if (aligned_) ent.text.second = lineStart_ + offset_;
        if (text.sizeOnPaper) {
            if (text.scaleDependent) {
                ent.plotSized = true;
            } else {
                ent.text.size = ScaleByDrawingScale(CurrentDrawing(), ent.text.size);
            }
        }
        return ent;
    }

    static TEntityStyleRec LineStyle() {
        TEntityStyleRec style = CurrentVars().style;
        style.weight = Settings().weight;
        return style;
    }

    void PlaceTextLine() {
        shownLine_.Clear();
        if (typed_.empty()) return;
        TEntityRec ent = LineEntity(EntityKind::Text, Shown(typed_));
        if (!AddEntityToLayer(ent, LineStyle(), CurrentVars().layers.current)) return;
        ShowPlaced(ent);
    }

    // Attribute definitions

    // One definition after another, a line apart, for as long as the user asks for more.
    Next DefineAttributes() {
        const auto& define = GetTextHooks().defineAttribute;
        for (bool more = static_cast<bool>(define); more;) {
            wrtmsgi(msg::FillInAttribute);
            TEntityRec ent = LineEntity(EntityKind::AttribText);
            ent.text.field.flags = attributeFlags_;
            const AttributeDefined defined = define(ent, LineStyle());
            if (!defined.confirmed) break;
            attributeFlags_ = ent.text.field.flags;
            if (defined.stored) {
                ShowPlaced(ent);
                NextLine();
            }
            more = defined.more;
        }
        FinishTextPlacement();
        StopGroupOnLayer(CurrentVars().layers.current);
        step_ = Step::Main;
        return Prompt();
    }

    void ShowPlaced(const TEntityRec& ent) {
        if (ent.text.flags == TTextFlags{}) {
            ent_draw_dl(ent, DrawMode::Draw);
            return;
        }
        placed_.push_back(ent.addr);
        TEntityRec provisional = ent;
        provisional.text.flags = {};
        provisional.text.second = {};
        provisionals_.push_back(provisional);
        shownProvisionally_.Show(provisionals_);
    }

    // Justified texts are shown left-justified while they are typed, and as they are once their line is done.
    void FinishTextPlacement() {
        shownProvisionally_.Clear();
        provisionals_.clear();
        for (const lgl_addr address : placed_) {
            if (const auto ent = ent_get(address)) ent_draw_dl(*ent, DrawMode::Draw);
        }
        placed_.clear();
        if (!aligned_) return;
        aligned_ = false;
        PutLetteringBack();
        kept_.reset();
    }

    void PutLetteringBack() {
        if (kept_) std::tie(Settings().size, Settings().angle, Settings().aspect) = *kept_;
    }

    // Justification

    Next AskJustification() {
        TTextFlags& flags = Settings().flags;
        Menu menu(lbl::Justify);
        AddTextJustifyKeys(menu, flags);
        menu.Back(step_, Step::Main);
        return AskPoint(menu, msg::ChooseJustification, [this](Point p) {
            step_ = Step::Main;
            TakeStart(p);
        });
    }

    bool attributes_ = false;
    std::uint32_t attributeFlags_ = 0;  // offered again in the next definition
    bool scaleKeysOff_ = ScaleKeysOff();
    Step step_ = Step::Main;
    LetteringValue value_ = LetteringValue::Size;
    Override<bool> textShown_{CurrentVars().display.text, true};
    Point first_, offset_, cursor_, lineStart_;
    bool aligned_ = false;
    std::optional<std::tuple<double, double, double>> kept_;
    // A command that fails is dropped without Leave: the lettering of an aligned line comes back all the same.
    const Finally<std::function<void()>> letteringBack_{[this] {
        if (aligned_) PutLetteringBack();
    }};
    std::string typed_;
    std::vector<Point> slots_;  // where the cursor stood before each typed character, and after the last
    std::vector<lgl_addr> placed_;
    std::vector<TEntityRec> provisionals_;
    TemporaryFigure shownProvisionally_;
    TemporaryFigure shownLine_;
    std::shared_ptr<Drag> typingCursor_;
};

}  // namespace

void RegisterTextCommand() { RegisterState<TextState, TextArgs>(StateId::Text); }

}  // namespace zk
