// The few calls that the kernel makes into the layers above it. Each is empty until its layer is registered, and a
// program without windows leaves it so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/function_ref.h"
#include "base/scoped.h"
#include "kernel/records/address.h"

namespace zk {

class Drawing;
struct TEntityRec;
struct TLayerRec;

enum class Redraw : bool { No, Yes };

// Where a text with plot stamps is going. Each may or may not see their values.
enum class StampContext { Menu, Clipboard, Drawing, Export };

struct Painting {
    bool erase = false;
    bool highlighted = false;
};

struct KernelHooks {
    std::function<void(Drawing&)> reportCurrentLayer;   // on the status and error lines
    std::function<void(Drawing&)> refreshLayerManager;  // if it is showing

    // The screen
    std::function<void(const TEntityRec&, int mode, bool toDisplayList)> drawEntity;  // mode 0 erases, 1 draws
    // Runs `erase`, which erases entities of the drawing with drawEntity, and leaves the picture as it would be had
    // each been erased on its own. With `settingsStay`, nothing that `erase` does changes the view or the settings that
    // decide how entities are drawn, so that the screen can erase them all in one set-up.
    std::function<void(Drawing&, FunctionRef<void()> erase, bool settingsStay)> eraseTogether;
    // The key under which the display list keeps what an entity that was just erased from it had drawn (0 for none),
    // and showing that again, as the entity stands once more; false when the list no longer keeps it.
    std::function<std::uint64_t(const TEntityRec&)> keptWhenErased;
    // Showing needs only the entity's address: its record is read only for views that draw it afresh.
    std::function<bool(Drawing&, lgl_addr entity, std::uint64_t key)> showKept;
    // Nothing will ask for what the list keeps under the key any more: the record that held the key has left the
    // journal. Otherwise the list keeps it until it lets go of its oldest, which may be those that an undo asks for.
    std::function<void(Drawing&, std::uint64_t key)> forgetKept;
    // Takes an entity that the display list holds off the screen, as drawEntity would erase it, knowing only its
    // address; gives the key of what the list kept, or nothing where the record must be read and drawEntity asked.
    std::function<std::optional<std::uint64_t>(Drawing&, lgl_addr entity)> eraseListed;
    std::function<void(const TLayerRec&)> drawLayer;  // draws its entities when it is on, and erases them when not
    std::function<void(Drawing&, int flags)> updateDisplay;
    std::function<bool(bool busy)> setBusyCursor;  // answers whether it was showing

    // What the user is doing
    std::function<bool()> gestureRunning;  // a rubber line or a drag, which no stop point may cut in two
    std::function<bool()> inputFieldShown;
    std::function<std::string()> menuTitle;
    std::function<std::optional<std::string>()> runningMacro;  // its file name

    // Fills an empty file with the pages of a drawing file that is not plain pages: expanded, or converted from DWG or
    // DXF. Without it such a file cannot be read for an xref or a copy.
    std::function<bool(const std::filesystem::path& file, const std::filesystem::path& copy)> makeWorkingCopy;

    // A text with its plot stamps replaced by their values. A plot asks for the plot scale, the screen for the view's.
    std::function<std::string(Drawing&, std::string_view text, StampContext, bool plotScale)> expandTextTokens;

    // Highlighting and repairs
    std::function<void(const TEntityRec&, Painting)> paintEntity;  // in every view, and not journalled
    std::function<void(Drawing&)> scanMinMax;                      // runs the window that finds stray coordinates
};

inline KernelHooks& Hooks() {
    static KernelHooks hooks;
    return hooks;
}

// Shows the busy cursor for a scope.
class [[nodiscard]] BusyCursor : Pinned {
public:
    BusyCursor() : wasBusy_(Show(true)) {}
    ~BusyCursor() { Show(wasBusy_); }

private:
    static bool Show(bool busy) { return Hooks().setBusyCursor && Hooks().setBusyCursor(busy); }

    bool wasBusy_;
};

}  // namespace zk
