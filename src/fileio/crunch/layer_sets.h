// Layer sets: the layers of a drawing, each in a layer file of a folder named after the set, with a set file in
// drawing form that keeps their order, names and the views and sheets that show them.
#pragma once

#include <string_view>

#include "base/files/file_path.h"
#include "base/result.h"
#include "kernel/records/drawing.h"

namespace zk {

struct LayerSetOptions {
    bool allLayers = true;  // else only those that are on
    bool includeViews = true;
    bool includeSheets = true;
};

// "Sets/Plan.zls" keeps its layer files in "Sets/Plan".
FilePath LayerSetFolder(const FilePath& setFile);
// The layer file of the set's layer `number` (from 0 in sets written now, from 1 in older ones), with its extension.
FilePath LayerSetMember(const FilePath& setFile, int number, int digits);

// Writes the set beside the old one, and puts it in the old one's place only when all of it is on the disk: on
// failure the old set is as it was, and the error says why. Stopped at any point, as by a power cut, it leaves the old
// set or the new one, which the next save, load or deletion of the set finds whole.
Result<> SaveLayerSet(Drawing& drawing, const FilePath& setFile, LayerSetOptions options);

enum class SetKind { Drawing, Older };

// The kind of set that a file holds, by its first page; nothing for a file that cannot be read.
std::optional<SetKind> LayerSetKind(const FilePath& setFile);

// Appends the set's layers to the drawing, each filled from its layer file, with the set's views and sheets. The
// whole set is read and checked first: when it fails, the drawing is as it was. Returns how many layers came.
Result<int> LoadLayerSet(Drawing& drawing, const FilePath& setFile);

// The set file, its layer files and its folder, if nothing else is left in it. A set that is not there is no fault.
Result<> DeleteLayerSet(const FilePath& setFile);

}  // namespace zk
