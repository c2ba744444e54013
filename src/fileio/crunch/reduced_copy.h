// Reduced copies: a chosen part of one drawing copied into a new store, with only the tables that it uses. One engine
// serves the reduced copy that the user saves, the purge before a drawing is saved on closing, the copies for older
// versions, and the import of a drawing file into the current drawing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/files/file.h"
#include "base/files/file_path.h"
#include "base/result.h"
#include "kernel/records/drawing.h"
#include "kernel/records/saved_view.h"
#include "kernel/records/symbol.h"
#include "kernel/store/store.h"

namespace zk {

// A switch that is set carries over only what is used.
struct PurgeSwitches {
    bool symbols = false;
    bool lineTypes = false;
    bool emptyLayers = false;  // layers without entities are left out
    bool hatchPatterns = false;
    bool styles = false;  // of walls, doors and windows
    bool materials = false;

    bool operator==(const PurgeSwitches&) const = default;
};

// Where the switches are kept in the program INI: the dialog's, the purge on saving's, and those of layer sets.
enum class PurgeUse { Manual, Automatic, LayerSets };
PurgeSwitches ReadPurgeSwitches(PurgeUse use);
void WritePurgeSwitches(PurgeUse use, const PurgeSwitches& switches);

// How imported layers meet layers of the same name in the drawing.
enum class LayerMerge { AlwaysNew, Append, ClearFirst };

struct ReducedCopyOptions {
    FileKind kind = FileKind::Drawing13;  // the version of the copy
    PurgeSwitches drop;
    std::vector<lgl_addr> layers;  // of the source, in the order in which they are copied
    std::vector<lgl_addr> views;   // saved views and multi-views of the source
    std::vector<int> sheets;       // numbers of the source's sheets, from 0
    LayerMerge merge = LayerMerge::AlwaysNew;
    bool takeSettings = false;  // an import takes the file's settings and the tables that the drawing lacks
    // Of a layer set that is read: the file that holds the entities of each of `layers`, in the same order.
    std::vector<FilePath> layerFiles;
};

// Layers of one drawing, and what they became in another.
using LayerTranslation = std::map<lgl_addr, lgl_addr>;

// Adds a copy of a saved view of another drawing to a chain of the target, showing the translated layers that it
// showed; its current layer is translated, or else becomes the last that was. Nothing when the target is full.
std::optional<lgl_addr> CopyViewBetween(const SavedViewRec& view, Drawing& target, ChainEnds& chain,
                                        const LayerTranslation& layers);

// A drawing file, plain or compressed, read into memory so that nothing is ever written to it.
Result<std::unique_ptr<Drawing>> OpenDrawingCopy(const FilePath& file);

// Everything of a drawing: all its layers, views, multi-views and sheets.
ReducedCopyOptions EverythingOf(Drawing& drawing);

// A copy in a work file beside the source, which is deleted with this.
class ReducedCopy : Pinned {
public:
    ReducedCopy(std::unique_ptr<Drawing> drawing, FilePath workFile) noexcept
        : drawing_(std::move(drawing)), workFile_(std::move(workFile)) {}
    ~ReducedCopy();

    // Null once the store is closed.
    Drawing* Content() const { return drawing_.get(); }
    const FilePath& WorkFile() const { return workFile_; }
    // Empty layers that were left out.
    int layersLeftOut = 0;

    // Closes the store, whose file is then whole, and opens the file for reading.
    Result<const File*> CloseStore();

private:
    std::unique_ptr<Drawing> drawing_;
    FilePath workFile_;
    std::optional<File> file_;
};

// "Plan.$wp" beside the drawing's file, else "Plan(1).$wp" and so on: the first name that could be made.
Result<FilePath> MakeWorkFileName(const FilePath& drawingFile);

// Builds the copy and brings its file up to date. The source is not changed, and its journal records nothing. An
// entity that cannot be copied fails the whole copy.
Result<std::unique_ptr<ReducedCopy>> BuildReducedCopy(Drawing& source, const ReducedCopyOptions& options);

// The file of a layer set, in memory: the chosen layers without their entities, which lie in files of their own, with
// the chosen views and sheets, the drawing's attributes and its settings.
Result<std::unique_ptr<Drawing>> BuildLayerSetFrame(Drawing& source, const ReducedCopyOptions& options);

// The drawing as it is to be saved on closing, without what it does not use. The user is told nothing yet: of a purge
// that failed, the drawing is saved as it is, which only a save that went through may say.
Result<std::unique_ptr<ReducedCopy>> PurgeForSaving(Drawing& drawing);
// What became of a purge, once the save that it went into is written: failed, or what it left out.
void TellPurge(const Result<std::unique_ptr<ReducedCopy>>& purge);

// Builds the copy and writes it to the file, compressed when the settings ask for it. Whatever fails, the file is as
// it was. The drawing's self-references point at the new file in the copy.
Result<> RunReducedCopy(Drawing& source, const FilePath& file, const ReducedCopyOptions& options);

// A new drawing that another tool fills, in a work file beside the source: its layers are copies of the source's,
// taken as they are needed, or made by name. Finish gives it the source's settings and writes it.
class DrawingForTool : Pinned {
public:
    // Without the source's tables: the tool brings what its entities use.
    static Result<std::unique_ptr<DrawingForTool>> Create(Drawing& source);
    ~DrawingForTool();

    Drawing& Target() const;
    // A layer of that name, linked last.
    Result<lgl_addr> NewLayer(std::string_view name);
    // The layer of the same name as one of the source, or of its symbols: a copy of it, made the first time.
    Result<lgl_addr> LayerFor(lgl_addr sourceLayer);
    // The drawing's current layer is the copy of the source's, which it gets if it has no layer of that name. The file
    // is written plainly, and is as it was when anything fails.
    Result<> Finish(const FilePath& file);

    struct Work;
    explicit DrawingForTool(std::unique_ptr<Work> work);

private:
    std::unique_ptr<Work> work_;
};

// A drawing file of the symbol's entities, on copies of their layers, with the symbols that they use.
Result<> SymbolToDrawing(const TSymbolRec& symbol, const FilePath& file);

// Adds the chosen parts of another drawing to this one; the answer is how many layers came. On failure what was added
// is taken out again. For a layer set, each layer is filled from its file, and the set's current layer becomes the
// drawing's.
Result<int> ImportIntoDrawing(Drawing& source, Drawing& target, const ReducedCopyOptions& options);

}  // namespace zk
