// The offset of a 3D move, copy or stretch: two points, or the last offset, in the view in which they were given.
#pragma once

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

    explicit Offset3d(Texts texts);

    // Shows the length once the points have been given.
    bool IsAsking();
    bool IsAtFirstPoint() const { return dialogue_.IsAtFirstPoint(); }
    Point Offset() const { return dialogue_.Vector(); }
    bool Uses3dPoints() const { return use3dPoints_; }
    const PickedView& View() const { return view_; }

    Next Ask(const Menu& menu);

    // Along the recorded view, unless the points were given in space.
    Matrix Translation(Point by) const;
    Matrix Translation() const { return Translation(Offset()); }
    // Where the edit moves the drawing.
    Point InDrawing() const { return TransformVector(Offset(), Translation()); }

    void Restart() { dialogue_.Restart(); }
    void Reverse();
    void ZOnly();
    void TakeLast();
    void Halve();
    void TypeZ(double z);
    void Toggle3dPoints();

private:
    void Take(Point by);

    Texts texts_;
    VectorDialogue dialogue_;
    PickedView view_ = CurrentPickedView();
    bool use3dPoints_ = false;
    bool wasAsking_ = true;
};

}  // namespace zk
