// How a drawing is being looked at, as plain data. The default is a plan at one pixel to the unit.
#pragma once

#include "geometry/box.h"
#include "geometry/matrix.h"
#include "kernel/records/projection.h"

namespace zk {

class Drawing;

// A box in the drawing's coordinates, outside which nothing is shown.
struct ClipCube {
    static constexpr double Unlimited = 1.7e38;

    bool on = false;
    bool ignoresZ = false;
    Box box{{}, {}};

    // With its z limits out of the way if it ignores them.
    [[nodiscard]] constexpr ClipCube Opened() const {
        return ignoresZ ? ClipCube{on, true, {AtZ(box.min, -Unlimited), AtZ(box.max, Unlimited)}} : *this;
    }
};

// A drawing's slot: the area that it is shown in. Its window keeps this up to date.
struct Viewport {
    int width = 1024;  // pixels
    int height = 768;
    double aspect = 1;  // of the screen: pixels up for each pixel across, over the same real length

    // What it shows at so many pixels to the unit.
    constexpr Point SizeAt(double scale) const { return {width / scale, height / aspect / scale, 0}; }
};

// The projection is applied in two halves, so that the clip cube or the near plane can cut in between.
struct ViewMatrices {
    Matrix entity;  // given to the drawers. The identity while the clip cube is on
    Matrix clip;    // applied after clipping
    Matrix full;    // from the drawing to the view; in a perspective, only as far as the eye
    Matrix inverse;
};

// Turns and places the picture on a sheet. It affects x and y only.
struct PlotTransform {
    Matrix matrix;
    Matrix inverse;
};

struct View {
    ProjectionKind projection = ProjectionKind::Plan;
    ViewMatrices matrices;
    ClipCube clip;
    double perspNear = 0;  // a perspective shows what lies beyond the plane z = -perspNear
    double scale = 1;      // pixels per unit
    double pixelSize = 1;  // units per pixel
    Viewport viewport;
    Box window{{}, {1024, 768, 0}};  // what the viewport shows, in the coordinates of the view
    PlotTransform plot;

    bool IsPlan() const { return projection == ProjectionKind::Plan; }
    bool IsPerspective() const { return projection == ProjectionKind::Perspective; }

    // Pixels count from the lower left corner of the viewport. The results have z = 0.
    Point scr_to_drw(Point pixel) const {
        return {pixel.x / scale + window.min.x, pixel.y / viewport.aspect / scale + window.min.y, 0};
    }
    Point drw_to_scr(Point p) const {
        return {(p.x - window.min.x) * scale, (p.y - window.min.y) * scale * viewport.aspect, 0};
    }
    double pixdis_to_drw(double pixels) const { return pixels / scale; }
    double drwdis_to_pix(double distance) const { return distance * scale; }

    // How near counts as touching: a pixel, but never more than a unit.
    double pixsize_tol() const { return std::min(pixelSize, 1.0); }
    double pixsize_sq() const { return pixsize_tol() * pixsize_tol(); }
};

// Put together afresh from the drawing's variables, its viewport and its matrices.
View CurrentView(Drawing& drawing);

// The matrices of the current view. When first asked for, they are those stored for the current projection.
ViewMatrices& CurrentMatrices(Drawing& drawing);

// A drawing's slot: what its plot set-up has decided.
struct PlotState {
    bool inProgress = false;
    PlotTransform transform;  // the identity again whenever a view is applied
    Box extents{{}, {}};      // the part of the view that is plotted
};

}  // namespace zk
