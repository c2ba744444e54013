// The entries of view records in the library's files, of sheet details, of the oblique projection and of zooming to
// a window.
#include "engine/navigation/pan_zoom.h"
#include "geometry/box.h"
#include "kernel/model/views/projections.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/drawing.h"
#include "kernel/store/store.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "macro/builtins/view_builtins.h"

namespace zk::api::thunks {
namespace {

// The library's file record, read before the call and written back after it.
template <class Body>
void OnFile(ZkFileRec* c, Body body) {
    FileRec file = Copy<FileRec>(*c);
    body(file);
    *c = Copy<ZkFileRec>(file);
}

}  // namespace

void view_flread(ZkViewRec* view, ZkFileRec* file) {
    Guard([&] {
        SavedViewRec record = FromC(*view);
        OnFile(file, [&](FileRec& f) { zk::view_flread(record, f); });
        *view = Copy<ZkViewRec>(record);
    });
}

std::int32_t view_flwrite(const ZkViewRec* view, ZkFileRec* file) {
    return Guard([&] {
        FileCode code = FileCode::Ok;
        OnFile(file, [&](FileRec& f) { code = zk::view_flwrite(FromC(*view), f); });
        return static_cast<std::int32_t>(code);
    });
}

// A type of 1 is an elevation; any other turns the plan.
void view_calcoblq(ZkViewRec* view, ZkPoint centre, double facing, double angle, double ratio, std::int32_t type,
                   std::int32_t zoomIndex) {
    Guard([&] {
        SavedViewRec record = FromC(*view);
        const ObliqueVars oblique{
            .type = type == 1 ? ObliqueType::Elevation : ObliqueType::Plan, .angle = angle, .ratio = ratio};
        zk::view_calcoblq(record, FromC(centre), facing, oblique, zoomIndex);
        *view = Copy<ZkViewRec>(record);
    });
}

// True only for a saved view that is a sheet's detail; the record is filled whenever the view was read.
ZkBool detail_get(ZkViewRec* view, ZkAddr address) {
    return Guard([&] {
        const lgl_addr at = FromC(address);
        if (!at || !CurrentDrawing().Store().IsValidAddr(at)) return ZkBool{0};
        const auto found = zk::view_get(at);
        if (!found) return ZkBool{0};
        *view = Copy<ZkViewRec>(*found);
        return Bool(found->hidden);
    });
}

void windowin(ZkPoint corner1, ZkPoint corner2) {
    Guard([&] { ZoomToBox(CurrentDrawing(), Box::Around({FromC(corner1), FromC(corner2)})); });
}

}  // namespace zk::api::thunks
