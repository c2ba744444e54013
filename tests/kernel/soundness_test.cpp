// Whole drawings under stress: damaged at random, and filled to the last block.
#include <gmock/gmock.h>

#include <climits>
#include <random>

#include "base/text/lines.h"
#include "kernel/derived/repair/load_repair.h"
#include "kernel/derived/repair/relink.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/texts/attribute_entity.h"
#include "kernel/model/usage/line_type_use.h"
#include "kernel/model/usage/pattern_use.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/store/chains.h"
#include "kernel/store/db_error.h"
#include "kernel/store/messages.h"
#include "kernel/support/sample_drawing.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Bytes = std::vector<std::byte>;

// Starting from a drawing that AddOneOfEverything has filled lets the damage and the copying meet
// many kinds of record, not just lines.
class Soundness : public test::DrawingTest {
protected:
    Soundness() { test::AddOneOfEverything(drawing); }
};

// Random bytes alone seldom make a link that leads anywhere, or an extreme count, so those are planted too.
void Damage(Bytes& file, std::mt19937& random) {
    // The value lands on a multiple of its own size, so a planted link can fall exactly on the
    // link that opens a block, and the slot chosen ends within the file.
    const auto plant = [&](const auto& value) {
        std::ranges::copy(BytesOf(value), &file[random() % (file.size() / sizeof value) * sizeof value]);
    };
    // Between 1 and 128 wounds, each power of two equally likely, so that about half of the files
    // take 8 or fewer.
    for (int wounds = 1 << random() % 8; wounds > 0; --wounds) {
        // Numbered through the whole file: block 300 becomes page 2, offset 44 * 64 = 2816. A link
        // planted from it leads to a place that exists, though it may be a page's header.
        const auto block = static_cast<int>(random() % (file.size() / BlockSize));
        switch (random() % 4) {
        case 0: plant(lgl_addr{block / BlocksPerPage, block % BlocksPerPage * BlockSize}); break;
        case 1: plant(std::array{-1, 0, INT_MAX, INT_MIN}[random() % 4]); break;
        case 2: plant(file[random() % file.size()]); break;
        default: plant(static_cast<std::byte>(random()));
        }
    }
}

// A database error is the one way in which work on a damaged drawing may fail.
void Attempt(const auto& work) {
    // Other exceptions pass through, and the EXPECT_NO_THROW around WorkOn reports them. Callers
    // wrap steps separately so that one that raises does not keep the next from running.
    try {
        work();
    } catch (const EZandrikInvalidOperation&) {
    }
}

// The results are dropped; what counts is that reading ends or raises a database error. The first
// error ends the reading of this entity, since only the caller catches it.
void ReadAllOf(const TEntityRec& ent) {
    for (const TAttribRec& attribute : Attributes(ent)) AttribToTextEntity(*ent.drawing, attribute);
    for (const TEntityRec& hole : Voids(ent)) Vertices(hole).Count();
    Vertices(ent).Count();
    GetAttTextValue(ent);
    ReadInstanceValues(ent);
}

void Repair(Drawing& drawing) {
    Attempt([&] { RelinkLayersForwards(drawing); });
    Attempt([&] { RelinkEntities(drawing); });
    Attempt([&] { RebuildSelectionSets(drawing, SetRebuild::Full); });
}

void ReadTables(Drawing& drawing) {
    Attempt([&] { LoadDrawingPalette(drawing, PaletteChoice::OfDrawing); });
    Attempt([&] { FindLayerByName(drawing, "Roof"); });
    Attempt([&] { FindSymbolByName(drawing, "Table"); });
    Attempt([&] {
        for (const SavedViewRec& view : SavedViews(drawing)) ViewRestoreLayers(view);
    });
    Attempt([&] { GetLoadedMaterials(drawing); });
    Attempt([&] {
        for (const THatchHeader& pattern : HatchPatterns(drawing)) HatchPatternLines(pattern);
    });
    Attempt([&] { HasUnusedHatchPatterns(drawing); });
    Attempt([&] { HasUnusedLineTypes(drawing); });
    Attempt([&] { Entities(drawing, SelectionSet{0}).Count(); });
    Attempt([&] { sym_ref(mode_init1(drawing)); });
}

void EditEverything(Drawing& drawing) {
    std::vector<lgl_addr> entities;
    // The addresses are gathered before any edit, since copying and deleting change the list being
    // walked. If the walk raises, those found so far are still edited.
    Attempt([&] {
        for (const TEntityRec& ent : Entities(drawing)) entities.push_back(ent.addr);
    });
    // Each edit goes over all the addresses before the next begins, and deletion comes last so
    // that the others still find entities to work on.
    const std::function<void(TEntityRec)> edits[] = {
        ReadAllOf,
        [](TEntityRec ent) { ent_copy(ent); },
        [](TEntityRec ent) { ent_update(ent); },
        [](TEntityRec ent) { ent_del(ent); },
    };
    for (const auto& edit : edits) {
        // The entity is read afresh for each edit, because an earlier one may have changed it.
        for (const lgl_addr address : entities) Attempt([&] { edit(DbGetEntityOrFail(drawing, address)); });
    }
    Attempt([&] { lyr_unlink(drawing, LyrLastAddr(drawing), LayerStorage::Delete); });
}

