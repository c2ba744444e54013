// Reflects one selection after another in the plane that stands on a line picked in the view. The drawing keeps the
// line and its matrix, so that the next mirror can use them again, in whatever view.
#include <cstring>
#include <span>

#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "engine/cursor/construction_lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/edit/edit_matrix.h"
#include "model3d/edit/messages.h"
#include "model3d/edit/register.h"

namespace zk {

// Moves p1 to the origin, turns the line onto the x axis, negates y, then undoes the turn and the
// move. The order matters, as each factor acts after those before it. For a line from (0, 2) to
// (5, 2) the angle is 0, and the point (3, 5) goes to (3, 3), (3, -3) and at last (3, -1). z keeps
// its value within the view.
Matrix MirrorMatrix3d(Point p1, Point p2, const PickedView& view) {
    const double a = angle(p1, p2);
    Matrix m = settran(-p1);
    m *= setrotate(-a, Axis::Z);
    m *= setscale({1, -1, 1});
    m *= setrotate(a, Axis::Z);
    m *= settran(p1);
    return InDrawing(m, view);
}

namespace {

constexpr std::string_view FirstPointName = "ZK-MIRR3X";
constexpr std::string_view SecondPointName = "ZK-MIRR3Y";
constexpr std::string_view MatrixName = "ZK-MIRMAT1";
constexpr std::string_view ViewName = "ZK-MIRMAT2";
constexpr double SameTolerance = 1e-12;

// A view of the caller's matrix and not a copy, so the matrix must outlive the use of the bytes.
std::span<const std::byte> BytesOf(const Matrix& m) { return std::as_bytes(std::span(&m, 1)); }

// The size is checked before the bytes are copied, so an attribute of another length counts as
// absent and cannot overrun the matrix.
std::optional<Matrix> StoredMatrix(std::string_view name) {
    const auto bytes = GetAtrBytes(CurrentDrawing(), name);
    if (!bytes || bytes->size() != sizeof(Matrix)) return std::nullopt;
    Matrix m;
    std::memcpy(&m, bytes->data(), sizeof m);
    return m;
}

struct StoredLine {
    Point first, second;
};

// Gives nothing if either point is absent or is no point attribute, or if the two coincide within
// SameTolerance, as such a line has no direction to mirror about.
std::optional<StoredLine> StoredMirrorLine() {
    Drawing& drawing = CurrentDrawing();
    const auto first = AtrFindInChain(drawing, FirstPointName);
    const auto second = AtrFindInChain(drawing, SecondPointName);
    if (!first || !second || first->kind != AttribKind::Point || second->kind != AttribKind::Point) return {};
    if (samepnt2(first->point, second->point, SameTolerance)) return {};
    return StoredLine{first->point, second->point};
}

// Kept in the drawing, but outside the journal: an undo takes back the mirror, not the line.
void StoreMirrorLine(const StoredLine& line, const Matrix& mirror, const PickedView& view) {
    Drawing& drawing = CurrentDrawing();
    const Unrecorded pause(drawing);
    // The old four go first, so that an earlier matrix cannot stay behind beside a new line if one
    // of the puts below is refused.
    for (const std::string_view name : {FirstPointName, SecondPointName, MatrixName, ViewName}) {
        DelAtrsNamed(drawing, name);
    }
    // && ends the storing at the first refusal. The matrices come last, and ReuseLine does nothing
    // unless it finds both.
    const bool stored = PutAttrib(drawing, PointAttrib(FirstPointName, line.first)) &&
                        PutAttrib(drawing, PointAttrib(SecondPointName, line.second)) &&
                        PutAtrBytes(drawing, MatrixName, BytesOf(mirror)) &&
                        PutAtrBytes(drawing, ViewName, BytesOf(view.toView));
    static_cast<void>(stored);  // a drawing that is full only forgets the line for next time
}

// Goes from the first point to the second and then to selecting, where it stays until Restart. A
// stored line skips both points.
class Mirror3dState final : public Command {
public:
    Mirror3dState() { RecallAndCopy(andCopy_); }

private:
    enum class Step { First, Second, Select };

