/*
 * Shows the faces of a drawing, an entity or a symbol as a picture that the mouse and keys
 * control, in a single viewer window or in previews for dialogs. The public functions collect a
 * FaceModel and pass it to Show(), which reuses or replaces the window behind the shown pointer.
 * That window gives its ModelCanvas the model, the drawing's look and a camera kept earlier, and
 * stores the camera again before it shows something else or closes. In the canvas a change only
 * drops the cached frame_ and asks for a repaint; Picture() renders, after any fitting that was
 * put off, when the image is next needed.
 */
#include "view3d/ui/object_viewer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <functional>

#include "base/settings/preferences.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/events.h"
#include "platform/desktop.h"
#include "view3d/ui/messages.h"
#include "view3d/viewer/face_model.h"
#include "view3d/viewer/model_render.h"
#include "widgets/caption.h"
#include "widgets/image_save.h"

namespace zk {
namespace {

constexpr double ZoomPerNotch = 1.2;
constexpr double WheelNotch = 120;  // eighths of a degree

// A picture of a model that the mouse turns, moves and zooms: the viewer's, and the properties dialog's preview.
class ModelCanvas final : public QWidget {
public:
    explicit ModelCanvas(QWidget* parent = nullptr);

    // Without a camera the model is fitted, from the isometric side, once the canvas has its size.
    void SetModel(FaceModel model, ModelLook look, std::optional<OrbitCamera> camera);
    void SetLook(ModelLook look);

    const OrbitCamera& Camera() const { return camera_; }
    void SetCamera(const OrbitCamera& camera);
    void Face(StandardView view);
    void Fit();

    const FaceModel& Model() const { return model_; }
    // What is shown now, at the canvas's size.
    QImage Picture();

    std::function<void()> onCameraChanged;

protected:
    QSize sizeHint() const override { return {800, 560}; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Changed(const OrbitCamera& camera);

    FaceModel model_;
    ModelLook look_;
    OrbitCamera camera_;
    // Set while the camera still has to be fitted; Picture() does it then, because the canvas may
    // not have its final size earlier.
    bool fitPending_ = false;
    bool followsSize_ = false;  // fitted afresh to each size until the user moves the camera
    QImage frame_;              // null while the camera, the look or the size has changed since it was drawn
    // The mouse position at the last event of a drag, empty when no drag is on.
    std::optional<QPoint> dragFrom_;
    Qt::MouseButton dragButton_ = Qt::NoButton;
};

ModelCanvas::ModelCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("ModelCanvas");
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(64, 64);
    // Qt need not erase the background first, since paintEvent covers the whole canvas with a
    // frame of the canvas's own size.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A given camera is used as it stands and turns off fitting on resize; without one, both the first
// fit and the refit on each resize are turned on.
void ModelCanvas::SetModel(FaceModel model, ModelLook look, std::optional<OrbitCamera> camera) {
    model_ = std::move(model);
    look_ = std::move(look);
    fitPending_ = !camera;
    followsSize_ = !camera;
    // This sets only the direction of view; the fit that follows adapts the camera to the model's
    // box and the canvas.
    camera_ = camera.value_or(Facing({}, StandardView::Isometric));
    // Before the canvas is visible its layout may still change its size, so the fit then waits for
    // Picture().
    if (fitPending_ && width() > 0 && height() > 0 && isVisible()) Fit();
    frame_ = {};
    update();
}

// Neither the model nor the camera changes, so the user's view stays while the frame is drawn
// again.
void ModelCanvas::SetLook(ModelLook look) {
    look_ = std::move(look);
    frame_ = {};
    update();
}

void ModelCanvas::SetCamera(const OrbitCamera& camera) { Changed(camera); }

void ModelCanvas::Face(StandardView view) { Changed(Fitted(Facing(camera_, view), model_.box, width(), height())); }

void ModelCanvas::Fit() {
    // Changed() treats each new camera as the user's and clears followsSize_, so the flag is saved
    // here and put back below. A fit therefore neither starts nor ends the refitting on resize.
    const bool following = followsSize_;
    fitPending_ = false;
    if (!model_.Empty()) Changed(Fitted(camera_, model_.box, width(), height()));
    followsSize_ = following;
}

// The one way to a new camera after SetModel(): mouse, wheel, standard views, Fit() and
// SetCamera() come through here, so that the stale frame is dropped and the listener told each
// time.
void ModelCanvas::Changed(const OrbitCamera& camera) {
    camera_ = camera;
    followsSize_ = false;
    frame_ = {};
    update();
    if (onCameraChanged) onCameraChanged();
}

QImage ModelCanvas::Picture() {
    // This must come before the frame is tested, because Fit() moves the camera and drops the
    // frame.
    if (fitPending_) Fit();
    if (frame_.isNull() || frame_.size() != size()) {
        const ZBuffer buffer = RenderModel(model_, camera_, look_, std::max(1, width()), std::max(1, height()));
        // The copy gives frame_ pixels of its own, since the buffer ends with this block.
        frame_ = ViewAsQImage(buffer.Picture()).copy();
    }
    return frame_;
}

void ModelCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}

// Only marks the fit as due: a run of resizes before the next paint then costs one fit and one
// rendering.
void ModelCanvas::resizeEvent(QResizeEvent*) {
    frame_ = {};
    if (followsSize_) fitPending_ = true;
}

void ModelCanvas::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to QWidget. Pressing the second of the two buttons during a drag takes the
    // drag over with that button's action.
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return QWidget::mousePressEvent(event);
    dragFrom_ = event->position().toPoint();
    dragButton_ = event->button();
    event->accept();
}

void ModelCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!dragFrom_) return;
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - *dragFrom_;
    // Each move counts from the previous event, not from the press, because the camera already
    // holds the earlier steps. Going from x = 100 to 104 to 110 orbits by 4 and then by 6.
    dragFrom_ = at;
    // The picture's y runs up, the mouse's down.
    if (dragButton_ == Qt::LeftButton) {
        Changed(Orbited(camera_, moved.x(), -moved.y()));
    } else {
        Changed(Panned(camera_, moved.x(), -moved.y()));
    }
}

void ModelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // Only the button that owns the drag ends it; after a right press took over from the left,
    // releasing the left changes nothing.
    if (event->button() == dragButton_) {
        dragFrom_.reset();
        dragButton_ = Qt::NoButton;
    }
    event->accept();
}

// This replaces QWidget's handler, which would treat the second click as a press, so a double
// click starts no drag.
void ModelCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Fit();
    event->accept();
}

void ModelCanvas::wheelEvent(QWheelEvent* event) {
    // With a preference factor of 1, an angle of 240 is 2 notches and zooms by 1.2 * 1.2 = 1.44,
    // and -120 zooms by 1 / 1.2, about 0.83. A purely sideways scroll gives 0 and leaves the view
    // alone.
    const double notches = event->angleDelta().y() / WheelNotch * Prefs().WheelZoomFactor();
    if (notches == 0) return;
    const QPointF at = event->position();
    // The mouse position goes in as the point to zoom about, with y counted from the bottom: on a
    // canvas 560 high, a mouse y of 100 becomes 460.
    Changed(Zoomed(camera_, std::pow(ZoomPerNotch, notches), {at.x(), height() - at.y(), 0}, width(), height()));
    event->accept();
}

void ModelCanvas::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home) return Fit();
    // QWidget ignores the keys it does not use, so they travel on to the parent; this is how
    // Escape reaches the viewer window and closes it.
    QWidget::keyPressEvent(event);
}

// Null when the application has no QMainWindow; the viewer then opens without a parent.
QMainWindow* MainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget)) return window;
    }
    return nullptr;
}

