// The messages and labels of the voids of polygons and slabs.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ClickVoidHost{-260, "Click the polygon or slab whose voids you want to edit."};
inline constexpr Msg NoPolygonThere{-100, "There is no polygon or slab there. Click nearer to one."};
inline constexpr Msg VoidHostGone{-5409, "The polygon or slab is no longer there. Click it again."};
inline constexpr Msg SelectNewVoids3d{-434, "make into voids"};  // ends the sentence "Select the entity to ..."
inline constexpr Msg ClickVoidToDelete3d{-310, "Click an edge of the void to delete."};
inline constexpr Msg ClickVoidToDetach3d{-311, "Click an edge of the void that is to become a polygon or slab."};
inline constexpr Msg NoVoidNear{-5410, "There is no void there. Click nearer to an edge of one."};
inline constexpr Msg AddingVoids3d{-306, "The polygons and slabs that you select become voids."};
inline constexpr Msg DeletingVoids3d{-307, "The voids that you click are deleted."};
inline constexpr Msg DetachingVoids3d{-308, "The voids that you click become polygons and slabs of their own."};
inline constexpr Msg VoidsAdded3d{-5408, " became voids."};  // after "3 entities"
inline constexpr Msg VoidNotDetached{-5411, "There is no room in the drawing for the new entity. The void was kept."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Voids3d{-467, "Voids", "Voids", "Add, delete or detach the voids of polygons and slabs"};
inline constexpr Label AddVoids3d{-152, "Add", "Add Voids", "Make the polygons and slabs that you select voids"};
inline constexpr Label DeleteVoid3d{-153, "Delete", "Delete Void", "Delete the voids that you click"};
inline constexpr Label DetachVoid3d{-154, "Detach", "Detach Void",
                                    "Make the voids that you click entities of their own"};

}  // namespace zk::lbl
