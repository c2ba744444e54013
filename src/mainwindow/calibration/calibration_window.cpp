// The window in which the user measures two lines on the screen.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "mainwindow/calibration/messages.h"
#include "mainwindow/calibration/screen_config.h"
#include "platform/desktop.h"
#include "widgets/dialog.h"

namespace zk {
namespace {

// Margin is kept free at the left and right of the canvas, Inset above and below the upright line.
constexpr int Margin = 25, Inset = 10;

// The horizontal line is as long as the free height, so that both lines and the circle through their ends fit.
class CalibrationCanvas final : public QWidget {
public:
    // The canvas keeps a reference and writes to it while painting, so the record must outlive the
    // window.
    explicit CalibrationCanvas(TScreenCalRec& calibration) : calibration_(calibration) {
        setMinimumSize(300, 300);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    // Painting also measures: the lengths of the lines go into the record each time, so it holds
    // those of the last size drawn, whichever way the window is closed. With a canvas 500 pixels
    // high at 96 dots per inch, the line across is 500 pixels or 520 units, and the upright one
    // 479 pixels or 498 units.
    void paintEvent(QPaintEvent*) override {
        const QRect area = rect().adjusted(Margin, 0, -Margin, 0);
        const QPoint centre = area.center();
        const int half = area.height() / 2;
        const QLine across(centre.x() - half, centre.y(), centre.x() + half, centre.y());
        // Runs from the bottom up, so its dy is negative and is negated where the height is
        // computed.
        const QLine upright(centre.x(), area.bottom() - Inset, centre.x(), area.top() + Inset);

        // A screen unit is a hundredth of a logical inch.
        calibration_.widthInScreenUnits = (across.dx() * 100) / logicalDpiX();
        calibration_.heightInScreenUnits = (-upright.dy() * 100) / logicalDpiY();

        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(across);
        painter.drawLine(upright);
        painter.drawEllipse(QRect(QPoint(across.x1(), upright.y2()), QPoint(across.x2(), upright.y1())));
    }

private:
    TScreenCalRec& calibration_;
};

// A length of zero or less leaves the field empty instead of showing a number.
QString LengthText(double length) { return length > 0 ? ToQString(WithoutTrailingZeros(FixedText(length, 3))) : ""; }

}  // namespace

// Returns true when the user confirms. The units and the measured lengths are written only then,
// but calibrated is set either way, so cancelling clears it.
bool RunScreenCalibration(TScreenCalRec& calibration) {
    Dialog window("ScreenCalibration", msg::CalibrationTitle, {.resizable = true});
    SetCaption(window.OkButton(), msg::CalibrationOk);
    SetCaption(window.CancelButton(), msg::CalibrationCancel);

    auto* instructions = new QLabel(ToQString(GetMsg(msg::CalibrationHowTo) + GetMsg(msg::CalibrationHowTo2)));
    instructions->setWordWrap(true);
    window.Body().addWidget(instructions);
    // The stretch of 1 gives the canvas the spare height, which makes the lines as long as the
    // window allows.
    window.Body().addWidget(new CalibrationCanvas(calibration), 1);

    auto* units = new QGroupBox;
    SetCaption(*units, msg::CalibrationUnits);
    auto* unitRow = new QHBoxLayout(units);
    auto* inches = new QRadioButton;
    auto* millimetres = new QRadioButton;
    SetCaption(*inches, msg::CalibrationInches);
    SetCaption(*millimetres, msg::CalibrationMillimetres);
    // Sharing the group box as parent makes the two buttons exclude each other.
    unitRow->addWidget(inches);
    unitRow->addWidget(millimetres);
    (calibration.units == TScreenCalRec::Units::Millimetres ? millimetres : inches)->setChecked(true);

    auto* lengths = new QGridLayout;
    auto* width = new QLineEdit(LengthText(calibration.measuredWidth));
    auto* height = new QLineEdit(LengthText(calibration.measuredHeight));
    auto* widthUnits = new QLabel;
    auto* heightUnits = new QLabel;
    for (QLineEdit* edit : {width, height}) edit->setMaximumWidth(160);
    int row = 0;
    for (auto [caption, edit, unitLabel] : {std::tuple{msg::CalibrationWidth, width, widthUnits},
                                            std::tuple{msg::CalibrationHeight, height, heightUnits}}) {
        auto* prompt = new QLabel(ToQString(GetMsg(caption)));
        prompt->setBuddy(edit);
        lengths->addWidget(prompt, row, 0);
        lengths->addWidget(edit, row, 1);
        // The row advances here, after the last of its three cells.
        lengths->addWidget(unitLabel, row++, 2);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(units);
    bottom->addLayout(lengths);
    window.Body().addLayout(bottom);

    // Copies the widget pointers, as the handlers run later, inside Run. The ampersand that marks
    // the caption's shortcut key is removed, since a plain unit label should not show it.
    const auto showUnits = [=] {
        const QString name = (millimetres->isChecked() ? millimetres : inches)->text().remove('&');
        widthUnits->setText(name);
        heightUnits->setText(name);
    };
    // The first call is made by hand, because the button was checked before the signals were
    // connected.
    showUnits();
    for (QRadioButton* choice : {inches, millimetres}) QObject::connect(choice, &QRadioButton::toggled, showUnits);
    for (QLineEdit* edit : {width, height}) QObject::connect(edit, &QLineEdit::textChanged, showUnits);

    // Longer lines make the user's measuring error smaller in proportion.
    window.setWindowState(Qt::WindowMaximized);
    calibration.calibrated = window.Run();
    if (!calibration.calibrated) return false;
    calibration.units = millimetres->isChecked() ? TScreenCalRec::Units::Millimetres : TScreenCalRec::Units::Inches;
    // The second argument, 1, is the length to fall back on when the text gives none.
    calibration.measuredWidth = PasStrToRealDef(FromQString(width->text()), 1);
    calibration.measuredHeight = PasStrToRealDef(FromQString(height->text()), 1);
    return true;
}

}  // namespace zk
