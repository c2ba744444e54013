// The fill dialog: the brush settings with their preview beside the image that can take their place.
#include "text/ui/fill_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <array>

#include "display/screen.h"
#include "kernel/model/colors/palette.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"
#include "text/fills/messages.h"
#include "widgets/controls/panel.h"
#include "widgets/conversions.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/colour_dialog.h"
#include "widgets/image_browse.h"

namespace zk {
namespace {

// Edits a private copy of a fill record and hands it back only after confirmation. ShowFillDialog
// creates a FillDialog, whose constructor lays out the controls and then copies the record into
// them. From then on the controls' signals write into fill_, and Update derives from it which
// groups are enabled, which colour buttons are visible and when the preview is repainted. The
// widgets therefore mirror fill_, which is the state that gets returned. The pattern table gives
// the combo box its rows and the preview its brushes, so one index serves the enum, the box and
// the brush.
struct PatternRow {
    Msg name;
    Qt::BrushStyle style;
};
// In the order of FillPattern.
constexpr std::array<PatternRow, 7> PatternRows{{
    {msg::PatternSolid, Qt::SolidPattern},
    {msg::PatternHorizontal, Qt::HorPattern},
    {msg::PatternVertical, Qt::VerPattern},
    {msg::PatternForwardDiagonal, Qt::FDiagPattern},
    {msg::PatternBackDiagonal, Qt::BDiagPattern},
    {msg::PatternCross, Qt::CrossPattern},
    {msg::PatternDiagonalCross, Qt::DiagCrossPattern},
}};

constexpr int SwatchSize = 15;
constexpr int PreviewInset = 2;
constexpr int PreviewMargin = 8;  // of background around the fill
constexpr int PreviewWidth = 160, PreviewHeight = 90;

// Both bounds matter: Solid has no lines to draw, and a value outside the enum must not reach
// PatternRows, which PaintPreview indexes only after this test. Index 1 (horizontal) to index 6
// (diagonal cross) pass.
bool IsHatched(FillPattern pattern) { return pattern > FillPattern::Solid && pattern <= FillPattern::DiagonalCross; }

// A pattern brush paints only its lines, so the white laid down first shows between them. The
// solid row comes out as a black square.
QIcon Swatch(const PatternRow& row) {
    QPixmap pixmap(SwatchSize, SwatchSize);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), QBrush(Qt::black, row.style));
    return QIcon(pixmap);
}

// A button that shows a colour, and lets the palette dialog change it.
class ColourPanel : public QPushButton {
public:
    // The icon size has to follow the pixmap, because Qt draws an icon no larger than the button's
    // icon size, which otherwise comes from the widget style.
    void Show(Rgb colour) {
        QPixmap pixmap(40, 14);
        pixmap.fill(ToQColor(colour));
        setIcon(QIcon(pixmap));
        setIconSize(pixmap.size());
    }
};

class FillDialog {
public:
    // Build comes first because Show fills controls whose rows, limits and signals Build sets up.
    explicit FillDialog(const TFillRec& fill) : fill_(fill) {
        Build();
        Show();
    }

