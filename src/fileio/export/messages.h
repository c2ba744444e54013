// What the export to DXF says while it runs, and when it ends.
#pragma once

#include "base/message.h"

namespace zk::msg {

// A progress text that stands alone ends in three dots; one that is continued ends in a colon and
// a space. The numbers do not follow the order of the lines, but no two entries here share one, so
// a new text needs a number of its own.
inline constexpr Msg ExportWritingLayers{2838, "Writing the header and the layers..."};
inline constexpr Msg ExportWritingBlocks{1907, "Writing the symbols as blocks..."};
// With a share of 40 the joined text reads: Writing the symbols as blocks: 40 %.
inline constexpr Msg ExportBlocksDone{1908, "Writing the symbols as blocks: "};  // then the share done and PercentDone
inline constexpr Msg ExportWritingEntities{1910, "Writing the entities..."};
inline constexpr Msg ExportEntitiesDone{1909, "Writing the entities: "};  // then the share done and PercentDone
// The leading space is part of the text and parts the number from the sign.
inline constexpr Msg PercentDone{957, " %"};                              // after the share done
inline constexpr Msg ExportSaving{2849, "Saving the DXF file..."};
inline constexpr Msg ExportFinished{2820, "The drawing was exported."};
inline constexpr Msg ShapeFileFailed{2839, "The shapes of the line types could not be written: "};  // then the reason

// The dialogs
inline constexpr Msg ExportTitle{2775, "Export Drawing"};
// A description and a pattern, each closed by a bar, so that entries can be joined end to end into
// one list. The three DWG entries share one pattern, so the extension alone does not tell the
// release.
inline constexpr Msg DwgR14Filter{2776, "DWG, release 14 (*.dwg)|*.dwg|", Msg::Data};
inline constexpr Msg DwgR13Filter{2777, "DWG, release 13 (*.dwg)|*.dwg|", Msg::Data};
inline constexpr Msg DwgR12Filter{2778, "DWG, release 12 (*.dwg)|*.dwg|", Msg::Data};
inline constexpr Msg DxfR14Filter{2779, "DXF, release 14 (*.dxf)|*.dxf|", Msg::Data};
inline constexpr Msg DxfR13Filter{2780, "DXF, release 13 (*.dxf)|*.dxf|", Msg::Data};
inline constexpr Msg DxfR12Filter{2781, "DXF, release 12 (*.dxf)|*.dxf|", Msg::Data};
inline constexpr Msg ExportOptionsTitle{9797, "Export Options"};
inline constexpr Msg ReferencesGroup{5183, "Referenced drawings"};
inline constexpr Msg ReferencesLeftOut{5180, "Leave out"};
inline constexpr Msg ReferencesAsFiles{5181, "Export as files"};
inline constexpr Msg ReferencesBound{5182, "Bind as blocks"};
inline constexpr Msg SelfReferencesOnly{5193, "Only those of this drawing"};
inline constexpr Msg UseColourTable{2833, "Map colours through the colour table"};
inline constexpr Msg ExplodeSolids{2822, "Explode 3D into single faces"};
inline constexpr Msg ContinuousLinesOnly{2835, "Continuous lines only"};
inline constexpr Msg MergeSymbolLayers{4646, "Merge symbol layers"};
inline constexpr Msg ExportUnitsGroup{3792, "Units of the file"};
inline constexpr Msg ExportInInches{3789, "Inches"};
// SetExportUnits has no unit of a foot: both of its feet-and-inches systems give inches, 12 units
// of the file to the foot.
inline constexpr Msg ExportInFeet{3790, "Feet"};
inline constexpr Msg ExportInMillimetres{3848, "Millimetres"};
inline constexpr Msg ExportInCentimetres{3849, "Centimetres"};
inline constexpr Msg ExportInMetres{3791, "Metres"};
// Then the file's name and a full stop.
inline constexpr Msg ExportFileInUse{9796, "another program is using "};

inline constexpr Msg ExportFailed{9790, "The drawing was not exported: "};  // then the reason
// A whole message that takes nothing after it, unlike ExportFailed, which waits for a reason.
inline constexpr Msg ExportStopped{9791,
                                   "The export was stopped. No file was written, and an older one stays as it was."};
// Then the reference's name and the reason.
inline constexpr Msg ExportReferenceFailed{9792, "A referenced drawing was not exported: "};
// After their count.
inline constexpr Msg ExportReferencesWritten{9793, " referenced drawings were exported beside it."};
// After NotAvailable.
inline constexpr Msg BindingReferencesForExport{9794, "exporting references bound into the drawing as blocks"};

}  // namespace zk::msg