    Next Prompt() override {
        switch (step_) {
        case Step::First:
            return AskPoint(Keys(), msg::Mirror3dFirst, [this](Point p) {
                line_.first = p;
                step_ = Step::Second;
            });
        case Step::Second:
            SetRubberLine(line_.first);
            return AskPoint(Keys(), msg::Mirror3dSecond, [this](Point p) { TakeLine(p); });
        case Step::Select: break;
        }
        return AskSelection(Keys(), msg::SelectToMirror3d, [this](const Selection& selection) {
            // Without a plain edit, EditFor gives nothing for the kinds that a matrix cannot keep
            // whole, so they stay as they are and are not counted.
            const Edit3d edit{.matrices = {mirror_}, .andCopy = andCopy_, .closeGroupsAfter = true};
            ReportEdit3d(ApplyEditMatrix(selection, edit), msg::Mirrored3dOne, msg::Mirrored3dMany);
        });
    }

    void TakeLine(Point second) {
        line_.second = second;
        // The view is taken as the second point arrives, and the matrix, the stored data and the
        // line on the screen all rest on this one reading.
        view_ = CurrentPickedView();
        mirror_ = MirrorMatrix3d(line_.first, line_.second, view_);
        StoreMirrorLine(line_, mirror_, view_);
        ShowLine();
    }

    // Takes the stored matrix as it is instead of working it out from the points, because the
    // current view may not be the one in which they were picked.
    void ReuseLine(const StoredLine& line) {
        const auto mirror = StoredMatrix(MatrixName);
        const auto view = StoredMatrix(ViewName);
        // Leaves before any member is assigned, so the command stays at its first step with its
        // state untouched.
        if (!mirror || !view) return;
        mirror_ = *mirror;
        // The kind is that of the current view, but the matrices are those stored with the line,
        // since its points are in those coordinates.
        view_ = {CurrentPickedView().kind, *view, matinvert(*view).value_or(Matrix{})};
        line_ = line;
        ShowLine();
    }

    // In a parallel view the line lies in the plane of the view in which it was given.
    void ShowLine() {
        const bool inViewPlane = IsParallelViewKind(CurrentPickedView().kind);
        const auto place = [&](Point p) { return inViewPlane ? xform_pnt(p, view_.toDrawing) : p; };
        shown_.Show(place(line_.first), place(line_.second));
        // Both ways of getting a line end here, so selecting starts once the line is shown and
        // mirror_ is set.
        step_ = Step::Select;
    }

    // Leaves the stored line in the drawing, so the key for the last mirror line can offer it
    // again at once.
    void Restart() {
        shown_.Hide();
        step_ = Step::First;
    }

    Menu Keys() {
        Menu menu(lbl::Mirror);
        if (step_ == Step::First) {
            if (const auto stored = StoredMirrorLine()) {
                // The line is captured by value, as stored ends with this if while the action runs
                // later.
                menu.Act(Key::F1, lbl::LastMirrorLine, [this, line = *stored] { ReuseLine(line); });
            }
        }
        if (step_ == Step::Select) {
            menu.Toggle(Key::F8, lbl::AndCopy3d, andCopy_, msg::Mirror3dCopiesOn, msg::Mirror3dCopiesOff);
            menu.Act(Key::F9, lbl::NewStart, [this] { Restart(); });
        }
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        // After the first step the exit key is given Restart, which hides the line and goes back
        // to the first point.
        return step_ == Step::First ? menu.Exit() : menu.Exit([this] { Restart(); });
    }

    // A reference into the variables of the drawing, so the switch keeps its setting after the
    // command has ended.
    bool& andCopy_ = CurrentDrawing().Vars().edit3d.mirrorCopies;
    Step step_ = Step::First;
    StoredLine line_;
    PickedView view_;
    Matrix mirror_;
    ShownConstructionLine shown_;
};

}  // namespace

void RegisterMirror3d() { RegisterState<Mirror3dState>(StateId::Mirror3d); }

}  // namespace zk
