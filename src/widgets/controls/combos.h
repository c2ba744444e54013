// Lists to choose from.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <string>
#include <vector>

#include "base/files/library_folder.h"
#include "base/rgb.h"
#include "kernel/materials/materials.h"
#include "widgets/caption.h"
#include "widgets/controls/bound.h"

namespace zk {

// A caption, and the number or enumerator that it stands for.
struct Option {
    template <class Value>
    Option(Value standsFor, Caption words) : value(static_cast<int>(standsFor)), caption(std::move(words)) {}

    int value;
    Caption caption;
};

// A value that is not among the options selects none of them, and stays until one is chosen.
class ChoiceCombo : public QComboBox, public Bound<int> {
public:
    explicit ChoiceCombo(const std::vector<Option>& options = {});

    void SetOptions(const std::vector<Option>& options);
    int Value() const override { return currentIndex() < 0 ? unlisted_ : currentData().toInt(); }
    void SetValue(const int& value) override;

private:
    int unlisted_ = 0;
};

// The same as radio buttons.
class RadioGroup : public QWidget, public Bound<int> {
public:
    explicit RadioGroup(const std::vector<Option>& options, Qt::Orientation direction = Qt::Vertical);

    int Value() const override { return buttons_.checkedId(); }
    void SetValue(const int& value) override;
    QAbstractButton& ButtonFor(auto value) const { return *buttons_.button(static_cast<int>(value)); }

private:
    QButtonGroup buttons_;
};

class TZKComboInteger : public ChoiceCombo {
public:
    TZKComboInteger(int first, int last) { SetRange(first, last); }

    // The selection stays if it can, and else goes to the first.
    void SetRange(int first, int last);
    // With nothing to choose from, a box says so and the value is 0.
    int Value() const override;
};

// The palette's first colours, by number. Any other number leaves the selection alone.
class TZKColorCombo : public ChoiceCombo {
public:
    explicit TZKColorCombo(int maxColors = 15, bool withNames = true);

    void SetValue(const int& number) override;
};

// A name that is not listed selects the first.
class NameCombo : public QComboBox, public Bound<std::string> {
public:
    explicit NameCombo(const std::vector<std::string>& names = {});

    void SetNames(const std::vector<std::string>& names);
    std::string Value() const override;
    void SetValue(const std::string& name) override;

private:
    std::string remembered_;  // for as long as the list is empty
};

// What the current drawing has to offer.
std::vector<std::string> LineTypeNames(NameListOptions options = {});
std::vector<std::string> WinLineTypeNames(bool sorted = false);
std::vector<std::string> HatchPatternNames(NameListOptions options = {.sorted = true, .withFiles = true});
std::vector<std::string> MaterialNames(MaterialListOptions options = {.withNone = true});
std::vector<std::string> LayerNames();

QIcon Swatch(Rgb colour, QSize size);

}  // namespace zk
