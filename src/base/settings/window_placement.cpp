/*
 * Stores where windows were left and works out where they open again, by arithmetic on rectangles
 * that the caller supplies. Restoring reads the stored placement, falls back to the initial bounds
 * if that is out of sight, grows it to show the controls, and centres it last if it fell back. The
 * placement file is loaded afresh for each read and each edit, so nothing is cached here.
 */
#include "base/settings/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/function_ref.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/text/lines.h"

namespace zk {
namespace {

// A file that cannot be loaded reads as an empty one, so callers get their fallbacks and no
// message.
TZKIniFile StoredPlacements() { return TZKIniFile::Load(GetDialogsGuiFileName()).value_or({}); }

void EditPlacements(FunctionRef<void(TZKIniFile&)> edit) {
    const FilePath name = GetDialogsGuiFileName();
    auto ini = TZKIniFile::Load(name);
    const std::string before = ini ? ini->Text() : std::string();
    if (ini) edit(*ini);
    // A dialog that closes where it opened changes nothing, and writing and syncing the file again would cost more
    // than all else that closing it does.
    if (ini && ini->Text() == before) return;
    // When loading failed, the edit was skipped and nothing is written, since saving then would
    // replace the sections of all other windows. The load error is reported instead.
    const Result<> saved = ini ? ini->Save(name) : ini.error();
    if (!saved) wrterr(GetMsg(msg::PlacementNotSaved) + saved.error().text);
}

// In 64 bits, because the numbers come from a file.
bool Overlap(std::int64_t start, std::int64_t length, std::int64_t otherStart, std::int64_t otherLength) {
    // The ends are exclusive: 0 to 100 and 100 to 200 only touch and do not overlap, while a
    // single shared pixel is enough.
    return start < otherStart + otherLength && otherStart < start + length;
}

bool OverlapAcross(const WindowRect& a, const WindowRect& b) { return Overlap(a.left, a.width, b.left, b.width); }
bool OverlapDown(const WindowRect& a, const WindowRect& b) { return Overlap(a.top, a.height, b.top, b.height); }

bool IsInSight(const WindowRect& window, const DesktopLayout& desktop) {
    const auto shows = [&](const WindowRect& area) { return OverlapAcross(window, area) && OverlapDown(window, area); };
    // The size is tested separately because Overlap accepts a length of 0 that lies inside an
    // area: 50 < 100 and 0 < 50.
    return window.width > 0 && window.height > 0 && std::ranges::any_of(desktop.workAreas, shows);
}

WindowRect CentredOver(const WindowRect& outer, const WindowRect& window) {
    // The size is kept. A window of 1000 over an outer width of 800 at 0 gets left = -100 and
    // sticks out equally on both sides.
    return {outer.left + (outer.width - window.width) / 2, outer.top + (outer.height - window.height) / 2, window.width,
            window.height};
}

// `rect` brings the defaults for keys that are not stored. Without the size, its width and height
// come back unchanged.
WindowRect ReadRect(const TZKIniFile& ini, std::string_view section, WindowRect rect, WithSize withSize) {
    IniReadIntVar(ini, section, "Left", rect.left);
    IniReadIntVar(ini, section, "Top", rect.top);
    if (withSize == WithSize::Yes) {
        IniReadIntVar(ini, section, "Width", rect.width);
        IniReadIntVar(ini, section, "Height", rect.height);
    }
    return rect;
}

FormPlacement ReadPlacement(const FormToPlace& form, WithSize withSize, const DesktopLayout& desktop) {
    const TZKIniFile ini = StoredPlacements();
    const WindowRect& now = form.initial.bounds;
    if (ini.ReadBool(form.name, "Maximized", form.initial.maximized)) {
        // A maximized window keeps its present size whatever `withSize` says; only its corner is
        // read, with 0, 0 as the default.
        return {ReadRect(ini, form.name, {0, 0, now.width, now.height}, WithSize::No), true};
    }
    return {ReadRect(ini, form.name, CentredOver(desktop.primaryScreen, now), withSize), false};
}

void GrowToShowControls(FormPlacement& placement, const FormToPlace& form) {
    if (placement.maximized || !Prefs().fixWindowSizes) return;
    // Only ever enlarges, and leaves the corner where it is.
    placement.bounds.width = std::max(placement.bounds.width, form.neededWidth);
    placement.bounds.height = std::max(placement.bounds.height, form.neededHeight);
}

}  // namespace

void SaveFormPlacement(std::string_view form, const FormPlacement& placement, WithSize withSize) {
    if (Prefs().centerDialogBoxes) return;
    EditPlacements([&](TZKIniFile& ini) {
        ini.WriteBool(form, "Maximized", placement.maximized);
        ini.WriteInteger(form, "Left", placement.bounds.left);
        ini.WriteInteger(form, "Top", placement.bounds.top);
        // A size stored earlier stays in the section.
        if (withSize == WithSize::No) return;
        ini.WriteInteger(form, "Width", placement.bounds.width);
        ini.WriteInteger(form, "Height", placement.bounds.height);
    });
}

FormPlacement RestoreFormPlacement(const FormToPlace& form, WithSize withSize, const DesktopLayout& desktop) {
    const bool alwaysCentred = Prefs().centerDialogBoxes;
    FormPlacement placement = alwaysCentred ? form.initial : ReadPlacement(form, withSize, desktop);
    const bool centred = alwaysCentred || !IsInSight(placement.bounds, desktop);
    // The stored size is given up along with the position, but the stored maximized state remains.
    if (centred) placement.bounds = form.initial.bounds;

    // Must come before the centring, which depends on the final size: 400 grown to 500 over a main
    // window of 1000 at 0 belongs at 250, but centring first would leave it at 300.
    GrowToShowControls(placement, form);
    if (centred) {
        // The main window fills the first work area, so its own size does not count here; at(0)
        // relies on that list not being empty.
        placement.bounds =
            form.isMainWindow ? desktop.workAreas.at(0) : CentredOver(desktop.mainWindow, placement.bounds);
    }
    return placement;
}

bool ReadFormOption(std::string_view form, std::string_view key, bool fallback) {
    return StoredPlacements().ReadBool(form, key, fallback);
}

void WriteFormOption(std::string_view form, std::string_view key, bool value) {
    // Options are saved even while dialogs are to be centred, unlike placements.
    EditPlacements([&](TZKIniFile& ini) { ini.WriteBool(form, key, value); });
}

void EnsurePlacementOnDesktop(TZKIniFile& ini, std::string_view section, const WindowRect& fallback,
                              const DesktopLayout& desktop) {
    const WindowRect usual{fallback.left, fallback.top, std::abs(fallback.width), std::abs(fallback.height)};
    const WindowRect stored = ReadRect(ini, section, usual, WithSize::Yes);
    const WindowRect centred = CentredOver(desktop.mainWindow, usual);
    // Each axis is corrected by itself: with screens from 0 to 1920, a stored Left of 5000 is
    // replaced while a good Top stays. Only `ini` in memory changes, so saving it is up to the
    // caller.
    if (!OverlapAcross(stored, desktop.allScreens)) ini.WriteInteger(section, "Left", centred.left);
    if (!OverlapDown(stored, desktop.allScreens)) ini.WriteInteger(section, "Top", centred.top);
}

}  // namespace zk
