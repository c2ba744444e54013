// The print preview: the recorded sheet on a sheet of paper, to zoom into, print, save or copy.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "plot/messages.h"
#include "plot/plot_files.h"
#include "plot/ui/plot_dialogs.h"
#include "plot/ui/sheet_picture.h"
#include "widgets/dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

// Shows a recorded plot as a sheet of paper that can be zoomed, panned, printed, copied to the
// clipboard or saved as a PDF or a picture. SheetView keeps a zoom level and the sheet point at
// the middle of the view; its mapping between pixels and dots derives from these two and the
// widget's size. Clicks, keys and buttons change that state through ZoomAt or FullPage, which ask
// for a repaint and tell the form, so that it can enable or disable its zoom buttons. The form
// only refers to the job, and printing starts after the dialog has closed.
constexpr int MostZoom = 10;
constexpr int Border = 10;  // pixels around the paper at full page
constexpr int ShadowOffset = 4;
constexpr double PanPart = 0.2;  // of the view, for each arrow key
constexpr QSize Smallest{480, 360};
constexpr double LargePart = 0.9;  // of the main window, until the user has chosen a size

// Level 0 is the full page; each level in is one page larger, each level out one page smaller.
double ZoomFactor(int level) { return level >= 0 ? level + 1 : 1.0 / (1 - level); }

