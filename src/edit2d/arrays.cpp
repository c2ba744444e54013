#include "edit2d/arrays.h"

#include <fmt/format.h>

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
    CopyBatch batch({.onFailure = CopyRules::OnFailure::Stop, .interruptible = true});
    for (long place = 1; place < places && !sources.empty(); ++place) {
        if (!batch.Copy(sources, changeFor(place))) break;
    }
    WrtCountMsg(batch.Finish(), msg::CountAdded);
}

void ShowArrayProgress(const RectArray& array, long row, long column) {
    wrterr(fmt::format("{0}{1}{2}{3}{4}{5}{2}{6}", GetMsg(msg::ProgressRow), row + 1, GetMsg(msg::ProgressOf),
                       array.rows, GetMsg(msg::ProgressColumn), column + 1, array.columns),
           Repaint::Now);
}

int ItemCount(const CircArray& array) {
    if (array.items != 0) return array.items;
    return std::abs(array.angleStep) < Fuzz ? 1 : real_to_int32(TwoPi / std::abs(array.angleStep));
}

}  // namespace

void MakeRectArray(const RectArray& array, const TModeRec& selection) {
    MakeArray(selection, long{array.rows} * array.columns, [&](long place) {
        const long row = place / array.columns;
        const long column = place % array.columns;
        if (EditSettings().showArrayProgress) ShowArrayProgress(array, row, column);
        const double rise = row * array.rowRise + column * array.columnRise;
        return Translation(Turned({row * array.spacing.x, column * array.spacing.y, rise}, array.angle));
    });
}

void MakeCircArray(const CircArray& array, const TModeRec& selection) {
    MakeArray(selection, ItemCount(array), [&](long place) -> EntityEdit {
        const double turn = place * array.angleStep;
        const Point arm = array.reference - array.centre;
        const Point offset = AtZ(Turned(arm, turn) - arm, place * array.rise);
        return [&array, turn, offset](TEntityRec& copy) {
            if (array.turnItems) RotateEntity(copy, array.reference, turn);
            MoveEntity(copy, offset);
        };
    });
}

}  // namespace zk
