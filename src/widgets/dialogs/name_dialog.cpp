/*
 * Asks for a name on a single line, with the rules applied in two stages: refused characters
 * vanish while typing, and the trimmed text is checked on OK. AskName holds the dialog itself;
 * GetNameDialog looks up the texts for a kind of name, turns the list of taken names into a check
 * and passes both on. The caller's name changes only after a check has let the text through.
 */
#include "widgets/dialogs/name_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/dialog.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr std::string_view RefusedCharacters = "\"*/:<>?\\|";

struct NameKind {
    Msg title;
    Msg prompt;
    int maxLength;  // 0: any
};

std::optional<NameKind> KindOf(NameRequest kind) {
    switch (kind) {
    case NameRequest::NewFolder: return NameKind{msg::NewFolderTitle, msg::NewFolderPrompt, 0};
    case NameRequest::NewMaterial: return NameKind{msg::NewMaterialTitle, msg::NewMaterialPrompt, 255};
    }
    // Reached by a number cast to NameRequest that is no member, such as 1; GetNameDialog then
    // returns false without asking.
    return std::nullopt;
}

// Drops what a file name cannot hold as it is typed, or pasted.
class NameEdit final : public QLineEdit {
public:
    explicit NameEdit(bool dropsRefused) {
        setObjectName("EditName");
        if (!dropsRefused) return;
        // textEdited fires for the user's edits but not for setText, so the correction below does
        // not call itself, and a proposed name is not filtered.
        connect(this, &QLineEdit::textEdited, [this](const QString& text) {
            QString kept = text;
            // The test against 128 comes before the cast, which would otherwise cut U+012A down to
            // 0x2A, an asterisk, and drop a valid letter.
            kept.removeIf([](QChar c) { return c.unicode() < 128 && IsRefusedNameCharacter(char(c.unicode())); });
            if (kept == text) return;
            // Worked out before setText, which moves the cursor to the end. A colon typed into
            // "ab" after the "a" leaves the cursor at 2; one character is dropped, so it returns
            // to 1.
            const int cursor = cursorPosition() - int(text.size() - kept.size());
            setText(kept);
            setCursorPosition(std::max(0, cursor));
        });
    }
};

}  // namespace

bool IsRefusedNameCharacter(char c) { return RefusedCharacters.find(c) != std::string_view::npos; }

bool AskName(const NameQuestion& question, std::string& name) {
    if (!HasDesktop()) return false;

    Dialog dialog("FGetName", question.title);
    auto* edit = new NameEdit(question.dropsRefused);
    // Set before the text, so a longer proposal is cut to fit. A limit of 0 is not passed on, as
    // the line would then hold nothing.
    if (question.maxLength > 0) edit->setMaxLength(question.maxLength);
    edit->setText(ToQString(name));
    edit->selectAll();
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 30);
    if (question.prompt) {
        auto* prompt = new QLabel(ToQString(GetMsg(*question.prompt)));
        prompt->setBuddy(edit);
        dialog.Body().addWidget(prompt);
    } else {
        edit->setAccessibleName(ToQString(GetMsg(question.title)));
    }
    dialog.Body().addWidget(edit);
    SetCaption(dialog.OkButton(), msg::OkCaption);
    SetCaption(dialog.CancelButton(), msg::CancelCaption);

    std::string accepted;
    // Runs on each OK and keeps the very text it checked, which is what the caller receives.
    dialog.mayAccept = [&] {
        accepted = std::string(Trim(FromQString(edit->text())));
        return question.mayTake ? question.mayTake(accepted) : !accepted.empty();
    };
    if (!dialog.Run()) return false;
    name = accepted;
    return true;
}

bool GetNameDialog(NameRequest kind, const std::vector<std::string>& taken, std::string& name) {
    const std::optional<NameKind> texts = KindOf(kind);
    if (!texts) return false;
    // An empty name is refused without a message, a taken one with it: if "Oak" is taken, " oak "
    // arrives trimmed and is refused.
    const auto mayTake = [&](const std::string& typed) {
        if (typed.empty()) return false;
        const bool isTaken = std::any_of(taken.begin(), taken.end(),
                                         [&](const std::string& other) { return EqualNoCase(other, typed); });
        if (isTaken) ShowMsgText(GetMsg(msg::NameTaken));
        return !isTaken;
    };
    return AskName({.title = texts->title, .prompt = texts->prompt, .maxLength = texts->maxLength, .mayTake = mayTake},
                   name);
}

}  // namespace zk
