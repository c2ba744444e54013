// What is said while drawings are opened and saved, and the parts of the names of their side files.
#pragma once

#include "base/message.h"
#include "widgets/messages.h"

namespace zk::msg {

// The extensions carry their dot, so they are joined to a base name as they stand. The masks of
// the file filters at the end spell the same extensions out again, and do not follow a change made
// here.
inline constexpr Msg WorkingFileExtension{1019, ".$wp", Msg::Data};
inline constexpr Msg BackupExtension{636, ".dbk", Msg::Data};
inline constexpr Msg FirstAutosaveExtension{29, ".arf", Msg::Data};
inline constexpr Msg SecondAutosaveExtension{4117, ".arb", Msg::Data};
// KeepTracesOfLostSession gives this extension to its copy of the drawing as last saved: "Plan"
// becomes "Plan (Before recovery 01).drf" in the recovery folder, or the next number that is free.
inline constexpr Msg RecoveryExtension{4118, ".drf", Msg::Data};
inline constexpr Msg DxfExtension{873, ".dxf", Msg::Data};
inline constexpr Msg DwgExtension{2332, ".dwg", Msg::Data};
inline constexpr Msg NoDwgWriter{
    2825,
    "DWG files cannot be written here. Export as DXF, which every program that reads DWG reads too. Nothing was "
    "written."};

// "Plan (Copy 01).qaf"
inline constexpr Msg CopyNumberOpens{4109, " (Copy ", Msg::Data};
inline constexpr Msg RecoveryNumberOpens{4113, " (Before recovery ", Msg::Data};
inline constexpr Msg SessionNumberOpens{4114, " (Session ", Msg::Data};
// It closes the number that any of the three texts above opens: "Plan", " (Copy ", "01", ")" and
// ".qaf" make the name in the example. The openers end in a blank because the number follows at
// once.
inline constexpr Msg NumberCloses{4110, ")", Msg::Data};
// The dot at the end is part of this text, so an extension joined to it must come without its own:
// ".dbk" would give two dots.
inline constexpr Msg CompanionSuffix{4116, " (Backup).", Msg::Data};
inline constexpr Msg SessionFolderSuffix{4129, " Sessions", Msg::Data};
inline constexpr Msg NewDrawingName{4571, "Drawing", Msg::Data};

// Opening
inline constexpr Msg OpenItInstead{3051, "Do you want to open it?"};
// Asked when a drawing is to be opened and neither its file nor an autosave that loads is there.
// Yes goes on to create it, from the template if there is one; anything else opens nothing.
inline constexpr Msg CreateIt{3052, "Do you want to create it?"};
// OpenDrawingFile says this, with MayHaveMoved on the next line, only when the caller wants a
// report and there is no file, no open drawing and no recoverable autosave of that name. A drawing
// that was never saved may still live in the last two.
inline constexpr Msg DrawingNotFound{3057, "That drawing was not found."};
inline constexpr Msg MayHaveMoved{3058, "It may have been moved, renamed or deleted."};
// ConfirmTakingName joins this and the next three texts around two names: "The file Plan.dxf will
// be opened as Plan.qaf, which already exists." Then comes an empty line and the question. The
// blanks at the joins are needed, as the code adds none. The second name is given with its folder
// when that differs from the source's.
inline constexpr Msg WillBeOpened{4134, "The file "};
inline constexpr Msg WillBeOpenedAs{4135, " will be opened as "};
inline constexpr Msg WhichExists{4136, ", which already exists."};
inline constexpr Msg SavingReplacesIt{4137, "Saving will replace that drawing. Do you want to go on?"};
inline constexpr Msg CannotMakeWorkingCopy{1838, "No working copy of the drawing could be made. "};
// The fault's number is joined to the end, hence the colon and the blank.
inline constexpr Msg CannotExpand{4573, "This file is damaged, or is not a drawing. Fault number: "};
inline constexpr Msg DrawingTooOld{
    9901, "This drawing is from a version before 11, which cannot be read. Save it with version 11 or later first."};
inline constexpr Msg DrawingPartlyDamaged{
    9902, "Parts of this drawing are damaged. Keep its backup and autosave files until you have checked it."};
inline constexpr Msg EnterPassword{279, "Enter the password:"};
// A batch run does not stop to ask: OpenDrawingForBatch returns a drawing with a password as an
// error.
inline constexpr Msg PasswordTitle{9400, "Password Dialog"};
inline constexpr Msg ImagesMissing{4570, "Some image files were not found. You can look for them next."};

// Recovery
inline constexpr Msg RecoveryCaption{4104, "Drawing recovered"};
// The drawing's name goes before it, without folder or extension, so it starts with a blank and in
// lower case. It ends with a blank because SavedStateIsKept may follow.
inline constexpr Msg WasNotClosed{4105, " was not closed properly, and its autosave is being opened. "};
// Added only if the drawing's file exists. A drawing that was never saved has just its autosave,
// and no saved state to keep.
inline constexpr Msg SavedStateIsKept{4138, "The drawing as it was last saved is kept in the recovery folder."};
// After the drawing's name; the reason follows on a line of its own.
inline constexpr Msg AutosaveNotOpened{9907,
                                       " was not closed properly, but its autosave could not be opened, so neither was "
                                       "the drawing. The autosave is kept: put right what is said below, and open the "
                                       "drawing again."};
// The autosave's full path follows. LoadAutosave shows this for each one that it passes over,
// unreadable ones included, and then tries the next; when none is left, the open goes on with the
// drawing's own file.
inline constexpr Msg AutosaveDamaged{9903, "This autosave is damaged, and was passed over: "};

// Locks
inline constexpr Msg InUseCaption{4095, "Drawing in use"};
inline constexpr Msg IsInUse{4096, " is open elsewhere."};
inline constexpr Msg HolderUser{4097, "User:"};
inline constexpr Msg HolderWorkstation{4098, "Workstation:"};
inline constexpr Msg HolderVersion{766, "Version:"};
inline constexpr Msg HolderDate{4099, "Date opened:"};
inline constexpr Msg HolderTime{4100, "Time opened:"};
// Offered only if the source exists and is not an import file; otherwise the box has nothing but
// an Ok button. Ok opens the copy under the first free numbered name beside the drawing.
inline constexpr Msg OpenACopy{4101, "Do you want to open a copy?"};
inline constexpr Msg ChooseAnotherName{4144, "Choose another name."};
// A lock that failed without meeting another holder does not stop the open: the drawing is shown
// with no lock. Recover, too, hands the old autosave to a document only if that holds its lock.
inline constexpr Msg NoLockNoAutosave{
    9904, " could not be locked; its folder may be read-only. There is no autosave until you save it elsewhere."};

// Saving
inline constexpr Msg SaveChangesTo{2678, "Save changes to '"};
// It closes the quotation mark that SaveChangesTo opens, so the two have to be changed together.
inline constexpr Msg SaveQuestionEnds{2666, "'?"};
inline constexpr Msg AndItsMaterialsIn{5145, " and update the materials of "};
inline constexpr Msg IsOpenAlready{2983, " is open. Close it, or choose another name."};
// This and MayBeReadOnly end in a blank, so that SaveElsewhere can follow either of them on the
// same line.
inline constexpr Msg CannotSaveHere{4106, "The drawing cannot be saved under its own name. "};
inline constexpr Msg MayBeReadOnly{4107, "Its file is read-only. "};
inline constexpr Msg SaveElsewhere{4108, "Save it under another name."};
inline constexpr Msg DrawingNotSaved{637, "The drawing was not saved."};
inline constexpr Msg DrawingSaved{1269, "The drawing was saved."};
inline constexpr Msg SymbolNotWrittenBack{
    5686,
    "The symbol was not written back: the drawing that it came from is closed, or it could not be made. Save it "
    "as a symbol file instead."};
inline constexpr Msg BackupFailed{2667, "The backup copy could not be made. "};
inline constexpr Msg DiskFullCaption{4628, "Not enough space"};
inline constexpr Msg CannotWriteDrawing{4625, "The drawing could not be written. Your work is still open."};
// The sentence is left open: what is joined to it has to name the thing that lacks space.
inline constexpr Msg NotEnoughSpace{4626, "There is not enough free space for "};
inline constexpr Msg MemoryDiskRefused{9905, "Drawings are not saved to a disk that is held in memory: "};
inline constexpr Msg CompressionFailed{4622, "The drawing could not be compressed, and will be saved as it is. "};
inline constexpr Msg CompressionNotStarted{4623, "There is not enough memory."};
inline constexpr Msg NoSessionFolder{4659, "The folder for the session copies could not be created."};
inline constexpr Msg Autosaved{4583, "The drawing was autosaved."};
inline constexpr Msg AutosaveFailed{9906, "The autosave failed. "};

// The file dialogs. Filters are pairs of a description and its masks, and can be joined.
inline constexpr Msg NewDrawingTitle{3054, "New Drawing"};
// Several drawings can be chosen at once; OpenDrawingDialog then opens them one after another,
// with the same intent and template.
inline constexpr Msg OpenDrawingTitle{3055, "Open Drawing"};
inline constexpr Msg SaveDrawingTitle{2681, "Save Drawing As"};

// The caption of the first filter of File > Open, before the masks of all the others.
inline constexpr Msg EveryKindThatOpens{9864, "Everything that opens"};
// Each filter ends with a bar, so the next can be appended with nothing between them. Without it,
// the masks of one would run into the description of the next.
inline constexpr Msg EarlierDrawingFilter{2673, "Earlier drawings (*.zk5)|*.zk5|", Msg::Data};
inline constexpr Msg BackupFilter{2850, "Backups (*.dbk)|*.dbk|", Msg::Data};
// Masks of one filter are parted by semicolons, since a bar would start a new description.
inline constexpr Msg AutosaveFilter{2674, "Autosaves (*.arf, *.arb)|*.arf;*.arb|", Msg::Data};
inline constexpr Msg RecoveryFilter{2675, "Recovery files (*.drf, *.$wp)|*.drf;*.$wp|", Msg::Data};
inline constexpr Msg DwgFilter{2773, "DWG files (*.dwg)|*.dwg|", Msg::Data};
inline constexpr Msg DxfFilter{2774, "DXF files (*.dxf)|*.dxf|", Msg::Data};
inline constexpr Msg AllFilesFilter{2677, "All files|*.*|", Msg::Data};
// The three version filters share the mask *.qaf and so list the same files. Only the filter that
// was picked tells the versions apart, not the name of the file.
inline constexpr Msg Version13Filter{5493, "Drawings (*.qaf)|*.qaf|", Msg::Data};
inline constexpr Msg Version12Filter{5494, "Version 12 drawings (*.qaf)|*.qaf|", Msg::Data};
inline constexpr Msg Version11Filter{5495, "Version 11 drawings (*.qaf)|*.qaf|", Msg::Data};

}  // namespace zk::msg
