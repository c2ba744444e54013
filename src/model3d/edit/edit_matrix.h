// What every 3D edit shares: the view that an offset or a line was given in, and the one routine that applies an
// edit's matrix to a selection, or to copies of it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "base/message.h"
#include "geometry/matrix.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"
#include "kernel/records/projection.h"

namespace zk {

// The view in which points were picked. A pick in a parallel view lies in the plane of that view.
struct PickedView {
    ProjectionKind kind = ProjectionKind::Plan;
    Matrix toView;  // from the drawing to the view
    Matrix toDrawing;

    bool InViewPlane() const { return IsParallelViewKind(kind); }
};

PickedView CurrentPickedView();

// A matrix that acts in the coordinates of the view, made to act on the drawing: into the view, the matrix, and back.
// In plan and in the views in which nothing is picked, the matrix as it is.
Matrix InDrawing(const Matrix& inView, const PickedView& view);

// The reflection in the plane that stands on the line p1-p2 of the view.
Matrix MirrorMatrix3d(Point p1, Point p2, const PickedView& view);

// How an edit changes the kinds that a matrix cannot keep whole (plain lines, arcs, texts, dimensions).
using PlainEdit = std::function<void(TEntityRec&, const Matrix&)>;

// The matrix of the one change, or of each copy of an array, each made only as it is used: an array of any size
// takes no room of its own, and ends with the copy that the store refuses.
class EditMatrices {
public:
    // Not explicit, so that an edit of one matrix is given it as `.matrices = {m}`.
    EditMatrices(const Matrix& one) : count_(1), of_([one](std::uint64_t) { return one; }) {}
    EditMatrices(std::uint64_t count, std::function<Matrix(std::uint64_t)> of) : count_(count), of_(std::move(of)) {}

    std::uint64_t Count() const { return count_; }
    Matrix operator[](std::uint64_t index) const { return of_(index); }

private:
    std::uint64_t count_;
    std::function<Matrix(std::uint64_t)> of_;
};

struct Edit3d {
    EditMatrices matrices;
    PlainEdit plain;  // without one, those kinds are left alone and not counted
    bool andCopy = false;
    bool closeGroupsAfter = false;  // the entities of this run form one group on each layer, whatever is kept
};

struct Edit3dOutcome {
    int count = 0;  // of the selected entities that were changed or copied, not of the copies
    std::string lastKind;
    bool copyFailed = false;  // the store refused a copy, and the rest were left
};

// On unlocked layers only, in the order of the search, until a copy fails or the user breaks. Each entity is taken
// off the screen, changed and drawn again; a copy keeps its source's group end if the drawing keeps groups.
Edit3dOutcome ApplyEditMatrix(const TModeRec& selection, const Edit3d& edit);

// The copies of an array, without the original's place: i along x outermost, then j, then k. Counts below 1 are 1.
struct ArrayCopies {
    Point step;
    int countX = 1;
    int countY = 1;
    int countZ = 1;

    std::uint64_t Count() const;
    Point Offset(std::uint64_t copy) const;  // of the copy by its number, from 0
};

// One entity by the name of its kind, more by their count.
void ReportEdit3d(const Edit3dOutcome& outcome, Msg one, Msg many);

// Moves a plain kind by where the matrix takes the origin.
void MoveByMatrix(TEntityRec& ent, const Matrix& matrix);

// The length in space, after the lead.
void ReportOffset(Msg lead, Point offset);

}  // namespace zk
