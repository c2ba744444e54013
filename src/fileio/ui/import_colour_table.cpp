// The dialog that shows which DWG/DXF colour each drawing colour becomes, and back, and lets the user correct it.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <functional>

#include "fileio/import/colour_map.h"
#include "fileio/import/messages.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/colors/rgb.h"
#include "platform/desktop.h"
#include "widgets/caption.h"
#include "widgets/dialog.h"

namespace zk {
namespace {

// Columns times Rows is exactly 255, so the last cell, column 14 of row 16, has number 14 + 16 *
// 15 + 1 = 255.
constexpr int Columns = 15;
constexpr int Rows = 17;
constexpr int Cell = 15;

// Cell n (1..255) lies at column (n - 1) mod 15, row (n - 1) div 15.
int CellAt(QPoint at) {
    // A point at (20, 31) gives column 1 and row 2, so the result is 1 + 2 * 15 + 1 = 32, the cell
    // that paintEvent draws for n = 32.
    const int column = at.x() / Cell, row = at.y() / Cell;
    // The widget is one pixel larger than its cells, so x = 225 gives column 15. Such a point
    // returns 0, which mousePressEvent takes as no cell.
    if (column < 0 || column >= Columns || row < 0 || row >= Rows) return 0;
    return std::clamp(column + row * Columns + 1, 0, 255);
}

QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// 255 colours in sunken cells; the selected one has a circle.
class ColourGrid final : public QWidget {
public:
    // Called with the number, 1 to 255, of the cell pressed; while it is empty, presses do
    // nothing. The grid does not move its own selection on a press: that changes when the dialog
    // answers with Show.
    std::function<void(int)> picked;

    ColourGrid() { setFixedSize(Columns * Cell + 1, Rows * Cell + 1); }

    void Show(const ColourArray& colours, int selected) {
        // The array is copied, so later repaints do not depend on the caller's array.
        colours_ = colours;
        selected_ = selected;
        update();
    }
    int Selected() const { return selected_; }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Entry 0 of the array has no cell, so a selected number of 0 leaves the grid without a
        // circle.
        for (int n = 1; n < 256; ++n) {
            const QRect cell(((n - 1) % Columns) * Cell, ((n - 1) / Columns) * Cell, Cell, Cell);
            painter.fillRect(cell, ToQColor(colours_[n]));
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawLine(cell.topLeft(), cell.topRight());
            painter.drawLine(cell.topLeft(), cell.bottomLeft());
            painter.setPen(palette().color(QPalette::Light));
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
            painter.drawLine(cell.topRight(), cell.bottomRight());
            if (n == selected_) {
                painter.setPen(ToQColor(ContrastRGB(colours_[n])));
                painter.drawEllipse(cell.adjusted(4, 4, -4, -4));
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        const int n = CellAt(event->position().toPoint());
        if (n < 1 || !picked) return;
        picked(n);
    }

    ColourArray colours_{};
    int selected_ = 1;
};

// The left grid shows the colours being converted, the right grid what they become. A press on the
// left chooses an entry of the current map, a press on the right rewrites that entry. The edits
// collect in maps_, a working copy that goes to the file on Save and is dropped on Close.
class ColourMapDialog {
public:
    ColourMapDialog()
        : dialog_("ColourMapForm", Caption(msg::ColourMapTitle), {.buttons = DialogButtons::None}),
          maps_(ReadColorMaps()),
          program_(PaletteColours()),
          file_(FileColours()) {
        dialog_.setWindowTitle(ToQString(GetMsg(msg::ColourMapTitle) + CurrentPaletteFileName()));
        auto* direction = new QGroupBox;
        SetCaption(*direction, Caption(msg::ColourMapDirection));
        auto* choices = new QHBoxLayout(direction);
        toFile_ = new QRadioButton(ToQString(GetMsg(msg::ColourMapToFile)));
        auto* fromFile = new QRadioButton(ToQString(GetMsg(msg::ColourMapFromFile)));
        toFile_->setChecked(true);
        choices->addWidget(toFile_);
        choices->addWidget(fromFile);
        dialog_.Body().addWidget(direction);

        auto* grids = new QHBoxLayout;
        // The tuples hold the addresses of the members, so the loop body fills left_, leftName_
        // and the rest. SelectLeft uses them all and cannot run before this loop.
        for (auto [grid, label, values] :
             {std::tuple{&left_, &leftName_, &leftValues_}, {&right_, &rightName_, &rightValues_}}) {
            auto* column = new QVBoxLayout;
            column->addWidget(*grid = new ColourGrid);
            column->addWidget(*label = new QLabel);
            column->addWidget(*values = new QLabel);
            grids->addLayout(column);
        }
        dialog_.Body().addLayout(grids);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(NewButton(Caption(msg::ColourMapSave), [this] {
            // When writing fails the dialog stays open with the edits still in maps_.
            if (WriteColourTableFile(maps_)) dialog_.accept();
        }));
        buttons->addWidget(NewButton(Caption(msg::ColourMapClose), [this] { dialog_.reject(); }));
        dialog_.Body().addLayout(buttons);

        left_->picked = [this](int n) { SelectLeft(n); };
        right_->picked = [this](int n) {
            // With 7 selected on the left, a press on 30 at the right sets entry 7 to 30;
            // SelectLeft(7) then moves the right circle to 30. The cast loses nothing, as n is at
            // most 255.
            Map()[left_->Selected()] = static_cast<std::uint8_t>(n);
            SelectLeft(left_->Selected());
        };
        // The two buttons exclude each other, so listening to one catches both directions.
        // Connecting after setChecked keeps that first change from calling SelectLeft too early.
        QObject::connect(toFile_, &QRadioButton::toggled, [this] { SelectLeft(1); });
        SelectLeft(1);
    }

