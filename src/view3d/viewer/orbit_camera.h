// How the 3D viewer looks at its model: along parallel rays, turned about a point that the picture's centre shows.
#pragma once

#include <numbers>
#include <optional>

#include "geometry/box.h"
#include "geometry/matrix.h"
#include "kernel/model/attributes/attributes.h"

namespace zk {

// The angle above the horizon from which the three axes look alike.
inline constexpr double IsometricTilt = 0.6154797086703874;  // asin(1 / sqrt 3)

struct OrbitCamera {
    Point target;                        // drawing units
    double turn = std::numbers::pi / 4;  // about the vertical: 0 looks from the front, along +y
    double tilt = IsometricTilt;         // above the horizon, -pi/2 to pi/2
    double scale = 1;                    // pixels per drawing unit

    bool operator==(const OrbitCamera&) const = default;

    // Of length 1, in the drawing: from the target towards the eye, and the picture's right and up.
    Point TowardsEye() const;
    Point Right() const;
    Point Up() const;
    // Rows right, up and towards the eye: it takes the eye's directions into the drawing's.
    Matrix EyeToDrawing() const;
    // In pixels from the lower left corner of a picture of that size; z grows towards the eye.
    Point OnScreen(Point p, int width, int height) const;
};

// OnScreen for many points: the camera's directions worked out once.
class ScreenProjection {
public:
    ScreenProjection(const OrbitCamera& camera, int width, int height);

    Point operator()(Point p) const {
        const Point d = p - target_;
        return {centreX_ + vec_dot(d, right_) * scale_, centreY_ + vec_dot(d, up_) * scale_, vec_dot(d, towardsEye_)};
    }

private:
    Point target_, right_, up_, towardsEye_;
    double scale_, centreX_, centreY_;
};

enum class StandardView { Top, Front, Side, Isometric };

// The same target and scale, seen from that side.
OrbitCamera Facing(OrbitCamera camera, StandardView view);
// The whole box in a picture of that size, with a margin, from where the camera looks.
OrbitCamera Fitted(OrbitCamera camera, const Box& box, int width, int height);
// Turned as a drag of so many pixels turns it: right turns the model to the right, up tilts it towards the eye.
OrbitCamera Orbited(OrbitCamera camera, double dx, double dy);
// The model follows a drag of so many pixels.
OrbitCamera Panned(OrbitCamera camera, double dx, double dy);
// Enlarged by the factor about a pixel of the picture, which keeps showing the same point.
OrbitCamera Zoomed(OrbitCamera camera, double factor, Point pixel, int width, int height);

// The camera that an owner keeps for the viewer: the drawing for itself, an entity or a symbol for its own.
std::optional<OrbitCamera> StoredCamera(AttribChain owner);
// Nothing when it is the one stored already. False when the store is full. An entity's or a symbol's caller writes the
// owner's chain back.
[[nodiscard]] bool StoreCamera(AttribOwner owner, const OrbitCamera& camera);

}  // namespace zk
