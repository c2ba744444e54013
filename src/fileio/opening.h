// Opening and creating drawings. Each function tells the user what went wrong, and gives the drawing that is now
// current for that name, or null.
#pragma once

#include "base/files/file_path.h"
#include "base/result.h"
#include "plot/batch/batch_run.h"

namespace zk {

class Drawing;

enum class OpenIntent { Open, New };

// Deals with all that a name may turn out to be: open already, locked, behind its autosave, an import, or missing.
// A drawing that is created begins as a copy of the template, if that exists.
Drawing* OpenOrCreateDrawing(const FilePath& name, OpenIntent intent, const FilePath& templateFile = {});

// A DWG or DXF file imported as the drawing of that name. The user is asked before a drawing of the name is replaced.
Drawing* ImportDrawingAs(const FilePath& source, const FilePath& name);

// For a name from the command line or the list of recent files: a missing file is not created.
enum class ReportMissing : bool { No, Yes };
Drawing* OpenDrawingFile(const FilePath& name, ReportMissing report = ReportMissing::Yes);

// For a batch plot, without a question: a drawing that another holds, or whose autosave is newer, is refused saying
// why, or with `ignoreBusy` opened from its file. The run's changes are never saved.
Result<BatchDocuments::Opened> OpenDrawingForBatch(const FilePath& name, bool ignoreBusy);
void CloseBatchDrawing(Drawing& drawing);

// Opens a symbol or a reference for editing, under exactly this name. Saving writes it back to where it came from.
Drawing* OpenEditSession(const FilePath& source, const FilePath& name);

// File > New and File > Open.
void OpenDrawingDialog(OpenIntent intent, const FilePath& startFolder = {});

}  // namespace zk