    void Run() { dialog_.Run(); }

private:
    bool ToFile() const { return toFile_->isChecked(); }
    // Returned by reference, so that a press on the right changes maps_ itself. The two directions
    // are separate tables: correcting one leaves the other as it was.
    ColourMapTable& Map() { return ToFile() ? maps_.toFile : maps_.fromFile; }

    QPushButton* NewButton(const Caption& caption, std::function<void()> action) {
        auto* button = new QPushButton(caption.text);
        QObject::connect(button, &QPushButton::clicked, std::move(action));
        return button;
    }

    // Brings both grids and all four labels in line with entry n of the current map. It must run
    // again after a change of entry, selection or direction, since nothing else refreshes them.
    void SelectLeft(int n) {
        const int mapped = Map()[n];
        left_->Show(ToFile() ? program_ : file_, n);
        right_->Show(ToFile() ? file_ : program_, mapped);
        Describe(*leftName_, *leftValues_, ToFile(), n);
        Describe(*rightName_, *rightValues_, !ToFile(), mapped);
    }

    // A drawing colour by its name, a file colour by its number, with its parts.
    void Describe(QLabel& name, QLabel& values, bool program, int n) {
        const Rgb colour = program ? program_[n] : file_[n];
        name.setText(program ? ToQString(GetMsg(msg::ColourMapProgramColour) + ThePalette()[n].name)
                             : ToQString(GetMsg(msg::ColourMapFileColour) + std::to_string(n)));
        values.setText(QString("R: %1  G: %2  B: %3").arg(colour.red).arg(colour.green).arg(colour.blue));
        for (QLabel* label : {&name, &values}) {
            // A label does not paint its own background by default; without this the Window colour
            // set below would not show.
            label->setAutoFillBackground(true);
            QPalette shades = label->palette();
            shades.setColor(QPalette::Window, ToQColor(colour));
            shades.setColor(QPalette::WindowText, ToQColor(ContrastRGB(colour)));
            label->setPalette(shades);
        }
    }

    Dialog dialog_;
    ColourMaps maps_;
    ColourArray program_;
    ColourArray file_;
    QRadioButton* toFile_ = nullptr;
    ColourGrid* left_ = nullptr;
    ColourGrid* right_ = nullptr;
    QLabel* leftName_ = nullptr;
    QLabel* leftValues_ = nullptr;
    QLabel* rightName_ = nullptr;
    QLabel* rightValues_ = nullptr;
};

}  // namespace

void RunColourMapDialog() {
    if (!HasDesktop()) return;
    ColourMapDialog dialog;
    dialog.Run();
}

}  // namespace zk
