/*
 * Holds the offset that a 3D edit asks for and turns it into a matrix. A caller prompts with Ask
 * while IsAsking is true; the first point waits in from_, and the second goes through TakePoints
 * to the dialogue, which keeps the vector. Shortcuts such as the last offset or half of it go
 * through Take as well. The offset runs along view_, the view recorded with it, unless 3D points
 * are on.
 */
#include "model3d/edit/offset3d.h"

#include "edit2d/edit_settings.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/model/point3d.h"

namespace zk {

void KeyRow(Menu& menu, Key key, Label label, bool shown, Action<> action, KeyLook look) {
    if (shown) {
        menu.Act(key, label, std::move(action), look);
    } else {
        menu.On(key, std::move(action));
    }
}

Offset3d::Offset3d(Texts texts, Rise rise)
    : texts_(texts), dialogue_({texts.from, texts.to, texts.length}, VectorDialogue::Rise::Typed), rise_(rise) {}

bool Offset3d::IsAsking() {
    if (dialogue_.IsAsking()) return true;
    // Take reports by itself and clears wasAsking_, so this serves an offset that was completed
    // without it.
    if (wasAsking_) ReportOffset(texts_.length, Offset());
    wasAsking_ = false;
    return false;
}

Next Offset3d::Ask(const Menu& menu, Band band) {
    view_ = CurrentPickedView();
    wasAsking_ = true;
    if (!from_) {
        const auto first = [this](Point p) { from_ = p; };
        return use3dPoints_ ? AskPoint3d(menu, texts_.from, first) : AskPoint(menu, texts_.from, first);
    }
    const auto second = [this](Point p) { TakePoints(p); };
    if (use3dPoints_) {
        // A point in space is shown where the view puts it, on the screen's plane.
        SetRubberLine(AtZ(xform_pnt(*from_, view_.toView), 0));
        return AskPoint3d(menu, texts_.to, second);
    }
    if (band == Band::Box) {
        SetRubberBox(*from_);
    } else {
        Rubber().anchor = *from_;
        SetDrag<ArrowDrag>(Ortho::Yes);
    }
    return AskPoint(menu, texts_.to, second);
}

void Offset3d::Restart() {
    from_.reset();
    dialogue_.Restart();
}

void Offset3d::TakePoints(Point to) {
    // Emptied as it is read, so that the next offset starts at its first point. Clicks at (1, 2,
    // 0) and (4, 6, 0) with a typed z of 5 give (3, 4, 5).
    const Point by = to - *std::exchange(from_, std::nullopt);
    Take(use3dPoints_ || rise_ == Rise::OfPoints ? by : AtZ(by, Offset().z));
}

Matrix Offset3d::Translation(Point by) const {
    const Matrix move = settran(by);
    return use3dPoints_ ? move : zk::InDrawing(move, view_);
}

void Offset3d::Reverse() {
    dialogue_.Reverse();
    ReportOffset(texts_.length, Offset());
}

void Offset3d::ZOnly() { Take({0, 0, Offset().z}); }

void Offset3d::TakeLast() { Take(EditSettings().lastMove); }

void Offset3d::Halve() { Take(Offset() * 0.5); }

void Offset3d::TypeZ(double z) {
    dialogue_.TypeRise(z);
    // With 3D points on, z must go on coming from the points, so the rise is set again after a
    // typed z.
    if (use3dPoints_) dialogue_.SetRise(VectorDialogue::Rise::OfPoints);
}

void Offset3d::Toggle3dPoints() {
    use3dPoints_ = !use3dPoints_;
    dialogue_.SetRise(use3dPoints_ ? VectorDialogue::Rise::OfPoints : VectorDialogue::Rise::Typed);
}

void Offset3d::Take(Point by) {
    // Half of an older offset, or its z alone, is thereby also taken along the view current now.
    view_ = CurrentPickedView();
    dialogue_.Take(by);
    wasAsking_ = false;
    ReportOffset(texts_.length, by);
}

}  // namespace zk
