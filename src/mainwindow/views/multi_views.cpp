/*
 * Keeps a row of small dock windows, each showing a picture of a view stored in the current
 * drawing. The stored views are records in the drawing, found by the window's name, while the
 * pictures and their modes lie in the drawing's WinViews. Clicks and menu items mostly go out as
 * key codes and come back through the engine's hook to MultiViewCommand, which captures, shows or
 * renders. Painting only copies a finished picture; a missing or outdated one is queued and
 * rendered outside the paint event. Layers drawn on are noted as entities are drawn, and the
 * windows that follow them are rendered again when the drawing next waits for input.
 */
#include "mainwindow/views/multi_views.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/hooks.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "display/view_picture.h"
#include "engine/hooks.h"
#include "engine/input/feed.h"
#include "engine/keys.h"
#include "engine/machine/machine.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/tool_windows.h"
#include "mainwindow/views/messages.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

// The least width and height in pixels, both for the paint box and for the size that it asks for.
constexpr int SmallestSide = 32;
// Attributes on a window's stored view: the title as text, and whether the window follows the
// drawing as 0 or 1.
constexpr std::string_view TitleAttribute = "MVW-Name", AutoUpdateAttribute = "ZK-AUTOUPD";
constexpr std::string_view WindowOnKey = "WindowOn";
constexpr std::chrono::milliseconds RenderRetry{250};

// Set by the constructor and cleared by the destructor, so MultiViews gives null outside that
// time.
TMViewClass* instance = nullptr;

// The name serves both as the Qt object name, by which the layout is restored, and as the section
// in the layout file. A change would lose the windows' saved places.
QString WindowName(int index) { return QString("TBMView%1").arg(index); }

PixelSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? PixelSize{screen->size().width(), screen->size().height()} : PixelSize{1024, 768};
}

// Case and trailing spaces don't count, leading spaces do.
bool SameViewName(std::string_view stored, std::string_view name) {
    return EqualNoCase(TrimRight(stored), TrimRight(name));
}

bool MachineBusy(Drawing& drawing) {
    // A drawing that has no machine yet counts as not busy.
    const Machine* machine = drawing.Find<Machine>();
    return machine && machine->IsBusy();
}

// Asks for the first size of a window, and for no more: the docks let it grow.
class PaintBox final : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override {
        const PixelSize client = WindowClientSize(ScreenSize());
        return {client.width, client.height};
    }
};

}  // namespace

void WinViews::InitWinViews() {
    for (int index = 0; index < MultiViewCount; ++index) {
        // Replaces the whole entry, so the mode and the flags go back to their defaults and only
        // the name is set. The picture goes with it.
        entries[static_cast<std::size_t>(index)] = {.name = GetMsg(msg::MultiViewName) + std::to_string(index)};
        bitmaps[static_cast<std::size_t>(index)].reset();
    }
}

PixelSize WindowClientSize(PixelSize screen) {
    // An eleventh of the screen, but not below the smallest side: 1920 x 1080 gives 174 x 98, and
    // 320 x 240 gives 32 x 32 instead of 29 x 21.
    return {std::max(SmallestSide, screen.width / 11), std::max(SmallestSide, screen.height / 11)};
}

// The smallest size with the screen's proportions that covers the window. For a screen of 1600 x
// 800, a window of 100 x 100 gives 200 x 100 and one of 300 x 100 gives 300 x 150. Paint shows the
// part that fits. The heights must not be zero.
PixelSize RenderSize(PixelSize screen, PixelSize window) {
    const double proportion = double(screen.width) / screen.height;
    if (proportion > double(window.width) / window.height) {
        return {static_cast<int>(std::lround(proportion * window.height)), window.height};
    }
    return {window.width, static_cast<int>(std::lround(window.width / proportion))};
}

// Compares the window's proportions with those of the drawing's view area and turns the result
// into a scale factor. An area of 400 x 300 with a window of 160 x 120 at 100 percent gives 0.95.
// The sides must not be zero, as they are divided by.
double ScaleCorrection(double areaWidth, double areaHeight, PixelSize window, bool docked, int percentage) {
    constexpr double Usual = 4.0 / 3.0;
    const double wide = areaWidth / areaHeight;
    // Only a docked window with an area wider than 4:3 is enlarged: a ratio of 1.6 gives about
    // 1.27.
    const double d = wide > Usual && docked ? wide - Usual + 1 : 1;
    double e = (double(window.height) / window.width) / (areaHeight / areaWidth) * 0.95;
    // At most one branch applies, and its result is not tested again. With the 400 x 300 area, a
    // window of 200 x 100 starts at 0.63 and becomes 0.70, while one of 100 x 100 starts at 1.27
    // and is turned round to 0.75. Values from 0.92 to 0.98 stay as they are.
    if (e < 0.92) {
        e *= 1.1;
    } else if (e > 1.0) {
        e = 1 / e * 0.95;
    } else if (e > 0.98) {
        e *= 0.95;
    }
    return percentage / 100.0 * e * d;
}

