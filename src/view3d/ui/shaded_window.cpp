/*
 * Lays a finished shaded picture over the drawing's area in the main window, and saves or encodes
 * such pictures. ShowShadedPicture() makes the overlay if there is none and gives it the image;
 * the window keeps its own copy, from which SaveAs() works. It closes itself when a view changes
 * or another drawing becomes active, and Qt then deletes it and clears the shown pointer.
 * WriteShadedPicture() needs no window and writes straight from the image it is given.
 */
#include "view3d/ui/shaded_window.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

#include "base/files/safe_writer.h"
#include "base/text/lines.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "platform/desktop.h"
#include "view3d/shade/messages.h"
#include "widgets/image_save.h"

namespace zk {
namespace {

QMainWindow* MainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget)) return window;
    }
    return nullptr;
}

class ShadedWindow final : public QWidget {
public:
    explicit ShadedWindow(QWidget* parent) : QWidget(parent), picture_(new QLabel) {
        setObjectName("ShadedPicture");
        setAutoFillBackground(true);
        // Made without a parent in the initializer list, the label gets its owner here, before
        // buttons_ is created, so the buttons stack above it.
        picture_->setParent(this);
        picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The buttons lie over a corner of the picture, so that the picture stands where the drawing does.
        buttons_ = new QWidget(this);
        auto* save = new QPushButton(ToQString(GetMsg(msg::SaveShadedButton)));
        auto* close = new QPushButton(ToQString(GetMsg(msg::CloseShadedButton)));
        connect(save, &QPushButton::clicked, this, &ShadedWindow::SaveAs);
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        auto* row = new QHBoxLayout(buttons_);
        row->setContentsMargins(4, 4, 4, 4);
        row->addWidget(save);
        row->addWidget(close);
        setAttribute(Qt::WA_DeleteOnClose);
        // The picture shows a view that is gone once the view changes, and is no part of another drawing.
        viewChanged_ = Events().viewChanged.Listen([this](Drawing&) { QWidget::close(); });
        // Activating the drawing that the picture belongs to leaves it open; any other, or none,
        // closes it.
        activated_ = Events().drawingActivated.Listen([this](Drawing* drawing) {
            if (drawing != of_) QWidget::close();
        });
    }

    void Show(const Image& picture) {
        // Recorded at each Show(), since a window that is reused may now hold another drawing's
        // picture.
        of_ = FindCurrentDrawing();
        // The copy owns its pixels, so the picture can still be saved after the caller's image is
        // gone.
        image_ = ViewAsQImage(picture).copy();
        picture_->setPixmap(QPixmap::fromImage(image_));
        setGeometry(DrawingArea());
        show();
        raise();
    }

    void SaveAs() const { (void)RunImageSaveDialog(image_, {}); }

protected:
    // Below the tabs of the drawings, where the drawing itself stands.
    QRect DrawingArea() const {
        // The viewport is a child of the QMdiArea, as this window is, so its geometry can be used
        // without conversion. Another kind of parent is covered whole.
        if (const auto* area = qobject_cast<const QMdiArea*>(parentWidget())) return area->viewport()->geometry();
        return parentWidget()->rect();
    }

    // Keeps the buttons at the lower right: in a window 800 by 600, buttons of 180 by 40 go to
    // (620, 560).
    void resizeEvent(QResizeEvent*) override {
        picture_->setGeometry(rect());
        buttons_->adjustSize();
        buttons_->move(width() - buttons_->width(), height() - buttons_->height());
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) return (void)close();
        QWidget::keyPressEvent(event);
    }

    // What the error line says of the picture goes with it.
    void closeEvent(QCloseEvent* event) override {
        // Cleared only if the line still holds the shading message, so that a later message from
        // elsewhere survives.
        if (GetErrLineText() == GetMsg(msg::ShadingDone)) WrtReport("");
        QWidget::closeEvent(event);
    }

private:
    Subscription viewChanged_;
    Subscription activated_;
    const Drawing* of_ = nullptr;  // whose view it shows
    QLabel* picture_;
    QWidget* buttons_;
    QImage image_;
};

QPointer<ShadedWindow> shown;

}  // namespace

void ShowShadedPicture(const Image& picture) {
    if (!HasDesktop()) return;
    if (!shown) {
        QMainWindow* window = MainWindow();
        // Without a main window and its central widget there is nothing to lie over, so nothing is
        // shown.
        if (!window || !window->centralWidget()) return;
        shown = new ShadedWindow(window->centralWidget());
    }
    shown->Show(picture);
}

void CloseShadedPicture() {
    if (shown) shown->close();
}

// Visibility is asked too, because a closed window exists until Qt carries out its deletion.
bool ShadedPictureShown() { return shown && shown->isVisible(); }

void SaveShadedPictureAs() {
    if (shown) shown->SaveAs();
}

Result<> WriteShadedPicture(const Image& picture, const FilePath& name) {
    const std::string extension = name.extension();
    QBuffer encoded;
    const QImage image = ViewAsQImage(picture);
    // Encoding goes to memory first, so an unknown format returns an error before the file is
    // touched. The extension loses its dot: ".jpg" becomes "jpg".
    if (!image.save(&encoded, extension.empty() ? "PNG" : extension.substr(1).c_str())) {
        return Error{GetMsg(msg::NoPictureFormat)};
    }
    return WriteFile(name, encoded.data().toStdString());
}

}  // namespace zk
