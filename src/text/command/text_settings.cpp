// The lettering menu that other tools offer before they place a text of their own, and the question for a font name.
#include "base/text/lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_style.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "text/command/states.h"
#include "text/command/text_lettering.h"
#include "text/messages.h"
#include "text/ui/font_dialog.h"

namespace zk {
namespace {

constexpr std::size_t LongestFontName = 80;
const double SmallestAspect = std::sqrt(1e-5);

TextVars& Settings() { return CurrentDrawing().Vars().text; }

class TextSettingsState final : public Command {
public:
    explicit TextSettingsState(TextSettingsArgs& args) : args_(args) {}

private:
    enum class Step { Menu, Size, Angle, Weight, Slant, Aspect, LineFactor };

    Next Prompt() override {
        switch (step_) {
        case Step::Menu: return AskMenu();
        case Step::Size:
            wrtlvli(lbl::TextSize);
            return AskTextSize(msg::EnterTextSize, Settings().size,
                               Settings().sizeOnPaper ? TypedSize::OnPaper : TypedSize::InDrawing,
                               [this](double size) { Done(size > 0, Settings().size, size); });
        case Step::Angle:
            wrtlvli(lbl::TextAngle);
            return AskAngle(msg::EnterTextAngle, Settings().angle,
                            [this](double turn) { Done(true, Settings().angle, turn); });
        case Step::Weight:
            wrtlvli(lbl::Weight);
            return AskInteger(msg::EnterTextWeight, Settings().weight, 3,
                              [this](int weight) { Done(weight > 0, Settings().weight, weight); });
        case Step::Slant:
            wrtlvli(lbl::SettingsSlant);
            return AskTurn(msg::EnterTextSlant, Settings().slant,
                           [this](double slant) { Done(true, Settings().slant, slant); });
        case Step::Aspect:
            wrtlvli(lbl::SettingsAspect);
            return AskReal(msg::EnterTextAspect, Settings().aspect, [this](double aspect) {
                Done(std::abs(aspect) >= SmallestAspect, Settings().aspect, aspect);
            });
        case Step::LineFactor:
            wrtlvli(lbl::SettingsLineFactor);
            return AskReal(msg::EnterLineFactor, Settings().lineFactor,
                           [this](double factor) { Done(factor > 0, Settings().lineFactor, factor); });
        }
        return Next::Return();
    }

    Next AskMenu() {
        Menu menu;
        menu.Act(Key::F1, lbl::TextSize, [this] { step_ = Step::Size; });
        menu.Act(Key::F2, lbl::TextAngle, [this] { step_ = Step::Angle; });
        menu.Act(Key::F3, lbl::Weight, [this] { step_ = Step::Weight; });
        menu.Act(Key::F4, lbl::SettingsSlant, [this] { step_ = Step::Slant; });
        menu.Act(Key::F5, lbl::SettingsAspect, [this] { step_ = Step::Aspect; });
        menu.Act(Key::F6, lbl::SettingsLineFactor, [this] { step_ = Step::LineFactor; });
        menu.Act(Key::F7, lbl::Font, [this] { EditFont(); });
        menu.Exit([this] { return EndWith(Key::ShiftF10); });
        menu.Otherwise([this](Key key) { return EndWith(key); });
        wrtlvl(title_, titleTag_);
        wrtmsg(message_);
        ShowTextSettings(true);
        Rubber().textCursor = std::make_shared<TextCursorDrag>(false);
        return AskPoint(menu, {}, [this](Point p) {
            args_.key.reset();
            args_.point = p;
            return Next::Return();
        });
    }

    Next EndWith(Key key) {
        args_.key = key;
        return Next::Return();
    }

    void EditFont() {
        Drawing& drawing = CurrentDrawing();
        TextVars& text = drawing.Vars().text;
        TTFProperties trueType = text.trueType;
        if (args_.edit == LetteringOf::Dimensions) {
            TTextStyleRec style;
            RunFontDialog(FontDialogMode::DimensionText, style, trueType);
        } else if (args_.edit == LetteringOf::SecondFont) {
            const std::string font = text.font;
            const FontKind kind = text.fontKind;
            text.font = text.reportFont;
            text.fontKind = text.reportFontKind;
            TTextStyleRec style = GetCurrentTextStyle(drawing, true, true);
            if (RunFontDialog(FontDialogMode::CurrentText, style, trueType)) {
                text.reportFont = text.font;
                text.reportFontKind = text.fontKind;
            }
            text.font = font;
            text.fontKind = kind;
        } else {
            TTextStyleRec style = GetCurrentTextStyle(drawing, true, true);
            RunFontDialog(FontDialogMode::CurrentText, style, trueType);
        }
        ShowTextSettings(true);
    }

    template <class T>
    void Done(bool valid, T& setting, T value) {
        if (valid) setting = value;
        step_ = Step::Menu;
    }

    TextSettingsArgs& args_;
    Step step_ = Step::Menu;
    std::string title_ = GetMenuLevelText();
    int titleTag_ = GetMenuTitleTag();
    std::string message_ = GetMsgLineText();
};

// Asks for a font with a dialog, and returns at once.
class FontNameState final : public State {
public:
    explicit FontNameState(FontNameArgs& args) : args_(args) {}

    Next Enter() override {
        FontNameDialog(args_.name, LongestFontName, args_.kind);
        return Next::Return();
    }
    Next Resume() override { return Next::Return(); }

private:
    FontNameArgs& args_;
};

}  // namespace

void RegisterTextSettings() { RegisterState<TextSettingsState, TextSettingsArgs>(StateId::TextSettings); }
void RegisterFontName() { RegisterState<FontNameState, FontNameArgs>(StateId::FontName); }

}  // namespace zk
