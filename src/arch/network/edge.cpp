#include "arch/network/edge.h"

#include "arch/objects/arch_object.h"
#include "geometry/angles.h"

namespace zk {

double EdgeShape::AngleFrom(End end) const { return WrapAngle(angle(EndOf(line, end), EndOf(line, Opposite(end)))); }

std::vector<TZKArch*> TArchEdge::OpeningsOnEdge() const {
    std::vector<TZKArch*> openings;
    for (const TArchEdge* link : links) {
        if (!link->owner->IsWall() && link->HasBothEnds(line)) openings.push_back(link->owner);
    }
    return openings;
}

TZKArch* TArchEdge::OpeningAt(End end) const {
    for (const TArchEdge* link : links) {
        if (!link->owner->IsWall() && link->HasEndpoint(EndOf(line, end))) return link->owner;
    }
    return nullptr;
}

}  // namespace zk
