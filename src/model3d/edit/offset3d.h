// The offset of a 3D move, copy or stretch: two points, or the last offset, in the view in which they were given.
#pragma once

#include <optional>

#include "edit2d/vector_dialogue.h"
#include "geometry/space/transforms.h"
#include "model3d/edit/edit_matrix.h"

namespace zk {

// A key that acts at every step, and shows its caption only where it says so.
void KeyRow(Menu& menu, Key key, Label label, bool shown, Action<> action, KeyLook look = KeyLook::Normal);

class Offset3d : Pinned {
public:
    struct Texts {
        Msg from, to;
        Msg length;  // before the length in space
    };

    // Where the z of an offset between two points clicked in the view comes from.
    enum class Rise { Typed, OfPoints };

    explicit Offset3d(Texts texts, Rise rise = Rise::Typed);

    // How the second point is shown against the first: a rubber line, or the box of an array's first step.
    enum class Band { Line, Box };

    // Shows the length once the points have been given.
    bool IsAsking();
    bool IsAtFirstPoint() const { return dialogue_.IsAsking() && !from_; }
    Point Offset() const { return dialogue_.Vector(); }
    bool Uses3dPoints() const { return use3dPoints_; }
    const PickedView& View() const { return view_; }

    // With 3D points on, the points are asked as points in space, and the offset runs between them in all three
    // coordinates; otherwise they are clicked in the view, and the offset's z is as the rise says.
    Next Ask(const Menu& menu, Band band = Band::Line);

    // Along the recorded view, unless the points were given in space.
    Matrix Translation(Point by) const;
    Matrix Translation() const { return Translation(Offset()); }
    // Where the edit moves the drawing.
    Point InDrawing() const { return TransformVector(Offset(), Translation()); }

    void Restart();
    void Reverse();
    void ZOnly();
    void TakeLast();
    void Halve();
    void TypeZ(double z);
    void Toggle3dPoints();

private:
    void Take(Point by);
    void TakePoints(Point to);

    Texts texts_;
    VectorDialogue dialogue_;
    PickedView view_ = CurrentPickedView();
    Rise rise_;
    std::optional<Point> from_;  // once the first point is given
    bool use3dPoints_ = false;
    bool wasAsking_ = true;
};

}  // namespace zk
