/*
 * Draws a set of flat faces into a square image with a depth buffer, so that nearer faces cover
 * farther ones whatever their order. One scale and centre, taken from the corners of the faces
 * together, map each point to pixels. Each face is coloured once from its normal, cut into
 * triangles with its holes left out, and filled.
 */
#include "arch/ui/shaded_preview.h"

#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <functional>

#include "display/hidden/hide_faces.h"
#include "display/screen.h"
#include "display/shading/zbuffer.h"
#include "geometry/box.h"
#include "geometry/regions/tessellation.h"
#include "kernel/model/colors/palette.h"
#include "platform/desktop.h"

namespace zk {
namespace {

constexpr double PreviewMargin = 16;

void ShadeFace(ZBuffer& buffer, const PreviewFace& face, const std::function<Point(Point)>& pixel) {
    if (face.corners.size() < 3) return;
    Outline ring;
    for (const Point p : face.corners) ring.push_back({p, true});
    const HidePlane plane = NewellPlane(ring);
    const double length = std::hypot(plane.a, plane.b, plane.c);
    // Corners on one line give a normal of zero length, and the test avoids a division by zero.
    const Rgb colour = Headlit(ThePalette().GetColorRGB(face.colour), length == 0 ? 0 : plane.c / length);
    TPolyInfoData contours;
    for (const Point p : face.corners) contours.AddVertex(pixel(p));
    contours.EndContour();
    for (const auto& hole : face.holes) {
        for (const Point p : hole) contours.AddVertex(pixel(p));
        contours.EndContour();
    }
    for (const Triangle& triangle : contours.Tessellate()) {
        buffer.FillTriangle(triangle[0].point, triangle[1].point, triangle[2].point, colour);
    }
}

}  // namespace

QPixmap ShadedPreview(const std::vector<PreviewFace>& faces, int size) {
    ZBuffer buffer(size, size, ScreenBackground());
    if (!faces.empty()) {
        Box around;
        for (const PreviewFace& face : faces) {
            for (const Point p : face.corners) around.Grow(p);
        }
        // Square about the sample, as the picture is.
        around = around.Inflated(PreviewMargin);
        const Point centre = (around.min + around.max) * 0.5;
        // The longer side sets the scale. A box of 100 by 80 in 200 pixels gives a scale of 2, and
        // its height takes 160.
        const double scale = size / std::max(around.max.x - around.min.x, around.max.y - around.min.y);
        const auto pixel = [&](Point p) {
            // Depth stays unscaled: the points share one measure, so their order holds.
            return Point{(p.x - centre.x) * scale + size / 2.0, (p.y - centre.y) * scale + size / 2.0, p.z};
        };
        for (const PreviewFace& face : faces) ShadeFace(buffer, face, pixel);
    }
    // The picture goes with the buffer, so the pixmap gets a copy of its own.
    return QPixmap::fromImage(ViewAsQImage(buffer.Picture()).copy());
}

}  // namespace zk
