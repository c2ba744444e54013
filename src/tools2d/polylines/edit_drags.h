// What the polyline editor shows while an edit follows the cursor: the sides that change, and on the error line the
// length and area that the polyline would have.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/drags/preview.h"
#include "kernel/model/polylines/segments.h"

namespace zk {

// The measures of the polyline without the sides that the drag draws, in the coordinates of the view.
struct EditReadout {
    bool shown = false;
    bool withVoids = false;    // the texts that speak of voids
    double restLength = 0;     // of every contour, less the dragged sides
    double restTerms = 0;      // area terms of the dragged contour's other sides
    double otherArea = 0;      // what the other contours add to the net area, with its sign
    bool voidDragged = false;  // the dragged contour is a void, whose area counts against the outline
    bool areaOn = false;       // a closed contour has an area
};

// "Perimeter: 12'-0"   Area: 9 sq ft", as the drawing writes lengths and areas.
std::string MeasureLine(bool withVoids, double length, double area);

class PolylineEditDrag final : public FigureDrag {
public:
    static constexpr DragMode MoveVertex{64}, MoveSide{65}, SlideVertex{66}, ArcThrough{67}, AddVertex{68};

    // The changed sides at a cursor, or nothing where there are none.
    using SidesAt = std::function<std::optional<std::vector<BulgeSegment>>(Point cursor)>;

    PolylineEditDrag(DragMode mode, SidesAt sides, EditReadout readout)
        : FigureDrag(mode, {}), sides_(std::move(sides)), readout_(readout) {}

    void Draw(Point cursor) const override;
    void Follow(Point cursor) override;

private:
    SidesAt sides_;
    EditReadout readout_;
};

// The polyline at another base or top height, which follows the cursor up and down in a 3D view.
class HeightDrag final : public Drag {
public:
    static constexpr DragMode Height{1007};

    HeightDrag(const TEntityRec& polyline, Point reference, bool top);
    void Draw(Point cursor) const override;

private:
    TEntityRec polyline_;
    Point reference_;
    bool top_;
    Matrix inverse_;
};

// How far along the view's depth the cursor lies from a reference, in the polyline's own coordinates.
double HeightChange(const TEntityRec& polyline, Point from, Point to);

}  // namespace zk
