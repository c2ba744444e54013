/*
 * Packs the switches of an export into one value and picks the writer's release; separate
 * reference files and binding cancel each other when both are asked for, so that neither is set.
 */
#include "fileio/export/export_settings.h"

namespace zk {

DxfExportOptions SetExportOptions(bool useColorTable, bool explode3D, bool noCustomLines, bool xrefExport,
                                  bool mergeSymbolLayers, bool bindXrefs, bool selfXrefsOnly) {
    return {.useColorTable = useColorTable,
            .explode3D = explode3D,
            .noCustomLines = noCustomLines,
            .xrefExport = xrefExport && !bindXrefs,
            .mergeSymbolLayers = mergeSymbolLayers,
            .bindXrefs = bindXrefs && !xrefExport,
            .selfXrefsOnly = selfXrefsOnly};
}

DxfVersion DxfVersionOfCode(int versionCode) {
    switch (versionCode) {
    case 12: return DxfVersion::R12;
    case 13: return DxfVersion::R13;
    // The code 0, for the displayed state, ends here too.
    default: return DxfVersion::R14;
    }
}

}  // namespace zk
