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
inline constexpr Msg StepStopped{2918, "Stopped."};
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
inline constexpr Msg BatchBinNotFound{2929, "Printer bin not found : "};
inline constexpr Msg BatchFolderNotMade{2930, "Unable to create output directory: "};
inline constexpr Msg BatchPenTableNotFound{2931, "Pen table file not found: "};
inline constexpr Msg BatchDrawingMissing{2860, "the file is not there."};
inline constexpr Msg BatchDrawingInUse{2908, "someone else has it open."};
inline constexpr Msg BatchDrawingNewerAutosave{2912, "its autosave is newer, and waits to be recovered."};
inline constexpr Msg BatchDrawingUnreadable{2914, "it is damaged or no drawing."};
inline constexpr Msg CommandLinesNotRun{2861, "The command lines could not be started."};
inline constexpr Msg BatchCommandNotAvailable{2936, "This command is not available in this version."};

}  // namespace zk::msg
