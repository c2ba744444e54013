/*
 * Builds rectangular and circular arrays by copying the selection to numbered places. Both kinds
 * only work out how many places there are and what change each place needs, and MakeArray does the
 * copying. Places are counted with the original included, so an array of n places adds up to n - 1
 * copies of each source.
 */
#include "edit2d/arrays.h"

#include <fmt/format.h>

#include <cmath>

#include "base/text/lines.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "engine/selection/copy_batch.h"
#include "geometry/scalar.h"
#include "kernel/derived/transforms/transforms.h"

namespace zk {
namespace {

// Place 0 is the selection itself.
void MakeArray(const TModeRec& selection, long places, FunctionRef<EntityEdit(long place)> changeFor) {
    wrtmsgi(msg::MakingArray, Repaint::Now);
    const std::vector<lgl_addr> sources = SelectedAddresses(selection);
    CopyBatch batch({.onFailure = CopyRules::OnFailure::Stop, .interruptible = true, .bulk = true});
    // Each copy is made from the original sources, not from the copy before, so changeFor must
    // give the whole change from place 0. A refused copy ends the loop, and the count is still
    // reported.
    for (long place = 1; place < places && !sources.empty(); ++place) {
        if (!batch.Copy(sources, changeFor(place))) break;
    }
    WrtCountMsg(batch.Finish(), msg::CountAdded);
}

void ShowArrayProgress(const RectArray& array, long row, long column) {
    WrtReport(fmt::format("{0}{1}{2}{3}{4}{5}{2}{6}", GetMsg(msg::ProgressRow), row + 1, GetMsg(msg::ProgressOf),
                          array.rows, GetMsg(msg::ProgressColumn), column + 1, array.columns),
              Repaint::Now);
}

int ItemCount(const CircArray& array) {
    // An item count of 0 means as many as fit in a full turn: a step of a quarter turn gives 4. A
    // step near zero gives 1, so there is no division by zero and no copy.
    if (array.items != 0) return array.items;
    return std::abs(array.angleStep) < Fuzz ? 1 : real_to_int32(TwoPi / std::abs(array.angleStep));
}

}  // namespace

// Copies along a direction without spacing or rise would lie on their originals, so that direction gets none.
void MakeRectArray(const RectArray& requested, const TModeRec& selection) {
    const auto stacks = [](int count, double spacing, double rise) {
        return count > 1 && std::abs(spacing) < Fuzz && std::abs(rise) < Fuzz;
    };
    RectArray array = requested;
    const bool columnsStack = stacks(array.columns, array.spacing.x, array.columnRise);
    const bool rowsStack = stacks(array.rows, array.spacing.y, array.rowRise);
    if (columnsStack) array.columns = 1;
    if (rowsStack) array.rows = 1;
    // Only a request that stacking has reduced to one place is refused. A plain 1 by 1 request
    // goes on and adds nothing.
    if ((columnsStack || rowsStack) && array.columns * array.rows == 1) return wrterri(msg::AllStacked);

    MakeArray(selection, long{array.columns} * array.rows, [&](long place) {
        // Places run up a column before the next begins: with 3 rows, place 4 is column 1, row 1.
        const long column = place / array.rows;
        const long row = place % array.rows;
        if (EditSettings().showArrayProgress) ShowArrayProgress(array, row, column);
        const double rise = column * array.columnRise + row * array.rowRise;
        return Translation(Turned({column * array.spacing.x, row * array.spacing.y, rise}, array.angle));
    });
    // Exactly one of the two holds here, since both together leave 1 by 1 and have returned above.
    if (columnsStack || rowsStack)
        wrterr(GetErrLineText() + ". " + GetMsg(columnsStack ? msg::ColumnsStacked : msg::RowsStacked));
}

void MakeCircArray(const CircArray& array, const TModeRec& selection) {
    MakeArray(selection, ItemCount(array), [&](long place) -> EntityEdit {
        const double turn = place * array.angleStep;
        const Point arm = array.reference - array.centre;
        // The reference point travels round the centre, and this is its path from the start. With
        // the centre at (0,0), the reference at (10,0) and a quarter turn, the arm becomes (0,10)
        // and the offset (-10,10).
        const Point offset = AtZ(Turned(arm, turn) - arm, place * array.rise);
        // `turn` and `offset` are captured by value because they end with the outer call. The item
        // turns about the original reference point first and then moves; in the other order that
        // point would no longer be its pivot.
        return [&array, turn, offset](TEntityRec& copy) {
            if (array.turnItems) RotateEntity(copy, array.reference, turn);
            MoveEntity(copy, offset);
        };
    });
}

}  // namespace zk
