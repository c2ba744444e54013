// Modal message boxes. Every box of the program passes through ShowBox.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/message.h"
#include "base/scoped.h"

namespace zk {

enum class BoxKind { Warning, Error, Information, Confirmation, Custom };

// The values are the answers that macros see.
enum class Button { Help, Ok, Cancel, Abort, Retry, Ignore, Yes, No, All, NoToAll, YesToAll };

// A set of buttons: {Button::Yes, Button::No}.
class Buttons {
public:
    constexpr Buttons(std::initializer_list<Button> buttons) {
        for (const Button button : buttons) bits_ |= Bit(button);
    }

    constexpr bool Has(Button button) const { return (bits_ & Bit(button)) != 0; }
    constexpr bool operator==(const Buttons&) const = default;

private:
    static constexpr unsigned Bit(Button button) { return 1u << static_cast<int>(button); }

    unsigned bits_ = 0;
};

struct BoxRequest {
    struct Position {
        int left, top;  // pixels on the screen
    };

    std::string text;
    BoxKind kind = BoxKind::Custom;
    Buttons buttons = {Button::Ok};
    std::string caption;               // the kind's own when empty
    std::optional<Position> position;  // the middle of the screen when absent
    bool standard = false;             // the desktop's box, even where the settings ask for the program's own
};

// Waits for the answer; closing the box answers Cancel. With neither a desktop nor a presenter, the text goes to
// standard error and the answer is the safe one.
Button ShowBox(const BoxRequest& box);

// The button that changes least, for when nobody can be asked.
Button SafeAnswer(Buttons buttons);

// While a box is open, keys belong to it and not to the running command.
bool IsBoxOpen();

Button ShowMsgDlg(std::string_view text, BoxKind kind, Buttons buttons = {Button::Ok});
// A negative x or y centres the box.
Button ShowMsgDlgPos(std::string_view text, BoxKind kind, Buttons buttons, int x, int y);
Button ShowCaptionMsgDlg(std::string_view caption, std::string_view text, BoxKind kind, Buttons buttons = {Button::Ok});
bool MsgBoxAnswerIs(std::string_view text, std::string_view caption, BoxKind kind, Buttons buttons, Button expected);
bool ConfirmYesNo(std::string_view text);
void ShowMsgText(std::string_view text);
void ShowMsgNum(Msg message);

// While one lives, it sees and answers every box in place of the user. The newest one wins.
class ScopedBoxPresenter {
public:
    using Presenter = std::function<Button(const BoxRequest&)>;

    explicit ScopedBoxPresenter(Presenter presenter);

private:
    Override<Presenter> installed_;
};

}  // namespace zk