    bool Run() { return dialog_.Run(); }
    const TFillRec& Edited() const { return fill_; }

private:
    void Build() {
        auto* grid = new QGridLayout;
        dialog_.Body().addLayout(grid);

        SetCaption(*useBrush_, msg::FillWithBrush);
        SetCaption(*useImage_, msg::FillWithImage);
        grid->addWidget(useBrush_, 0, 0);
        grid->addWidget(useImage_, 0, 1);

        SetCaption(*brushGroup_, msg::BrushFillCaption);
        auto* brush = new QGridLayout(brushGroup_);
        auto* fillLabel = new QLabel;
        SetCaption(*fillLabel, msg::FillColourCaption);
        fillLabel->setBuddy(fillColour_);
        brush->addWidget(fillLabel, 0, 0);
        brush->addWidget(fillColour_, 0, 1);
        SetCaption(*fillFromEntity_, msg::ColourOfEntity);
        fillFromEntity_->setObjectName("FillColourFromEntity");
        fillColour_->setObjectName("FillColour");
        brush->addWidget(fillFromEntity_, 0, 2);
        auto* patternLabel = new QLabel;
        SetCaption(*patternLabel, msg::BrushPatternCaption);
        patternLabel->setBuddy(pattern_);
        brush->addWidget(patternLabel, 1, 0);
        // Adding the first row makes Qt select index 0 and emit currentIndexChanged. The handler
        // is connected further down, so the pattern in fill_ is not overwritten by that.
        for (const PatternRow& row : PatternRows) pattern_->addItem(Swatch(row), ToQString(GetMsg(row.name)));
        brush->addWidget(pattern_, 1, 1, 1, 2);
        SetCaption(*patternColourLabel_, msg::PatternColourCaption);
        patternColourLabel_->setBuddy(patternColour_);
        brush->addWidget(patternColourLabel_, 2, 0);
        brush->addWidget(patternColour_, 2, 1);
        SetCaption(*patternFromEntity_, msg::ColourOfEntity);
        patternFromEntity_->setObjectName("PatternColourFromEntity");
        patternColour_->setObjectName("PatternColour");
        brush->addWidget(patternFromEntity_, 2, 2);
        grid->addWidget(brushGroup_, 1, 0);

        SetCaption(*previewGroup_, msg::FillPreviewCaption);
        auto* previewColumn = new QVBoxLayout(previewGroup_);
        preview_->setMinimumSize(PreviewWidth, PreviewHeight);
        preview_->setObjectName("FillPreview");
        preview_->onPaint = [this](QPainter& painter) { PaintPreview(painter); };
        previewColumn->addWidget(preview_);
        grid->addWidget(previewGroup_, 2, 0);

        SetCaption(*imageGroup_, msg::ImageFillCaption);
        auto* image = new QGridLayout(imageGroup_);
        // Qt applies this limit to text set by Show or Browse as well as to typing.
        imageFile_->setMaxLength(255);
        imageFile_->setObjectName("ImageFile");
        image->addWidget(imageFile_, 0, 0);
        auto* browse = new QPushButton;
        SetCaption(*browse, msg::BrowseImageCaption);
        image->addWidget(browse, 0, 1);
        SetCaption(*keepAspect_, msg::KeepImageAspect);
        image->addWidget(keepAspect_, 1, 0, 1, 2);
        image->setRowStretch(2, 1);
        // Spans rows 1 and 2 of the right column, beside the brush group and the preview on the
        // left.
        grid->addWidget(imageGroup_, 1, 1, 2, 1);

        // clicked is emitted for the user's clicks and not for setChecked, so ChooseImage can set
        // both boxes without coming back here. Clearing one box chooses the other: unchecking the
        // brush passes false and so turns the image on.
        QObject::connect(useBrush_, &QCheckBox::clicked, [this](bool on) { ChooseImage(!on); });
        QObject::connect(useImage_, &QCheckBox::clicked, [this](bool on) { ChooseImage(on); });
        // Unlike clicked, this signal also follows changes made by code. An index of -1, no row,
        // counts as 0.
        QObject::connect(pattern_, &QComboBox::currentIndexChanged, [this](int index) {
            fill_.pattern = static_cast<FillPattern>(std::max(index, 0));
            Update();
        });
        QObject::connect(fillColour_, &QPushButton::clicked, [this] { PickColour(fill_.fillColour); });
        QObject::connect(patternColour_, &QPushButton::clicked, [this] { PickColour(fill_.patternColour); });
        QObject::connect(fillFromEntity_, &QCheckBox::clicked, [this](bool on) {
            fill_.fillColourFromEntity = on;
            Update();
        });
        QObject::connect(patternFromEntity_, &QCheckBox::clicked, [this](bool on) {
            fill_.patternColourFromEntity = on;
            Update();
        });
        QObject::connect(keepAspect_, &QCheckBox::clicked, [this](bool on) { fill_.keepAspect = on; });
        // textEdited follows typing only, so the setText calls in Show and Browse do not write
        // back through it.
        QObject::connect(imageFile_, &QLineEdit::textEdited,
                         [this](const QString& text) { fill_.imageFile = FromQString(text); });
        QObject::connect(browse, &QPushButton::clicked, [this] { Browse(); });
    }

    void Show() {
        fillFromEntity_->setChecked(fill_.fillColourFromEntity);
        patternFromEntity_->setChecked(fill_.patternColourFromEntity);
        useImage_->setChecked(fill_.isImage);
        useBrush_->setChecked(!fill_.isImage);
        imageFile_->setText(ToQString(fill_.imageFile.view()));
        keepAspect_->setChecked(fill_.keepAspect);
        const int pattern = static_cast<int>(fill_.pattern);
        // Without the blocker, setting the index would run the handler that writes fill_.pattern.
        // A stored value of 9, with 7 rows, is shown as row 0 while the record keeps its 9.
        const QSignalBlocker quiet(pattern_);
        pattern_->setCurrentIndex(pattern >= 0 && pattern < pattern_->count() ? pattern : 0);
        Update();
    }

    // The two check boxes are independent for Qt; that exactly one of them is on is a rule kept
    // here and in Show.
    void ChooseImage(bool image) {
        fill_.isImage = image;
        useImage_->setChecked(image);
        useBrush_->setChecked(!image);
        Update();
    }

