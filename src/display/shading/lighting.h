// How bright a face is: the drawing's lamps and its ambient light, or, where the drawing has no lamps, one lamp above
// and over the viewer's left shoulder, so that the sides of a body that face different ways shade differently.
// Shading, the 3D viewer and the previews all light their faces here, so that they agree.
#pragma once

#include <optional>
#include <vector>

#include "base/rgb.h"
#include "geometry/matrix.h"
#include "kernel/model/lights/drawing_lights.h"
#include "kernel/records/address.h"
#include "kernel/records/handle.h"

namespace zk {

// Where the default lamp stands, seen from the eye: x to the right, y up, z towards the viewer.
inline constexpr Point DefaultLampFromEye{-0.3, 0.45, 0.84};
inline constexpr double DefaultLampIntensity = 0.75;

class Lighting {
public:
    // `eyeToDrawing` turns the eye's directions into the drawing's, for the default lamp.
    Lighting(const DrawingLights& lights, const Matrix& eyeToDrawing);

    // A face at `at`, with that normal, seen from the direction `towardsEye`, all in the drawing's coordinates. Either
    // side of a face is lit as the side that the eye sees.
    Rgb Lit(Rgb colour, Point normal, Point at, Point towardsEye) const;
    // Whether `at` may change what Lit gives: only a point lamp lights a place by where it is.
    bool DependsOnPlace() const;

private:
    struct Lamp {
        bool distant = true;
        Point direction;                      // towards a distant lamp, of length 1
        Point position;                       // of a point lamp
        double red = 0, green = 0, blue = 0;  // the share of each channel that it gives a face seen square on
    };

    double ambient_ = DefaultAmbient;
    std::vector<Lamp> lamps_;
};

// The lighting of a drawing, for a view with these matrices from the drawing to the eye.
Lighting LightingOf(Drawing& drawing, const Matrix& drawingToEye);

struct GeneratedPolygon;

// Where a lamp lights a flat face: at the middle of the entity that it is part of, brought onto the face's plane, so
// that the pieces that a face is handed on in are lit alike. Lit at the middle of each piece, the two halves of a
// rectangle took two tones from a lamp that stands at a point, split along their diagonal. The facets of a curved
// surface are each lit where they are.
class LitPlaces {
public:
    // `middle` is the middle of the piece and `normal` its normal of length 1, in the coordinates that the polygon's
    // matrix gives; so is the answer.
    Point Of(const GeneratedPolygon& generated, Point middle, Point normal);

private:
    // Of the last entity, which hands on its faces one after the other.
    Handle<Drawing> drawing_;
    lgl_addr source_;
    Matrix matrix_;
    std::optional<Point> sourceMiddle_;
};

}  // namespace zk
