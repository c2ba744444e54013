#include "platform/box_dialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "platform/desktop.h"
#include "platform/messages.h"

namespace zk {
namespace {

BoxLook chosenLook = BoxLook::Own;

struct KindRow {
    BoxKind kind;
    Msg caption;
    QStyle::StandardPixmap ownIcon;
    QMessageBox::Icon standardIcon;
};

// A custom box has no row: it bears the program's title and no icon.
constexpr KindRow KindRows[] = {
    {BoxKind::Warning, msg::WarningCaption, QStyle::SP_MessageBoxWarning, QMessageBox::Warning},
    {BoxKind::Error, msg::ErrorCaption, QStyle::SP_MessageBoxCritical, QMessageBox::Critical},
    {BoxKind::Information, msg::InformationCaption, QStyle::SP_MessageBoxInformation, QMessageBox::Information},
    {BoxKind::Confirmation, msg::ConfirmationCaption, QStyle::SP_MessageBoxQuestion, QMessageBox::Question},
};

struct ButtonRow {
    Button button;
    Msg caption;
    QMessageBox::StandardButton standard;
};

// From left to right.
constexpr ButtonRow ButtonRows[] = {
    {Button::Yes, msg::ButtonYes, QMessageBox::Yes},
    {Button::No, msg::ButtonNo, QMessageBox::No},
    {Button::Ok, msg::ButtonOk, QMessageBox::Ok},
    {Button::Cancel, msg::ButtonCancel, QMessageBox::Cancel},
    {Button::Abort, msg::ButtonAbort, QMessageBox::Abort},
    {Button::Retry, msg::ButtonRetry, QMessageBox::Retry},
    {Button::Ignore, msg::ButtonIgnore, QMessageBox::Ignore},
    {Button::All, msg::ButtonAll, QMessageBox::NoButton},
    {Button::NoToAll, msg::ButtonNoToAll, QMessageBox::NoToAll},
    {Button::YesToAll, msg::ButtonYesToAll, QMessageBox::YesToAll},
    {Button::Help, msg::ButtonHelp, QMessageBox::Help},
};

// Messages break their lines with a carriage return, which a label would show as a space.
QString BoxText(const BoxRequest& box) { return ToQString(box.text).replace("\r\n", "\n").replace('\r', '\n'); }

const KindRow* FindRow(BoxKind kind) {
    const auto row = std::ranges::find(KindRows, kind, &KindRow::kind);
    return row == std::end(KindRows) ? nullptr : row;
}

// Measures that follow a font: a quarter of its average letter across, an eighth of its height down.
class DialogUnits {
public:
    explicit DialogUnits(const QFontMetrics& font) : letter_(AverageCharSize(font)) {}

    int Across(int units) const { return qRound(units * letter_.width() / 4.0); }
    int Down(int units) const { return qRound(units * letter_.height() / 8.0); }

private:
    static QSizeF AverageCharSize(const QFontMetrics& font) {
        const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        return QSizeF(font.horizontalAdvance(letters) / static_cast<double>(letters.size()), font.height());
    }

    QSizeF letter_;
};

class OwnDialog final : public QDialog {
public:
    explicit OwnDialog(const BoxRequest& box) : QDialog(QApplication::activeWindow()), units_(fontMetrics()) {
        auto* rows = new QVBoxLayout(this);
        rows->setSizeConstraint(QLayout::SetFixedSize);
        rows->setContentsMargins(units_.Across(MarginAcross), units_.Down(MarginDown), units_.Across(MarginAcross),
                                 units_.Down(MarginDown));
        rows->setSpacing(units_.Down(Spacing));
        rows->addLayout(IconAndText(box));
        rows->addLayout(ButtonsInARow(box.buttons));
    }

    Button Answer() const { return answer_; }

private:
    static constexpr int MarginAcross = 8, MarginDown = 6, Spacing = 8, ButtonWidth = 55, ButtonHeight = 16;
    static constexpr int IconPixels = 32;

    QLayout* IconAndText(const BoxRequest& box) {
        auto* line = new QHBoxLayout;
        line->setSpacing(units_.Across(Spacing));
        if (const KindRow* row = FindRow(box.kind)) {
            auto* icon = new QLabel;
            icon->setPixmap(style()->standardIcon(row->ownIcon).pixmap(IconPixels));
            line->addWidget(icon, 0, Qt::AlignTop);
        }
        line->addWidget(WrappedText(BoxText(box)), 1, Qt::AlignTop);
        return line;
    }

    QLabel* WrappedText(const QString& text) const {
        const QRect room(0, 0, screen()->availableSize().width() / 2, 0);
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);  // names from files may look like markup
        label->setText(text);
        label->setWordWrap(true);
        label->setMinimumWidth(fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::TextExpandTabs, text).width());
        return label;
    }

    QLayout* ButtonsInARow(Buttons buttons) {
        auto* line = new QHBoxLayout;
        line->setSpacing(units_.Across(Spacing));
        line->addStretch();
        for (const ButtonRow& row : ButtonRows) {
            if (!buttons.Has(row.button)) continue;
            auto* button = new QPushButton(ToQString(GetMsg(row.caption)));
            button->setMinimumSize(
                button->sizeHint().expandedTo({units_.Across(ButtonWidth), units_.Down(ButtonHeight)}));
            connect(button, &QPushButton::clicked, this, [this, &row] {
                answer_ = row.button;
                accept();
            });
            line->addWidget(button);
        }
        line->addStretch();
        return line;
    }

    DialogUnits units_;
    Button answer_ = Button::Cancel;
};

class StandardDialog final : public QMessageBox {
public:
    explicit StandardDialog(const BoxRequest& box) : QMessageBox(QApplication::activeWindow()) {
        setTextFormat(Qt::PlainText);
        setText(BoxText(box));
        if (const KindRow* row = FindRow(box.kind)) setIcon(row->standardIcon);
        for (const ButtonRow& row : ButtonRows) {
            if (!box.buttons.Has(row.button)) continue;
            const QPushButton* button =
                row.standard != NoButton ? addButton(row.standard) : addButton(ToQString(GetMsg(row.caption)), YesRole);
            connect(button, &QPushButton::clicked, this, [this, &row] { answer_ = row.button; });
        }
    }

    zk::Button Answer() const { return answer_; }

private:
    // QMessageBox would press a button of its own choosing, or refuse to close.
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }

    zk::Button answer_ = zk::Button::Cancel;
};

template <class Dialog>
Button Run(const BoxRequest& box) {
    Dialog dialog(box);
    dialog.setWindowTitle(ToQString(BoxCaption(box)));
    dialog.adjustSize();
    dialog.move(box.position ? QPoint(box.position->left, box.position->top)
                             : dialog.screen()->availableGeometry().center() - dialog.rect().center());
    dialog.exec();
    return dialog.Answer();
}

}  // namespace

void SetBoxLook(BoxLook look) { chosenLook = look; }

std::string BoxCaption(const BoxRequest& box) {
    if (!box.caption.empty()) return box.caption;
    const KindRow* row = FindRow(box.kind);
    return row ? GetMsg(row->caption) : std::string(ProgramTitle);
}

Button RunBoxDialog(const BoxRequest& box) {
    return box.standard || chosenLook == BoxLook::Standard ? Run<StandardDialog>(box) : Run<OwnDialog>(box);
}

}  // namespace zk