std::optional<MultiViewRequest> MultiViewRequestOf(int code) {
    // The range is checked first, so the arithmetic below can't give a negative index or one past
    // the last window.
    if (code < MultiViewCode(0, MultiViewOperation::Capture) ||
        code > MultiViewCode(MultiViewCount - 1, MultiViewOperation::SwitchMode)) {
        return std::nullopt;
    }
    // Four codes for each window, counted from 6001: code 6010 is 9 past the start, which gives
    // window 2 and the operation with the value 1. This must agree with MultiViewCode.
    return MultiViewRequest{(code - 6001) / 4, MultiViewOperation{(code - 6001) % 4}};
}

TMViewClass* MultiViews() { return instance; }

// The windows

MultiViewWindow::MultiViewWindow(TMViewClass& views, int index)
    : QDockWidget(&views.owner_), views_(views), index_(index), paintBox_(new PaintBox(this)) {
    // Must be set before TMViewClass::Window asks the main window to restore the dock, since Qt
    // finds the saved place by this name.
    setObjectName(WindowName(index));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    paintBox_->setMinimumSize(SmallestSide, SmallestSide);
    // Docked, a window keeps the small size that it asks for; floating, it may be made larger.
    const auto keepSmallWhileDocked = [this](bool floating) {
        // With Maximum the size hint is the upper limit; with Preferred the box may grow beyond
        // it.
        const auto policy = floating ? QSizePolicy::Preferred : QSizePolicy::Maximum;
        paintBox_->setSizePolicy(policy, policy);
    };
    keepSmallWhileDocked(false);
    // Qt need not clear the box first, because Paint fills the whole area itself.
    paintBox_->setAttribute(Qt::WA_OpaquePaintEvent);
    paintBox_->installEventFilter(this);
    setWidget(paintBox_);
    connect(this, &QDockWidget::topLevelChanged, this, [this, keepSmallWhileDocked](bool floating) {
        keepSmallWhileDocked(floating);
        views_.ApplyWindowOptions();
        dockChanging = false;
        // The scale depends on whether the window is docked, so a picture made before the change
        // no longer fits. The next paint makes a new one.
        if (WinViews* entries = views_.Entries()) entries->bitmaps[static_cast<std::size_t>(index_)].reset();
    });
    // Only shown windows follow the drawing, so whether layers need noting is worked out again.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool) { views_.CheckAutoUpdateWindows(); });
}

bool MultiViewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != paintBox_) return QDockWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(paintBox_);
        views_.Paint(index_, painter);
        // The event ends here, and the box's own painting does not run.
        return true;
    }
    case QEvent::Resize:
        // The picture was made for the old size. Returning false lets the box handle the event as
        // well.
        if (WinViews* entries = views_.Entries()) entries->bitmaps[static_cast<std::size_t>(index_)].reset();
        return false;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const bool shift = mouse->modifiers().testFlag(Qt::ShiftModifier);
            // Sent as a key code rather than called directly, so it arrives as a command through
            // MultiViewCommand. A plain click shows the window's view in the drawing, and one with
            // Shift stores the drawing's view in the window.
            SendMenuKey(Key{MultiViewCode(index_, shift ? MultiViewOperation::Capture : MultiViewOperation::Show)});
        } else if (mouse->button() == Qt::RightButton) {
            views_.OpenPopup(index_, mouse->globalPosition().toPoint());
        }
        return true;
    }
    default: return QDockWidget::eventFilter(watched, event);
    }
}

// The object

TMViewClass::TMViewClass(QMainWindow& owner) : QObject(&owner), owner_(owner) {
    // Comes before the loop, because a window made there takes its features from these options.
    ApplyWindowOptions();
    const Result<TZKIniFile> layout = TZKIniFile::Load(GetToolbarsGuiFileName());
    for (int index = 0; index < MultiViewCount; ++index) {
        const std::string name = FromQString(WindowName(index));
        // A window counts as on when the layout can't be read or says nothing about it.
        windowOn_[static_cast<std::size_t>(index)] = !layout || layout->ReadBool(name, WindowOnKey, true);
        if (layout && SavedLayoutMayShowDock(*layout, name)) (void)Window(index);  // to be placed by the layout
    }

    instance = this;
    // A run may end without taking the main window apart, so which windows are on is kept as the program quits.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TMViewClass::SaveWindowStates);
    // These hooks hold this object, so the destructor must take them back.
    TheDisplayHooks().entityDrawn = [this](const TEntityRec& ent, DrawMode mode) { EntityDrawn(ent, mode); };
    TheDisplayHooks().repaintMultiViews = [this] { RepaintAll(); };
    EngineHooks().multiViewCommand = [this](int code) { MultiViewCommand(code); };
    subscriptions_.push_back(Events().waitingForInput.Listen([this](Drawing& drawing) {
        // Another drawing may be the one that waits, while the windows show the current one.
        if (&drawing != FindCurrentDrawing()) return;
        // First the pending layers are dealt with, then it is worked out afresh whether more need
        // noting.
        RefreshTouchedWindows();
        CheckAutoUpdateWindows();
    }));
    subscriptions_.push_back(Events().drawingActivated.Listen([this](Drawing* drawing) {
        // The noted layer addresses belong to the drawing that was current before and mean nothing
        // in the new one.
        touchedLayers_.clear();
        RepaintAll();
        if (!drawing) return;
        for (int index = 0; index < MultiViewCount; ++index) {
            UpdateCaption(index);
            // Marks the picture as outdated, so the next paint queues it to be drawn again.
            if (IsShown(index)) Invalidate(index);
        }
        CheckAutoUpdateWindows();
    }));
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { HideWhenInactive(state == Qt::ApplicationActive); });
}

