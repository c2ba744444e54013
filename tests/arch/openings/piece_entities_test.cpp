#include "arch/openings/piece_entities.h"

#include <gmock/gmock.h>

#include <span>
#include <vector>

#include "kernel/model/objects/object_walk.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using enum EntityKind;

class PieceEntities : public DrawingTest {
protected:
    // Builds a sample object anew with the build given, and walks all that it generated, each as its bytes but for
    // where it lies.
    std::vector<std::vector<std::byte>> Walked(std::function<void(SampleObject&)> build) {
        const TEntityRec owner = AddSample(drawing, Wall);
        SampleOf(owner).build = std::move(build);
        std::vector<std::vector<std::byte>> walked;
        WalkGeometry({.owner = owner, .pipe = pipe, .in3d = false, .everyPart = true},
                     [&](TEntityRec ent, const TWalkContext&) {
                         // Each build has a layer of its own.
                         ent.addr = ent.next = ent.prev = ent.layer = {};
                         const auto bytes = BytesOf(ent);
                         walked.emplace_back(bytes.begin(), bytes.end());
                     });
        return walked;
    }

    SampleClass samples{Wall};
    DrawPipe pipe;
};

// Runs of lines longer than a batch, and runs that another look or a marker breaks, are added as each line alone
// would be.
TEST_F(PieceEntities, AddRunsOfLinesAsEachLineAlone) {
    const TEntityStyleRec plan{.colour = 5, .objectPart = Representation::OnlyPlan};
    TEntityStyleRec other = plan;
    other.colour = 9;
    Pieces pieces;
    const auto line = [](int at) { return piece::PlanLine{{{1.0 * at, 2, 3}, {4, 5.0 * at, 6}}}; };
    for (const int count : {1, 15, 16, 17, 40}) {
        for (int at = 0; at < count; ++at) pieces.emplace_back(line(count + at), plan);
        pieces.emplace_back(line(-count), other);
    }
    pieces.emplace_back(piece::Marker{{7, 8, 9}, true}, plan);
    pieces.emplace_back(line(100), plan);

    const auto byPieces = Walked([&](SampleObject& object) { AddPieces(object, pieces); });
    const auto oneByOne = Walked([&](SampleObject& object) {
        for (const Piece& piece : pieces) {
            if (const auto* planLine = std::get_if<piece::PlanLine>(&piece.shape)) {
                ASSERT_TRUE(object.AddGeometryLine(Line, *planLine, piece.look));
            } else {
                AddPieces(object, {piece});
            }
        }
    });
    EXPECT_EQ(byPieces.size(), pieces.size());
    EXPECT_EQ(byPieces, oneByOne);
}

}  // namespace
}  // namespace zk::test