class ObjectViewerWindow final : public QWidget {
public:
    // Qt::Window makes it a window of its own even with a parent. The drawing is held by
    // reference, so the window must not outlive it.
    ObjectViewerWindow(QWidget* parent, Drawing& drawing) : QWidget(parent, Qt::Window), drawing_(drawing) {
        setObjectName("ObjectViewer");
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* tools = new QToolBar;
        for (const auto& [caption, view] :
             {std::pair{msg::ViewerTop, StandardView::Top}, std::pair{msg::ViewerFront, StandardView::Front},
              std::pair{msg::ViewerSide, StandardView::Side},
              std::pair{msg::ViewerIsometric, StandardView::Isometric}}) {
            AddAction(*tools, caption, [this, view] { canvas_->Face(view); });
        }
        AddAction(*tools, msg::ViewerFit, [this] { canvas_->Fit(); });
        tools->addSeparator();
        AddAction(*tools, msg::ViewerSavePicture, [this] {
            // No path comes back when nothing was saved, and then nothing is reported.
            if (const std::optional<FilePath> saved = RunImageSaveDialog(canvas_->Picture(), {}))
                WrtReport(GetMsg(msg::ViewerPictureSaved) + FromUtf8(saved->native()) + GetMsg(msg::EndAfterName));
        });
        AddAction(*tools, msg::ViewerClose, [this] { close(); });
        layout->addWidget(tools);
        canvas_ = new ModelCanvas;
        canvas_->setToolTip(ToQString(GetMsg(msg::ViewerHint)));
        layout->addWidget(canvas_, 1);
        // The viewer writes its view into the drawing, so it goes before the drawing does.
        closing_ = Events().drawingClosing.Listen([this](Drawing& closing) {
            if (&closing == &drawing_) close();
        });
    }

    Drawing& ShownDrawing() const { return drawing_; }
    ModelCanvas& Canvas() const { return *canvas_; }

    // Without an object the view is not kept.
    void Show(const std::optional<ViewedObject>& object, FaceModel model, const std::string& name) {
        // This has to come first: it needs the old object together with the old camera, which
        // SetModel() replaces. It also comes before CameraOf(), so that showing the same object
        // again finds the view just stored.
        KeepView();
        object_ = object;
        canvas_->SetModel(std::move(model), LookOf(drawing_),
                          object ? CameraOf(drawing_, *object) : std::optional<OrbitCamera>());
        setWindowTitle(ToQString(GetMsg(msg::ViewerTitle) + (name.empty() ? "" : " - " + name)));
        // Only a window that is not yet open gets this size; an open one stays as the user sized
        // it.
        if (!isVisible()) resize(860, 600);
        show();
        raise();
        activateWindow();
        // Gives the canvas the keyboard, so that Home works without a click first.
        canvas_->setFocus();
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        KeepView();
        QWidget::closeEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) return (void)close();
        QWidget::keyPressEvent(event);
    }

private:
    // The window is the connection's context object, so Qt drops the connection when the window is
    // destroyed.
    void AddAction(QToolBar& tools, Msg caption, std::function<void()> act) {
        QAction* action = tools.addAction(QString());
        SetCaption(*action, caption);
        connect(action, &QAction::triggered, this, std::move(act));
    }

    // Stores the camera for object_ and then forgets the object, so a second call does nothing.
    // The object is forgotten after a failure too, which is thus reported once.
    void KeepView() {
        if (!object_ || canvas_->Model().Empty()) return;
        if (!KeepCamera(drawing_, *object_, canvas_->Camera())) wrterri(msg::ViewerCameraNotKept);
        object_.reset();
    }

    Drawing& drawing_;
    ModelCanvas* canvas_;
    std::optional<ViewedObject> object_;
    Subscription closing_;
};

// A QPointer, because the window deletes itself on closing and this must then become null by
// itself.
QPointer<ObjectViewerWindow> shown;

