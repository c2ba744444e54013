// Keeping xrefs in line with what happens around them: a drawing saved under another name, saved views that remember
// which layers each xref shows, and a plot that changes those lists for its own use.
#pragma once

#include <string_view>

#include "base/files/file_path.h"
#include "base/scoped.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/drawing.h"

namespace zk {

inline constexpr std::string_view XRefPlotLayerAttrib = "**TEMP4MSP**";

// Points the xrefs that name the old file at the new one, which is then the drawing's own. Locks do not stop it, and
// nothing is journalled.
void RepathXRefsInStore(Drawing& drawing, const FilePath& newName, const FilePath& oldName);

// The name under which an xref keeps the layers that it shows in a saved view.
std::string XRefViewKey(std::string_view viewName);

// Each works on the loaded xrefs of the drawing while it keeps layers per view, and ignores a blank name. Saving
// passes over the xrefs of layers that are off.
void SaveXRefLayersForView(Drawing& drawing, std::string_view viewName);
void RestoreXRefLayersForView(Drawing& drawing, std::string_view viewName);  // xrefs the view knows nothing of stay
void RenameXRefAttributes(Drawing& drawing, std::string_view oldName, std::string_view newName);
void DeleteXRefAttrsNamed(Drawing& drawing, std::string_view viewName);

// Copies of the lists while a plot runs, on the xrefs of the layers that the plot takes, or of all layers when the
// program's settings do not clean up the new way.
void SaveXRefLayersForPlot(Drawing& drawing, Scan layers);
void RestoreXRefLayersAfterPlot(Drawing& drawing, bool restore, Scan layers);
// Holds the copies while the plotter's menu is open, and puts the lists back when it closes. Neither is journalled.
class XRefLayersSetAsideForPlot : Pinned {
public:
    XRefLayersSetAsideForPlot(Drawing& drawing, Scan layers);
    ~XRefLayersSetAsideForPlot();

private:
    Drawing& drawing_;
    Scan layers_;
};
// The lists from before the plot become the view's, for xrefs on layers that are on.
void KeepXRefLayersUnderName(Drawing& drawing, std::string_view viewName);

// Follows the saved views of the drawings: kept, applied and deleted.
void ListenToSavedViews();

}  // namespace zk
