// The leader that takes the text of a dimension away from its line: up to nine points, from the terminator to the text.
#pragma once

namespace zk {

inline constexpr int MostLeaderPoints = 9;

// StateId::DimLeader takes the caller's dimension record (a TEntityRec, which need not be stored) and gives it the
// points. A caller that stores dimensions as loose entities letters the text at the end of the leader from the
// record, as it does every other text that it places.
void RegisterDimLeader();

}  // namespace zk
