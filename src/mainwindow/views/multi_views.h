// Up to ten small windows beside the drawing, each showing one view of the current drawing that is stored under the
// window's name: a plan, an elevation, a perspective. A window draws its view into a picture of its own and shows
// that until something makes it out of date; it can follow what is drawn on the layers of its view. A click shows
// its view in the drawing, and Shift+click stores the drawing's view into it. What changes views runs through the
// command machine, as the quick commands 6001 to 6040.
#pragma once

#include <QDockWidget>
#include <QMainWindow>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "kernel/model/pipe/draw_mode.h"
#include "kernel/records/entity.h"
#include "kernel/records/saved_view.h"
#include "platform/canvas/image_canvas.h"

class QMenu;

namespace zk {

inline constexpr int MultiViewCount = 10;

// What a drawing keeps for each of the windows.
struct TWinView {
    enum class Mode { Lines = 0, Shaded = 1 };

    Mode mode = Mode::Lines;
    bool autoUpdate = false;
    std::string name;  // of the stored view that the window shows
    bool bitmapValid = false;
};

// A drawing's slot: its entries and the windows' pictures of it, none until first drawn.
struct WinViews {
    WinViews() { InitWinViews(); }
    void InitWinViews();

    std::array<TWinView, MultiViewCount> entries;
    std::array<std::optional<ImageCanvas>, MultiViewCount> bitmaps;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// A window's first size on a screen of this size.
PixelSize WindowClientSize(PixelSize screen);
// The picture of a window: the screen's proportions, covering the window.
PixelSize RenderSize(PixelSize screen, PixelSize window);
// Makes the view in the small window look as it does in the drawing's area, which is `area` pixels, the height as
// the screen's aspect corrects it. `percentage` is [MultiView Windows] "Scale Correction Percentage".
double ScaleCorrection(double areaWidth, double areaHeight, PixelSize window, bool docked, int percentage);

// What a quick-command code asks of which window. Nothing for codes outside 6001 to 6040.
enum class MultiViewOperation { Capture = 0, Show = 1, Redraw = 2, SwitchMode = 3 };
struct MultiViewRequest {
    int index;
    MultiViewOperation operation;

    bool operator==(const MultiViewRequest&) const = default;
};
std::optional<MultiViewRequest> MultiViewRequestOf(int code);
inline constexpr int MultiViewCode(int index, MultiViewOperation operation) {
    return 6001 + 4 * index + static_cast<int>(operation);
}

class MultiViewWindow;

// The windows themselves, owned by the main window. They serve whichever drawing is current. A window that the saved
// layout does not show is made when it is first asked for: most runs show none.
class TMViewClass : public QObject {
public:
    // Before the main window's saved layout is restored, which places the windows that it shows.
    explicit TMViewClass(QMainWindow& owner);
    ~TMViewClass() override;

    void MultiViewCommand(int code);

    enum class ModeRequest { Shaded = 0, Lines = 1, Keep = -1 };
    // With an entity, only that is drawn into a window that follows the drawing. True when the window was drawn.
    bool RenderWindow(int index, ModeRequest mode, const TEntityRec* ent, bool showMessage);

    void CaptureIntoWindow(int index);
    void ShowWindowViewInDrawing(int index);
    void StoreWindowView(int index, const SavedViewRec& view, bool fromCurrent, bool redraw);
    void DeleteWindowView(int index);
    void SetWindowTitle(int index, std::string_view text);
    // Asks until the title is a valid view name; Cancel takes the title away.
    void AskWindowTitle(int index);
    void UpdateCaption(int index);

    // Following the drawing
    void EntityDrawn(const TEntityRec& ent, DrawMode mode);
    void CheckAutoUpdateWindows();
    void RefreshTouchedWindows();

    void ToggleAllWindows();
    bool AnyWindowVisible() const;
    // Into the layout file: which windows are on, for the next start.
    void SaveWindowStates() const;
    void ApplyWindowOptions();
    QDockWidget* WindowForList(int index);
    // Shows every window's picture again, and draws those that have none.
    void RepaintAll();

    // The stored view of the current drawing that the window shows.
    std::optional<SavedViewRec> WindowView(int index) const;
    std::string WindowTitle(int index) const;
    // Made if need be, hidden, in the place that the saved layout keeps for it.
    MultiViewWindow& Window(int index);
    bool IsMade(int index) const { return windows_[static_cast<std::size_t>(index)] != nullptr; }
    // The current drawing's, or nothing.
    WinViews* Entries() const;

private:
    friend class MultiViewWindow;

    bool IsShown(int index) const;
    ImageCanvas* GetWindowBitmap(int index, bool hasView);
    void Paint(int index, QPainter& painter);
    void QueueRender(int index);
    void QueueRenderLater(int index);
    void OpenPopup(int index, QPoint at);
    void Invalidate(int index);
    void Swap(int index);
    void ChooseSavedView(int index, lgl_addr view);
    void HideWhenInactive(bool active);
    void ApplyFeatures(MultiViewWindow& window) const;

    QMainWindow& owner_;
    std::array<MultiViewWindow*, MultiViewCount> windows_{};  // null until made
    std::array<bool, MultiViewCount> windowOn_{};             // remembered while all are hidden
    std::array<bool, MultiViewCount> renderQueued_{};
    std::vector<lgl_addr> touchedLayers_;  // since the last wait for input
    bool needUpdate_ = false;
    bool hideWhenInactive_ = true;
    bool closeWhenDocked_ = true;
    std::vector<bool> hiddenWhileInactive_;
    std::vector<Subscription> subscriptions_;
};

// The main window's, while it exists.
TMViewClass* MultiViews();

// A dock window with the picture of one view.
class MultiViewWindow : public QDockWidget {
public:
    MultiViewWindow(TMViewClass& views, int index);

    bool dockChanging = false;  // the picture waits until the window has settled

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMViewClass& views_;
    int index_;
    QWidget* paintBox_;
};

}  // namespace zk
