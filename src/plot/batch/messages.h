// The texts of batch plotting.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The names of the run's commands, as its list shows them
inline constexpr Msg BatchOpen{2950, "Open"};
inline constexpr Msg BatchPrepare{2951, "Prepare"};
inline constexpr Msg BatchCurrentView{2952, "CurrentView"};
inline constexpr Msg BatchSheet{2954, "Sheet"};
inline constexpr Msg BatchLayerFile{2956, "LayerFile"};
inline constexpr Msg BatchViewByName{2957, "ViewByName"};
inline constexpr Msg BatchViewByNumber{2958, "ViewByNumber"};
inline constexpr Msg BatchView3dByName{2959, "View3DByName"};
inline constexpr Msg BatchPlot{2961, "Plot"};
inline constexpr Msg BatchClose{2962, "Close"};
inline constexpr Msg BatchEnd{2963, "End"};

inline constexpr Msg DrawingListHeader{2889, "Zandrik Batch Plot Drawing List"};
inline constexpr Msg NotASessionFile{2888, "is no batch plot session. Nothing was loaded from it."};  // after its name
inline constexpr Msg UnreadableSessionFile{2904, "The batch plot session cannot be read. Nothing was loaded from "};
inline constexpr Msg SessionFileExtension{2895, "BPS", Msg::Data};

}  // namespace zk::msg
