/*
 * Converts between typed text and the values of a dialog's fields. A number edit keeps its last
 * value together with the text shown for it, and while that text is untouched the value is
 * returned without parsing. Changed text is parsed in Commit, which shows the result in standard
 * form and then stores it. Check boxes and text edits store at every change by the user, and the
 * distance combo follows the number edits, with presets to pick from.
 */
#include "widgets/controls/edits.h"

#include "base/text/numbers.h"
#include "base/units/distance_entry.h"
#include "base/units/distance_text.h"
#include "base/units/typed_values.h"
#include "engine/values/expression_context.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"

namespace zk {
namespace {

constexpr int MaxNumberLength = 80;

// Some dialogs open without a drawing.
UnitFormats Units() { return FindCurrentDrawing() ? CurrentDrawing().Vars().units : UnitFormats{}; }
ExprContext Context() { return FindCurrentDrawing() ? ExprContextOf() : ExprContext{}; }

QString TypedDistance(double distance) { return ToQString(tostr(distance, Units().distance)); }

}  // namespace

TZKCheckBox::TZKCheckBox(const Caption& caption) {
    SetCaption(*this, caption);
    // Unlike toggled, clicked is not raised by setChecked, so showing a value does not store it
    // again.
    connect(this, &QCheckBox::clicked, this, [this] { StoreBound(); });
}

TextEdit::TextEdit(int maxLength) {
    setMaxLength(maxLength);
    connect(this, &QLineEdit::textEdited, this, [this] { StoreBound(); });
}

std::string TextEdit::Value() const { return FromQString(text()); }

void TextEdit::SetValue(const std::string& value) {
    if (value != Value()) setText(ToQString(value));  // which would move the caret
}

// Numbers

template <class T>
TZKEditCommon<T>::TZKEditCommon(Limits<T> limits) : limits_(limits) {
    setMaxLength(MaxNumberLength);
    setText(shown_);
}

template <class T>
T TZKEditCommon<T>::Value() const {
    // Formatting may round: a third shown as 0.333 must stay a third when nobody has typed.
    if (text() == shown_) return last_;
    const std::optional<T> typed = Parse(FromQString(text().trimmed()));
    // Text that cannot be read counts as not typed, and the last value stands.
    return typed ? Clamp(*typed) : last_;
}

template <class T>
void TZKEditCommon<T>::SetValue(const T& value) {
    // Whole numbers are held to the limits even when set from code. Real ones are kept as given,
    // and limited only when typed or when the limits change.
    last_ = std::is_integral_v<T> ? Clamp(value) : value;
    setText(ToQString(Format(last_)));
    // Read back from the control, which may have cut the text to its maximum length; later
    // comparisons are with what it really holds.
    shown_ = text();
}

template <class T>
void TZKEditCommon<T>::Commit() {
    if (text() == shown_) return;
    // Comes before the store, so that the shown text and the stored value agree. With limits 1 to
    // 10, a typed 25 becomes 10 in both, and a second Commit finds nothing to do.
    SetValue(Value());
    this->StoreBound();
}

template <class T>
void TZKEditCommon<T>::SetLimits(Limits<T> limits) {
    // std::clamp needs its lower bound not to exceed the upper, so reversed limits are ignored.
    if (limits.min > limits.max) return;
    limits_ = limits;
    // Nothing is stored while the value fits. If 8 is shown and the maximum drops to 5, the edit
    // changes to 5 and the field follows.
    if (Clamp(Value()) == last_) return;
    SetValue(Clamp(Value()));
    this->StoreBound();
}

template <class T>
T TZKEditCommon<T>::Clamp(T value) const {
    // The lowest int has no positive counterpart, so it is first raised by one: -2147483648
    // becomes 2147483647 without overflow. The limits apply to the result.
    if (limits_.absolute && value < 0) value = -std::max(value, -std::numeric_limits<T>::max());
    return std::clamp(value, limits_.min, limits_.max);
}

template <class T>
void TZKEditCommon<T>::focusOutEvent(QFocusEvent* event) {
    if (commitsOnExit && isVisible()) Commit();  // a dialog that is cancelled takes the focus too
    QLineEdit::focusOutEvent(event);
}

template <class T>
QSize TZKEditCommon<T>::sizeHint() const {
    return {fontMetrics().horizontalAdvance("000.00.00/00") + fontMetrics().height(), QLineEdit::sizeHint().height()};
}

// The member templates are defined in this source file, so each number type in use has to be
// instantiated here.
template class TZKEditCommon<int>;
template class TZKEditCommon<double>;

void TZKEditInteger::SetMinRange(int least) {
    // A minimum that reaches the maximum is ignored. To move a range from 1-10 to 20-30, set the
    // maximum first.
    if (least >= MaxRange()) return;
    Limits<int> limits = GetLimits();
    limits.min = least;
    SetLimits(limits);
}

void TZKEditInteger::SetMaxRange(int most) {
    if (most <= MinRange()) return;
    Limits<int> limits = GetLimits();
    limits.max = most;
    SetLimits(limits);
}

std::optional<int> TZKEditInteger::Parse(std::string_view typed) const {
    return Str2ParserInteger(typed, maxLength(), Context());
}

std::optional<double> TZKEditReal::Parse(std::string_view typed) const {
    return Str2ParserReal(typed, maxLength(), Context());
}

std::string TZKEditReal::Format(double value) const { return cvrllst(value); }

std::optional<double> TZKEditDistance::Parse(std::string_view typed) const { return Str2ParserDis(typed, Context()); }

std::string TZKEditDistance::Format(double value) const { return tostr(value, Units().distance, fixed_); }

void TZKEditAngle::SetKind(AngleKind kind) {
    // Taken before kind_ changes, because typed text is parsed by the kind in which it was
    // written.
    const double angle = Value();
    kind_ = kind;
    SetValue(angle);
}

std::optional<double> TZKEditAngle::Parse(std::string_view typed) const {
    return Str2ParserAng(typed, kind_, Context());
}

std::string TZKEditAngle::Format(double value) const { return ang2str(value, kind_, Units(), fixed_); }

// Presets

TDistDropDown::TDistDropDown(DistanceRules rules) : rules_(rules) {
    constexpr double Nothing = 1e-12;
    setEditable(true);
    // Keeps typed distances from being added to the presets.
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    lineEdit()->setMaxLength(MaxNumberLength);
    for (const double preset : CurrentDrawing().Vars().lists.distances.Used()) {
        // The row's data holds the exact preset, which its text may show rounded.
        if (rules.zeroAllowed || preset > Nothing) addItem(ToQString(cvdisst(preset, Units().distance)), preset);
    }
    SetValue(0);

    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (isVisible()) Commit();
    });
    connect(this, &QComboBox::activated, this, [this](int row) {
        // Replaces the preset's text with the form that Commit compares against, so leaving the
        // combo afterwards does not store a second time.
        SetValue(itemData(row).toDouble());
        lineEdit()->selectAll();
        StoreBound();
    });
}

double TDistDropDown::Value() const {
    if (currentText().isEmpty() || currentText() == TypedDistance(last_)) return last_;
    const std::optional<double> typed = Str2ParserDis(FromQString(currentText().trimmed()), Context());
    if (!typed || (*typed == 0 && !rules_.zeroAllowed)) return last_;
    // Where negatives are not allowed the sign is dropped: -5 counts as 5.
    return rules_.negativeAllowed ? *typed : std::abs(*typed);
}

void TDistDropDown::SetValue(const double& value) {
    last_ = value;
    setEditText(TypedDistance(value));
}

void TDistDropDown::Commit() {
    if (currentText() == TypedDistance(last_)) return;
    SetValue(Value());
    StoreBound();
}

}  // namespace zk
