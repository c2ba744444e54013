// The lettering menu that other tools offer before they place a text of their own, and the question for a font name.
#include "base/text/lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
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

// Alternates between a menu and a question for one value until a point or a key ends it. The
// outcome goes back through `args_`: an empty key means that a point was given, otherwise the key
// says how the menu was left.
class TextSettingsState final : public Command {
public:
    explicit TextSettingsState(TextSettingsArgs& args) : args_(args) {}

private:
    enum class Step { Menu, Value };

    Next Prompt() override {
        switch (step_) {
        case Step::Menu: return AskMenu();
        case Step::Value: return AskValue(value_);
        }
        return Next::Return();
    }

    // The action only notes which value is wanted. The question itself is put by the next Prompt,
    // which finds the step changed.
    Action<> Asking(LetteringValue value) {
        return [this, value] {
            value_ = value;
            step_ = Step::Value;
        };
    }

    Next AskValue(LetteringValue value) {
        // Runs after a refused value too, so a wrong entry leads back to the menu and not to the
        // same question again.
        return AskLetteringValue(value, [this] { step_ = Step::Menu; });
    }

    Next AskMenu() {
        Menu menu;
        menu.Act(Key::F1, lbl::TextSize, Asking(LetteringValue::Size));
        menu.Act(Key::F2, lbl::TextAngle, Asking(LetteringValue::Angle));
        menu.Act(Key::F3, lbl::Weight, Asking(LetteringValue::Weight));
        menu.Act(Key::F4, lbl::SettingsSlant, Asking(LetteringValue::Slant));
        menu.Act(Key::F5, lbl::SettingsAspect, Asking(LetteringValue::Aspect));
        menu.Act(Key::F6, lbl::SettingsLineFactor, Asking(LetteringValue::LineFactor));
        menu.Act(Key::F7, lbl::Font, [this] { EditFont(); });
        // Leaving the menu is reported to the caller as Shift+F10, and a key that the menu does
        // not know is handed on as it is, so the calling tool can offer keys of its own.
        menu.Exit([this] { return EndWith(Key::ShiftF10); });
        menu.Otherwise([this](Key key) { return EndWith(key); });
        // The questions for a value write their own title, so the caller's title and message are
        // put back each time the menu returns.
        wrtlvl(title_, titleTag_);
        wrtmsg(message_);
        ShowTextSettings(true);
        Rubber().textCursor = std::make_shared<TextCursorDrag>(false);
        return AskPoint(menu, {}, [this](Point p) {
            // Cleared because a key left in the arguments would make the point look like a key
            // press.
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
            // Must follow the exchange, so that the style is taken while the second font is the
            // current one.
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

    TextSettingsArgs& args_;
    Step step_ = Step::Menu;
    LetteringValue value_ = LetteringValue::Size;
    // Read when the state is constructed, before any question of its own can replace the caller's
    // texts.
    std::string title_ = GetMenuLevelText();
    int titleTag_ = GetMenuTitleTag();
    std::string message_ = GetMsgLineText();
};

// Asks for a font with a dialog, and returns at once.
class FontNameState final : public State {
public:
    explicit FontNameState(FontNameArgs& args) : args_(args) {}

    // The dialog runs to its end inside this call and has the caller's name and kind to work on,
    // so no step is left for Resume but to return.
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
