// The dialog that asks for a drawing's password.
#include <QLabel>
#include <QLineEdit>

#include "fileio/messages.h"
#include "fileio/ui/prompts.h"
#include "platform/desktop.h"
#include "widgets/dialog.h"

namespace zk {
namespace {

// While this holds a function, AskDrawingPassword calls it and opens no dialog.
ScopedPasswordTypist::Typist standIn;

class TFPassword final : public Dialog {
public:
    explicit TFPassword(const QString& label) : Dialog("FPassword", msg::PasswordTitle) {
        password_->setObjectName("EPassword");
        password_->setEchoMode(QLineEdit::Password);
        password_->setMaxLength(MaxPasswordLength);
        // Removes the mouse menu with its editing commands; the keyboard shortcuts are not
        // affected.
        password_->setContextMenuPolicy(Qt::NoContextMenu);
        password_->setMinimumWidth(217);

        auto* caption = new QLabel(label);
        // A mnemonic in the label moves the focus to the field.
        caption->setBuddy(password_);
        Body().addWidget(caption);
        Body().addWidget(password_);
    }

    std::string Password() const { return FromQString(password_->text()); }

private:
    QLineEdit* password_ = new QLineEdit;
};

}  // namespace

std::optional<std::string> AskDrawingPassword(std::string_view label) {
    // Tested before the desktop, so an installed typist also answers where no dialog could open.
    if (standIn) return standIn(label);
    if (!HasDesktop()) return std::nullopt;
    TFPassword dialog(ToQString(label));
    // Accepting an empty field gives an empty string, while cancelling gives no value; callers can
    // tell the two apart.
    return dialog.Run() ? std::optional(dialog.Password()) : std::nullopt;
}

ScopedPasswordTypist::ScopedPasswordTypist(Typist typist) : installed_(standIn, std::move(typist)) {}

}  // namespace zk
