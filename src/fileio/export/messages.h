// What the export to DXF says while it runs, and when it ends.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ExportWritingLayers{2838, "Writing the header and the layers..."};
inline constexpr Msg ExportWritingBlocks{1907, "Writing the symbols as blocks..."};
inline constexpr Msg ExportBlocksDone{1908, "Writing the symbols as blocks: "};
inline constexpr Msg ExportWritingEntities{1910, "Writing the entities..."};
inline constexpr Msg ExportEntitiesDone{1909, "Writing the entities: "};
inline constexpr Msg PercentDone{957, " %"};
inline constexpr Msg ExportSaving{2849, "Saving the DXF file..."};
inline constexpr Msg ExportFinished{2820, "The drawing was exported."};
inline constexpr Msg ExportConvertingVersion{5545, "Converting the file to its release..."};

inline constexpr Msg ExportFailed{9790, "The drawing was not exported: "};
inline constexpr Msg ExportStopped{9791,
                                   "The export was stopped. No file was written, and an older one stays as it was."};
inline constexpr Msg ExportReferenceFailed{9792, "A referenced drawing was not exported: "};
inline constexpr Msg ExportReferencesWritten{9793, " referenced drawings were exported beside it."};
inline constexpr Msg BindingReferencesForExport{9794, "exporting references bound into the drawing as blocks"};

}  // namespace zk::msg