bool Show(Drawing& drawing, const std::optional<ViewedObject>& object, FaceModel model, const std::string& name) {
    // Tested before the desktop, so that a run without one still gets false for a model with no
    // faces.
    if (model.Empty()) {
        wrterri(msg::ViewerNothingToShow);
        return false;
    }
    if (!HasDesktop()) return true;
    // A window is bound to one drawing for life. Closing the old one runs its closeEvent, which
    // stores the view in the old drawing before a new window is made.
    if (shown && &shown->ShownDrawing() != &drawing) shown->close();
    // A window that was closed deletes itself once the events are read, so it is not shown again.
    if (shown && !shown->isVisible()) shown.clear();
    if (!shown) shown = new ObjectViewerWindow(MainWindow(), drawing);
    shown->Show(object, std::move(model), name);
    return true;
}

}  // namespace

bool ShowObjectViewer(Drawing& drawing, const ViewedObject& object) {
    // No value means that the object could not be found, which has its own message; an object that
    // is found but has no faces is reported by Show().
    const auto entities = EntitiesOf(drawing, object);
    if (!entities) {
        wrterri(msg::ViewerObjectGone);
        return false;
    }
    return Show(drawing, object, CollectFaces(drawing, *entities, ViewerModelOptions(drawing)),
                NameOf(drawing, object));
}

// The entities are read against the symbol's own file, while the options and the look come from
// the drawing. Passing no object keeps KeepView() from storing a camera.
bool ShowSymbolFileInViewer(Drawing& drawing, Drawing& file, const TSymbolRec& symbol) {
    std::vector<TEntityRec> entities;
    for (const TEntityRec& ent : SymbolEntities(symbol)) entities.push_back(ent);
    return Show(drawing, std::nullopt, CollectFaces(file, entities, ViewerModelOptions(drawing)),
                FilePath(std::string(symbol.name)).stem().string());
}

bool ViewDrawing(Drawing& drawing) { return ShowObjectViewer(drawing, ViewedObject::WholeDrawing()); }

bool ViewDrawing(Drawing& drawing, lgl_addr entity) { return ShowObjectViewer(drawing, ViewedObject::Entity(entity)); }

// A closed window can exist for a moment until Qt deletes it, so visibility is asked as well.
bool ObjectViewerShown() { return shown && shown->isVisible(); }

void CloseObjectViewer() {
    if (shown) shown->close();
}

// Does nothing when the viewer shows another drawing.
void RefreshObjectViewer(Drawing& drawing) {
    if (shown && &shown->ShownDrawing() == &drawing) shown->Canvas().SetLook(LookOf(drawing));
}

std::optional<OrbitCamera> ObjectViewerCamera() {
    if (!ObjectViewerShown()) return std::nullopt;
    return shown->Canvas().Camera();
}

void SetObjectViewerCamera(const OrbitCamera& camera) {
    if (shown) shown->Canvas().SetCamera(camera);
}

// The canvas is returned without a parent, so the caller has to place it in a widget that will own
// it.
QWidget* MakeModelPreview(Drawing& drawing, std::span<const TEntityRec> entities, ModelOptions options) {
    auto* preview = new ModelCanvas;
    preview->setObjectName("ModelPreview");
    // A preview is turned with the mouse, often in a window of its own, which the Tab order of a dialog cannot reach.
    preview->setFocusPolicy(Qt::ClickFocus);
    preview->setToolTip(ToQString(GetMsg(msg::ViewerHint)));
    (void)ReloadModelPreview(*preview, drawing, entities, options);
    return preview;
}

// Returns false for a widget that is not a ModelCanvas, leaving it untouched. A model without
// faces is still set, so the preview does not go on showing the old one.
bool ReloadModelPreview(QWidget& preview, Drawing& drawing, std::span<const TEntityRec> entities,
                        ModelOptions options) {
    auto* canvas = dynamic_cast<ModelCanvas*>(&preview);
    if (!canvas) return false;
    // Read before SetModel() replaces the model: a preview that had no faces has no view worth
    // keeping, so it is fitted afresh.
    const bool first = canvas->Model().Empty();
    FaceModel model = CollectFaces(drawing, entities, options);
    const bool any = !model.Empty();
    canvas->SetModel(std::move(model), LookOf(drawing), first ? std::nullopt : std::optional(canvas->Camera()));
    return any;
}

}  // namespace zk
