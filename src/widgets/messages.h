// What the shared dialogs say: the file dialog, the colour dialog, the name prompt and the folder browser.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Files, as the dialogs and their callers speak of them
inline constexpr Msg TheFile{401, "The file "};
inline constexpr Msg IsThereAlready{96, " already exists."};
inline constexpr Msg IsMissing{402, " does not exist."};
inline constexpr Msg ReplaceLayerFile{1370, "Replace that file?"};  // asked after IsThereAlready

// The buttons of small dialogs, as the calibration and the integer prompt
inline constexpr Msg CalibrationOk{3728, "OK"};
inline constexpr Msg CalibrationCancel{3729, "Cancel"};

// The integer prompt: "From 1 to 995."
inline constexpr Msg RangeFrom{3725, "From "};
inline constexpr Msg RangeTo{3726, " to "};
inline constexpr Msg RangeEnd{3727, "."};

// The file dialog
inline constexpr Msg DefaultDrawingTitle{1552, "Choose the Drawing to Start From"};
inline constexpr Msg UseDefaultDrawing{2992, "Start from the &default drawing"};
inline constexpr Msg DefaultDrawingNote{2993, "A new drawing takes its layers, styles and settings from it."};
inline constexpr Msg TheDefaultDrawing{3049, "The default drawing "};
inline constexpr Msg IsNotADrawing{3056, " is not a drawing. Choose a file that ends in .qaf."};
inline constexpr Msg DrawingFilter{4069, "Drawings (*.qaf)|*.qaf|", Msg::Data};
inline constexpr Msg DwgDxfFilter{5037, "DWG and DXF files (*.dwg;*.dxf)|*.dwg;*.dxf|", Msg::Data};
inline constexpr Msg ReferenceFilter{16150, "Drawings, DWG and DXF files (*.qaf;*.dwg;*.dxf)|*.qaf;*.dwg;*.dxf|",
                                     Msg::Data};
inline constexpr Msg ChooseReferenceTitle{3059, "Choose the Drawing to Refer To"};
inline constexpr Msg ChooseSpreadsheetTitle{3099, "Choose the Spreadsheet to Insert"};
// On the message line while their dialogs are open.
inline constexpr Msg ChooseReferencePrompt{22400, "Choose the drawing, or the DWG or DXF file, to refer to."};
inline constexpr Msg ChooseSpreadsheetPrompt{22401, "Choose the spreadsheet to insert."};
inline constexpr Msg SpreadsheetFilter{4883, "Spreadsheets (*.xls)|*.xls|", Msg::Data};
inline constexpr Msg SpreadsheetExtension{4884, "xls", Msg::Data};
inline constexpr Msg IsometricPreview{-939, "&Isometric view"};
inline constexpr Msg ShowPreview{2994, "&Preview|Show a picture of the selected file"};
inline constexpr Msg SymbolNotShown{1152, "The symbol cannot be shown, since its file cannot be read: "};

// Pictures to open. The first lists every kind that is read, and tells which files are pictures.
inline constexpr Msg PictureExtensions{3959,
                                       "Pictures (*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff;*.tga;*.pcx)|"
                                       "*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff;*.tga;*.pcx|",
                                       Msg::Data};
inline constexpr Msg GifPictures{3454, "GIF pictures (*.gif)|*.gif|", Msg::Data};
inline constexpr Msg JpegLongPictures{3960, "JPEG pictures (*.jpeg)|*.jpeg|", Msg::Data};
inline constexpr Msg AllFiles{3966, "All files (*.*)|*.*|", Msg::Data};
inline constexpr Msg JpegOrBmpPictures{5522, "JPEG and BMP pictures (*.jpg;*.bmp)|*.jpg;*.bmp|", Msg::Data};
inline constexpr Msg ChooseJpegOrBmp{5523, "Choose a JPEG or BMP Picture"};
inline constexpr Msg NameTooLong{4121, "That name is too long. A name with its folder may have at most "};
inline constexpr Msg NameTooLongEnd{4122, " characters. Choose a shorter one."};

