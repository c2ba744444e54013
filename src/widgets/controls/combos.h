// Lists to choose from.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <string>
#include <vector>

#include "base/files/library_folder.h"
#include "base/rgb.h"
#include "kernel/model/materials/materials.h"
#include "widgets/caption.h"
#include "widgets/controls/bound.h"

namespace zk {

// A caption, and the number or enumerator that it stands for.
struct CaptionedValue {
    template <class Value>
    CaptionedValue(Value standsFor, Caption words) : value(static_cast<int>(standsFor)), caption(std::move(words)) {}

    int value;
    Caption caption;
};

// A value that is not among the options selects none of them, and stays until one is chosen.
class ChoiceCombo : public QComboBox, public Bound<int> {
public:
    explicit ChoiceCombo(const std::vector<CaptionedValue>& options = {});

    void SetOptions(const std::vector<CaptionedValue>& options);
    int Value() const override { return currentIndex() < 0 ? unlisted_ : currentData().toInt(); }
    void SetValue(const int& value) override;

private:
    int unlisted_ = 0;
};

// The same as radio buttons.
class RadioGroup : public QWidget, public Bound<int> {
public:
    explicit RadioGroup(const std::vector<CaptionedValue>& options, Qt::Orientation direction = Qt::Vertical);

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

// The current drawing's line types, or its Windows line types. The list is filled when the combo is first shown or
// written, and again after a switch that changes it. An unknown name selects the first line type.
struct LineTypeLists {
    bool sorted = false;
    bool loadExternal = false;  // the library's line types too
    bool winLineTypes = false;
};

class TZKLinetypeCombo : public NameCombo {
public:
    explicit TZKLinetypeCombo(LineTypeLists lists = {}) : lists_(lists) {}

    void SetSorted(bool sorted);
    void SetLoadExternal(bool load);
    void SetDoWinLineTypes(bool windows);
    std::string LineType() const { return Value(); }
    void SetLineType(const std::string& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load(bool force);
    void Reset(bool LineTypeLists::*which, bool on);

    LineTypeLists lists_;
    bool loaded_ = false;
};

// The current drawing's materials, with a first entry that stands for none unless asked otherwise.
class TZKMaterials : public NameCombo {
public:
    explicit TZKMaterials(bool sorted = false, bool withNone = true) : options_{sorted, withNone} {}

    std::string Material() const { return Value(); }
    void SetMaterial(const std::string& name);
    // The text of the entry that stands for none.
    void SetNone(const std::string& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load(bool force);

    MaterialListOptions options_;
    bool loaded_ = false;
};

// What the current drawing has to offer.
std::vector<std::string> LineTypeNames(NameListOptions options = {});
std::vector<std::string> WinLineTypeNames(bool sorted = false);
std::vector<std::string> HatchPatternNames(NameListOptions options = {.sorted = true, .withFiles = true});
std::vector<std::string> MaterialNames(MaterialListOptions options = {.withNone = true});
std::vector<std::string> LayerNames();

QIcon Swatch(Rgb colour, QSize size);

}  // namespace zk
