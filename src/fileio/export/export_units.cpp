/*
 * Turns a unit system into the factors and header codes of an exported file, and a layer's full
 * name into one that the file's release accepts. Both are pure functions of their arguments.
 */
#include "fileio/export/export_units.h"

#include "base/text/code_page.h"

namespace zk {

ExportUnits SetExportUnits(UnitSystem system) {
    using enum UnitSystem;
    const auto metric = [](double factor, const char* unit, int code) {
        // For millimetres the divisor is 32 / 25.4, about 1.26, so 32 drawing units, one inch,
        // come out as 25.4.
        return ExportUnits{DxfUnitsCode::Decimal, factor, 32 / factor, unit, code};
    };
    switch (system) {
    case FeetInchesFractions: return {DxfUnitsCode::Architectural, 1, 32, "inches"};
    case FeetInchesHundredths: return {DxfUnitsCode::Engineering, 1, 32, "inches"};
    case Metres: return metric(0.0254, "metres", 6);
    case Centimetres: return metric(2.54, "centimetres", 5);
    case Millimetres: return metric(25.4, "millimetres", 4);
    default: return {DxfUnitsCode::Decimal, 1, 32, "inches"};
    }
}

std::string WriterLayerName(std::string_view fullName, int versionCode, std::string_view suffix) {
    std::string name = UpperCase(fullName);
    name += suffix;
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Up to 14 only listed characters stay; above it only listed ones go. The suffix is
        // cleaned too.
        if (versionCode <= 14) {
            const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' ||
                              c == '-' || c == '_';
            if (!kept) c = '_';
        } else if (std::string_view("\"*,/:<=>?\\`|").find(c) != std::string_view::npos || byte < 32) {
            c = '_';
        }
    }
    if (name.size() > 88) name.resize(88);
    return name.empty() ? "0" : name;
}

}  // namespace zk
