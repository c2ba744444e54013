/*
 * Applies the matrices of one 3D edit to a selection, in place or on copies, and reports the
 * result. ApplyEditMatrix gathers the addresses first, then has EditFor turn the kind of each
 * entity and a matrix into a change, which goes to Modify or to a CopyBatch. The outcome it
 * returns is what ReportEdit3d puts into words. InDrawing readies a matrix given in view
 * coordinates, and ArrayCopies supplies the number and offsets of an array's copies.
 */
#include "model3d/edit/edit_matrix.h"

#include <algorithm>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/distance_text.h"
#include "engine/selection/copy_batch.h"
#include "engine/selection/editing.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/views/view.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

// What one entity becomes under one matrix; nothing when the edit leaves its kind alone.
std::optional<EntityEdit> EditFor(EntityKind kind, const Matrix& matrix, const PlainEdit& plain) {
    // The matrix is captured by value because the caller passes a temporary that is gone before
    // the change is run.
    if (EntKindTranOk(kind)) return [matrix](TEntityRec& ent) { TransformEntity(ent, matrix); };
    if (!plain) return std::nullopt;
    return [matrix, plain](TEntityRec& ent) { plain(ent, matrix); };
}

bool BreakWanted() { return BreakRequested() != Break::None; }

}  // namespace

PickedView CurrentPickedView() {
    Drawing& drawing = CurrentDrawing();
    const ViewMatrices& matrices = CurrentMatrices(drawing);
    return {drawing.Vars().view.projection, matrices.full, matrices.inverse};
}

Matrix InDrawing(const Matrix& inView, const PickedView& view) {
    // The leftmost factor acts first on a point, so swapping toView and toDrawing would apply the
    // matrix in the wrong coordinates.
    if (!view.InViewPlane()) return inView;
    return view.toView * inView * view.toDrawing;
}

Edit3dOutcome ApplyEditMatrix(const TModeRec& selection, const Edit3d& edit) {
    const BusyCursor busy;
    // Taken as a list before anything changes, so copies added during the run are not visited as
    // sources themselves.
    const std::vector<lgl_addr> sources = SelectedAddresses(selection);
    Edit3dOutcome outcome;
    std::optional<CopyBatch> batch;
    if (edit.andCopy) {
        batch.emplace(CopyRules{.onFailure = CopyRules::OnFailure::Stop});
    } else {
        StopGroupAllLayers();
    }
    {
        const TimeStampUpdate update;
        for (const lgl_addr address : sources) {
            const TEntityRec source = GetEntityOrFail(address);
            bool done = false;
            for (std::uint64_t copy = 0; copy < edit.matrices.Count(); ++copy) {
                const std::optional<EntityEdit> change = EditFor(source.kind, edit.matrices[copy], edit.plain);
                // Whether there is a change depends on the kind and on plain, not on the matrix,
                // so the remaining matrices would give nothing either.
                if (!change) break;
                if (batch) {
                    outcome.copyFailed = !batch->Copy({&address, 1}, *change);
                    if (outcome.copyFailed) break;
                    done = true;
                } else {
                    // Modify stands before || so that it runs for each matrix, even once done is
                    // true.
                    done = Modify(address, *change) || done;
                }
            }
            // An entity counts once however many copies it gave. If the store refuses the third of
            // its copies, the first two still make it count, and then the loop ends.
            if (done) {
                ++outcome.count;
                outcome.lastKind = GetEntTypeName(source);
            }
            if (outcome.copyFailed || BreakWanted()) break;
        }
    }
    // A failed copy or a break merely leaves the loop, so the batch is finished in those cases
    // too.
    if (batch) static_cast<void>(batch->Finish());
    if (edit.closeGroupsAfter) StopGroupAllLayers();
    return outcome;
}

namespace {

// The maximum is taken while the count is still signed: -2 becomes 1, where a cast first would
// make it a huge number.
std::uint64_t AtLeastOne(int count) { return static_cast<std::uint64_t>(std::max(count, 1)); }

}  // namespace

std::uint64_t ArrayCopies::Count() const { return AtLeastOne(countX) * AtLeastOne(countY) * AtLeastOne(countZ) - 1; }

// Reads the place as a number with mixed bases. With counts 2, 3 and 2, levels is 2 and column is
// 6; copy 7 has place 8, so i = 1, j = 8 % 6 / 2 = 1 and k = 0, which gives (step.x, step.y, 0).
Point ArrayCopies::Offset(std::uint64_t copy) const {
    const std::uint64_t place = copy + 1;  // the original's place is 0
    const std::uint64_t levels = AtLeastOne(countZ);
    const std::uint64_t column = AtLeastOne(countY) * levels;
    const auto i = static_cast<double>(place / column);
    const auto j = static_cast<double>(place % column / levels);
    const auto k = static_cast<double>(place % levels);
    return {i * step.x, j * step.y, k * step.z};
}

void ReportEdit3d(const Edit3dOutcome& outcome, Msg one, Msg many) {
    // A count of 0 takes the other branch, as lastKind is then empty.
    if (outcome.count == 1) {
        WrtReport(GetMsg(one) + outcome.lastKind);
    } else {
        WrtCountMsg(outcome.count, many);
    }
}

// Just the translation is used: a matrix that moves by (3, 4, 0) takes the origin to (3, 4, 0),
// while any turning or scaling in it is lost here.
void MoveByMatrix(TEntityRec& ent, const Matrix& matrix) { MoveEntity(ent, xform_pnt({}, matrix)); }

void ReportOffset(Msg lead, Point offset) {
    WrtReport(GetMsg(lead) + cvdisst(vec_len(offset), CurrentDrawing().Vars().units.distance));
}

}  // namespace zk