TMViewClass::~TMViewClass() {
    instance = nullptr;
    TheDisplayHooks().entityDrawn = nullptr;
    TheDisplayHooks().repaintMultiViews = nullptr;
    EngineHooks().multiViewCommand = nullptr;
    SaveWindowStates();
}

// Changes only the windows' keys in the existing layout file. When that can't be loaded, nothing
// is written.
void TMViewClass::SaveWindowStates() const {
    Result<TZKIniFile> layout = TZKIniFile::Load(GetToolbarsGuiFileName());
    if (!layout) return;
    const std::string before = layout->Text();
    for (int index = 0; index < MultiViewCount; ++index) {
        // With all windows hidden, the states that ToggleAllWindows remembered are saved.
        // Otherwise a program closed with the windows toggled off would forget which ones to bring
        // back.
        const bool on = AnyWindowVisible() ? IsShown(index) : windowOn_[static_cast<std::size_t>(index)];
        layout->WriteBool(FromQString(WindowName(index)), WindowOnKey, on);
    }
    // The file is written only when its text has changed; a failed save is ignored.
    if (layout->Text() != before) (void)layout->Save(GetToolbarsGuiFileName());
}

// The entries belong to the current drawing, so the pointer is null without one and must not be
// kept across a change of drawing.
WinViews* TMViewClass::Entries() const {
    Drawing* drawing = FindCurrentDrawing();
    return drawing ? &drawing->Get<WinViews>() : nullptr;
}

// Makes the window at its first use; the main window is its parent and owns it. The index must be
// in range.
MultiViewWindow& TMViewClass::Window(int index) {
    MultiViewWindow*& window = windows_[static_cast<std::size_t>(index)];
    if (window) return *window;
    // The slot is filled before UpdateCaption runs, which calls Window again and must find it
    // there.
    window = new MultiViewWindow(*this, index);
    window->hide();
    // Where the restored layout keeps a place for it, it goes there, shown or hidden as it was.
    if (!owner_.restoreDockWidget(window)) owner_.addDockWidget(Qt::RightDockWidgetArea, window);
    ApplyFeatures(*window);
    UpdateCaption(index);
    return *window;
}

bool TMViewClass::IsShown(int index) const {
    // Asks whether the window itself was hidden, so it still counts as shown while the main window
    // is minimized. An index out of range or a window not yet made gives false.
    return index >= 0 && index < MultiViewCount && IsMade(index) &&
           !windows_[static_cast<std::size_t>(index)]->isHidden();
}

// Looks through the current drawing's chain of window views for the one with the window's name. No
// drawing, an index out of range and no match all give nothing.
std::optional<SavedViewRec> TMViewClass::WindowView(int index) const {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing || index < 0 || index >= MultiViewCount) return std::nullopt;
    const std::string& name = drawing->Get<WinViews>().entries[static_cast<std::size_t>(index)].name;
    for (const SavedViewRec& view : SavedViews(*drawing, drawing->Vars().views.multiViews)) {
        if (SameViewName(view.name.view(), name)) return view;
    }
    return std::nullopt;
}

// The title attribute comes first, then the entry's name, and without a drawing the default such
// as "Multi-view 3". Unlike WindowView it does not accept an index out of range while a drawing is
// open.
std::string TMViewClass::WindowTitle(int index) const {
    const std::optional<SavedViewRec> view = WindowView(index);
    if (view) {
        if (const auto title = AtrFindInChain(*view, TitleAttribute)) return std::string(Trim(title->text.view()));
    }
    const WinViews* entries = Entries();
    return entries ? std::string(Trim(entries->entries[static_cast<std::size_t>(index)].name))
                   : GetMsg(msg::MultiViewName) + std::to_string(index);
}

void TMViewClass::UpdateCaption(int index) {
    if (!IsMade(index)) return;  // a window takes its caption when it is made
    const QString caption = ToQString(WindowTitle(index));
    MultiViewWindow& window = Window(index);
    window.setToolTip(caption);
    // RenderWindow puts "Drawing..." into this tip; here the title comes back.
    window.widget()->setToolTip(caption);
    if (window.windowTitle() != caption) window.setWindowTitle(caption);
}

