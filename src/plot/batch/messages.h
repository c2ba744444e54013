// The texts of batch plotting.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The names of the run's commands, as its list shows them
inline constexpr Msg BatchOpen{2950, "Open"};
inline constexpr Msg BatchPrepare{2951, "Prepare"};
inline constexpr Msg BatchCurrentView{2952, "CurrentView"};
inline constexpr Msg BatchSheet{2954, "Sheet"};
inline constexpr Msg BatchLayerFile{2956, "LayerFile"};
inline constexpr Msg BatchViewByName{2957, "ViewByName"};
inline constexpr Msg BatchViewByNumber{2958, "ViewByNumber"};
inline constexpr Msg BatchView3dByName{2959, "View3DByName"};
inline constexpr Msg BatchPlot{2961, "Plot"};
inline constexpr Msg BatchClose{2962, "Close"};
inline constexpr Msg BatchEnd{2963, "End"};

inline constexpr Msg DrawingListHeader{2889, "Zandrik Batch Plot Drawing List"};
inline constexpr Msg NotASessionFile{2888, "is no batch plot session. Nothing was loaded from it."};  // after its name
// Then the file's name and a full stop.
inline constexpr Msg UnreadableSessionFile{2904, "The batch plot session cannot be read. Nothing was loaded from "};
inline constexpr Msg SessionFileExtension{2895, "BPS", Msg::Data};

// The run and its log
inline constexpr Msg BatchLogFile{2890, "ZKPlot.log", Msg::Data};
inline constexpr Msg BatchLogTitle{2905, "Batch plot log"};
inline constexpr Msg BatchLogStarted{2944, "Batch plot started"};  // before the date and time
inline constexpr Msg BatchLogEnded{2943, "Batch plot ended"};      // before the date and time
inline constexpr Msg CurrentViewSuffix{2900, "Current view"};
inline constexpr Msg SheetSuffix{2932, "Sheet "};  // before the sheet's name
inline constexpr Msg ViewSuffix{2937, "View "};    // before the view's name
inline constexpr Msg NumberedViewSuffix{2924, "View "};
inline constexpr Msg StepStopped{2918, "Stopped. The drawing is as it was before this command."};
inline constexpr Msg StoppedBeforeRunning{20401, "Stopped before it ran."};
inline constexpr Msg StepPlotted{2919, "Plotted."};
inline constexpr Msg StepWroteFile{2920, " Written to "};  // before the file's name
inline constexpr Msg StepFailed{2921, "Failed: "};
inline constexpr Msg StepSkipped{2922, "Left out, as this drawing failed before."};
inline constexpr Msg OpenFailed{2923, "The drawing cannot be opened: "};  // and why
inline constexpr Msg NothingToPlot{2928, "No drawing is open to plot."};
inline constexpr Msg NoSuchSheet{2933, "There is no sheet \""};
inline constexpr Msg NoSuchViewEnd{2934, "\" in the drawing."};
inline constexpr Msg NoSavedViewNamed{2935, "There is no view \""};
inline constexpr Msg NoSuchNumberedView{2926, "There is no 2D view of the number "};
inline constexpr Msg NoSuchNamedView{2925, "There is no 2D view \""};
inline constexpr Msg NeedsADrawing{2939, "No drawing is open for this command."};
inline constexpr Msg PlotsDone{2940, " of "};  // between the plots done and those planned
inline constexpr Msg PlotsPlannedEnd{2941, " plots done."};
inline constexpr Msg OpensFailed{2942, " of the drawings could not be opened."};  // after their count
inline constexpr Msg BatchPrinterNotFound{2927, "Printer not found : "};
inline constexpr Msg BatchPrinterChosen{20400, "Plots of this drawing go to the printer "};  // before its name
inline constexpr Msg BatchBinNotFound{2929, "Printer bin not found : "};
inline constexpr Msg BatchFolderNotMade{2930, "Unable to create output directory: "};
inline constexpr Msg BatchPenTableNotFound{2931, "Pen table file not found: "};
inline constexpr Msg BatchDrawingMissing{2860, "the file is not there."};
inline constexpr Msg BatchDrawingInUse{2908, "someone else has it open."};
inline constexpr Msg BatchDrawingNewerAutosave{2912, "its autosave is newer, and waits to be recovered."};
inline constexpr Msg BatchDrawingUnreadable{2914, "it is damaged or no drawing."};
inline constexpr Msg BatchDrawingHasPassword{20404,
                                             "it has a password, which nobody is there to type. Open it yourself."};
