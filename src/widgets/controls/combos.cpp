/*
 * Fills combos and radio groups and ties them to the fields they edit. A user's choice comes in
 * through activated or idClicked and goes on to StoreBound; changes made from code raise neither
 * signal, so SetValue and refilling do not write to the field. The combos for line types and
 * materials fill themselves in Load, which showEvent and some of the setters call.
 */
#include "widgets/controls/combos.h"

#include <QBoxLayout>
#include <QPainter>
#include <QRadioButton>

#include "kernel/model/colors/palette.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/records/drawing.h"
#include "platform/boxes.h"
#include "widgets/conversions.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr int VisibleRows = 15;

}  // namespace

ChoiceCombo::ChoiceCombo(const std::vector<CaptionedValue>& options) {
    setMaxVisibleItems(VisibleRows);
    SetOptions(options);
    connect(this, &QComboBox::activated, this, [this] { StoreBound(); });
}

void ChoiceCombo::SetOptions(const std::vector<CaptionedValue>& options) {
    const int kept = findData(Value()) < 0 && !options.empty() ? options.front().value : Value();
    clear();
    for (const auto& [value, caption] : options) {
        addItem(caption.text, value);
        setItemData(count() - 1, caption.hint, Qt::ToolTipRole);
    }
    // The value may have moved to another row or gone. With 2 chosen from 1, 2, 3, new options 2,
    // 3, 4 keep 2, while 5, 6 select 5.
    setCurrentIndex(std::max(findData(kept), 0));
}

void ChoiceCombo::SetValue(const int& value) {
    unlisted_ = value;
    // An unlisted value gives -1, which clears the selection and makes Value() fall back on
    // unlisted_.
    setCurrentIndex(findData(value));
}