// Commands

void TMViewClass::MultiViewCommand(int code) {
    const std::optional<MultiViewRequest> request = MultiViewRequestOf(code);
    if (!request) return;
    const int index = request->index;
    switch (request->operation) {
    case MultiViewOperation::Capture: return CaptureIntoWindow(index);
    case MultiViewOperation::Show: return ShowWindowViewInDrawing(index);
    // Draws only when the picture is marked outdated, so whoever asks for a redraw must call
    // Invalidate first.
    case MultiViewOperation::Redraw: (void)RenderWindow(index, ModeRequest::Keep, nullptr, true); return;
    case MultiViewOperation::SwitchMode: {
        WinViews* entries = Entries();
        if (!entries) return;
        const bool lines = entries->entries[static_cast<std::size_t>(index)].mode == TWinView::Mode::Lines;
        // Needed because RenderWindow would otherwise change the mode and leave the old picture
        // standing.
        Invalidate(index);
        (void)RenderWindow(index, lines ? ModeRequest::Shaded : ModeRequest::Lines, nullptr, true);
        // Only windows in lines mode follow the drawing, so the change of mode may start or stop
        // the noting of layers.
        CheckAutoUpdateWindows();
        return;
    }
    }
}

void TMViewClass::Invalidate(int index) {
    if (WinViews* entries = Entries()) entries->entries[static_cast<std::size_t>(index)].bitmapValid = false;
}

// Gives the window's picture in the right size. Without a view it returns the one that is there or
// null, and makes none. A new picture starts as outdated and must be rendered before it is shown.
ImageCanvas* TMViewClass::GetWindowBitmap(int index, bool hasView) {
    WinViews* entries = Entries();
    if (!entries) return nullptr;
    TWinView& entry = entries->entries[static_cast<std::size_t>(index)];
    std::optional<ImageCanvas>& bitmap = entries->bitmaps[static_cast<std::size_t>(index)];
    const QSize box = Window(index).widget()->size();
    const PixelSize size = RenderSize(ScreenSize(), {std::max(1, box.width()), std::max(1, box.height())});
    // The window's size or the screen's has changed since the picture was made, so it is dropped
    // and not stretched.
    if (bitmap && (bitmap->Bounds().right != size.width || bitmap->Bounds().top != size.height)) {
        bitmap.reset();
        entry.bitmapValid = false;
    }
    if (!hasView || bitmap) return bitmap ? &*bitmap : nullptr;

    if (const std::optional<SavedViewRec> view = WindowView(index)) {
        const auto stored = AtrFindInChain(*view, AutoUpdateAttribute);
        // The record's flag is taken over whenever a picture is made, so a drawing opened again
        // follows as it did before. A view without the attribute does not follow.
        entry.autoUpdate = stored && stored->integer != 0;
    }
    bitmap.emplace(size.width, size.height, ScreenBackground());
    entry.bitmapValid = false;
    return &*bitmap;
}

// Works in two ways. With an entity it adds just that entity to the picture and ignores the mode;
// without one it draws the whole picture, if outdated, in the mode asked for. It returns false
// when the window is hidden, has no view or has no picture.
bool TMViewClass::RenderWindow(int index, ModeRequest mode, const TEntityRec* ent, bool showMessage) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing || !IsShown(index)) return false;
    const std::optional<SavedViewRec> view = WindowView(index);
    if (!view) {
        // The view may have gone since the last time, and the caption then falls back to the
        // window's name.
        UpdateCaption(index);
        return false;
    }
    TWinView& entry = drawing->Get<WinViews>().entries[static_cast<std::size_t>(index)];
    MultiViewWindow& window = Window(index);
    const QSize box = window.widget()->size();
    const Screen& screen = ScreenOf(*drawing);
    const ViewFraming framing{
        .width = ScreenSize().width,
        .height = ScreenSize().height,
        .scaleFactor = ScaleCorrection(screen.ViewArea().right, screen.ViewArea().top / drawing->Get<Viewport>().aspect,
                                       {std::max(1, box.width()), std::max(1, box.height())}, !window.isFloating(),
                                       Prefs().multiViewScalePercentage),
    };

    if (ent) {
        // A shaded picture can't take a single entity, and a window that doesn't follow is left as
        // it is.
        if (entry.mode != TWinView::Mode::Lines || !entry.autoUpdate) return false;
        if (ViewHasLayer(*view, ent->layer) == Listed::No) return false;
        ImageCanvas* bitmap = GetWindowBitmap(index, true);
        if (!bitmap) return false;
        // Outdated while the entity is being drawn, so a half-made picture is not taken for a
        // finished one.
        entry.bitmapValid = false;
        DrawEntityInViewPicture(*view, framing, *bitmap, *ent, DrawMode::Draw);
        entry.bitmapValid = true;
        window.widget()->update();
        return true;
    }

    ImageCanvas* bitmap = GetWindowBitmap(index, true);
    if (!bitmap) return false;
    // Read after GetWindowBitmap, which clears the flag when it has made a new picture.
    const bool invalid = !entry.bitmapValid;
    // Holds the busy cursor until the function returns, and only when there is something to draw.
    std::optional<BusyCursor> busy;
    if (invalid) {
        busy.emplace();
        window.widget()->setToolTip(ToQString(GetMsg(msg::MultiViewDrawing)));
        if (showMessage) WrtReport(GetMsg(msg::MultiViewDrawingWindow) + WindowTitle(index) + "'.", Repaint::Now);
    }
    // The mode changes even when the picture is still valid and is not drawn again.
    if (mode != ModeRequest::Keep)
        entry.mode = mode == ModeRequest::Lines ? TWinView::Mode::Lines : TWinView::Mode::Shaded;

    if (invalid) {
        if (entry.mode == TWinView::Mode::Shaded) {
            ShadeViewPicture(*view, framing, *bitmap);
        } else {
            DrawViewPicture(*view, framing, *bitmap);
        }
    }
    UpdateCaption(index);
    if (invalid && showMessage) wrterr("");
    // Set before the box is repainted, since Paint would otherwise find the picture outdated and
    // queue another rendering.
    entry.bitmapValid = true;
    window.widget()->update();
    return true;
}

