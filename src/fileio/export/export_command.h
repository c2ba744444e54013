// The File menu's export to DXF: the file, the options, the question before a file is replaced, and the export.
#pragma once

#include <optional>

#include "base/units/formats.h"
#include "fileio/export/export_settings.h"

namespace zk {

enum class ExportKind { Dwg = 1, Dxf = 2 };

// What the options dialog shows and answers.
struct DxfExportChoices {
    DxfExportOptions options;
    UnitSystem units = UnitSystem::FeetInchesFractions;
    bool shortForm = false;  // only the units and the colour table
};

// From the program INI and the drawing's units; the dialog's unit choice gives one of five systems.
DxfExportChoices InitialExportChoices(UnitSystem drawingUnits);
UnitSystem ExportUnitChoice(UnitSystem drawingUnits);

// Nothing when it was cancelled. "Self Xrefs Only" is written back in any case.
std::optional<DxfExportChoices> AskDxfExportOptions(const DxfExportChoices& initial);

// 14 for the first entry of the file types, 13 for the second, 12 for the third.
int VersionCodeOfFilter(int filterIndex);

// Starts from the current drawing's name, in the folder of the last exchange.
void ExportDwgDxfDialog(LayerScope scope, ExportKind kind);

}  // namespace zk
