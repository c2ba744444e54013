// Turns the entities of a drawing into the records of a DXF file: each kind into its nearest counterpart, and what
// has none into the lines that the drawing pipe makes of it.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "fileio/dxf/writer.h"
#include "fileio/export/export_settings.h"
#include "fileio/export/export_units.h"
#include "fileio/export/shape_file.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/records/symbol.h"

namespace zk {

// A referenced drawing that goes out as a file of its own, beside the one that refers to it. Its layers go out on
// only when a reference to it shows them.
struct ReferenceFile {
    std::string name;  // without folder and extension
    Drawing* drawing = nullptr;
    std::set<std::string> shownLayers;  // full names
};

struct ExportRun {
    Drawing& drawing;
    DxfWriter& dxf;
    int versionCode = 14;
    DxfExportOptions options;
    ExportUnits units;
    std::string outputName;                         // of the file written, without folder and extension
    std::vector<ReferenceFile>* references = {};    // where references to write are queued
    const std::set<std::string>* shownLayers = {};  // when the drawing is referenced: its layers that are shown
    LineShapes* shapes = {};                        // where the patterns of line types go; else only their dashes
};

class EntityExport {
public:
    explicit EntityExport(const ExportRun& run);
    ~EntityExport();

    // The layers of the scope, each with its colour, on and locked state.
    void BuildWriterLayers(LayerScope scope);

    // Every symbol as a block, before the entities that refer to them. False when the user stopped it.
    bool ExportSymbolBlocks();

    // One entity of the drawing, or of the block that is open.
    void EmitEntity(const TEntityRec& ent);

    // As the screen shows it: only lines, continuous, in their pen colours.
    void EmitAsDisplayed(const TEntityRec& ent);

    // The writer's colour for one of the drawing: index colours 1 to 255.
    int MapColour(int colour) const;

    std::string CurrentWriterLayerName(lgl_addr layer);

    // The drawing's own dimension settings, as a new dimension takes them.
    DxfDimStyle DrawingDimStyle() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zk
