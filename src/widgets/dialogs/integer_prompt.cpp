/*
 * Asks for a whole number in a modal dialog built on the stack, with a spin box, an optional line
 * that states the range, and OK and Cancel. The spin box limits what can be entered, and an event
 * filter on it decides what Enter does. The position is worked out last, since it depends on the
 * size of the finished contents. The caller's value is the proposal and is overwritten only on OK.
 */
#include "widgets/dialogs/integer_prompt.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/desktop.h"
#include "widgets/messages.h"

namespace zk {
namespace {

QString Q(Msg message) { return ToQString(GetMsg(message)); }

// Enter in the box confirms only a value within the range; the spin box would otherwise take it as its own.
class EnterConfirms final : public QObject {
public:
    EnterConfirms(QSpinBox& box, QDialog& dialog, int minimum, int maximum)
        : box_(box), dialog_(dialog), minimum_(minimum), maximum_(maximum) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto key = static_cast<QKeyEvent*>(event)->key();
        // Other keys go on to the box; this filter takes only the two Enter keys.
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        // The release confirms, but the press is swallowed too: passed on, it could reach the
        // dialog's default button and skip the range test.
        if (event->type() == QEvent::KeyRelease && box_.value() >= minimum_ && box_.value() <= maximum_) {
            dialog_.accept();
        }
        return true;
    }

private:
    QSpinBox& box_;
    QDialog& dialog_;
    int minimum_;
    int maximum_;
};

// Gives the top left corner in screen coordinates, from the size hint, as the dialog is not shown
// yet.
QPoint Place(const QDialog& dialog, const IntegerQuestion& question) {
    const QSize size = dialog.sizeHint();
    if (question.over) {
        const QRect area(question.over->mapToGlobal(QPoint(0, 0)), question.over->size());
        const QPoint corner = area.center() - QPoint(size.width() / 2, size.height() / 2);
        // Keeps the corner from going negative: a 200 by 100 dialog over a 40 by 20 control at
        // (10, 10) would start at (-71, -31) and is put at (0, 0).
        return {std::max(corner.x(), 0), std::max(corner.y(), 0)};
    }
    if (question.left != -1 || question.top != -1) return {question.left, question.top};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    return screen.center() - QPoint(size.width() / 2, size.height() / 2);
}

}  // namespace

bool PromptForInteger(const IntegerQuestion& question, int& value) {
    QDialog dialog;
    dialog.setObjectName("TIntegerPrompt");
    dialog.setWindowTitle(ToQString(question.caption));
    auto* column = new QVBoxLayout(&dialog);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    auto* prompt = new QLabel(ToQString(question.prompt));
    prompt->setObjectName("Prompt");
    row->addWidget(prompt);
    auto* box = new QSpinBox;
    box->setObjectName("SpinEdit1");
    prompt->setBuddy(box);
    row->addWidget(box);

    // A range of one value still needs a box that can be stepped, so the box reaches one further and steps back.
    const bool single = question.minimum == question.maximum && question.minimum > 0;
    // For 5 to 5 the box runs from 5 to 6, and the handler below turns a 6 back into 5. A single
    // value of 0 or less gets no extra step.
    box->setRange(question.minimum, single ? question.maximum + 1 : question.maximum);
    // Has to follow setRange, since a new spin box stops at 99 and would cut a larger proposal.
    box->setValue(value);
    if (single) {
        QObject::connect(box, &QSpinBox::valueChanged, box, [box, limit = question.maximum](int entered) {
            // This emits valueChanged once more, now with the limit itself, so it ends there.
            if (entered > limit) box->setValue(limit);
        });
    }

    auto* range = new QLabel(Q(msg::RangeFrom) + QString::number(question.minimum) + Q(msg::RangeTo) +
                             QString::number(question.maximum) + Q(msg::RangeEnd));
    range->setObjectName("RangeString");
    range->setAlignment(Qt::AlignCenter);
    range->setVisible(question.showRange);
    column->addWidget(range);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setCenterButtons(true);
    buttons->button(QDialogButtonBox::Ok)->setText(Q(msg::CalibrationOk));
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OkButton");
    buttons->button(QDialogButtonBox::Cancel)->setText(Q(msg::CalibrationCancel));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // The box does not own its filter, so the filter must live until exec returns.
    EnterConfirms enter(*box, dialog, question.minimum, question.maximum);
    box->installEventFilter(&enter);
    dialog.adjustSize();
    dialog.move(Place(dialog, question));
    box->selectAll();
    if (dialog.exec() != QDialog::Accepted) return false;
    // Cuts off the extra step. With a range of 5 to 5 and a proposal of 6, the box starts at 6
    // before the handler is connected, and OK still gives 5.
    value = std::min(box->value(), question.maximum);
    return true;
}

}  // namespace zk
