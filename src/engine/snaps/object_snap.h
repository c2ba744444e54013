// Object snap: the characteristic point of a nearby entity that the user is pointing at.
#pragma once

#include <optional>
#include <string>

#include "geometry/point.h"
#include "kernel/model/search/mode.h"

namespace zk {

struct SnapPoint {
    Point point;           // in the view at the base elevation; during 3D point entry, in the drawing
    std::string modeHint;  // what kind of point it is
    std::string linkHint;  // the links of its entity, each line led by a carriage return
};

struct SnapOptions {
    bool report = false;  // a miss is explained on the error line. A silent search gives up in a crowd
    bool includeXRefs = true;
    bool strict = false;  // only points that lie on the entities, be they in view or not
};

// With the drawing's snap settings and aperture. The cursor is in the coordinates of the view.
std::optional<SnapPoint> ObjectSnapAt(Drawing& drawing, Point cursor, SnapOptions options = {});

// Among the entities of a search that come closer to the cursor than `aperture` drawing units.
std::optional<SnapPoint> FindSnapPoint(const TModeRec& search, Point cursor, double aperture, SnapOptions options = {});

}  // namespace zk
