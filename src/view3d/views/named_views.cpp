/*
 * Saves, shows, updates, renames and removes a drawing's named views, and reports what was done.
 * Saving and renaming pass the name through TakeName before they write anything. Saving, showing
 * and updating end in MakeCurrent, which remembers the view as the last one gone to. A step that
 * fails with an error returns before that and before the report.
 */
#include "view3d/views/named_views.h"

#include "base/text/lines.h"
#include "base/text/strings.h"
#include "engine/status/status_line.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/messages.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/messages.h"

namespace zk {
namespace {

void Report(Msg before, const SavedViewRec& view, Msg after) {
    WrtReport(GetMsg(before) + std::string(TrimRight(view.name)) + GetMsg(after));
}

void MakeCurrent(const SavedViewRec& view) {
    SetLastViewGoneTo(*view.drawing, view.addr);
    ShowViewName();
}

// A view may keep its own name, in another case.
bool TakeName(SavedViewRec& view, std::string_view name) {
    // Cut first, so that the check and the search for a namesake see the name as it would be kept.
    name = name.substr(0, MaxViewName);
    if (const Result<> valid = CheckViewName(name); !valid) {
        wrterr(valid.error().text);
        return false;
    }
    const auto namesake = SavedViewNameExists(*view.drawing, name);
    if (namesake && namesake->addr != view.addr) {
        wrterri(msg::ViewNameTaken);
        return false;
    }
    view.name = name;
    return true;
}

}  // namespace

bool SaveViewAs(Drawing& drawing, std::string_view name) {
    SavedViewRec view = view_getcurr(drawing);
    if (!TakeName(view, name)) return false;
    if (!AddSavedView(view, drawing.Vars().views.saved, WithLayers::Yes)) {
        wrterri(msg::NoRoomForView);
        return false;
    }
    StorePlotScale(view);
    MakeCurrent(view);
    Report(msg::ViewNamed, view, msg::ViewWasSaved);
    return true;
}

void GoToSavedView(const SavedViewRec& view) {
    view_display(view, RestoreLayers{view.drawing->Vars().views.restoreLayers}, Redraw::Yes);
    MakeCurrent(view);
    Report(msg::ViewShownStart, view, msg::ViewShownEnd);
}

void UpdateSavedView(SavedViewRec view) {
    CaptureCurrentView(view);
    // Held rather than acted on at once, so that the plot scale is stored even when the layers do
    // not all fit. Either failure then stops before the linked views and the event.
    const bool allLayersFit = ViewStoreLayers(view);
    if (!StorePlotScale(view) || !allLayersFit) return wrterri(msg::NoRoomForView);
    SyncLinkedViews(view);
    Events().viewUsed(view, ViewUse::Saved);
    MakeCurrent(view);
    Report(msg::ViewNamed, view, msg::ViewWasUpdated);
}

void RenameSavedView(SavedViewRec view, std::string_view name) {
    // Copied before TakeName overwrites it, as the event needs both names.
    const std::string oldName(view.name.view());
    if (!TakeName(view, name)) return;
    // Until this succeeds, only this function's copy of the view has the new name.
    if (!view_update(view)) return wrterri(msg::NoRoomForView);
    Events().viewRenamed(view, oldName);
    ShowViewName();
    Report(msg::ViewNamed, view, msg::ViewWasSaved);
}

void RemoveSavedView(SavedViewRec view) {
    Drawing& drawing = *view.drawing;
    // Forgotten before the view is deleted, so that the drawing does not go on pointing at a view
    // that is gone.
    if (LastViewGoneTo(drawing) == view.addr) SetLastViewGoneTo(drawing, {});
    DeleteSavedView(view, drawing.Vars().views.saved);
    ShowViewName();
    Report(msg::ViewNamed, view, msg::ViewWasDeleted);
}

}  // namespace zk
