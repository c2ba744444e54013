/*
 * Lets the user choose a palette entry or a free colour, or edit the palette itself, and hands the
 * result back as a number. PickColor() builds a TFColorDlg, whose grid, colour picker and palette
 * list write to one ColourModel; ShowSelection() then brings labels, swatch and name in line with
 * it. The palette on show is the program's own, so loading or editing takes effect at once. The
 * model therefore copies it before anything is loaded, and Run() puts the copy back unless palette
 * editing was confirmed. BtnOkClick() runs while the dialog is still open, before Run() works out
 * the number.
 */
#include "widgets/dialogs/colour_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "display/regenerate.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/colors/messages.h"
#include "kernel/model/colors/palette.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "widgets/conversions.h"
#include "widgets/dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/form.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr int Columns = 15;
constexpr int Rows = 17;
constexpr int Cell = 15;
constexpr int GridLine = 1;
constexpr int Pitch = Cell + GridLine;
constexpr int NoIndex = -1;  // a colour of its own is chosen
constexpr int NameLength = 80;

// Cells run row by row from index 1: before the remainder, column 2 of row 1 gives 2 + 15 + 1 =
// 18. ColumnOf() and RowOf() undo it: 17 % 15 = 2 and 17 / 15 = 1.
constexpr int IndexAt(int column, int row) { return (column + row * Columns + 1) % PaletteSize; }
constexpr bool IsChoosable(int index) { return index >= 1 && index < PaletteSize; }

// What the dialog shows and changes. The palette itself is the program's; what it was is kept for the way back.
struct ColourModel {
    ColourMode mode;
    // Stays NoIndex only in the modes that allow a free colour. In the other two, StartAt() sets a
    // choosable index, and Run() hands it back unchecked.
    int index = NoIndex;
    Rgb free{};  // the colour of its own, while index is NoIndex
    bool paletteModified = false;
    std::string fileName;  // of the palette shown
    Palette saved = ThePalette();

    bool FreeRgb() const { return mode == ColourMode::FreeRgb || mode == ColourMode::IndexOrFree; }
    bool EditsPalette() const { return mode == ColourMode::EditPalette; }
    Rgb Shown() const { return index == NoIndex ? free : ThePalette()[index].colour; }
};

// Gives 1 when there is no drawing or its style holds a number that is not choosable, so the
// result can be used as an index unchecked.
int StyleColour() {
    const Drawing* drawing = FindCurrentDrawing();
    const int colour = drawing ? int{drawing->Vars().style.colour} : 1;
    return IsChoosable(colour) ? colour : 1;
}

void StartAt(ColourModel& model, std::int32_t value) {
    switch (model.mode) {
    case ColourMode::FreeRgb: model.free = SplitRGB(value); break;
    case ColourMode::PaletteIndex:
    case ColourMode::EditPalette: model.index = IsChoosable(value) ? value : StyleColour(); break;
    case ColourMode::IndexOrFree:
        // From FirstDirectColor up, a number that is not choosable is a packed colour with that
        // offset added; index then stays NoIndex, which marks the colour as free. A number that is
        // neither starts at the style's colour.
        if (IsChoosable(value)) {
            model.index = value;
        } else if (value < FirstDirectColor) {
            model.index = StyleColour();
        } else {
            model.free = SplitRGB(value - FirstDirectColor);
        }
        break;
    }
}

// The dialog passes false while it shows a palette, and true for the reload after a confirmed
// edit. Without a current drawing nothing is loaded.
void ReloadCurrentPalette(bool adjust) {
    if (Drawing* drawing = FindCurrentDrawing()) {
        LoadPaletteFile(*drawing, CurrentPaletteFileName(),
                        {.drawingFirst = Prefs().storePaletteInDrawing, .adjust = adjust});
    }
}

