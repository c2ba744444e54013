#include "widgets/dialog.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include "base/scoped.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "widgets/fitting_scroll.h"
#include "widgets/form.h"
#include "widgets/placement.h"

namespace zk {
namespace {

bool HasOwnMenu(const QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        const Qt::ContextMenuPolicy policy = widget->contextMenuPolicy();
        if (policy == Qt::CustomContextMenu || policy == Qt::ActionsContextMenu) return true;
    }
    return false;
}

// What a desktop adds around a window: its title bar above, a border at the sides.
constexpr QSize WindowFrame{16, 40};

}  // namespace

QWidget* DialogParent() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

Dialog::Dialog(std::string name, const Caption& title, DialogOptions options)
    : QDialog(DialogParent()), name_(std::move(name)), options_(options) {
    setObjectName(ToQString(name_));
    setWindowTitle(title.text);

    auto* column = new QVBoxLayout(this);
    if (!options.resizable) column->setSizeConstraint(QLayout::SetFixedSize);
    auto* holder = new QWidget;
    body_->setContentsMargins(0, 0, 0, 0);
    holder->setLayout(body_);
    scroll_ = new FittingScroll(holder);
    column->addWidget(scroll_, 1);
    column->addLayout(buttonRow_);
    buttonRow_->addLayout(extraButtons_);
    buttonRow_->addStretch(1);
    buttonRow_->addWidget(buttons_);

    if (options.buttons == DialogButtons::None) {
        buttons_->hide();
    } else {
        SetCaption(*buttons_->addButton(QDialogButtonBox::Ok), msg::ButtonOk);
        OkButton().setDefault(true);
    }
    if (options.buttons == DialogButtons::OkCancel) {
        SetCaption(*buttons_->addButton(QDialogButtonBox::Cancel), msg::ButtonCancel);
    }
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QPushButton& Dialog::AddButton(const Caption& caption, std::function<void()> action) {
    QPushButton* button = NewButton(caption, std::move(action));
    // Beside the box rather than in it: there, Tab would no longer reach OK and Cancel.
    extraButtons_->addWidget(button);
    return *button;
}

void Dialog::OnChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

void Dialog::EnableWhen(QWidget& control, std::function<bool()> condition) {
    OnChange([&control, condition = std::move(condition)] { SetRowEnabled(control, condition()); });
}

void Dialog::Changed() {
    for (const auto& listener : listeners_) listener();
}

void Dialog::Reload() {
    ReloadControls(*this);
    Changed();
}

void Dialog::accept() {
    CommitControls(*this);
    const QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
    if (ok && !ok->isEnabled()) return;
    if (!mayAccept || mayAccept()) QDialog::accept();
}

void Dialog::setVisible(bool visible) {
    const WithSize withSize{options_.resizable};
    if (visible && !isVisible()) {
        Changed();
        // The buttons were made first, and would be the first to get the focus. Put in again, they come last;
        // setTabOrder would fight the order that the button box gives its buttons itself.
        const bool shown = !buttons_->isHidden();
        buttons_->setParent(nullptr);
        buttonRow_->addWidget(buttons_);
        buttons_->setVisible(shown);
        FitToScreen();
        if (!name_.empty()) RestorePlacement(*this, name_, withSize);
        // A size that was kept from a larger screen is cut down to this one.
        if (options_.resizable) resize(size().boundedTo(Room()));
        if (options_.mouseAnswers) qApp->installEventFilter(this);
    } else if (!visible && isVisible()) {
        qApp->removeEventFilter(this);
        if (!name_.empty()) SavePlacement(*this, name_, withSize);
    }
    QDialog::setVisible(visible);
}

QSize Dialog::Room() const {
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    return shownOn ? shownOn->availableGeometry().size() - WindowFrame : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Dialog::FitToScreen() {
    scroll_->SetRoom({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX});
    layout()->activate();
    const QSize others = layout()->sizeHint() - scroll_->sizeHint();
    scroll_->SetRoom(Room() - others);
    layout()->invalidate();
    layout()->activate();
    // At first all that the body wants; the desktop's rule of two thirds of the screen would make it scroll.
    if (options_.resizable && !testAttribute(Qt::WA_Resized)) resize(sizeHint());
}

bool Dialog::eventFilter(QObject* target, QEvent* event) {
    const auto* widget = qobject_cast<const QWidget*>(target);
    const bool isInside = options_.mouseAnswers && widget && widget->window() == this;
    return (isInside && AnswerToMouse(*widget, *event)) || QDialog::eventFilter(target, event);
}

// Only a whole click answers: the release of the one that opened the dialog does not.
bool Dialog::AnswerToMouse(const QWidget& target, QEvent& event) {
    if (event.type() == QEvent::ContextMenu) {
        return static_cast<QContextMenuEvent&>(event).reason() == QContextMenuEvent::Mouse && !HasOwnMenu(&target);
    }
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonRelease) return false;
    const Qt::MouseButton button = static_cast<QMouseEvent&>(event).button();
    if (button != Qt::MiddleButton && (button != Qt::RightButton || HasOwnMenu(&target))) return false;

    if (event.type() == QEvent::MouseButtonPress) {
        pressed_ = button;
    } else if (std::exchange(pressed_, Qt::NoButton) == button) {
        if (button == Qt::MiddleButton) {
            const Override<bool> byMouse(answeredByMouse_, true);
            accept();
        } else {
            reject();
        }
    }
    return true;
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return accept();
    QDialog::keyPressEvent(event);
}

}  // namespace zk