RadioGroup::RadioGroup(const std::vector<CaptionedValue>& options, Qt::Orientation direction) {
    auto* line = new QBoxLayout(direction == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    line->setContentsMargins({});
    for (const auto& [value, caption] : options) {
        auto* button = new QRadioButton;
        SetCaption(*button, caption);
        // The value serves as the button's id, so that checkedId() gives it straight back. No
        // option may have the value -1, which Qt takes as a request for an id of its own and
        // returns when nothing is checked.
        buttons_.addButton(button, value);
        line->addWidget(button);
    }
    if (direction == Qt::Horizontal) line->addStretch();
    connect(&buttons_, &QButtonGroup::idClicked, this, [this] { StoreBound(); });
}

void RadioGroup::SetValue(const int& value) {
    // A value without a button leaves the choice as it is.
    if (QAbstractButton* button = buttons_.button(value)) button->setChecked(true);
}

void TZKComboInteger::SetRange(int first, int last) {
    std::vector<CaptionedValue> numbers;
    for (int number = first; number <= last; ++number) numbers.emplace_back(number, std::to_string(number));
    SetOptions(numbers);
}

int TZKComboInteger::Value() const {
    if (currentIndex() >= 0) return currentData().toInt();
    ShowMsgText(GetMsg(msg::NotAnInteger));
    return 0;
}

TZKColorCombo::TZKColorCombo(int maxColors, bool withNames) {
    const int height = fontMetrics().height() - 2;
    // Without names the colour is all there is to see, so the swatch is wider: at a height of 16
    // it is 64 wide instead of 32.
    setIconSize({height * (withNames ? 2 : 4), height});
    for (int number = 1; number <= maxColors; ++number) {
        const QString name = withNames ? ToQString(ThePalette().GetPaletteColorName(number)).trimmed() : QString();
        // The number goes in as the row's data, since rows count from 0 and colours from 1.
        addItem(Swatch(ZDRKRGBtoRGB(number), iconSize()), name, number);
    }
}

void TZKColorCombo::SetValue(const int& number) {
    // The base class would clear the selection for a number that is not listed.
    if (findData(number) >= 0) ChoiceCombo::SetValue(number);
}

NameCombo::NameCombo(const std::vector<std::string>& names) {
    setMaxVisibleItems(VisibleRows);
    SetNames(names);
    connect(this, &QComboBox::activated, this, [this] { StoreBound(); });
}

void NameCombo::SetNames(const std::vector<std::string>& names) {
    // Read before clear(), which takes away the text that Value() returns.
    const std::string kept = Value();
    clear();
    for (const std::string& name : names) addItem(ToQString(name));
    // Also finds a name that was set while the list was still empty, as remembered_ has kept it.
    SetValue(kept);
}

std::string NameCombo::Value() const { return currentIndex() < 0 ? remembered_ : FromQString(currentText()); }

void NameCombo::SetValue(const std::string& name) {
    remembered_ = name;
    // This match ignores case, so "dashed" finds "DASHED"; the -1 for no match becomes the first
    // row.
    setCurrentIndex(std::max(findText(ToQString(name), Qt::MatchFixedString), 0));
}

void TZKLinetypeCombo::Reset(bool LineTypeLists::*which, bool on) {
    lists_.*which = on;
    // A hidden combo is only marked here and fills when next shown; a visible one fills at once.
    loaded_ = false;
    if (isVisible()) Load(false);
}

void TZKLinetypeCombo::SetSorted(bool sorted) { Reset(&LineTypeLists::sorted, sorted); }
void TZKLinetypeCombo::SetLoadExternal(bool load) { Reset(&LineTypeLists::loadExternal, load); }
void TZKLinetypeCombo::SetDoWinLineTypes(bool windows) { Reset(&LineTypeLists::winLineTypes, windows); }

void TZKLinetypeCombo::SetLineType(const std::string& name) {
    // Forced, so that a line type added since the last filling is found; SetValue would otherwise
    // select the first row.
    Load(true);
    SetValue(name);
}

void TZKLinetypeCombo::showEvent(QShowEvent* event) {
    Load(false);
    NameCombo::showEvent(event);
}

void TZKLinetypeCombo::Load(bool force) {
    if (loaded_ && !force) return;
    // loaded_ stays false, and Value() goes on giving the remembered name while the list is empty.
    if (!FindCurrentDrawing()) return SetNames({});  // tried again when next shown
    loaded_ = true;
    // With Windows line types only the sorting counts; loadExternal has no effect.
    SetNames(lists_.winLineTypes ? WinLineTypeNames(lists_.sorted)
                                 : LineTypeNames({.sorted = lists_.sorted, .withFiles = lists_.loadExternal}));
}

void TZKMaterials::SetMaterial(const std::string& name) {
    Load(true);
    SetValue(name);
}

void TZKMaterials::SetNone(const std::string& text) {
    // Row 0 must exist before it can be renamed. The text lasts until the list is filled again,
    // which SetMaterial does, so call this after it.
    Load(false);
    if (options_.withNone && count() > 0) setItemText(0, ToQString(text));
}

void TZKMaterials::showEvent(QShowEvent* event) {
    Load(false);
    NameCombo::showEvent(event);
}

void TZKMaterials::Load(bool force) {
    if (loaded_ && !force) return;
    if (!FindCurrentDrawing()) return SetNames({});
    loaded_ = true;
    SetNames(MaterialNames(options_));
}

std::vector<std::string> LineTypeNames(NameListOptions options) { return GetLoadedLines(CurrentDrawing(), options); }
std::vector<std::string> WinLineTypeNames(bool sorted) { return GetLoadedWinLines(CurrentDrawing(), sorted); }

std::vector<std::string> HatchPatternNames(NameListOptions options) {
    return ListHatchPatterns(CurrentDrawing(), options);
}

std::vector<std::string> MaterialNames(MaterialListOptions options) {
    return GetLoadedMaterials(CurrentDrawing(), options);
}

std::vector<std::string> LayerNames() {
    std::vector<std::string> names;
    for (const TLayerRec& layer : Layers()) names.push_back(GetFullLayerName(layer));
    return names;
}

QIcon Swatch(Rgb colour, QSize size) {
    QPixmap picture(size);
    picture.fill(ToQColor(colour));
    QPainter painter(&picture);
    painter.setPen(Qt::gray);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle's size, so it is
    // made one smaller: in a 32 by 16 picture they fall on column 31 and row 15.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    // Painting has to end before the picture is copied into the icon.
    painter.end();

    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Selected);  // which would be tinted
    return icon;
}

}  // namespace zk
