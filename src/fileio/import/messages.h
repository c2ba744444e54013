// What the import of DWG and DXF files says, and the names it gives to what it makes.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The settings file
inline constexpr Msg ImportSettingsFileName{2817, "DXFDWG.INI", Msg::Data};
inline constexpr Msg ImportSettingsNotWritable{2789, "The DXF/DWG settings file cannot be written."};
inline constexpr Msg ImportSettingsCheckFolder{2790,
                                               "Check that the support folder exists and that you may write to it."};

// Progress
inline constexpr Msg ImportOpening{2792, "Opening the file to import..."};
inline constexpr Msg ImportEndKeyStops{9760, "Press End to stop the import; what was read so far is kept."};
inline constexpr Msg ImportReadingLayers{2768, "Reading the layers..."};
inline constexpr Msg ImportReadingBlocks{2823, "Reading the blocks..."};
inline constexpr Msg ImportReadingEntities{2824, "Reading the entities..."};
inline constexpr Msg ImportDone{2769, "The import is complete."};
inline constexpr Msg ImportPercentOpens{9761, "Importing: "};
inline constexpr Msg ImportPercentCloses{9762, " % done"};

// Failures
inline constexpr Msg NoMoreLayers{9780, "Could not add more layers to drawing"};
inline constexpr Msg ImportFailed{9781, "Nothing was imported: "};
inline constexpr Msg ImportCancelled{9782, "The import was cancelled. The drawing is as it was."};
inline constexpr Msg ImportStopped{9783, "The import was stopped; what was read so far is in the drawing."};
inline constexpr Msg ImportSkippedOpens{9784, "Not imported: "};
inline constexpr Msg ImportedCountOpens{9941, "Entities imported: "};  // then "100000", ImportedCountOf, "200000."
inline constexpr Msg ImportedCountOf{9942, " of "};
// After the reader's "The DXF file is damaged at line 12: ...".
inline constexpr Msg ImportDamaged{9943, "What came before the damage was imported."};
// "The drawing became full at entity 99964 of the file: it and those after it were not imported, and what came before
// is kept."
inline constexpr Msg ImportFullAtOpens{20600, "The drawing became full at entity "};
inline constexpr Msg ImportFullAtCloses{
    20601, " of the file: it and those after it were not imported, and what came before is kept."};
// "The files of these references were not found: sub/plans.dxf, walls.dxf."
inline constexpr Msg ImportReferencesMissing{20602, "The files of these references were not found: "};
inline constexpr Msg ImportSelfReferenceOpens{9786, "Some entities of this drawing refer to the drawing itself."};
inline constexpr Msg OutOfRange{9764, "beyond the drawing's reach"};
inline constexpr Msg ImportRecursiveBlock{9787, "A block that contains itself was imported without its inner copy: "};
// Then their count.
inline constexpr Msg ImportLongTexts{20801, "Texts of more than 65536 characters are not imported. Texts left out: "};
inline constexpr Msg ImportDeepBlock{
    9767, "Blocks are nested too deeply; this one was left out of the block that holds it: "};

// The corrections of the colour mapping, beside the palette file.
inline constexpr Msg ColourTableExtension{2831, ".tbl", Msg::Data};

// The Import command
inline constexpr Msg ImportTitle{2772, "Import a Drawing"};
inline constexpr Msg ImportDrawingFilter{5038, "Drawings (*.qaf)|*.qaf|", Msg::Data};
inline constexpr Msg ImportAllFilter{5134, "All files (*.*)|*.*|", Msg::Data};
inline constexpr Msg ImportExtension{2397, "dxf", Msg::Data};

