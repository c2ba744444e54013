// The lengths of an exported file: the drawing keeps 32 units to the inch.
#pragma once

#include <string>

#include "base/units/formats.h"
#include "fileio/dxf/writer.h"

namespace zk {

struct ExportUnits {
    DxfUnitsCode code = DxfUnitsCode::Decimal;
    double metricFactor = 1;  // the file's units per inch
    double divisor = 32;      // drawing units to one unit of the file
    std::string lengthUnit;   // what one unit of the file is
    int insertionUnits = 1;   // its code in the file's header
};

// Feet are written in inches, as every imperial system is.
ExportUnits SetExportUnits(UnitSystem system);

// Cleaned as the release allows, upper-cased, and at most 88 characters.
std::string WriterLayerName(std::string_view fullName, int versionCode, std::string_view suffix = {});

}  // namespace zk
