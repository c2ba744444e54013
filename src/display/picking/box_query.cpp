/*
 * Answers a box query by one of two routes: candidates from the display list, each read again from
 * storage by its address, or a walk of the search with the box set on a copy. Either route ends
 * once a visit returns false.
 */
#include "display/picking/box_query.h"

#include <vector>

#include "display/list/display_list.h"
#include "display/picking/pick.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/entity_storage.h"

namespace zk {

void EntitiesInBox(const TModeRec& search, const Box& box, FunctionRef<bool(const TEntityRec&)> visit) {
    Drawing& drawing = *search.drawing;
    if (DispListCanPick(search)) {
        // The addresses first: a visit may draw, and so change the list.
        std::vector<lgl_addr> candidates;
        for (const ListedEntity& entity : DisplayListOf(drawing).Near(PlanBox::Of(box))) {
            if (entity.addr) candidates.push_back(entity.addr);
        }
        for (const lgl_addr address : candidates) {
            // The list was asked by box alone, so the search's own tests are applied here.
            const auto ent = DbGetEntity(drawing, address);
            if (ent && ent_pass_mode(*ent, search) && !visit(*ent)) return;
        }
        return;
    }
    TModeRec inBox = search;
    mode_box_pt(inBox, box.min, box.max);
    inBox.crossing = true;
    for (const TEntityRec& ent : Entities(inBox)) {
        if (!visit(ent)) return;
    }
}

}  // namespace zk
