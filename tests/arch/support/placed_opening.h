// A door or window placed in a wall by two clicks, as the commands place one.
#pragma once

#include <gtest/gtest.h>

#include "arch/openings/opening.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"

namespace zk::test {

// On the current layer; the record says how it stands and opens, and the clicks give its span and its side.
template <class Opening>
TEntityRec AddPlacedOpening(Drawing& drawing, EntityKind kind, const OpeningSwitches& record, Point first,
                            Point second) {
    Opening opening(ObjectOrigin{drawing, kind});
    opening.Record() = record;
    opening.AddPoint(first);
    opening.AddPoint(second);
    TEntityRec ent = DbInitEntity(drawing, kind, opening);
    EXPECT_TRUE(ent_add(ent));
    return ent;
}

}  // namespace zk::test
