/*
 * Builds the rows of a form, each a control with an optional caption. The methods for fields make
 * a control and pass it to Row, which binds it to its field and goes on to AddRow, where the
 * layout takes it over. Notes and buttons go the same way without a binding.
 */
#include "widgets/form.h"

#include <QLabel>
#include <QPushButton>

namespace zk {

Form::Form(QBoxLayout& parent, const Caption& title) : rows_(new QFormLayout) {
    QWidget* page = nullptr;
    if (title.text.isEmpty()) {
        page = new QWidget;
        // Without a frame the page adds no margins of its own, so its rows line up with what
        // surrounds them.
        rows_->setContentsMargins({});
    } else {
        auto* frame = new QGroupBox;
        SetCaption(*frame, title);
        page = frame;
    }
    // This gives the rows to the page, and the next line gives the page to the parent's widget;
    // the form itself deletes nothing.
    page->setLayout(rows_);
    parent.addWidget(page);
}

// The layout installs itself on the page, which must not have one yet.
Form::Form(QWidget& page) : rows_(new QFormLayout(&page)) {}

TZKCheckBox& Form::Check(const Caption& caption, Binding<bool> field) {
    // The box shows the caption itself, so the row gets none and the box spans it.
    return Row({}, new TZKCheckBox(caption), field);
}

ChoiceCombo& Form::Choice(const Caption& caption, Binding<int> field, const std::vector<CaptionedValue>& options) {
    return Row(caption, new ChoiceCombo(options), field);
}

RadioGroup& Form::Radio(const Caption& caption, Binding<int> field, const std::vector<CaptionedValue>& options,
                        Qt::Orientation direction) {
    return Row(caption, new RadioGroup(options, direction), field);
}

NameCombo& Form::Name(const Caption& caption, Binding<std::string> field, const std::vector<std::string>& names) {
    return Row(caption, new NameCombo(names), field);
}

TZKColorCombo& Form::Colour(const Caption& caption, Binding<int> field, int maxColors) {
    return Row(caption, new TZKColorCombo(maxColors), field);
}

TextEdit& Form::Text(const Caption& caption, Binding<std::string> field, int maxLength) {
    return Row(caption, new TextEdit(maxLength), field);
}

TZKEditInteger& Form::Integer(const Caption& caption, Binding<int> field, Limits<int> limits) {
    return Row(caption, new TZKEditInteger(limits), field);
}

TZKEditReal& Form::Real(const Caption& caption, Binding<double> field, Limits<double> limits) {
    return Row(caption, new TZKEditReal(limits), field);
}

TZKEditDistance& Form::Distance(const Caption& caption, Binding<double> field, Limits<double> limits) {
    return Row(caption, new TZKEditDistance(limits), field);
}

TZKEditAngle& Form::Angle(const Caption& caption, Binding<double> field, AngleKind kind) {
    return Row(caption, new TZKEditAngle(kind), field);
}

QLabel& Form::Note(const Caption& caption, const Caption& text) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);  // names from files may look like markup
    SetCaption(*label, text);
    return Row(caption, label);
}

QPushButton& Form::Action(const Caption& caption, std::function<void()> action) {
    return Row({}, NewButton(caption, std::move(action)));
}

void Form::AddRow(const Caption& caption, QWidget& control) {
    // Such a row has no label, and labelForField would return null below.
    if (caption.text.isEmpty()) return rows_->addRow(&control);
    rows_->addRow(caption.text, &control);
    rows_->labelForField(&control)->setToolTip(caption.hint);
    // An empty hint leaves the control any tooltip it already has.
    if (!caption.hint.isEmpty()) control.setToolTip(caption.hint);
}

QPushButton* NewButton(const Caption& caption, std::function<void()> action) {
    auto* button = new QPushButton;
    SetCaption(*button, caption);
    button->setAutoDefault(false);  // Enter belongs to OK
    // The window is looked up at the click, as the button has no parent yet when it is made. The
    // controls are committed first, so that the action comes after their values.
    QObject::connect(button, &QPushButton::clicked, button, [button, action = std::move(action)] {
        CommitControls(*button->window());
        action();
    });
    return button;
}

void SetRowEnabled(QWidget& control, bool enabled) {
    control.setEnabled(enabled);
    // The caption is found only if the control lies directly in a page laid out as a form.
    // Elsewhere, or in a row without a caption, the control alone changes.
    const auto* rows = qobject_cast<QFormLayout*>(control.parentWidget() ? control.parentWidget()->layout() : nullptr);
    if (QWidget* label = rows ? rows->labelForField(&control) : nullptr) label->setEnabled(enabled);
}

}  // namespace zk
