/*
 * Puts questions and notices to the user, or answers them itself when there is nobody to ask. The
 * helpers fill in a request and hand it to ShowBox, which marks a box as open and picks who
 * answers: the installed presenter, the desktop's dialog, or SafeAnswer after a line on standard
 * error.
 */
#include "platform/boxes.h"

#include <fmt/format.h>

#include "base/text/code_page.h"
#include "platform/box_dialogs.h"
#include "platform/desktop.h"

namespace zk {
namespace {

ScopedBoxPresenter::Presenter currentPresenter;
bool boxOpen = false;

Button WriteToStandardError(const BoxRequest& box) {
    fmt::print(stderr, "{}\n", ToUtf8(BoxCaption(box) + ": " + box.text));
    return SafeAnswer(box.buttons);
}

}  // namespace

Button ShowBox(const BoxRequest& box) {
    const Override open(boxOpen, true);
    // The presenter comes before the desktop is looked for, so it also answers where there is
    // none.
    if (currentPresenter) return currentPresenter(box);
    return HasDesktop() ? RunBoxDialog(box) : WriteToStandardError(box);
}

Button SafeAnswer(Buttons buttons) {
    // The first one offered wins: {Yes, No} gives No and {Ok, Cancel} gives Cancel. A set with
    // none of these, such as {Yes, Retry}, ends in Cancel though that was not offered.
    for (const Button button : {Button::Cancel, Button::No, Button::NoToAll, Button::Abort, Button::Ok}) {
        if (buttons.Has(button)) return button;
    }
    return Button::Cancel;
}

bool IsBoxOpen() { return boxOpen; }

Button ShowMsgDlg(std::string_view text, BoxKind kind, Buttons buttons) {
    return ShowBox({.text = std::string(text), .kind = kind, .buttons = buttons});
}

Button ShowMsgDlgPos(std::string_view text, BoxKind kind, Buttons buttons, int x, int y) {
    BoxRequest box{.text = std::string(text), .kind = kind, .buttons = buttons};
    if (x >= 0 && y >= 0) box.position = {x, y};
    return ShowBox(box);
}

Button ShowCaptionMsgDlg(std::string_view caption, std::string_view text, BoxKind kind, Buttons buttons) {
    return ShowBox({.text = std::string(text),
                    .kind = kind,
                    .buttons = buttons,
                    .caption = std::string(caption),
                    .standard = true});
}

bool MsgBoxAnswerIs(std::string_view text, std::string_view caption, BoxKind kind, Buttons buttons, Button expected) {
    return ShowCaptionMsgDlg(caption, text, kind, buttons) == expected;
}

bool ConfirmYesNo(std::string_view text) {
    // A closed box comes back as Cancel, so it counts as a refusal just as No does.
    return ShowMsgDlg(text, BoxKind::Confirmation, {Button::Yes, Button::No}) == Button::Yes;
}

void ShowMsgText(std::string_view text) { ShowBox({.text = std::string(text), .standard = true}); }

void ShowMsgNum(Msg message) { ShowMsgText(GetMsg(message)); }

ScopedBoxPresenter::ScopedBoxPresenter(Presenter presenter) : installed_(currentPresenter, std::move(presenter)) {}

}  // namespace zk
