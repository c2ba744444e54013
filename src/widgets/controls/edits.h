// Boxes to type in. Numbers are typed as at a prompt: in the current drawing's units, or as an expression.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <limits>
#include <string>

#include "base/units/angle_text.h"
#include "widgets/caption.h"
#include "widgets/controls/bound.h"

namespace zk {

class TZKCheckBox : public QCheckBox, public Bound<bool> {
public:
    explicit TZKCheckBox(const Caption& caption);

    bool Value() const override { return isChecked(); }
    void SetValue(const bool& on) override { setChecked(on); }
};

// Its field follows every key.
class TextEdit : public QLineEdit, public Bound<std::string> {
public:
    explicit TextEdit(int maxLength = 255);

    std::string Value() const override;
    void SetValue(const std::string& value) override;
};

// What is typed beyond these is brought within them.
template <class T>
struct Limits {
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();
    bool absolute = false;  // the sign is dropped first
};

// The text counts when the box is left, or its dialog confirmed. One that is no number gives way to the last value.
// A box that was not typed in keeps its value exactly, however few digits it shows.
template <class T>
class TZKEditCommon : public QLineEdit, public Bound<T> {
public:
    T Value() const override;
    void SetValue(const T& value) override;
    void Commit() override;
    void SetLimits(Limits<T> limits);

    bool commitsOnExit = true;

protected:
    explicit TZKEditCommon(Limits<T> limits);
    const Limits<T>& GetLimits() const { return limits_; }

    virtual std::optional<T> Parse(std::string_view typed) const = 0;
    virtual std::string Format(T value) const = 0;

private:
    void focusOutEvent(QFocusEvent* event) override;
    QSize sizeHint() const override;
    T Clamp(T value) const;

    Limits<T> limits_;
    T last_{};
    QString shown_ = "0";
};

class TZKEditInteger : public TZKEditCommon<int> {
public:
    explicit TZKEditInteger(Limits<int> limits = {}) : TZKEditCommon(limits) {}

    int MinRange() const { return GetLimits().min; }
    int MaxRange() const { return GetLimits().max; }
    // Each end is taken only while the least stays below the most; the value is then brought within them.
    void SetMinRange(int least);
    void SetMaxRange(int most);

private:
    std::optional<int> Parse(std::string_view typed) const override;
    std::string Format(int value) const override { return std::to_string(value); }
};

class TZKEditReal : public TZKEditCommon<double> {
public:
    explicit TZKEditReal(Limits<double> limits = {}) : TZKEditCommon(limits) {}

private:
    std::optional<double> Parse(std::string_view typed) const override;
    std::string Format(double value) const override;
};

class TZKEditDistance : public TZKEditCommon<double> {
public:
    explicit TZKEditDistance(Limits<double> limits = {}, FixedDecimals fixed = FixedDecimals::Ignore)
        : TZKEditCommon(limits), fixed_(fixed) {}

private:
    std::optional<double> Parse(std::string_view typed) const override;
    std::string Format(double value) const override;

    FixedDecimals fixed_;
};

// In radians.
class TZKEditAngle : public TZKEditCommon<double> {
public:
    explicit TZKEditAngle(AngleKind kind = AngleKind::Absolute, FixedDecimals fixed = FixedDecimals::Ignore)
        : TZKEditCommon({}), kind_(kind), fixed_(fixed) {}

    void SetKind(AngleKind kind);

private:
    std::optional<double> Parse(std::string_view typed) const override;
    std::string Format(double value) const override;

    AngleKind kind_;
    FixedDecimals fixed_;
};

struct DistanceRules {
    bool zeroAllowed = true;
    bool negativeAllowed = true;
};

// A distance to type, or to take from the drawing's presets. An empty text, or a zero that is not allowed, gives way
// to the last value.
class TDistDropDown : public QComboBox, public Bound<double> {
public:
    explicit TDistDropDown(DistanceRules rules = {});

    double Value() const override;
    void SetValue(const double& value) override;
    void Commit() override;

private:
    DistanceRules rules_;
    double last_ = 0;
};

}  // namespace zk
