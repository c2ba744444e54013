#include "mainwindow/workspace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTimer>

#include "base/files/file_system.h"
#include "base/settings/extensions.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "drawwindow/draw_form.h"
#include "engine/input/feed.h"
#include "engine/machine/machine.h"
#include "engine/status/coordinates.h"
#include "engine/status/input_field.h"
#include "fileio/documents.h"
#include "fileio/files/names.h"
#include "fileio/hooks.h"
#include "fileio/opening.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/records/events.h"
#include "mainwindow/failures.h"
#include "mainwindow/messages.h"
#include "platform/boxes.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr Milliseconds RetryInterval{100};

constexpr const char* TabStyle = R"(
    QTabBar::tab { padding: 5px 6px 5px 12px; border: none; border-bottom: 2px solid transparent; color: #4b5563 }
    QTabBar::tab:hover { background: #e6e8ec }
    QTabBar::tab:selected { background: white; border-bottom-color: palette(highlight); color: black })";

// The frame around a drawing's window. It goes when its drawing does, and not before.
class DrawingFrame final : public QMdiSubWindow {
public:
    explicit DrawingFrame(TDrawform& form) : drawing_(form.Shown()) {
        setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowCloseButtonHint);
        setWidget(&form);
        setFocusPolicy(Qt::ClickFocus);  // or the focus of a closing input field would activate any drawing
        setSystemMenu(nullptr);          // its shortcuts would take keys from the commands
        QPixmap noIcon(1, 1);
        noIcon.fill(Qt::transparent);
        setWindowIcon(noIcon);
    }

private:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (FindCurrentDrawing() != &drawing_) ActivateDrawing(&drawing_);
        CloseDrawing(drawing_);
    }

    Drawing& drawing_;
};

QMdiSubWindow* FrameOf(const TDrawform& form) { return static_cast<QMdiSubWindow*>(form.parentWidget()); }

// Fitted once the window is laid out. A failure is handled as one in any event of the window would be.
void FitDrawArea(TDrawform& form) {
    try {
        form.RebuildDrawArea();
    } catch (const std::exception& failure) {
        AppException(failure);
    }
}

bool CanBeOpened(const FilePath& name) { return IsDwgFileExt(name.extension().native()) || IsImportFile(name); }

// A missing drawing is made from the default drawing, in a folder that exists: one made elsewhere could be neither
// locked nor saved, and the New dialog refuses such a name with the same words.
void OpenNamedFile(const FilePath& name) {
    if (FileExists(name) || IsDrawingOpen(name)) {
        OpenDrawingFile(name);
    } else if (const FilePath folder = name.parent_path(); !FolderExists(folder)) {
        ShowMsgDlg(GetMsg(msg::TypedFolderMissing) + FromUtf8(folder.native()) + GetMsg(msg::NamedFolderMissing),
                   BoxKind::Warning);
    } else {
        OpenOrCreateDrawing(name, OpenIntent::New, DefaultDrawingFromSettings());
    }
}

}  // namespace

QString CaptionOf(const Drawing& drawing) { return QFile::decodeName(drawing.Path().filename().c_str()); }

Workspace::Workspace() {
    setBackground(QColor(52, 58, 68));
    setViewMode(TabbedView);
    setOption(DontMaximizeSubWindowOnActivation);  // every window keeps its size while another is in front
    setDocumentMode(true);
    setTabsClosable(true);
    setTabsMovable(true);
    auto* tabs = findChild<QTabBar*>();
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->setIconSize({1, 1});

    retryTimer_.SetEnabled(false);
    retryTimer_.SetInterval(RetryInterval);
    retryTimer_.OnTimer([this] { OpenWaitingFiles(); });

    connect(this, &QMdiArea::subWindowActivated, this, &Workspace::OnWindowActivated);
    subscriptions_ = {
        Events().drawingOpened.Listen([this](Drawing& drawing) { ShowLoaded(drawing); }),
        Events().drawingActivated.Listen([this](Drawing* drawing) { BringToFront(drawing); }),
        Events().drawingClosing.Listen([this](Drawing& drawing) { Release(drawing); }),
        InputFieldChanged().Listen([this] {
            if (activeDrawingExists() && !ShownInputField().visible) CurrentForm()->setFocus();
        }),
    };
    FileHooks().drawingRenamed = [this](Drawing& drawing) { ShowName(drawing); };
    FileHooks().newWindowSize = [this] {
        const QSize pixels = viewport()->size() * devicePixelRatioF();
        return WindowPixels{pixels.width(), pixels.height()};
    };
}

Workspace::~Workspace() {
    disconnect(this, nullptr, this, nullptr);
    FileHooks().drawingRenamed = nullptr;
    FileHooks().newWindowSize = nullptr;
}

