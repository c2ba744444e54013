// Rows of a caption and a control, each bound to a field of a model. A row returns its control, for what is special.
#pragma once

#include <QFormLayout>
#include <QGroupBox>

#include "widgets/controls/combos.h"
#include "widgets/controls/edits.h"

class QLabel;
class QPushButton;

namespace zk {

// A handle: the widgets belong to the layout or page that it is made in.
class Form {
public:
    // Appended to a column or a row; with a title, in a frame.
    explicit Form(QBoxLayout& parent, const Caption& title = {});
    // As the layout of a page.
    explicit Form(QWidget& page);

    TZKCheckBox& Check(const Caption& caption, Binding<bool> field);
    ChoiceCombo& Choice(const Caption& caption, Binding<int> field, const std::vector<CaptionedValue>& options);
    RadioGroup& Radio(const Caption& caption, Binding<int> field, const std::vector<CaptionedValue>& options,
                      Qt::Orientation direction = Qt::Vertical);
    // From a list such as LineTypeNames(), HatchPatternNames(), MaterialNames() or LayerNames().
    NameCombo& Name(const Caption& caption, Binding<std::string> field, const std::vector<std::string>& names);
    TZKColorCombo& Colour(const Caption& caption, Binding<int> field, int maxColors = 255);

    TextEdit& Text(const Caption& caption, Binding<std::string> field, int maxLength = 255);
    TZKEditInteger& Integer(const Caption& caption, Binding<int> field, Limits<int> limits = {});
    TZKEditReal& Real(const Caption& caption, Binding<double> field, Limits<double> limits = {});
    TZKEditDistance& Distance(const Caption& caption, Binding<double> field, Limits<double> limits = {});
    TZKEditAngle& Angle(const Caption& caption, Binding<double> field, AngleKind kind = AngleKind::Absolute);

    // A text that is only read.
    QLabel& Note(const Caption& caption, const Caption& text);
    QPushButton& Action(const Caption& caption, std::function<void()> action);

    // Any widget, which the form takes over. Without a caption it spans the row.
    template <class Control>
    Control& Row(const Caption& caption, Control* control) {
        AddRow(caption, *control);
        return *control;
    }
    template <class Control, class T>
    Control& Row(const Caption& caption, Control* control, Binding<T> field) {
        control->BindValue(std::move(field));
        return Row(caption, control);
    }

    // The widget that holds the rows.
    QWidget& Page() const { return *rows_->parentWidget(); }
    QFormLayout& Rows() const { return *rows_; }

private:
    void AddRow(const Caption& caption, QWidget& control);

    QFormLayout* rows_;
};

// The caller puts it into a layout.
QPushButton* NewButton(const Caption& caption, std::function<void()> action);

// Together with the caption of its row.
void SetRowEnabled(QWidget& control, bool enabled);

}  // namespace zk