// Shows what is ready and renders nothing itself. The area is cleared to white, then gets either
// the picture or a line of text saying that it is coming or that there is no view.
void TMViewClass::Paint(int index, QPainter& painter) {
    const QRect area = Window(index).widget()->rect();
    painter.fillRect(area, Qt::white);
    Drawing* drawing = FindCurrentDrawing();
    bool shown = false;
    const bool hasView = drawing && WindowView(index).has_value();
    if (drawing && !Window(index).dockChanging) {
        ImageCanvas* bitmap = GetWindowBitmap(index, hasView);
        WinViews& entries = drawing->Get<WinViews>();
        // The view has been deleted but its picture is still there, so the picture is dropped.
        if (bitmap && !hasView) {
            entries.bitmaps[static_cast<std::size_t>(index)].reset();
            bitmap = nullptr;
        }
        const bool current = bitmap && entries.entries[static_cast<std::size_t>(index)].bitmapValid;
        if (hasView && !current) QueueRender(index);
        if (current && hasView) {
            // The rows at the bottom of the picture, where its origin lies.
            const QImage picture = ViewAsQImage(bitmap->Picture());
            // A picture 150 high in a window 100 high shows the rows 50 to 149. What is too wide
            // is cut off at the right.
            painter.drawImage(QPoint(0, 0), picture,
                              QRect(0, picture.height() - area.height(), area.width(), area.height()));
            shown = true;
        }
    }
    if (!shown) {
        painter.setPen(Qt::darkGray);
        const Msg text = hasView ? msg::MultiViewDrawing : msg::MultiViewEmpty;
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, ToQString(GetMsg(text)));
    }
}

// Drawing changes the drawing's view for a moment, which must not happen inside a paint event.
void TMViewClass::QueueRender(int index) {
    // At most one rendering waits for each window, however often it is painted in the meantime.
    if (std::exchange(renderQueued_[static_cast<std::size_t>(index)], true)) return;
    QTimer::singleShot(0, this, [this, index] {
        // Cleared before the checks, so a later paint can queue the window again when this attempt
        // is put off.
        renderQueued_[static_cast<std::size_t>(index)] = false;
        Drawing* drawing = FindCurrentDrawing();
        // A running command or a modal window must not have the view changed under it.
        if (!drawing || MachineBusy(*drawing) || ModalWindowShown()) return QueueRenderLater(index);
        (void)RenderWindow(index, ModeRequest::Keep, nullptr, false);
    });
}

void TMViewClass::QueueRenderLater(int index) {
    // Asks for a repaint and not for a rendering: Paint then looks again at whether the picture is
    // still needed and queues it anew.
    QTimer::singleShot(RenderRetry, this, [this, index] { Window(index).widget()->update(); });
}

void TMViewClass::RepaintAll() {
    for (MultiViewWindow* window : windows_) {
        if (window) window->widget()->update();
    }
}

void TMViewClass::CaptureIntoWindow(int index) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing || !IsShown(index)) return;
    StoreWindowView(index, view_getcurr(*drawing), true, true);
}