    // Takes the field by reference so that the fill and the pattern colour share one path. The
    // palette works on a copy, and a cancelled choice leaves the field alone.
    void PickColour(std::int32_t& colour) {
        std::int32_t chosen = colour;
        if (!PickColor(ColourMode::IndexOrFree, chosen)) return;
        colour = chosen;
        Update();
    }

    // The search starts from the present file name. Update is not called, since neither the
    // preview nor the enabled groups depend on the name.
    void Browse() {
        FilePath name = fill_.imageFile.str();
        if (!BrowseImageFile(msg::ChooseImageTitle, PathEntry::Bitmaps, name)) return;
        fill_.imageFile = name.string();
        imageFile_->setText(ToQString(fill_.imageFile.view()));
    }

    // What follows from the switches: which groups are at work, and which colours are shown.
    void Update() {
        const bool brush = !fill_.isImage;
        brushGroup_->setEnabled(brush);
        previewGroup_->setEnabled(brush);
        imageGroup_->setEnabled(!brush);
        // The pattern colour matters only for a brush with lines, so its label, button and check
        // box need both conditions.
        const bool hatched = brush && IsHatched(fill_.pattern);
        for (QWidget* control :
             std::initializer_list<QWidget*>{patternColourLabel_, patternColour_, patternFromEntity_})
            control->setEnabled(hatched);
        // A colour taken from the entity hides the button but keeps the stored number, so clearing
        // the check box brings the earlier colour back.
        fillColour_->setVisible(!fill_.fillColourFromEntity);
        patternColour_->setVisible(!fill_.patternColourFromEntity);
        fillColour_->Show(FillRgb());
        patternColour_->Show(PatternRgb());
        preview_->update();
    }

    // Where the entity gives the colour, the preview shows the current one.
    Rgb FillRgb() const {
        return ThePalette().ColorNumToRGB(fill_.fillColourFromEntity ? CurrentColour() : fill_.fillColour);
    }
    Rgb PatternRgb() const {
        return ThePalette().ColorNumToRGB(fill_.patternColourFromEntity ? CurrentColour() : fill_.patternColour);
    }
    static std::int32_t CurrentColour() { return CurrentDrawing().Vars().style.colour; }

    // On the drawing's own background, as the fill will be seen: colour 1 is white, on a white dialog.
    void PaintPreview(QPainter& painter) {
        // At the minimum size of 160 by 90, the inset of 2 leaves 156 by 86 of background, and the
        // margin of 8 leaves 140 by 70 for the fill.
        const QRect inner = preview_->rect().adjusted(PreviewInset, PreviewInset, -PreviewInset, -PreviewInset);
        painter.fillRect(inner, ToQColor(ScreenBackground()));
        const QRect area = inner.adjusted(PreviewMargin, PreviewMargin, -PreviewMargin, -PreviewMargin);
        const int pattern = static_cast<int>(fill_.pattern);
        const bool hatched = IsHatched(fill_.pattern);
        // The fill colour goes down first, as the hatch covers only its own lines and lets this
        // colour show between them.
        painter.fillRect(area, ToQColor(FillRgb()));
        if (hatched) painter.fillRect(area, QBrush(ToQColor(PatternRgb()), PatternRows[pattern].style));
    }

    // The working copy; the caller's record stays untouched until ShowFillDialog copies this back.
    // It is declared before dialog_ and so outlives the dialog, whose callbacks use it.
    TFillRec fill_;
    Dialog dialog_{"FillDialog", msg::FillDialogTitle};
    QCheckBox* useBrush_ = new QCheckBox;
    QCheckBox* useImage_ = new QCheckBox;
    QGroupBox* brushGroup_ = new QGroupBox;
    QGroupBox* previewGroup_ = new QGroupBox;
    QGroupBox* imageGroup_ = new QGroupBox;
    ColourPanel* fillColour_ = new ColourPanel;
    ColourPanel* patternColour_ = new ColourPanel;
    QCheckBox* fillFromEntity_ = new QCheckBox;
    QCheckBox* patternFromEntity_ = new QCheckBox;
    QLabel* patternColourLabel_ = new QLabel;
    QComboBox* pattern_ = new QComboBox;
    TZKPanel* preview_ = new TZKPanel;
    QLineEdit* imageFile_ = new QLineEdit;
    QCheckBox* keepAspect_ = new QCheckBox;
};

}  // namespace

bool ShowFillDialog(TFillRec& fill) {
    FillDialog dialog(fill);
    if (!dialog.Run()) return false;
    fill = dialog.Edited();
    return true;
}

}  // namespace zk