// Gives the names without their extension; ComboLoadChange() puts the same extension back to get
// the file name.
std::vector<std::string> PaletteFiles() {
    const std::string extension = GetMsg(msg::PaletteExtension);
    std::vector<std::string> names;
    for (const FileInfo& file : ListFolder(GetPathDir(PathEntry::Palettes), "*" + extension)) {
        if (!file.isFolder) names.push_back(FromUtf8(file.name.stem().string()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The outside picker: a colour of any kind, started from the one given.
bool ColorPicker(Rgb& colour) {
    const QColor chosen = QColorDialog::getColor(ToQColor(colour), DialogParent());
    // The colour is invalid when the user cancelled; the caller's colour then stays as it was.
    if (!chosen.isValid()) return false;
    colour = FromQColor(chosen);
    return true;
}

// The fifteen columns of the palette. A click selects, a double click confirms, the arrow keys move.
class ColourGrid final : public QWidget {
public:
    explicit ColourGrid(ColourModel& model) : model_(model) {
        setObjectName("ZKColorGrid");
        // No line follows the last cell: 15 * 16 - 1 = 239 wide and 17 * 16 - 1 = 271 high.
        setFixedSize(Columns * Pitch - GridLine, Rows * Pitch - GridLine);
        // A click takes the focus from the name box before the press arrives here, so a name just
        // typed still goes to the entry selected until then.
        setFocusPolicy(Qt::StrongFocus);
        // Without tracking, moves are reported only while a button is down, and the tooltip would
        // not follow the mouse.
        setMouseTracking(true);
        setAccessibleName(ToQString(GetMsg(msg::ColourDialogTitle)));
    }

    std::function<void()> selected;
    std::function<void()> confirmed;

private:
    static int ColumnOf(int index) { return (index - 1) % Columns; }
    static int RowOf(int index) { return (index - 1) / Columns; }

    static std::optional<int> IndexUnder(QPoint at) {
        const int column = at.x() / Pitch;
        const int row = at.y() / Pitch;
        // The signs are tested too, because integer division rounds towards zero: x = -5 would
        // give column 0. The line to the right of a cell counts as part of it, as 15 / 16 is 0.
        if (at.x() < 0 || at.y() < 0 || column >= Columns || row >= Rows) return std::nullopt;
        const int index = IndexAt(column, row);
        return IsChoosable(index) ? std::optional(index) : std::nullopt;
    }

    // Mouse and keys both end here, with an index already checked. The model is set first, because
    // the listener reads it.
    void Select(int index) {
        model_.index = index;
        update();
        if (selected) selected();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        for (int index = 1; index < PaletteSize; ++index) {
            const QRect cell(ColumnOf(index) * Pitch, RowOf(index) * Pitch, Cell, Cell);
            painter.fillRect(cell, ToQColor(ThePalette()[index].screen));
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawLine(cell.topLeft(), cell.topRight());
            painter.drawLine(cell.topLeft(), cell.bottomLeft());
            painter.setPen(palette().color(QPalette::Light));
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
            painter.drawLine(cell.topRight(), cell.bottomRight());
            if (index == model_.index) {
                painter.setPen(ToQColor(ContrastRGB(ThePalette()[index].screen)));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(cell.adjusted(4, 4, -4, -4));
                // With a pen of one pixel, drawRect covers one pixel more than the width: 15 - 3 =
                // 12 paints pixels 1 to 13, just inside the edge lines at 0 and 14.
                if (hasFocus()) painter.drawRect(cell.adjusted(1, 1, -2, -2));
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
        if (const auto index = IndexUnder(event->position().toPoint())) Select(*index);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // The first press of the pair has already done the selecting, so this only confirms.
        if (event->button() == Qt::LeftButton && IndexUnder(event->position().toPoint()) && confirmed) confirmed();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const auto index = IndexUnder(event->position().toPoint());
        setToolTip(index ? ToQString(std::string(Trim(ThePalette().GetPaletteColorName(*index)))) : QString());
    }

    void keyPressEvent(QKeyEvent* event) override {
        // With a free colour no cell is selected, so the keys count from 1, and Right goes to 2.
        const int from = IsChoosable(model_.index) ? model_.index : 1;
        int to = from;
        switch (event->key()) {
        case Qt::Key_Left: to = from - 1; break;
        case Qt::Key_Right: to = from + 1; break;
        case Qt::Key_Up: to = from - Columns; break;
        case Qt::Key_Down: to = from + Columns; break;
        case Qt::Key_Home: to = 1; break;
        case Qt::Key_End: to = PaletteSize - 1; break;
        // The base class ignores the key, so Enter and Escape go on to the dialog.
        default: return QWidget::keyPressEvent(event);
        }
        // A step off the palette is dropped, not cut short: Up from 10 would give -5, so 10 stays.
        // Left and Right run on across the rows, as from 16 to 15.
        if (IsChoosable(to)) Select(to);
    }

    ColourModel& model_;
};

class TFColorDlg {
public:
    TFColorDlg(ColourMode mode, std::int32_t value)
        : model_{.mode = mode, .fileName = CurrentPaletteFileName()},
          dialog_("FColorDlg", msg::ColourDialogTitle),
          grid_(new ColourGrid(model_)) {
        // Has to come before Build(), which ends by showing the starting selection.
        StartAt(model_, value);
        Build();
    }

    bool Run(std::int32_t& value) {
        const bool confirmed = dialog_.Run();
        if (!confirmed) {
            // Takes back loaded palettes, changed colours and changed names in one go.
            ThePalette() = model_.saved;
            return false;
        }
        // The number is worked out before the saved palette returns: in FreeRgb mode, the colour
        // of a clicked cell is read from the palette on show.
        switch (model_.mode) {
        case ColourMode::FreeRgb: value = PackRGB(model_.Shown()); break;
        case ColourMode::PaletteIndex: value = model_.index; break;
        case ColourMode::IndexOrFree: value = model_.index == NoIndex ? RGBtoZDRKRGB(model_.free) : model_.index; break;
        // Returns ahead of the restore below, so the edited palette stays the program's.
        case ColourMode::EditPalette: value = model_.index; return KeepPalette();
        }
        ThePalette() = model_.saved;
        return true;
    }

private:
    void Build() {
        ThePalette() = model_.saved;
        ReloadCurrentPalette(false);

        dialog_.Body().addWidget(grid_, 0, Qt::AlignHCenter);

        auto* values = new QHBoxLayout;
        for (auto& [label, value] : {std::pair{"R:", &red_}, std::pair{"G:", &green_}, std::pair{"B:", &blue_}}) {
            *value = new QLabel;
            (*value)->setObjectName(QString(label[0]) + "Val");
            (*value)->setMinimumWidth((*value)->fontMetrics().horizontalAdvance("0000"));
            values->addWidget(new QLabel(label));
            values->addWidget(*value);
        }
        swatch_->setObjectName("PClr");
        swatch_->setFixedSize(21, 21);
        swatch_->setFrameShape(QFrame::Panel);
        swatch_->setFrameShadow(QFrame::Sunken);
        swatch_->setAutoFillBackground(true);
        values->addStretch();
        values->addWidget(swatch_);
        dialog_.Body().addLayout(values);

        auto* rows = new QGridLayout;
        const Caption nameCaption(msg::ColourName);
        auto* nameLabel = new QLabel(nameCaption.text);
        name_->setObjectName("EClrName");
        name_->setMaxLength(NameLength);
        name_->setToolTip(nameCaption.hint);
        nameLabel->setBuddy(name_);
        rows->addWidget(nameLabel, 0, 0);
        rows->addWidget(name_, 0, 1);
        const Caption paletteCaption(msg::PaletteToShow);
        auto* paletteLabel = new QLabel(paletteCaption.text);
        files_->setObjectName("ComboLoad");
        files_->setToolTip(paletteCaption.hint);
        // The empty first item stands for the drawing's palette; ComboLoadChange() knows it as
        // item 0.
        files_->addItem(QString());
        for (const std::string& name : PaletteFiles()) files_->addItem(ToQString(name));
        paletteLabel->setBuddy(files_);
        rows->addWidget(paletteLabel, 1, 0);
        rows->addWidget(files_, 1, 1);
        dialog_.Body().addLayout(rows);

        const Caption adjustCaption(model_.FreeRgb() ? msg::ChooseFreeColour : msg::ChangePaletteColour);
        adjust_ = NewButton(adjustCaption, [this] { BtnAdjustClick(); });
        adjust_->setObjectName("BtnAdjust");
        // In PaletteIndex mode the button is off, as there is neither a free colour to pick nor an
        // entry that may change.
        adjust_->setEnabled(model_.FreeRgb() || model_.EditsPalette());
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(adjust_);
        save_ = NewButton(msg::SaveAsButton, [this] { BtnSaveClick(); });
        save_->setObjectName("BtnSave");
        buttons->addWidget(save_);
        buttons->addStretch();
        dialog_.Body().addLayout(buttons);

        // Only the palette editor may rename, load and save. BtnOkClick() and CommitName() later
        // ask these controls whether they are enabled, rather than asking the mode.
        name_->setEnabled(model_.EditsPalette());
        files_->setEnabled(model_.EditsPalette());
        save_->setEnabled(model_.EditsPalette());
        SetCaption(dialog_.OkButton(), msg::OkCaption);
        SetCaption(dialog_.CancelButton(), msg::CancelCaption);

        grid_->selected = [this] { ShowSelection(); };
        grid_->confirmed = [this] { dialog_.accept(); };
        QObject::connect(name_, &QLineEdit::editingFinished, [this] {
            if (!IsChoosable(model_.index)) return;
            ThePalette().SetPaletteColorName(model_.index, FromQString(name_->text()));
            ShowSelection();
        });
        // Connected after the list is filled: adding the first item moves the index from -1 to 0,
        // which would already call this.
        QObject::connect(files_, &QComboBox::currentIndexChanged, [this](int item) { ComboLoadChange(item); });
        dialog_.mayAccept = [this] { return BtnOkClick(); };

        ComboLoadChange(0);
        grid_->setFocus();
    }

    void ShowSelection() {
        const Rgb colour = model_.Shown();
        red_->setText(QString::number(colour.red));
        green_->setText(QString::number(colour.green));
        blue_->setText(QString::number(colour.blue));
        QPalette swatchColours = swatch_->palette();
        // The swatch shows an entry's screen colour, as the grid does, while the three numbers
        // give its colour before any change for the screen.
        swatchColours.setColor(QPalette::Window,
                               ToQColor(model_.index == NoIndex ? colour : ThePalette()[model_.index].screen));
        swatch_->setPalette(swatchColours);
        const QString name =
            model_.index == NoIndex ? QString() : ToQString(std::string(TrimRight(ThePalette()[model_.index].name)));
        // While the box has the focus its text is left alone, since setText() would replace what
        // is being typed.
        if (!name_->hasFocus()) name_->setText(name);
        grid_->setToolTip(name);
        grid_->update();
    }

    void ComboLoadChange(int item) {
        const std::string extension = GetMsg(msg::PaletteExtension);
        // An index of -1, for no item, counts as the drawing's palette too.
        if (item <= 0) {
            model_.fileName = CurrentPaletteFileName();
            dialog_.setWindowTitle(ToQString(GetMsg(msg::ColourDialogTitle) + GetMsg(msg::DrawingPaletteName)));
            ReloadCurrentPalette(false);
        } else {
            model_.fileName = FromQString(files_->itemText(item)) + extension;
            dialog_.setWindowTitle(ToQString(GetMsg(msg::ColourDialogTitle) + CapitalizeWords(model_.fileName)));
            if (Drawing* drawing = FindCurrentDrawing()) LoadPaletteFile(*drawing, model_.fileName);
        }
        ShowSelection();
    }

    void BtnAdjustClick() {
        Rgb colour = model_.Shown();
        const Rgb before = colour;
        if (!ColorPicker(colour)) return;
        // Once true it stays true, and picking the same colour again does not set it.
        // KeepPalette() redraws the drawing only when it is set.
        model_.paletteModified = model_.paletteModified || colour != before;
        if (model_.FreeRgb()) {
            // From here Shown() takes the free colour, and no cell carries the ring.
            model_.index = NoIndex;
            model_.free = colour;
        } else if (IsChoosable(model_.index)) {
            ThePalette().SetPaletteColor(model_.index, colour);
        }
        ShowSelection();
    }

    void BtnSaveClick() {
        const std::string extension = GetMsg(msg::PaletteExtension);
        const FileChoice choice = ChooseFiles({.purpose = FilePurpose::Save,
                                               .title = GetMsg(msg::SavePaletteTitle),
                                               .filter = GetMsg(msg::PaletteFilter),
                                               .extension = extension.substr(1),
                                               .folder = GetPathDir(PathEntry::Palettes, CreateFolder::Yes),
                                               .proposal = model_.fileName});
        if (choice.names.empty()) return;
        Drawing* drawing = FindCurrentDrawing();
        if (!drawing) return;
        // Only the name of the choice is used: the test for an existing file looks in the palettes
        // folder, and WritePaletteFile() is given no folder.
        const std::string name = FromUtf8(choice.names.front().filename().string());
        if (FileExists(GetPathDir(PathEntry::Palettes) / choice.names.front().filename()) &&
            ShowMsgDlg(GetMsg(msg::FileAlreadyExists) + " " + GetMsg(msg::ReplaceIt), BoxKind::Confirmation,
                       {Button::Yes, Button::No}) != Button::Yes) {
            return;
        }
        // After a failure model_.fileName keeps its old value, so OK does not switch to a file
        // that was not written.
        if (const Result<> written = WritePaletteFile(*drawing, name); !written) {
            ShowMsgText(GetMsg(msg::PaletteNotSaved) + written.error().text);
            return;
        }
        // If this differs from the current palette's name, BtnOkClick() makes the new file the
        // current one.
        model_.fileName = name;
    }

    // The file that the palette editor switched to is the drawing's from now on.
    bool BtnOkClick() {
        // The middle mouse button confirms without moving the focus, so editingFinished may not
        // have come for the name.
        CommitName();
        if (files_->isEnabled() && model_.fileName != CurrentPaletteFileName()) {
            // Set before Run() goes on to KeepPalette(), whose reload goes by this name.
            CurrentPaletteFileName() = model_.fileName;
            Write_Ini_String("PaletteFile", "RGBFile", UpperCase(model_.fileName));
            if (Drawing* drawing = FindCurrentDrawing()) SetDrawingPaletteAttr(*drawing, model_.fileName);
        }
        return true;
    }

    void CommitName() {
        if (name_->isEnabled() && IsChoosable(model_.index)) {
            ThePalette().SetPaletteColorName(model_.index, FromQString(name_->text()));
        }
    }

    bool KeepPalette() {
        Drawing* drawing = FindCurrentDrawing();
        if (!drawing) return true;
        // Comes before the reload at the end, which under the same preference is told to look in
        // the drawing first.
        if (Prefs().storePaletteInDrawing) StorePaletteInDrawing(*drawing);
        if (model_.paletteModified) {
            // The background is that of the palette from before the dialog, when it had one.
            if (const auto background = model_.saved.Background()) ThePalette().AdjustPaletteToBackground(*background);
            UpdateDisplay(*drawing, UpdateView);
        }
        ReloadCurrentPalette(true);
        return true;
    }

    ColourModel model_;
    Dialog dialog_;
    // The dialog's layouts take over these widgets, so they are deleted with dialog_ and need no
    // delete here.
    ColourGrid* grid_;
    QLabel* red_ = nullptr;
    QLabel* green_ = nullptr;
    QLabel* blue_ = nullptr;
    QLabel* swatch_ = new QLabel;
    QLineEdit* name_ = new QLineEdit;
    QComboBox* files_ = new QComboBox;
    QPushButton* adjust_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace

bool PickColor(ColourMode mode, std::int32_t& value) {
    // Here, as after a cancel, value keeps what the caller gave.
    if (!HasDesktop()) return false;
    TFColorDlg dialog(mode, value);
    return dialog.Run(value);
}

// On true the number lies from 1 to PaletteSize - 1, as this mode has no free colours.
bool GetColorIndex(std::int32_t* number) { return number && PickColor(ColourMode::PaletteIndex, *number); }

}  // namespace zk