// Replaces the window's view with a copy of the given one. WindowView looks in the current
// drawing, so the view must belong to that one. The old record is deleted first, because two with
// the same name would leave WindowView with the first it finds.
void TMViewClass::StoreWindowView(int index, const SavedViewRec& view, bool fromCurrent, bool redraw) {
    Drawing& drawing = *view.drawing;
    TWinView& entry = drawing.Get<WinViews>().entries[static_cast<std::size_t>(index)];
    ChainEnds& chain = drawing.Vars().views.multiViews;
    if (std::optional<SavedViewRec> old = WindowView(index)) DeleteSavedView(*old, chain);

    // The layers are dealt with exactly once. For the drawing's present view the copy leaves them
    // out and AddSavedView records them; for a saved view the copy brings them along.
    std::optional<SavedViewRec> copy = CopySavedView(view, fromCurrent ? WithLayers::No : WithLayers::Yes);
    if (!copy) return;
    // WindowView finds the record by this name, whatever the source view was called.
    copy->name = entry.name;
    copy->spareFlag = true;
    if (!AddSavedView(*copy, chain, fromCurrent ? WithLayers::Yes : WithLayers::No)) return;

    (void)StorePlotScale(*copy);
    if (redraw) {
        entry.bitmapValid = false;
        (void)RenderWindow(index, ModeRequest::Keep, nullptr, true);
    }
    // Read again from its address, so the attribute is added to the record as it is now stored.
    if (std::optional<SavedViewRec> stored = ReadSavedView(drawing, copy->addr)) {
        const Unrecorded pause(drawing);
        if (PutAttrib(*stored, IntegerAttrib(AutoUpdateAttribute, entry.autoUpdate ? 1 : 0))) view_update(*stored);
    }
    UpdateCaption(index);
    CheckAutoUpdateWindows();
}

// The entry's mode and following flag stay for the next view stored here. The repaint at the end
// brings up the text for an empty window.
void TMViewClass::DeleteWindowView(int index) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing) return;
    if (std::optional<SavedViewRec> view = WindowView(index)) {
        DeleteSavedView(*view, drawing->Vars().views.multiViews);
    }
    drawing->Get<WinViews>().bitmaps[static_cast<std::size_t>(index)].reset();
    UpdateCaption(index);
    if (IsMade(index)) Window(index).widget()->update();
}

void TMViewClass::ShowWindowViewInDrawing(int index) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing || !IsShown(index)) return;
    const std::optional<SavedViewRec> view = WindowView(index);
    if (!view) return;
    // Must come before the view is applied, or the view remembered would be the new one.
    RememberPreviousView(*drawing);
    ApplySavedView(*view, WithPlotScale::Yes);
    // A view without a layer list leaves the drawing's layers as they are.
    if (view->layers.first) ViewRestoreLayers(*view);
    RegenerateAndRedraw(*drawing);
}

void TMViewClass::SetWindowTitle(int index, std::string_view text) {
    std::optional<SavedViewRec> view = WindowView(index);
    if (!view) return;
    const Unrecorded pause(*view->drawing);
    // Earlier titles are removed first, so the view carries one title at most. Without a view
    // there is nothing to carry a title, and the call does nothing.
    DelAtrsNamed(*view, TitleAttribute);
    (void)AddAtrToChain(*view, TextAttrib(TitleAttribute, Trim(text)));
    view_update(*view);
    UpdateCaption(index);
}

void TMViewClass::AskWindowTitle(int index) {
    // Kept outside the loop, so a refused title is still there to be corrected.
    std::string title = WindowTitle(index);
    // The view is looked up for each round, and the asking ends when it is gone.
    while (std::optional<SavedViewRec> view = WindowView(index)) {
        Dialog dialog("MultiViewTitleForm", Caption(WindowTitle(index)));
        Form form(dialog.Body());
        form.Text(msg::MultiViewTitlePrompt, title, MaxViewName + 1).setObjectName("EditTitle");
        if (!dialog.Run()) {
            const Unrecorded pause(*view->drawing);
            // Cancelling removes the title, and the caption goes back to the window's name.
            if (DelAtrsNamed(*view, TitleAttribute)) view_update(*view);
            return UpdateCaption(index);
        }
        if (CheckViewName(title)) return SetWindowTitle(index, title);
        ShowMsgDlg(GetMsg(msg::MultiViewTitleInvalid), BoxKind::Error);
    }
}

// Following the drawing

void TMViewClass::CheckAutoUpdateWindows() {
    const WinViews* entries = Entries();
    needUpdate_ = false;
    if (!entries) return;
    for (int index = 0; index < MultiViewCount && !needUpdate_; ++index) {
        const TWinView& entry = entries->entries[static_cast<std::size_t>(index)];
        // WindowView comes last because it searches the drawing's records, which the cheaper tests
        // often make needless.
        needUpdate_ = IsShown(index) && entry.mode == TWinView::Mode::Lines && entry.autoUpdate && WindowView(index);
    }
}

void TMViewClass::EntityDrawn(const TEntityRec& ent, DrawMode) {
    // Called as entities are drawn, so it does as little as possible: nothing when no window
    // follows, and otherwise one note for each layer. A thousand entities on one layer leave one
    // entry.
    if (!needUpdate_ || std::ranges::find(touchedLayers_, ent.layer) != touchedLayers_.end()) return;
    touchedLayers_.push_back(ent.layer);
}

