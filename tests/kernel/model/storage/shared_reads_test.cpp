// Entities read from several threads at once while the store is shared.
#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "kernel/model/search/mode.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/store/store.h"
#include "kernel/support/sample_drawing.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

struct ReadEntity {
    lgl_addr addr;
    EntityKind kind;
    lgl_addr layer;
    bool operator==(const ReadEntity&) const = default;
};

// Every entity of a drawing that has just been reopened, none of whose pages has been read since, is read whole from
// four threads at once while a SharedReads lives, as it was read before the reopen: ThreadSanitizer finds no write in
// any of the reads.
TEST(SharedReads, ReadTheSameEntitiesFromSeveralThreads) {
    test::TestDrawing drawing;
    test::AddOneOfEverything(*drawing);

    std::vector<lgl_addr> addresses;
    TModeRec everything = mode_init(*drawing);
    mode_lyr(everything, Scan::AllLayers);
    for (const TEntityRec& ent : EntitiesToLookAt(everything)) addresses.push_back(ent.addr);
    const auto readAll = [&] {
        std::vector<ReadEntity> read;
        for (const lgl_addr address : addresses) {
            if (const auto ent = DbGetEntity(*drawing, address, ObjectLoad::None))
                read.push_back({ent->addr, ent->kind, ent->layer});
        }
        return read;
    };
    const std::vector<ReadEntity> expected = readAll();
    ASSERT_GT(expected.size(), 10u);
    drawing.Reopen();

    const SharedReads shared(drawing->Store());
    ASSERT_TRUE(shared.Holds());
    std::vector<std::vector<ReadEntity>> read(4);
    {
        std::vector<std::jthread> readers;
        for (auto& each : read) readers.emplace_back([&] { each = readAll(); });
    }
    EXPECT_THAT(read, testing::Each(expected));
}

}  // namespace
}  // namespace zk
