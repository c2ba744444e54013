// The dialog that asks for a drawing's password.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "fileio/ui/prompts.h"
#include "platform/desktop.h"

namespace zk {
namespace {

ScopedPasswordTypist::Typist standIn;

// Anywhere in the dialog, the middle mouse button confirms and the right one cancels.
class TFPassword final : public QDialog {
public:
    explicit TFPassword(const QString& label) : QDialog(QApplication::activeWindow()) {
        setWindowTitle("Password Dialog");
        password_->setEchoMode(QLineEdit::Password);
        password_->setMaxLength(MaxPasswordLength);
        password_->setContextMenuPolicy(Qt::NoContextMenu);
        password_->setMinimumWidth(217);
        password_->installEventFilter(this);
        installEventFilter(this);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* column = new QVBoxLayout(this);
        column->setSizeConstraint(QLayout::SetFixedSize);
        auto* caption = new QLabel(label);
        caption->setBuddy(password_);
        column->addWidget(caption);
        column->addWidget(password_);
        column->addWidget(buttons);
    }

    std::string Password() const { return FromQString(password_->text()); }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button != Qt::MiddleButton && button != Qt::RightButton) return false;
        done(button == Qt::MiddleButton ? Accepted : Rejected);
        return true;
    }

    QLineEdit* password_ = new QLineEdit(this);
};

}  // namespace

std::optional<std::string> AskDrawingPassword(std::string_view label) {
    if (standIn) return standIn(label);
    if (!HasDesktop()) return std::nullopt;
    TFPassword dialog(ToQString(label));
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Password()) : std::nullopt;
}

ScopedPasswordTypist::ScopedPasswordTypist(Typist typist) : installed_(standIn, std::move(typist)) {}

}  // namespace zk