void TMViewClass::RefreshTouchedWindows() {
    if (touchedLayers_.empty()) return;
    // Taken out before rendering, so layers noted meanwhile go into a new list and don't disturb
    // this one.
    const std::vector<lgl_addr> touched = std::exchange(touchedLayers_, {});
    const WinViews* entries = Entries();
    if (!entries) return;
    for (int index = 0; index < MultiViewCount; ++index) {
        const TWinView& entry = entries->entries[static_cast<std::size_t>(index)];
        if (!IsShown(index) || !entry.autoUpdate || entry.mode != TWinView::Mode::Lines) continue;
        const std::optional<SavedViewRec> view = WindowView(index);
        const auto listed = [&](lgl_addr layer) { return view && ViewHasLayer(*view, layer) != Listed::No; };
        // A window whose view lists none of the touched layers keeps its picture.
        if (std::ranges::none_of(touched, listed)) continue;
        Invalidate(index);
        (void)RenderWindow(index, ModeRequest::Keep, nullptr, false);
    }
}

// Showing and hiding

void TMViewClass::ToggleAllWindows() {
    // With no window visible, those remembered as on come back; otherwise all are hidden. If
    // windows 1 and 4 were shown, the next call hides them and the one after shows just these two.
    if (!AnyWindowVisible()) {
        for (int index = 0; index < MultiViewCount; ++index) {
            if (windowOn_[static_cast<std::size_t>(index)]) Window(index).show();
        }
    } else {
        for (int index = 0; index < MultiViewCount; ++index) {
            // Noted before the window is hidden, when IsShown still tells the truth.
            windowOn_[static_cast<std::size_t>(index)] = IsShown(index);
            if (IsMade(index)) Window(index).hide();
        }
    }
    CheckAutoUpdateWindows();
}

bool TMViewClass::AnyWindowVisible() const {
    return std::ranges::any_of(windows_, [](const MultiViewWindow* window) { return window && !window->isHidden(); });
}

void TMViewClass::ApplyWindowOptions() {
    hideWhenInactive_ = Read_Ini_Bool("Toolbars", "HideWhenInactive", true);
    closeWhenDocked_ = Read_Ini_Bool("Toolbars", "DockedCloseButton", true);
    for (MultiViewWindow* window : windows_) {
        if (window) ApplyFeatures(*window);
    }
}

void TMViewClass::ApplyFeatures(MultiViewWindow& window) const {
    QDockWidget::DockWidgetFeatures features = QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;
    // A floating window can always be closed; the option counts only for docked ones. That is why
    // the options are applied again when a window docks or floats.
    if (closeWhenDocked_ || window.isFloating()) features |= QDockWidget::DockWidgetClosable;
    window.setFeatures(features);
}

void TMViewClass::HideWhenInactive(bool active) {
    if (!hideWhenInactive_) return;
    if (!active) {
        // Starts with no window marked, so that only those hidden here come back later. Windows
        // that the user had hidden stay hidden.
        hiddenWhileInactive_.assign(MultiViewCount, false);
        for (int index = 0; index < MultiViewCount; ++index) {
            // Docked windows go with the main window; only floating ones would stay in front of
            // other programs.
            if (!IsShown(index) || !Window(index).isFloating()) continue;
            hiddenWhileInactive_[static_cast<std::size_t>(index)] = true;
            Window(index).hide();
        }
        return;
    }
    // The list is empty unless windows were hidden by a loss of focus, and then the loop does
    // nothing.
    for (int index = 0; index < std::ssize(hiddenWhileInactive_); ++index) {
        if (hiddenWhileInactive_[static_cast<std::size_t>(index)]) Window(index).show();
    }
    hiddenWhileInactive_.clear();
}

// Makes the window if it does not exist yet, so the list can offer each one. An index out of range
// gives null.
QDockWidget* TMViewClass::WindowForList(int index) {
    if (index < 0 || index >= MultiViewCount) return nullptr;
    UpdateCaption(index);
    return &Window(index);
}

// The popup menu