// The image save dialog
inline constexpr Msg SavePictureTitle{3967, "Save the Picture"};
inline constexpr Msg BmpPictures{3452, "BMP pictures (*.bmp)|*.bmp|", Msg::Data};
inline constexpr Msg JpegPictures{3453, "JPEG pictures (*.jpg)|*.jpg|", Msg::Data};
inline constexpr Msg PngPictures{3961, "PNG pictures (*.png)|*.png|", Msg::Data};
inline constexpr Msg TiffPictures{3962, "TIFF pictures (*.tif)|*.tif|", Msg::Data};
inline constexpr Msg TgaPictures{3963, "Targa pictures (*.tga)|*.tga|", Msg::Data};
inline constexpr Msg PcxPictures{3964, "PCX pictures (*.pcx)|*.pcx|", Msg::Data};
inline constexpr Msg EpsPictures{3965, "Encapsulated PostScript (*.eps)|*.eps|", Msg::Data};
inline constexpr Msg ImageNotWritten{
    4344, "The picture was not saved. End its name with .png, .jpg, .bmp, .tif, .tga, .pcx or .eps."};
inline constexpr Msg SaveButton{4347, "&Save"};

// The controls
inline constexpr Msg NotAnInteger{9965, "not an integer value"};

// The colour dialog
inline constexpr Msg ColourDialogTitle{3663, "Colours - "};
inline constexpr Msg DrawingPaletteName{9960, "Drawing Palette"};
inline constexpr Msg ChooseFreeColour{3859, "&Other Colour...|Choose any colour, not only one of the palette"};
inline constexpr Msg ChangePaletteColour{3078, "&Change Colour...|Give the selected palette entry another colour"};
inline constexpr Msg SaveAsButton{2752, "Save As..."};
inline constexpr Msg SavePaletteTitle{2027, "Save Palette As"};
inline constexpr Msg PaletteFilter{3460, "Palettes (*.rgb)|*.rgb|", Msg::Data};
inline constexpr Msg PaletteToShow{9961, "&Palette:|The palette file to show; the first entry is the drawing's own"};
inline constexpr Msg ColourName{9962, "&Name:|The name of the selected palette entry"};
inline constexpr Msg PaletteNotSaved{9963, "The palette could not be saved: "};

// The name prompt
inline constexpr Msg OkCaption{2654, "OK"};
inline constexpr Msg CancelCaption{2655, "Cancel"};
inline constexpr Msg NewFolderTitle{4065, "New Folder"};
inline constexpr Msg NewFolderPrompt{4066, "Name of the new folder:"};
inline constexpr Msg NameTaken{4067, "That name is taken already. Type another one."};
inline constexpr Msg NewMaterialTitle{-1631, "New Material"};
inline constexpr Msg NewMaterialPrompt{-1632, "Name of the new material:"};

// The folder browser
inline constexpr Msg BrowseFolderTitle{4160, "Browse Folder"};
inline constexpr Msg NewFolderButton{4167, "&New Folder...|Make a folder inside the selected one"};
inline constexpr Msg NewFolderName{4168, "New Folder"};
inline constexpr Msg TypedFolderCaption{21009, "&Folder"};
// Joined as "There is no folder /home/jo/Plots. Type the path of a folder that exists, or choose one in the list."
inline constexpr Msg TypedFolderMissing{21010, "There is no folder "};  // then the path
inline constexpr Msg TypedFolderAgain{21011, ". Type the path of a folder that exists, or choose one in the list."};
inline constexpr Msg ChooseMacroFolder{4169, "Choose the folder of the macros:"};
inline constexpr Msg ChooseSessionsFolder{4171, "Choose the folder of the sessions:"};

// The Type column of the file dialog
inline constexpr Msg DrawingFileType{23150, "Drawing"};
inline constexpr Msg SymbolFileType{23151, "Symbol"};

// Symbol files
inline constexpr Msg SaveSymbolTitle{4478, "Save Symbol As"};
inline constexpr Msg SymbolFilter{4479, "Symbols (*.zsy)|*.zsy|", Msg::Data};

// To the clipboard
inline constexpr Msg CopyButton{3070, "Copy"};

}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint

inline constexpr Label ChooseDefaultDrawing{582, "Choose", "Choose...", "Choose the drawing that new ones start from"};
inline constexpr Label CreateDrawing{1002, "Create", "Create", "Create the drawing of that name"};

}  // namespace zk::lbl
