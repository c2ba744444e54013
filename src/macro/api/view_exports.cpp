// The entries of the view and its saved views, the screen's cursor and pixels, the support folders, the pens of the
// colours and a few switches of the input.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "engine/cursor/cross_hairs.h"
#include "engine/input/global_keys.h"
#include "engine/status/status_line.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/projections.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/model/views/zoom.h"
#include "kernel/records/drawing.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "macro/builtins/screen_builtins.h"

namespace zk::api::thunks {
namespace {

Redraw RedrawOf(ZkBool redraw) { return redraw ? Redraw::Yes : Redraw::No; }

bool IsPenColour(std::int32_t colour) { return colour >= 1 && colour <= PlotColourCount; }
std::int32_t& PenOf(std::int32_t colour) {
    return CurrentDrawing().Vars().session.pens[static_cast<std::size_t>(colour - 1)];
}

std::int32_t PutRect(const WindowRect& rect, std::int32_t* x1, std::int32_t* y1, std::int32_t* x2, std::int32_t* y2) {
    *x1 = rect.left;
    *y1 = rect.top;
    *x2 = rect.right;
    *y2 = rect.bottom;
    return rect.bottom;
}

std::string PathOf(std::int32_t entry) {
    return FromUtf8(GetPathDir(static_cast<PathEntry>(entry), CreateFolder::Yes).string());
}
void StorePath(const std::string& folder, std::int32_t entry) {
    SetPathDir(WithSlashes(FilePath(ToUtf8(folder))), static_cast<PathEntry>(entry), PathIs::Folder);
}

}  // namespace

// The cross hairs at the point, or gone from it when they were there.
void drawcursor(ZkPoint point) {
    Guard([&] { DrawScreenCursor(CurrentDrawing(), {point.x, point.y, 0}); });
}

void pushview() {
    Guard([] {
        Drawing& drawing = CurrentDrawing();
        PushViewHistory(drawing, CurrentViewWindow(drawing));
    });
}
// The view is where it was when it was pushed; the library redraws when it wishes.
void popview() {
    Guard([] {
        Drawing& drawing = CurrentDrawing();
        const auto place = PopViewHistory(drawing);
        if (!place) return;
        CurrentViewVars& view = drawing.Vars().view;
        view.scaleIndex = place->scaleIndex;
        view.zoom = place->zoom;
        view.originX = place->originX;
        view.originY = place->originY;
        zk::wrtscl();
        ScreenOf(drawing).RecalcViewWindow();
    });
}
void vwptclear() {
    Guard([] { RegenView(CurrentDrawing()); });
}

// In the window's pixels, counted from its top left corner.
void topix(double x, double y, std::int32_t* px, std::int32_t* py) {
    Guard([&] {
        Drawing& drawing = CurrentDrawing();
        const Point on = CurrentView(drawing).drw_to_scr({x, y});
        const Screen& screen = ScreenOf(drawing);
        const DeviceRect area = screen.ViewArea();
        *px = static_cast<std::int32_t>(std::lround(on.x) + area.left);
        *py = static_cast<std::int32_t>(screen.Bounds().top - 1 - (area.bottom + std::lround(on.y)));
    });
}

// Plan, parallel, oblique and perspective only.
void view_setmode(std::int32_t kind, std::int32_t /*value*/) {
    Guard([&] {
        if (kind < 0 || kind > static_cast<std::int32_t>(ProjectionKind::Perspective)) return;
        SetViewProjection(CurrentDrawing(), static_cast<ProjectionKind>(kind), Redraw::Yes);
    });
}
// As the projection menu: 4 leaves an oblique or a perspective view.
void view_modedisp(std::int32_t kind) {
    Guard([&] {
        if (kind < 0 || kind > static_cast<std::int32_t>(ProjectionKind::Isometric)) return;
        ChangeViewMode(CurrentDrawing(), static_cast<ProjectionKind>(kind));
    });
}

ZkBool view_get(ZkViewRec* view, ZkAddr address) {
    return Guard([&] {
        const lgl_addr at = FromC(address);
        if (!at || !CurrentDrawing().Store().IsValidAddr(at)) return ZkBool{0};
        const auto found = zk::view_get(at);
        if (!found) return ZkBool{0};
        *view = Copy<ZkViewRec>(*found);
        return ZkBool{1};
    });
}
void view_init(ZkViewRec* view) {
    Guard([&] { *view = Copy<ZkViewRec>(zk::view_init(CurrentDrawing())); });
}
void view_setcurr(const ZkViewRec* view, ZkBool redraw) {
    Guard([&] { zk::view_setcurr(FromC(*view), RedrawOf(redraw)); });
}
void view_display(const ZkViewRec* view, ZkBool layers, ZkBool redraw) {
    Guard([&] { zk::view_display(FromC(*view), layers ? RestoreLayers::Yes : RestoreLayers::No, RedrawOf(redraw)); });
}
// False when the record is no saved view of the drawing, or its name has no room.
ZkBool view_update(ZkViewRec* view) {
    return Guard([&] {
        SavedViewRec record = FromC(*view);
        if (!record.addr || !zk::view_get(record.addr)) return ZkBool{0};
        const bool written = zk::view_update(record);
        *view = Copy<ZkViewRec>(record);
        return Bool(written);
    });
}
// A new saved view, which becomes the current one. False for a name that a view may not have, or a full drawing.
ZkBool view_add(ZkViewRec* view) {
    return Guard([&] {
        Drawing& drawing = CurrentDrawing();
        SavedViewRec record = FromC(*view);
        if (!AddSavedView(record, drawing.Vars().views.saved, WithLayers::No)) return ZkBool{0};
        *view = Copy<ZkViewRec>(record);
        SetLastViewGoneTo(drawing, record.addr);
        ShowViewName();
        return ZkBool{1};
    });
}
ZkBool view_del(ZkViewRec* view) {
    return Guard([&] {
        Drawing& drawing = CurrentDrawing();
        auto record = view->addr.page != -1 ? zk::view_get(FromC(view->addr)) : std::nullopt;
        if (!record || record->hidden) return ZkBool{0};
        if (LastViewGoneTo(drawing) == record->addr) {
            SetLastViewGoneTo(drawing, {});
            ShowViewName();
        }
        DeleteSavedView(*record, drawing.Vars().views.saved);
        return ZkBool{1};
    });
}

// The plot pen of colours 1 to 255; -1 for any other.
void clrGetPen(std::int32_t colour, std::int32_t* pen) {
    *pen = -1;
    Guard([&] {
        if (IsPenColour(colour)) *pen = PenOf(colour);
    });
}
void clrSetPen(std::int32_t colour, std::int32_t pen) {
    Guard([&] {
        if (IsPenColour(colour)) PenOf(colour) = pen;
    });
}

// The folders of the program's paths, made where they are missing.
void getpath(ZkShortString* text, std::int32_t maxLength, std::int32_t entry) {
    text[0] = 0;
    Guard([&] { Out(text, maxLength, PathOf(entry)); });
}
void getpath_C(char* text, std::int32_t entry) {
    text[0] = '\0';
    Guard([&] { OutC(text, PathOf(entry)); });
}
void setpath(const ZkShortString* text, std::int32_t entry) {
    Guard([&] { StorePath(In(text), entry); });
}
void setpath_C(const char* text, std::int32_t entry) {
    Guard([&] { StorePath(InC(text), entry); });
}

// The plot scale's entry goes into value; the answer is whether the view's scale stands in for it.
ZkBool dodimscale(std::int32_t* value) {
    return Guard([&] {
        *value = CurrentDrawing().Vars().plot.scaleIndex;
        return Bool(ViewScaleMode());
    });
}
// How far the global keys reach while the library runs: 0 all, 1 guarded, 2 none. Any other level is left alone.
void setgesclvl(std::int32_t level) {
    Guard([&] {
        if (level < static_cast<int>(EscapeLevel::Open) || level > static_cast<int>(EscapeLevel::Blocked)) return;
        GlobalEscapeLevel() = static_cast<EscapeLevel>(level);
    });
}

// The views that the projections make, into the library's record.
void view_calcorth(ZkViewRec* view, ZkPoint centre, std::int32_t zoomIndex) {
    Guard([&] {
        SavedViewRec record = FromC(*view);
        zk::view_calcorth(record, FromC(centre), zoomIndex);
        *view = Copy<ZkViewRec>(record);
    });
}
void view_calcpara(ZkViewRec* view, ZkPoint centre, double rotation, double tilt, std::int32_t zoomIndex) {
    Guard([&] {
        SavedViewRec record = FromC(*view);
        zk::view_calcpara(record, FromC(centre), rotation, tilt, zoomIndex);
        *view = Copy<ZkViewRec>(record);
    });
}
void view_calcpers(ZkViewRec* view, ZkPoint eye, ZkPoint* target, double coneAngle, ZkPoint windowCentre,
                   std::int32_t zoomIndex) {
    Guard([&] {
        SavedViewRec record = FromC(*view);
        const Sight sight{FromC(eye), FromC(*target), FromC(windowCentre), zoomIndex};
        const auto meets = zk::view_calcpers(record, sight, coneAngle);
        if (!meets) return;
        *target = ToC(*meets);
        *view = Copy<ZkViewRec>(record);
    });
}

std::int32_t ScreenSize(std::int32_t* x1, std::int32_t* y1, std::int32_t* x2, std::int32_t* y2) {
    return Guard([&] { return PutRect(zk::ScreenSize(), x1, y1, x2, y2); });
}
std::int32_t PaperSize(std::int32_t* x1, std::int32_t* y1, std::int32_t* x2, std::int32_t* y2) {
    return Guard([&] { return PutRect(PaperRect(), x1, y1, x2, y2); });
}
std::int32_t PaperWorkSize(std::int32_t* x1, std::int32_t* y1, std::int32_t* x2, std::int32_t* y2) {
    return Guard([&] { return PutRect(PrintableRect(), x1, y1, x2, y2); });
}
std::int32_t PaperSymbolSize(std::int32_t* x1, std::int32_t* y1, std::int32_t* x2, std::int32_t* y2) {
    return Guard([&] { return PutRect(SymbolPaperRect(), x1, y1, x2, y2); });
}

// The listed scale of the view, or the entry nearest to it while its zoom is free.
std::int32_t scale_curr() {
    return Guard([] { return static_cast<std::int32_t>(ViewScaleIndex(CurrentDrawing().Vars())); });
}

// The drawing's points at the corners of the view's part of the window, in plan.
void currwndw(ZkPoint* topLeft, ZkPoint* bottomRight) {
    Guard([&] {
        Drawing& drawing = CurrentDrawing();
        const DeviceRect area = ScreenOf(drawing).ViewArea();
        const View view = CurrentView(drawing);
        const Point first = view.scr_to_drw({0, static_cast<double>(area.top - area.bottom)});
        const Point second = view.scr_to_drw({static_cast<double>(area.right - area.left), 0});
        *topLeft = {first.x, first.y, 0};
        *bottomRight = {second.x, second.y, 0};
    });
}

}  // namespace zk::api::thunks
