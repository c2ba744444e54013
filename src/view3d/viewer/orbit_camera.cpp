/*
 * Turns a camera's turn, tilt and scale into the three perpendicular directions of a picture, and
 * projects points along them. TowardsEye and Right come from the angles and Up from those two; the
 * matrix, the projection, fitting, panning and zooming build on them. The functions that change a
 * camera take it by value and return the new one, so they share no state. Fitting, orbiting,
 * zooming and both ways through the store pass the camera through Sound, which keeps its angles
 * and scale in range.
 */
#include "view3d/viewer/orbit_camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace zk {
namespace {

constexpr double RadiansPerPixel = 0.01;
constexpr double Margin = 0.9;  // of the picture that a fitted model fills
// Above zero, as panning and zooming divide by the scale.
constexpr double LeastScale = 1e-9;
constexpr double MostScale = 1e9;

constexpr std::string_view CameraAttrib = "ZK_VIEWCAM";

// The turn wraps round while the tilt stops at straight up or down: a turn of 4 becomes 4 - 2 pi,
// about -2.28, the same direction. Clamping does not mend a NaN, so StoredCamera tests its values
// before it comes here.
OrbitCamera Sound(OrbitCamera camera) {
    camera.tilt = std::clamp(camera.tilt, -std::numbers::pi / 2, std::numbers::pi / 2);
    camera.turn = std::remainder(camera.turn, 2 * std::numbers::pi);
    camera.scale = std::clamp(camera.scale, LeastScale, MostScale);
    return camera;
}

#pragma pack(push, 1)
struct StoredOrbit {
    double x, y, z, turn, tilt, scale;
};
#pragma pack(pop)
// The struct is copied to and from the store byte for byte, and StoredCamera refuses any other
// size.
static_assert(sizeof(StoredOrbit) == 48);

}  // namespace

Point OrbitCamera::TowardsEye() const {
    return {-std::cos(tilt) * std::sin(turn), -std::cos(tilt) * std::cos(turn), std::sin(tilt)};
}

Point OrbitCamera::Right() const { return {std::cos(turn), -std::sin(turn), 0}; }

// Of length 1 without scaling, as the two are perpendicular and of length 1. Right ignores the
// tilt, so this holds even looking straight down: at turn 0 the cross of +z and +x gives +y.
Point OrbitCamera::Up() const { return vec_cross(TowardsEye(), Right()); }

Matrix OrbitCamera::EyeToDrawing() const {
    Matrix m;
    const std::array rows{Right(), Up(), TowardsEye()};
    for (int row = 0; row < 3; ++row) {
        m.cell[row][0] = rows[row].x;
        m.cell[row][1] = rows[row].y;
        m.cell[row][2] = rows[row].z;
    }
    return m;
}

Point OrbitCamera::OnScreen(Point p, int width, int height) const { return ScreenProjection(*this, width, height)(p); }

ScreenProjection::ScreenProjection(const OrbitCamera& camera, int width, int height)
    : target_(camera.target),
      right_(camera.Right()),
      up_(camera.Up()),
      towardsEye_(camera.TowardsEye()),
      scale_(camera.scale),
      centreX_(width / 2.0),
      centreY_(height / 2.0) {}

OrbitCamera Facing(OrbitCamera camera, StandardView view) {
    switch (view) {
    case StandardView::Top:
        camera.turn = 0;
        camera.tilt = std::numbers::pi / 2;
        break;
    case StandardView::Front:
        camera.turn = 0;
        camera.tilt = 0;
        break;
    case StandardView::Side:
        // Puts the eye on the +x side, with +y to the picture's right.
        camera.turn = -std::numbers::pi / 2;
        camera.tilt = 0;
        break;
    case StandardView::Isometric:
        camera.turn = std::numbers::pi / 4;
        camera.tilt = IsometricTilt;
        break;
    }
    return camera;
}

OrbitCamera Fitted(OrbitCamera camera, const Box& box, int width, int height) {
    camera.target = (box.min + box.max) * 0.5;
    double across = 0, up = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Point p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                      corner & 4 ? box.max.z : box.min.z};
        // The target is the box's centre, so the farthest corner gives half the extent each way.
        across = std::max(across, std::abs(vec_dot(p - camera.target, camera.Right())));
        up = std::max(up, std::abs(vec_dot(p - camera.target, camera.Up())));
    }
    // Half extents of 50 and 20 in a picture of 800 by 600 allow scales of 8 and 15; the smaller
    // wins and the margin makes it 7.2. A flat extent sets no limit, and a box that is a single
    // point gets scale 1.
    const double fit = std::min(across > 0 ? width / (2 * across) : MostScale, up > 0 ? height / (2 * up) : MostScale);
    camera.scale = fit >= MostScale ? 1 : fit * Margin;
    return Sound(camera);
}

OrbitCamera Orbited(OrbitCamera camera, double dx, double dy) {
    camera.turn += dx * RadiansPerPixel;
    camera.tilt += dy * RadiansPerPixel;
    return Sound(camera);
}

OrbitCamera Panned(OrbitCamera camera, double dx, double dy) {
    // The target moves against the drag: 30 pixels right at scale 2 move it 15 units left.
    camera.target -= (dx / camera.scale) * camera.Right() + (dy / camera.scale) * camera.Up();
    return camera;
}

OrbitCamera Zoomed(OrbitCamera camera, double factor, Point pixel, int width, int height) {
    // Written as a negation so that a NaN is refused too.
    if (!(factor > 0) || !std::isfinite(factor)) return camera;
    const double dx = pixel.x - width / 2.0, dy = pixel.y - height / 2.0;
    const Point under = camera.target + (dx / camera.scale) * camera.Right() + (dy / camera.scale) * camera.Up();
    // The scale may be clamped here, so the target is worked out afterwards from the scale that
    // holds. For a pixel 100 right of the centre, doubling scale 2 moves the target 50 - 25 = 25
    // units right.
    camera = Sound(OrbitCamera{camera.target, camera.turn, camera.tilt, camera.scale * factor});
    camera.target = under - (dx / camera.scale) * camera.Right() - (dy / camera.scale) * camera.Up();
    return camera;
}

std::optional<OrbitCamera> StoredCamera(AttribChain owner) {
    StoredOrbit stored;
    const auto bytes = GetAtrBytes(owner, CameraAttrib);
    if (!bytes || bytes->size() != sizeof stored) return std::nullopt;
    std::memcpy(&stored, bytes->data(), sizeof stored);
    for (const double value : {stored.x, stored.y, stored.z, stored.turn, stored.tilt, stored.scale}) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return Sound({{stored.x, stored.y, stored.z}, stored.turn, stored.tilt, stored.scale});
}

bool StoreCamera(AttribOwner owner, const OrbitCamera& camera) {
    const OrbitCamera sound = Sound(camera);
    // Both sides have been through Sound, so a turn of 7 equals the 0.717 or so that was stored
    // for it.
    if (StoredCamera(owner) == sound) return true;
    const StoredOrbit stored{sound.target.x, sound.target.y, sound.target.z, sound.turn, sound.tilt, sound.scale};
    std::array<std::byte, sizeof stored> bytes;
    std::memcpy(bytes.data(), &stored, sizeof stored);
    return PutAtrBytes(owner, CameraAttrib, bytes);
}

}  // namespace zk
