// A wall that moves with everything it meets follows the move: its generated entities are moved where they stand, in
// place of being generated again.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "arch/objects/arch_object.h"
#include "arch/styles/wall_style.h"
#include "kernel/records/handle.h"

namespace zk {

class TZKWalls;

// What a wall's generated entities were worked out from, besides its own parameters: its edges in the network, the
// edges that meet them and the openings on them, the changes of every object that those belong to, its style and the
// drawing's marks.
struct WallSurroundings {
    struct Link {
        const TZKArch* owner;
        Segment line;
        bool covered;
        bool opening;  // an opening with both ends on the edge that it links to
    };
    struct Edge {
        EdgeShape shape;
        bool covered;
        std::size_t links;  // how many of `links` are its own, after those of the edges before it
    };
    struct Member {
        Handle<TZKEntityObj> object;
        const TZKArch* arch;
        TZKArch::ChangeCount changes;
    };

    std::vector<Edge> edges;
    std::vector<Link> links;      // of each edge in turn, each edge's in a fixed order
    std::vector<Member> members;  // the wall first, then the others in a fixed order
    const TWallStyleObj* style = nullptr;
    std::array<WallStyleLine, TWallStyleObj::MostLines> styleLines{};
    int lineCount = 0;
    bool capsIn = false;
    bool openingsIn = false;
    bool vertexNumbers = false;
    bool plainVertexMarks = false;
};

// As the wall stands in the network now; the second is given the edges that the network lists for it.
WallSurroundings SurroundingsOf(TZKWalls& wall);
WallSurroundings SurroundingsOf(TZKWalls& wall, const TArchEdgeList& edges);
// Surroundings no longer wanted: the next SurroundingsOf fills their lists again.
void LetGo(WallSurroundings&& surroundings);

// The vector by which the wall and every other member has moved once since it was built among them, with nothing else
// changed, so that it now stands among them moved by it; nothing otherwise.
std::optional<Point> CommonMove(const WallSurroundings& now, const WallSurroundings& built);

// The vector by which every member has moved once since they were noted, all by the same, with nothing else changed;
// nothing otherwise, or where one has gone.
std::optional<Point> MoveOfMembers(std::span<const WallSurroundings::Member> members);

// What the second point of a generated marker holds, which nothing draws or transforms: a wall gives it the marker's
// position as well, a door or window nothing.
enum class MarkerSecond : bool { Nothing, Position };

// Moves one of the entities that a wall, door or window generates, and the vertices and voids that it owns. False for
// a kind that none of them generates, and where a build from the moved objects might give other bits: the entity may
// then be half moved.
bool MoveGeneratedEntity(TEntityRec& ent, Point by, MarkerSecond second);

// Whether the point and the vector lie on the grid on which a moved entity is what a build gives.
bool MovesExactly(Point from, Point by);

// The box of what a wall generated, moved with it by the vector, where that is the box that measuring the moved
// entities would give, to the last bit: under no placement, with both corners on the grid. None otherwise.
std::optional<Box> MovedBox(const PrivateLayer::Measured& kept, const Matrix& placement, Point by);

}  // namespace zk
