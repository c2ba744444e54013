// The settings of a dimension style that the import reads, by the group codes of the style table: one table serves the
// table's entries and the settings that a dimension gives apart from its style.
#pragma once

#include <span>
#include <string>

#include "fileio/dxf/dxf_file.h"

namespace zk {

// The group codes of the settings, named for the variables that they set: those that the import reads, and the export
// writes into a style's entry.
enum class DimStyleCode : int {
    DimPost = 3,
    DimBlk = 5,
    DimBlk1 = 6,
    DimScale = 40,
    DimAsz = 41,
    DimExo = 42,
    DimExe = 44,
    DimDle = 46,
    DimTp = 47,
    DimTm = 48,
    DimTol = 71,
    DimLim = 72,
    DimTih = 73,
    DimToh = 74,
    DimSe1 = 75,
    DimSe2 = 76,
    DimTad = 77,
    DimZin = 78,
    DimTxt = 140,
    DimTsz = 142,
    DimLfac = 144,
    DimGap = 147,
    DimSah = 173,
    DimClrd = 176,
    DimClre = 177,
    DimClrt = 178,
    DimUnit = 270,
    DimDec = 271,
    DimLunit = 277,
    DimTxsty = 340,
    DimBlkRecord = 342,
    DimBlk1Record = 343,
};

// Sets the setting that the code names; false, and nothing changed, for a code that the import does not read. A text
// style is set as the file names it, by name or by handle.
bool SetDimStyleSetting(DxfInDimStyle& style, const DxfInStyleOverride& setting);

// The codes of the settings that the import reads, in the order in which a style table's entry is read: where an entry
// gives two codes of one setting, the later wins.
std::span<const DimStyleCode> DimStyleSettingCodes();

// The style with each of the settings given in turn.
DxfInDimStyle WithSettings(DxfInDimStyle style, std::span<const DxfInStyleOverride> settings);

// The name of the text style that a dimension style names by its handle (DIMTXSTY); a handle that names none of the
// file's styles is taken for a name.
std::string TextStyleName(std::span<const DxfInTextStyle> styles, const std::string& handle);

}  // namespace zk