// The assignment dialog
inline constexpr Msg AssignTitle{2782, "DXF/DWG Import"};
inline constexpr Msg AssignLineTypes{2783, "Line types"};
inline constexpr Msg AssignFonts{2785, "Fonts"};
inline constexpr Msg AssignBecomes{2786, "becomes"};
inline constexpr Msg AssignChooseLineTypes{2793, "Choose the line type that each line type of the file becomes."};
inline constexpr Msg AssignChooseFonts{2795, "Choose the font that each font of the file becomes."};
inline constexpr Msg ImportUnitCaption{2806, "Units of the file"};
inline constexpr Msg ImportInches{2811, "Inches"};
inline constexpr Msg ImportFeet{2812, "Feet"};
inline constexpr Msg ImportMillimetres{2813, "Millimetres"};
inline constexpr Msg ImportCentimetres{2814, "Centimetres"};
inline constexpr Msg ImportMetres{2815, "Metres"};
inline constexpr Msg EnlargementCaption{3850, "Enlargement"};
inline constexpr Msg MoveToOriginCaption{3106, "Move the drawing to the origin"};
inline constexpr Msg AssignImport{2753, "Import"};

// The exchange page of the settings dialog
inline constexpr Msg ImportMethodBox{2797, "Import method"};
inline constexpr Msg ImportInteractive{2798, "Interactive"};
inline constexpr Msg ImportAutomatic{2799, "Automatic"};
inline constexpr Msg ImportAutomaticNote{2800, "Takes the settings below without asking."};
inline constexpr Msg ImportSettingsBox{2801, "Settings"};
inline constexpr Msg ImportFontCaption{2802, "Text font"};
inline constexpr Msg ImportLineTypeCaption{2803, "Line type"};
inline constexpr Msg ImportSettingsFileCaption{2807, "Settings file"};
inline constexpr Msg ImportUnitOfFile{3793, "As the file says"};
inline constexpr Msg LineTypesBox{2834, "Line types"};
inline constexpr Msg ColoursBox{2805, "Colours"};
inline constexpr Msg ThreeDBox{2821, "3D"};
inline constexpr Msg StampsBox{3845, "Stamps"};
inline constexpr Msg ExpandStamps{3844, "Expand stamps to their values"};
inline constexpr Msg SymbolLayersBox{4647, "Symbol layers"};
inline constexpr Msg MergeLayersOfSymbols{5191, "Merge the layers of symbols"};
inline constexpr Msg ExportReferencesBox{5184, "Exported references"};
inline constexpr Msg ExportReferencesNot{5185, "Do not export"};
inline constexpr Msg ExportReferencesAuto{5186, "Export automatically"};
inline constexpr Msg ExportReferencesBind{5187, "Bind to symbols"};
inline constexpr Msg SmartEntitiesBox{5190, "Smart entities"};
inline constexpr Msg SmartSymbolsBox{5242, "Smart symbols"};
inline constexpr Msg Extract2D{5188, "Extract 2D"};
inline constexpr Msg Extract3D{5189, "Extract 3D"};
inline constexpr Msg AssignCancel{2754, "Cancel"};
inline constexpr Msg AssignSaveAsTitle{2810, "Save the Import Settings As"};
inline constexpr Msg IniFilesFilter{9788, "Ini Files (*.ini)|*.ini|", Msg::Data};
inline constexpr Msg TrueTypeMark{9789, " (TrueType)", Msg::Data};

// The colour mapping dialog
inline constexpr Msg ColourMapTitle{4056, "Colour Mapping - "};
inline constexpr Msg ColourMapDirection{3698, "Direction"};
inline constexpr Msg ColourMapToFile{3699, "Drawing colours to DXF/DWG colours"};
inline constexpr Msg ColourMapFromFile{3700, "DXF/DWG colours to drawing colours"};
inline constexpr Msg ColourMapSave{9765, "Save"};
inline constexpr Msg ColourMapClose{9766, "Close"};
inline constexpr Msg ColourMapProgramColour{5200, "Colour: "};
inline constexpr Msg ColourMapFileColour{5201, "DXF/DWG colour "};
inline constexpr Msg ReplaceColourTable{1339, "Do you want to replace it with these mappings?"};