void TMViewClass::OpenPopup(int index, QPoint at) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing) return;
    const bool hasView = WindowView(index).has_value();
    const TWinView& entry = drawing->Get<WinViews>().entries[static_cast<std::size_t>(index)];
    const auto send = [](int code) { SendMenuKey(Key{code}); };

    auto* popup = new QMenu(&Window(index));
    // The menu is shown without waiting for it, so it deletes itself when it closes.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    const auto item = [&](Label label, auto action, bool enabled = true) {
        QAction* added = popup->addAction(ToQString(LblGetText(label)), this, action);
        added->setEnabled(enabled);
        added->setStatusTip(ToQString(label.hint));
        return added;
    };
    item(lbl::MultiViewStore, [this, index, send] {
        const std::optional<SavedViewRec> old = WindowView(index);
        const bool titled = old && AtrFindInChain(*old, TitleAttribute);
        // Read before Capture, which deletes the old record and the title with it. A title that
        // was there is then put on the new record and offered for change; a window without one is
        // not asked about.
        const std::string title = WindowTitle(index);
        send(MultiViewCode(index, MultiViewOperation::Capture));
        if (!titled) return;
        SetWindowTitle(index, title);
        AskWindowTitle(index);
    });
    item(
        lbl::MultiViewShow, [index, send] { send(MultiViewCode(index, MultiViewOperation::Show)); }, hasView);
    item(
        lbl::MultiViewDelete, [this, index] { DeleteWindowView(index); }, hasView);

    QMenu* saved = popup->addMenu(ToQString(LblGetText(lbl::MultiViewSaved)));
    for (const SavedViewRec& view : SavedViews(*drawing)) {
        if (view.hidden) continue;
        // Keeps the view's address and not the record, so the view is read as it stands when it is
        // chosen.
        saved->addAction(ToQString(Trim(view.name.view())), this,
                         [this, index, address = view.addr] { ChooseSavedView(index, address); });
    }
    saved->setEnabled(!saved->isEmpty());

    QAction* shaded = item(
        lbl::MultiViewShaded,
        [this, index, send] {
            Invalidate(index);
            send(MultiViewCode(index, MultiViewOperation::SwitchMode));
        },
        hasView);
    shaded->setCheckable(true);
    shaded->setChecked(entry.mode == TWinView::Mode::Shaded);
    popup->addSeparator();
    QAction* follow = item(
        lbl::MultiViewFollow,
        [this, index] {
            std::optional<SavedViewRec> view = WindowView(index);
            WinViews* entries = Entries();
            if (!view || !entries) return;
            TWinView& flipped = entries->entries[static_cast<std::size_t>(index)];
            // The entry and the stored attribute change together; otherwise the next new picture
            // would bring the old setting back from the record.
            flipped.autoUpdate = !flipped.autoUpdate;
            const Unrecorded pause(*view->drawing);
            if (PutAttrib(*view, IntegerAttrib(AutoUpdateAttribute, flipped.autoUpdate ? 1 : 0))) view_update(*view);
            CheckAutoUpdateWindows();
        },
        hasView);
    follow->setCheckable(true);
    follow->setChecked(entry.autoUpdate);
    popup->addSeparator();
    item(
        lbl::MultiViewRedraw,
        [this, index, send] {
            // Without this RenderWindow would find the picture valid and draw nothing.
            Invalidate(index);
            send(MultiViewCode(index, MultiViewOperation::Redraw));
        },
        hasView);
    item(lbl::MultiViewRedrawAll, [this, send] {
        // Hidden windows are marked too, so they are drawn afresh when they next appear. Only the
        // shown ones are redrawn now.
        for (int each = 0; each < MultiViewCount; ++each) Invalidate(each);
        for (int each = 0; each < MultiViewCount; ++each) {
            if (IsShown(each)) send(MultiViewCode(each, MultiViewOperation::Redraw));
        }
    });
    item(
        lbl::MultiViewSwap, [this, index] { Swap(index); }, hasView);
    popup->addSeparator();
    item(lbl::MultiViewHide, [this, index] { Window(index).hide(); });
    popup->popup(at);
}

void TMViewClass::ChooseSavedView(int index, lgl_addr address) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing) return;
    // The view may have been deleted since the menu was opened, and then nothing happens.
    const std::optional<SavedViewRec> chosen = ReadSavedView(*drawing, address);
    if (!chosen) return;
    StoreWindowView(index, *chosen, false, true);
    // The record must carry the window's own name to be found, so the chosen view's name lives on
    // as the title.
    SetWindowTitle(index, Trim(chosen->name.view()));
}

// Exchanges the two views. The title, the drawing's view and its layers are all read first,
// because showing the window's view changes the drawing and the deletion takes the title away.
void TMViewClass::Swap(int index) {
    Drawing* drawing = FindCurrentDrawing();
    const std::optional<SavedViewRec> old = WindowView(index);
    if (!drawing || !old) return;
    const bool titled = AtrFindInChain(*old, TitleAttribute).has_value();
    const std::string title = WindowTitle(index);

    SavedViewRec captured = view_getcurr(*drawing);
    const LayerChoice layers = CurrentLayerChoice(*drawing);
    ShowWindowViewInDrawing(index);
    DeleteWindowView(index);
    {
        // The layers that were on with the captured view go with it.
        const Unrecorded pause(*drawing);
        // The layers that the window's view has just turned on. StoreWindowView records the layers
        // in force at that moment, so the earlier ones are put back for the call and these return
        // after it.
        const LayerChoice shown = CurrentLayerChoice(*drawing);
        ApplyLayerChoice(*drawing, layers);
        // Stored without drawing, as the layers are only set for the moment; the picture is
        // rendered below once they are back.
        StoreWindowView(index, captured, true, false);
        ApplyLayerChoice(*drawing, shown);
    }
    Invalidate(index);
    (void)RenderWindow(index, ModeRequest::Keep, nullptr, true);
    // The new record has no title of its own, so the window's old one is put on it and then
    // offered for change.
    if (titled) SetWindowTitle(index, title);
    AskWindowTitle(index);
}

}  // namespace zk