void WorkOn(Drawing& drawing) {
    ReadTables(drawing);
    TZKUndoBuf& journal = drawing.Journal();
    // The two stop points enclose the edits, so that Undo takes them back as one step and Redo
    // makes them again.
    Attempt([&] { journal.ForceStopPoint(); });
    EditEverything(drawing);
    Attempt([&] { journal.ForceStopPoint(); });
    Attempt([&] { journal.Undo(); });
    Attempt([&] { journal.Redo(); });
    Attempt([&] { DeleteUnreferencedSymbols(drawing, {"Chair"}); });
    // Either outcome will do, but no Attempt surrounds the call: even a database error thrown here
    // fails the test.
    std::ignore = UpdateDrawingFile(drawing);
}

TEST_F(Soundness, TheCheckerFindsLostSharedAndMiscountedBlocks) {
    Reopen();
    ASSERT_TRUE(test::IsSound(drawing));

    // Two heads now lead to one chain. The faults planted in this test add up, so each check looks
    // for its own message among the others.
    Vars().palette = Store().heads.varTexts;
    EXPECT_THAT(test::StoreFaults(drawing), Contains(HasSubstr("shares a block")));
    ASSERT_TRUE(Store().AllocBlock());
    EXPECT_THAT(test::StoreFaults(drawing), Contains(HasSubstr("has no owner")));
    ++Store().heads.sets[1].count;
    EXPECT_THAT(test::StoreFaults(drawing), Contains(HasSubstr("miscounts")));
}

// ZK_DAMAGED_FILES asks for a longer run, best made under the sanitizers.
TEST_F(Soundness, ADamagedFileOpensOrIsRefusedAndNeverCrashes) {
    const test::FreshProfile profile;
    const QuietDbErrors quiet;
    const char* asked = std::getenv("ZK_DAMAGED_FILES");
    const int files = asked ? std::stoi(asked) : 300;
    const Bytes whole = drawing.Save();

    int opened = 0;
    for (int seed = 0; seed < files; ++seed) {
        // The seed alone decides the damage, so the number in a failure message is enough to
        // repeat it.
        std::mt19937 random(seed);
        Bytes file = whole;
        Damage(file, random);
        const auto damaged = OpenDrawing(MemoryStoreFile(file));
        if (!damaged) continue;

        ++opened;
        const ScopedDrawing current(**damaged);
        // Odd seeds are repaired first; even ones are worked on with the damage still in place.
        if (seed % 2 == 1) Repair(**damaged);
        EXPECT_NO_THROW(WorkOn(**damaged)) << "seed " << seed;
    }
    // Were nearly all files refused, the loop would prove little: of 300, at least 151 must open.
    EXPECT_GT(opened, files / 2);
}

TEST_F(Soundness, ADrawingWhoseEntitiesRunInACircleOpensSoThatItCanBeRepaired) {
    const TLayerRec layer = FindLayerByName(drawing, "Walls").value();
    // The layer's last entity now leads on to its first, so a walk that trusts the links would not
    // end.
    Store().GetBlockPtr(layer.entities.last, ForWriting)->Put(8, layer.entities.first);
    Reopen();
    RelinkEntities(drawing);
    EXPECT_TRUE(test::IsSound(drawing));
}

TEST_F(Soundness, AFullDrawingRefusesTheNextEntityAndCanStillBeSaved) {
    TEntityRec line = InitEntity(EntityKind::Line);
    int lines = 0;
    while (ent_add(line)) ++lines;

    EXPECT_EQ(GetErrLineText(), GetMsg(msg::DrawingFull));
    // The limit of 4096 pages of 8192 bytes each, reached exactly.
    EXPECT_EQ(drawing.Save().size(), 32U << 20);
    Reopen();
    // The refused entity is not counted, neither before nor after the reopening.
    EXPECT_EQ(CurrentLayerRec().entCount, lines);
    EXPECT_TRUE(test::IsSound(drawing));
}

TEST_F(Soundness, ACopyThatRunsOutOfRoomAtAnyPointLeavesNothingBehind) {
    // Listed before copying starts, so that the copies are not copied in turn.
    const std::vector<TEntityRec> entities = Entities(drawing).ToVector();
    std::vector<lgl_addr> ballast;
    while (const auto block = Store().AllocBlock()) ballast.push_back(*block);
    const auto dropBallast = [&] {
        Store().FreeBlock(ballast.back());
        ballast.pop_back();
    };

    // The store starts out full and each refusal frees one more block, so a copy is tried with
    // ever more room and runs out at a later point each time.
    for (const TEntityRec& ent : entities) {
        while (!ent_copy(ent, CopyTo::OwnLayer, {.selectionSets = true})) dropBallast();
    }
    while (!ballast.empty()) dropBallast();
    // A copy left half made would raise the count or lose blocks. The ballast has to be gone by
    // now, since the checker reports blocks without an owner.
    EXPECT_EQ(Entities(drawing).Count(), 2 * std::ssize(entities));
    EXPECT_TRUE(test::IsSound(drawing));
}

}  // namespace
}  // namespace zk