// Text, for the special characters of the file.
inline constexpr Msg FontHeightFactorFile{2099, "FONTHGT.TXT", Msg::Data};

// Reading a DWG file, which the reader turns into a DXF file first.
inline constexpr Msg DwgReading{13400, "Reading the DWG file. Press End to stop."};
// "DWG files are read with Node.js 20 or later, which is not installed on this computer. ..."
inline constexpr Msg DwgNeedsNodeOpens{13401, "DWG files are read with Node.js "};
inline constexpr Msg DwgNoNodeCloses{
    13402,
    " or later, which is not installed on this computer. Install it, or save the file as DXF where it was "
    "made. Nothing was imported."};
// "... Node.js 20 or later, and this computer has Node.js v18.20.4. Install a later one, ..."
inline constexpr Msg DwgOldNodeHas{13403, " or later, and this computer has Node.js "};
inline constexpr Msg DwgOldNodeCloses{
    13404, ". Install a later one, or save the file as DXF where it was made. Nothing was imported."};
// "The DWG reader is not installed in /usr/share/zandrik-dwg/node_modules/.... Install it ..."
inline constexpr Msg DwgNoReaderOpens{13405, "The DWG reader is not installed in "};
inline constexpr Msg DwgNoReaderCloses{
    13406,
    ". Install it with tools/install-packages, or save the file as DXF where it was made. Nothing was "
    "imported."};
inline constexpr Msg DwgUnreadable{
    13407,
    "This DWG file could not be read. It may be damaged, or of a release that cannot be read yet. Nothing was "
    "imported. Fault number: "};
inline constexpr Msg DwgPartlyRead{
    13408, "Parts of this DWG file could not be read; the rest was imported. Check the drawing. Fault number: "};
// "Reading the DWG file took more than 120 seconds and was ended. ..."
inline constexpr Msg DwgTimedOutOpens{13409, "Reading the DWG file took more than "};
inline constexpr Msg DwgTimedOutCloses{
    13410,
    " seconds and was ended. Nothing was imported. A longer time can be set as DwgTimeout in the [DXF_DWG] "
    "section of the program's settings."};
inline constexpr Msg DwgStopped{13411, "Reading the DWG file was stopped. Nothing was imported."};
inline constexpr Msg DwgTooLarge{
    13412, "DWG files over 256 MB are not read. Save it as DXF where it was made. Nothing was imported."};
inline constexpr Msg NotADwgFile{13413,
                                 "This file is not a DWG file, although its name ends in .dwg. Nothing was imported."};
inline constexpr Msg DwgNoTemporaryFile{
    13414,
    "No temporary file could be made for the DWG file: the temporary folder may be full or read-only. "
    "Nothing was imported."};
// "The DWG reader failed, and nothing was imported. It said: ..."
// Then the DXF reader's "The DXF file cannot be read at line 12: ...".
inline constexpr Msg DwgNotConverted{20603,
                                     "This DWG file could not be converted, and nothing was imported: the DXF file "
                                     "that the DWG reader made of it is damaged. "};
// Then the DXF reader's "The DXF file cannot be read at line 12: ...".
inline constexpr Msg DwgPartlyConverted{20604,
                                        "This DWG file was converted only in part, and what came before the damage "
                                        "was imported: the DXF file that the DWG reader made of it is damaged. "};
inline constexpr Msg DwgReaderFailed{13415, "The DWG reader failed, and nothing was imported."};
inline constexpr Msg DwgReaderSaid{13416, " It said: "};

// Symbols that stood for references of the drawing to its own file
inline constexpr Msg SelfReferencesFound{5195, "This drawing holds symbols that stood for references to its own file."};
inline constexpr Msg SaveForSelfReferences{
    5196, "Save it under a name of its own now, so that they become such references again?"};
inline constexpr Msg SelfReferencesRestored{5197, "The symbols are references to this drawing's own file again."};

}  // namespace zk::msg