// A magnifying glass with a plus or a minus: what a click on the paper does.
QCursor ZoomCursor(bool in) {
    constexpr int Size = 32;
    constexpr QPointF Centre{12, 12};
    constexpr double Radius = 8, Arm = 4;
    QPixmap picture(Size, Size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The wide white pass goes first and the narrow black one over it, which leaves a white rim,
    // so the glass stands out on dark and light ground alike.
    for (const auto& [colour, width] : {std::pair{Qt::white, 4.0}, {Qt::black, 2.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawEllipse(Centre, Radius, Radius);
        painter.drawLine(Centre + QPointF(Radius, Radius) * 0.7, Centre + QPointF(Radius, Radius) * 1.6);
        painter.drawLine(Centre - QPointF(Arm, 0), Centre + QPointF(Arm, 0));
        if (in) painter.drawLine(Centre - QPointF(0, Arm), Centre + QPointF(0, Arm));
    }
    // The pixmap must be free of its painter before the cursor is made from it; the painter's
    // destructor would run only after the return value is built.
    painter.end();
    // The hot spot is the middle of the lens at (12, 12), not the middle of the picture, so a
    // click zooms about the point seen through the glass.
    return QCursor(picture, static_cast<int>(Centre.x()), static_cast<int>(Centre.y()));
}

// The paper, at the zoom that the user has chosen, about a point of the sheet at the middle of the view.
class SheetView final : public QWidget {
public:
    explicit SheetView(const RecordedPlot& plot) : plot_(plot) {
        setMinimumSize(Smallest);
        setFocusPolicy(Qt::StrongFocus);
        // Without tracking, move events come only while a button is held, and the cursor could not
        // follow Shift and Ctrl as the mouse passes over.
        setMouseTracking(true);
        setObjectName("PreviewSheet");
        ShowZoomCursor(QGuiApplication::keyboardModifiers());
        FullPage();
    }

    // Shift or Ctrl turns a click into a step out.
    void ShowZoomCursor(Qt::KeyboardModifiers modifiers) {
        const bool out = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
        // Runs on every mouse move, so an unchanged cursor is not drawn again. The shape test lets
        // the first call through, when zoomingOut_ is already false but the widget still has its
        // ordinary arrow.
        if (cursor().shape() == Qt::BitmapCursor && zoomingOut_ == out) return;
        zoomingOut_ = out;
        setCursor(ZoomCursor(!out));
    }

    void FullPage() {
        level_ = 0;
        centre_ = {(plot_.sheet.left + plot_.sheet.right) / 2.0, (plot_.sheet.bottom + plot_.sheet.top) / 2.0};
        Changed();
    }

    // About a point of the sheet, in dots; a step of 0 only pans there.
    void ZoomAt(QPointF dots, int step) {
        // Cuts the step at the limit: at level 10 a step of 1 becomes 0, so a click there still
        // moves the centre but enlarges nothing.
        if (std::abs(level_ + step) > MostZoom) step = (step > 0 ? 1 : -1) * (MostZoom - std::abs(level_));
        level_ += step;
        centre_ = dots;
        Changed();
    }

    void ZoomStep(int step) { ZoomAt(centre_, step); }
    bool CanZoomIn() const { return level_ < MostZoom; }
    bool CanZoomOut() const { return level_ > -MostZoom + 1; }

    // Called after each change of level or centre; may be empty, as it is while the constructor
    // runs.
    std::function<void()> zoomChanged;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        const QRectF paper = PaperRect();
        if (paper.isEmpty()) return;
        painter.fillRect(paper.translated(ShadowOffset, ShadowOffset), Qt::black);

        // Only the visible part of the paper is rendered, at the resolution of the view, so the
        // picture never grows beyond the widget however far the user zooms in.
        const QRect shown = paper.toAlignedRect() & rect();
        if (shown.isEmpty()) return;
        if (shown != cachedRect_ || cachedLevel_ != level_ || cachedCentre_ != centre_) {
            // The bottom and right of a QRect are its last pixels inside, 99 for 100 pixels from
            // 0, so one is added to reach the outer edge. Pixels count downwards and dots upwards,
            // which makes the bottom left corner the low one.
            const QPointF low = ToDots(shown.bottomLeft() + QPoint(0, 1));
            const QPointF high = ToDots(shown.topRight() + QPoint(1, 0));
            const DeviceRect part{static_cast<int>(std::lround(low.x())), static_cast<int>(std::lround(low.y())),
                                  static_cast<int>(std::lround(high.x())), static_cast<int>(std::lround(high.y()))};
            // The rendered image is a temporary; the deep copy keeps its pixels for the paints
            // that follow.
            cached_ = ViewAsQImage(plot_.Render(part, {shown.width(), shown.height()})).copy();
            cachedRect_ = shown;
            cachedLevel_ = level_;
            cachedCentre_ = centre_;
        }
        painter.drawImage(shown.topLeft(), cached_);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton) return window()->close(), void();
        if (event->button() != Qt::LeftButton || !PaperRect().contains(event->position())) return;
        const bool out = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        ZoomAt(ToDots(event->position()), out ? -1 : 1);
    }

    void mouseMoveEvent(QMouseEvent* event) override { ShowZoomCursor(event->modifiers()); }
    void keyReleaseEvent(QKeyEvent* event) override {
        // The released key's own flag is taken out, while the other one counts on: letting go of
        // Shift with Ctrl still down keeps the minus.
        ShowZoomCursor(event->modifiers() & ~ModifierOf(event->key()));
        QWidget::keyReleaseEvent(event);
    }

    // Some desktops report a modifier key's own change only with the next event.
    static Qt::KeyboardModifiers ModifierOf(int key) {
        if (key == Qt::Key_Shift) return Qt::ShiftModifier;
        if (key == Qt::Key_Control) return Qt::ControlModifier;
        return Qt::NoModifier;
    }

    void keyPressEvent(QKeyEvent* event) override {
        // A fifth of the view, turned from pixels into dots: 500 pixels across at 0.5 pixels for
        // each dot give a pan of 200 dots. A pan therefore covers the same part of the view at
        // every zoom.
        const QSizeF view = QSizeF(size()) * PanPart / Scale();
        const std::map<int, QPointF> pans = {{Qt::Key_Left, {-view.width(), 0}},
                                             {Qt::Key_Right, {view.width(), 0}},
                                             {Qt::Key_Up, {0, view.height()}},
                                             {Qt::Key_Down, {0, -view.height()}}};
        if (const auto pan = pans.find(event->key()); pan != pans.end()) return ZoomAt(centre_ + pan->second, 0);
        ShowZoomCursor(event->modifiers() | ModifierOf(event->key()));
        // The base class ignores the key, which passes it on to the dialog, so that Enter and
        // Escape still work there.
        QWidget::keyPressEvent(event);
    }

    // The scale depends on the size of the view, which the cache does not record. An empty
    // rectangle never equals a visible part, so the next paint renders afresh.
    void resizeEvent(QResizeEvent*) override { cachedRect_ = {}; }

private:
    // Pixels for each dot of the sheet.
    double Scale() const {
        const double across = plot_.sheet.right - plot_.sheet.left;
        const double up = plot_.sheet.top - plot_.sheet.bottom;
        if (across <= 0 || up <= 0) return 0;
        // The tighter direction decides, so that the whole page fits. A sheet of 6000 by 4000 dots
        // in a view of 820 by 420 pixels gets the smaller of 0.133 and 0.1; level 1 doubles that
        // to 0.2.
        const double fit = std::min((width() - 2 * Border) / across, (height() - 2 * Border) / up);
        // A view narrower than its two borders would give a negative fit; it counts as 0, which
        // PaperRect answers with an empty rectangle.
        return std::max(fit, 0.0) * ZoomFactor(level_);
    }

    // The reverse of the mapping in PaperRect, for a scale above 0. With the centre at (3000,
    // 2000), a scale of 0.1 and a view 420 pixels high, pixel row 110 is 100 above the middle and
    // gives y = 3000.
    QPointF ToDots(QPointF pixel) const {
        const double scale = Scale();
        return {centre_.x() + (pixel.x() - width() / 2.0) / scale, centre_.y() - (pixel.y() - height() / 2.0) / scale};
    }

    // In pixels of the widget. When zoomed in it reaches beyond the widget on one or more sides,
    // so painting cuts it to the view first.
    QRectF PaperRect() const {
        const double scale = Scale();
        if (scale <= 0) return {};
        const QPointF topLeft{width() / 2.0 + (plot_.sheet.left - centre_.x()) * scale,
                              height() / 2.0 - (plot_.sheet.top - centre_.y()) * scale};
        return {topLeft, QSizeF(plot_.sheet.right - plot_.sheet.left, plot_.sheet.top - plot_.sheet.bottom) * scale};
    }

    void Changed() {
        update();
        if (zoomChanged) zoomChanged();
    }

    // Not a copy: the plot has to outlive the view.
    const RecordedPlot& plot_;
    bool zoomingOut_ = false;
    int level_ = 0;
    QPointF centre_;
    // The last rendering, valid only for the rectangle, level and centre kept below.
    QImage cached_;
    QRect cachedRect_;
    int cachedLevel_ = 0;
    QPointF cachedCentre_;
};

class TPrintPreviewForm {
public:
    TPrintPreviewForm(Drawing& drawing, const PrintJob& job)
        : drawing_(drawing),
          job_(job),
          dialog_("PrintPreview", msg::PreviewTitle, {.buttons = DialogButtons::None, .resizable = true}) {
        auto* bar = new QHBoxLayout;
        bar->setSpacing(7);
        const auto add = [&](Msg caption, std::function<void()> action) {
            QPushButton* button = NewButton(caption, std::move(action));
            bar->addWidget(button);
            return button;
        };
        add(msg::CopyButton, [this] { Copy(); });
        add(msg::PreviewSaveAs, [this] { SaveAs(); });
        zoomIn_ = add(msg::PreviewZoomIn, [this] { view_->ZoomStep(1); });
        zoomOut_ = add(msg::PreviewZoomOut, [this] { view_->ZoomStep(-1); });
        add(msg::PreviewFullPage, [this] { view_->FullPage(); });
        QPushButton* plot = add(msg::PreviewPlot, [this] { dialog_.accept(); });
        add(msg::PreviewClose, [this] { dialog_.reject(); });
        bar->addWidget(new QLabel(ToQString(GetMsg(msg::PdfLayering))));
        // The position of an item is used as its PdfGroups value, here and in SaveAs, so the items
        // must keep the order of that enumeration.
        for (const Msg item : {msg::PdfLayeringNone, msg::PdfLayeringLayers, msg::PdfLayeringDetails}) {
            groups_->addItem(ToQString(GetMsg(item)));
        }
        groups_->setObjectName("FPDfPDFOptionsGroup");
        // A combo box can disable a single item only through its model, which is a
        // QStandardItemModel by default.
        if (auto* items = qobject_cast<QStandardItemModel*>(groups_->model())) {
            items->item(static_cast<int>(PdfGroups::Details))->setEnabled(!job_.plot.details.empty());
        }
        PdfGroups remembered = RememberedPdfGroups();
        // Without details that item is disabled, so Layers stands in for it. The remembered choice
        // itself changes only when a PDF is saved.
        if (remembered == PdfGroups::Details && job_.plot.details.empty()) remembered = PdfGroups::Layers;
        groups_->setCurrentIndex(static_cast<int>(remembered));
        bar->addWidget(groups_);
        bar->addWidget(status_, 1);
        plot->setDefault(true);
        plot->setObjectName("PlotButton");

        dialog_.Body().addLayout(bar);
        dialog_.Body().addWidget(view_, 1);
        view_->zoomChanged = [this] {
            zoomIn_->setEnabled(view_->CanZoomIn());
            zoomOut_->setEnabled(view_->CanZoomOut());
        };
        // The view set its first zoom before this function was attached, so the buttons are
        // brought into step by hand.
        view_->zoomChanged();
        plot->setFocus();
        if (const QWidget* parent = DialogParent()) dialog_.resize(parent->size() * LargePart);
    }

    // Plot is the dialog's acceptance, so that Enter prints, as it does in every other dialog.
    void Run() {
        if (dialog_.Run()) DeliverJob(drawing_, job_, JobOutput::Paper);
    }

private:
    void Copy() {
        status_->setText(ToQString(GetMsg(msg::Copying)));
        const RecordedPlot& plot = job_.plot;
        const int across = plot.sheet.right - plot.sheet.left;
        const int up = plot.sheet.top - plot.sheet.bottom;
        // Shrinks but never enlarges: 6000 by 4000 dots are copied as 3000 by 2000 pixels, while a
        // sheet 2000 dots long keeps one pixel for each dot.
        const double shrink = std::min(1.0, double(CopiedPixels) / std::max(across, up));
        const Image picture =
            plot.Render(plot.sheet, {static_cast<int>(across * shrink), static_cast<int>(up * shrink)});
        // Programs that take lines get them; the others take the image.
        auto* copied = new QMimeData;
        copied->setImageData(ViewAsQImage(picture).copy());
        if (const auto svg = SvgOfPlot(plot, FromUtf8(drawing_.Path().filename().native()))) {
            copied->setData("image/svg+xml", QByteArray::fromStdString(*svg));
        }
        // The clipboard takes ownership of the data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(copied);
        status_->setText(ToQString(GetMsg(msg::Copied)));
    }

    void SaveAs() {
        const std::optional<SheetFile> file = AskSheetFileName(drawing_);
        if (!file) return;
        const FilePath& name = file->name;
        status_->setText(ToQString(GetMsg(msg::SavingTo) + FromUtf8(name.native())));
        Result<> saved;
        if (file->picture) {
            saved = SavePlotAsPicture(name, job_.plot);
            if (saved) WrtReport(GetMsg(msg::PlotWrittenTo) + FromUtf8(name.native()) + '.');
        } else {
            const auto groups = static_cast<PdfGroups>(groups_->currentIndex());
            // Remembered before the file is written, so the choice stays even when saving fails.
            RememberPdfGroups(groups);
            saved = SavePlotAsPdf(name, job_, LayeringOf(groups));
        }
        // The plus signs bind tighter than the condition, so the file name and the full stop
        // belong to the failure text alone.
        status_->setText(
            ToQString(saved ? GetMsg(msg::Saved) : GetMsg(msg::SaveFailed) + FromUtf8(name.native()) + '.'));
        if (!saved) ShowMsgText(saved.error().text);
    }

    static constexpr int CopiedPixels = 3000;  // along the longer side of the sheet

    Drawing& drawing_;
    const PrintJob& job_;
    Dialog dialog_;
    // The initialiser reads job_, which must therefore stay declared above it. The button actions
    // use the view, and it exists before the constructor's body runs.
    SheetView* view_ = new SheetView(job_.plot);
    QLabel* status_ = new QLabel;
    QComboBox* groups_ = new QComboBox;
    QPushButton* zoomIn_ = nullptr;
    QPushButton* zoomOut_ = nullptr;
};

}  // namespace

void RunPrintPreview(Drawing& drawing, const PrintJob& job) {
    TPrintPreviewForm form(drawing, job);
    form.Run();
}

}  // namespace zk
