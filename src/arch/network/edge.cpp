/*
 * Handles edge links beyond the in-place room, and finds the openings among an edge's links. The
 * size alone tells whether the array or the vector holds the links, so each change here must leave
 * the right one filled.
 */
#include "arch/network/edge.h"

#include <algorithm>
#include <iterator>

#include "arch/objects/arch_object.h"
#include "geometry/angles.h"

namespace zk {

void EdgeLinks::Spill(TArchEdge* link) {
    // Only the seventh link copies the first six over; later ones find them in the vector already.
    if (size_ == InPlace) more_.assign(inPlace_.begin(), inPlace_.end());
    more_.push_back(link);
    ++size_;
}

void EdgeLinks::RemoveSpilled(const TArchEdge* link) {
    const auto found = std::ranges::find(more_.rbegin(), more_.rend(), link);
    if (found == more_.rend()) return;
    // The base of a reverse iterator is one past its element.
    more_.erase(std::prev(found.base()));
    size_ = more_.size();
    if (Spilled()) return;
    // Back at six, reads go to the array again, so it must be refilled.
    std::ranges::copy(more_, inPlace_.begin());
    more_.clear();
}

void EdgeLinks::RemoveAllOf(const TZKArch* owner) {
    const auto ofOwner = [owner](const TArchEdge* link) { return link->owner == owner; };
    if (!Spilled()) {
        size_ = static_cast<std::size_t>(std::remove_if(inPlace_.begin(), inPlace_.begin() + size_, ofOwner) -
                                         inPlace_.begin());
        return;
    }
    std::erase_if(more_, ofOwner);
    size_ = more_.size();
    if (Spilled()) return;
    std::ranges::copy(more_, inPlace_.begin());
    more_.clear();
}

double EdgeShape::AngleFrom(End end) const { return WrapAngle(angle(EndOf(line, end), EndOf(line, Opposite(end)))); }

std::vector<TZKArch*> TArchEdge::OpeningsOnEdge() const {
    std::vector<TZKArch*> openings;
    for (const TArchEdge* link : links) {
        if (IsOpeningEdge(*link)) openings.push_back(link->owner);
    }
    return openings;
}

bool TArchEdge::IsOpeningEdge(const TArchEdge& link) const { return !link.ofWall && link.HasBothEnds(line); }

// One shared end is enough here, unlike IsOpeningEdge; the first linked opening wins.
TZKArch* TArchEdge::OpeningAt(End end) const {
    for (const TArchEdge* link : links) {
        if (!link->ofWall && link->HasEndpoint(EndOf(line, end))) return link->owner;
    }
    return nullptr;
}

}  // namespace zk