inline constexpr Msg CommandLinesNotRun{2861, "The command lines could not be started."};
inline constexpr Msg BatchCommandNotAvailable{2936, "This command is not available in this version."};

// The run's window
inline constexpr Msg RunTitle{2964, "Batch Plot Run"};
inline constexpr Msg RunClose{2965, "Close"};
inline constexpr Msg RunStop{2966, "Stop"};
inline constexpr Msg ColumnCommand{2967, "Command"};
inline constexpr Msg ColumnArgument{2968, "For"};
inline constexpr Msg ColumnResult{2969, "Result"};
inline constexpr Msg HideDetails{2948, "Hide Details"};
inline constexpr Msg ShowDetails{2949, "Show Details"};
inline constexpr Msg ConfirmStop{2947,
                                 "Stop the batch plot? A command that runs now stops, and leaves the drawing as it was "
                                 "before it."};
inline constexpr Msg BatchLogCopies{2945, "Each plot on paper is made "};  // before the count
inline constexpr Msg BatchLogCopiesEnd{2946, " times."};                   // after it
inline constexpr Msg StatusOpening{2906, "Opening "};                      // before the drawing's file
inline constexpr Msg StatusCurrentView{2907, "Going to the current view."};
inline constexpr Msg StatusTwoDView{2909, "Going to the 2D view \""};  // before its name
inline constexpr Msg StatusTwoDViewNumber{2910, "Going to the 2D view of the number "};
inline constexpr Msg StatusSavedView{2911, "Going to the view \""};  // before its name
inline constexpr Msg StatusSheet{2913, "Going to the sheet \""};     // before its name
inline constexpr Msg StatusQuoteEnd{14600, "\"."};                   // after the name of a view or sheet
inline constexpr Msg StatusPlotting{2915, "Plotting."};
inline constexpr Msg StatusClosing{2916, "Closing the drawing."};
inline constexpr Msg StatusRunning{2917, "Running "};  // before the command's name
inline constexpr Msg SavedViewNotShown{2938, "The view \""};
inline constexpr Msg SavedViewNotShownEnd{14601, "\" is of no projection that can be plotted."};

// The set-up dialog
inline constexpr Msg SetupTitle{2881, "Batch Plot"};
inline constexpr Msg IgnoreBusy{2882, "Plot drawings that are in use or have newer autosaves from their files"};
inline constexpr Msg SkipRedraws{2883, "Leave the screen alone while the batch runs"};
inline constexpr Msg PlotToFile{2884, "Plot to files"};
inline constexpr Msg AddDrawings{2885, "Add..."};
inline constexpr Msg RemoveDrawing{2970, "Remove"};
inline constexpr Msg ClearAllDrawings{2886, "Clear All"};
inline constexpr Msg LogResults{2887, "Add the results to the log"};  // before the log file's name
inline constexpr Msg BatchTargets{2891, "views and sheets"};          // after their count
inline constexpr Msg BatchDrawings{2892, "drawings"};                 // after their count
inline constexpr Msg BatchTarget{14608, "view or sheet"};             // after a count of one
inline constexpr Msg BatchDrawing{14609, "drawing"};                  // after a count of one
inline constexpr Msg ConfirmBatchPlot{2893, "Plot"};                  // then the copies and what is plotted
inline constexpr Msg ConfirmCopiesOf{2894, "copies of each of"};      // after the count of copies
inline constexpr Msg SessionFilterStart{2896, "Batch plot sessions (*.", Msg::Data};  // then the extension
inline constexpr Msg SessionFilterMiddle{2897, ")|*.", Msg::Data};                    // between the extensions
inline constexpr Msg TwoDViewsGroup{2901, "2D views"};
inline constexpr Msg NamedViewsGroup{2902, "Saved views"};
inline constexpr Msg SheetsGroup{2903, "Sheets"};
inline constexpr Msg OutputFolderTitle{2991, "Output Folder"};
inline constexpr Msg OutputFolderPrompt{3920, "Choose the folder that the plot files and the log are written to."};
inline constexpr Msg OutputFolderButton{14602, "Output Folder..."};
inline constexpr Msg FileFormat{3799, "File format"};
inline constexpr Msg FormatPlt{3800, "PLT"};
inline constexpr Msg FormatPdf{3801, "PDF"};
inline constexpr Msg SessionSaved{14603, "The drawing list is saved in "};       // before the file's name
inline constexpr Msg SessionLoaded{14604, "Drawings added from the session: "};  // before their count

}  // namespace zk::msg