// The area filters every event of the program, and acts only on the keys, on the program's coming to the front or
// going, on the pointer over its scroll bars, and on what happens to its own windows; all else passes at one look.
bool Workspace::eventFilter(QObject* target, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave: return QMdiArea::eventFilter(target, event);
    default: break;
    }
    const bool ownWindow = target->isWidgetType() && static_cast<QWidget*>(target)->parentWidget() == viewport();
    return ownWindow && QMdiArea::eventFilter(target, event);
}

TDrawform* Workspace::FormOf(const Drawing* drawing) const {
    const auto found = std::ranges::find(forms_, drawing, [](const TDrawform* form) { return &form->Shown(); });
    return found == forms_.end() ? nullptr : *found;
}

TDrawform* Workspace::CurrentForm() const { return FormOf(FindCurrentDrawing()); }

void Workspace::SetDrawingFont(const QFont& font) {
    drawingFont_ = font;
    for (TDrawform* form : forms_) form->setFont(font);
}

void Workspace::ShowLoaded(Drawing& drawing) {
    const Override arranging(arranging_, true);
    // Until the first drawing there are no tabs, and a style sheet makes its widget slower to make, show and paint.
    if (auto* tabs = findChild<QTabBar*>(); tabs->styleSheet().isEmpty()) tabs->setStyleSheet(TabStyle);
    TDrawform& form = *forms_.emplace_back(new TDrawform(drawing));
    form.setFont(drawingFont_);
    QMdiSubWindow* frame = addSubWindow(new DrawingFrame(form));
    ShowName(drawing);
    {
        // Drawing it first is where damage that the open has not found shows, which closes the drawing: its window
        // goes once the show is over, wherever the damage was found.
        const Override showing(showing_, &drawing);
        const Override released(releasedWhileShown_, false);
        frame->showMaximized();
        if (!releasedWhileShown_) {
            setActiveSubWindow(frame);
            form.setFocus();
            FitDrawArea(form);
        }
        if (releasedWhileShown_) return RemoveForm(form);
    }

    ShowZBaseHeight(drawing);
    drawing.Get<Machine>().ResetStateMachine();
}

void Workspace::Release(Drawing& drawing) {
    TDrawform* form = FormOf(&drawing);
    if (!form) return;
    if (showing_ == &drawing) {
        form->ReleaseDrawing();
        releasedWhileShown_ = true;
        return;
    }
    RemoveForm(*form);
}

// Not deleted on the spot, because one of its own events may be closing the drawing.
void Workspace::RemoveForm(TDrawform& form) {
    const Override arranging(arranging_, true);
    std::erase(forms_, &form);
    form.ReleaseDrawing();
    QMdiSubWindow* frame = FrameOf(form);
    removeSubWindow(frame);
    frame->deleteLater();
}

void Workspace::BringToFront(Drawing* drawing) {
    if (!drawing) {
        ClearCoordFields(WithZ::Yes);
        wrterr("");
        return;
    }
    TDrawform* form = FormOf(drawing);
    if (!form) return;  // it is still being opened

    const Override arranging(arranging_, true);
    setActiveSubWindow(FrameOf(*form));
    LoadDrawingPalette(*drawing, PaletteChoice::OfDrawing);
    ShowZBaseHeight(*drawing);
    if (ShownInputField().visible) return;
    form->setFocus();
    DeliverKey(Key::Refresh);
}

void Workspace::OnWindowActivated(QMdiSubWindow* window) {
    if (!window || arranging_) return;
    Drawing& drawing = static_cast<TDrawform*>(window->widget())->Shown();
    if (FindCurrentDrawing() != &drawing) ActivateDrawing(&drawing);
}

void Workspace::ShowName(Drawing& drawing) {
    if (const TDrawform* form = FormOf(&drawing)) FrameOf(*form)->setWindowTitle(CaptionOf(drawing));
}

void Workspace::RedrawCursorSoon() {
    QTimer::singleShot(0, this, [this] {
        if (TDrawform* form = CurrentForm(); form && !CurrentMachine().IsBusy()) form->RedrawCursor();
    });
}

void Workspace::OpenNamedFiles(std::span<const FilePath> names) {
    std::ranges::copy_if(names, std::back_inserter(waitingFiles_), CanBeOpened);
    OpenWaitingFiles();
}

void Workspace::OpenWaitingFiles() {
    if (opening_) return;
    const bool occupied = QApplication::activeModalWidget() || ActivityMode() != Activity::Idle ||
                          (activeDrawingExists() && CurrentMachine().IsBusy());
    retryTimer_.SetEnabled(occupied);
    if (occupied) return;

    const Override opening(opening_, true);
    while (!waitingFiles_.empty()) {
        const FilePath name = waitingFiles_.front();
        waitingFiles_.pop_front();
        OpenNamedFile(name);
    }
}

}  // namespace zk
