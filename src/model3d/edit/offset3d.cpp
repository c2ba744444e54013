#include "model3d/edit/offset3d.h"

#include "edit2d/edit_settings.h"

namespace zk {

void KeyRow(Menu& menu, Key key, Label label, bool shown, Action<> action, KeyLook look) {
    if (shown) {
        menu.Act(key, label, std::move(action), look);
    } else {
        menu.On(key, std::move(action));
    }
}

Offset3d::Offset3d(Texts texts)
    : texts_(texts), dialogue_({texts.from, texts.to, texts.length}, VectorDialogue::Rise::Typed) {}

bool Offset3d::IsAsking() {
    if (dialogue_.IsAsking()) return true;
    if (wasAsking_) ReportOffset(texts_.length, Offset());
    wasAsking_ = false;
    return false;
}

Next Offset3d::Ask(const Menu& menu) {
    view_ = CurrentPickedView();
    wasAsking_ = true;
    return dialogue_.Ask(menu);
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
    if (use3dPoints_) dialogue_.SetRise(VectorDialogue::Rise::OfPoints);
}

void Offset3d::Toggle3dPoints() {
    use3dPoints_ = !use3dPoints_;
    dialogue_.SetRise(use3dPoints_ ? VectorDialogue::Rise::OfPoints : VectorDialogue::Rise::Typed);
}

void Offset3d::Take(Point by) {
    view_ = CurrentPickedView();
    dialogue_.Take(by);
    wasAsking_ = false;
    ReportOffset(texts_.length, by);
}

}  // namespace zk
