// The set-up of a batch plot: the tree of what is plotted and the options of the run, and the session that they
// become. With no drawing open it lists drawing files, which can be saved as a session and loaded again; with one
// open, it lists the views and sheets of that drawing, which remembers the ticks.
#pragma once

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/message.h"
#include "base/result.h"
#include "plot/batch/batch_commands.h"
#include "plot/batch/batch_run.h"
#include "plot/batch/drawing_choice.h"
#include "plot/batch/session_files.h"
#include "plot/batch/tick_tree.h"
#include "plot/plot_files.h"

namespace zk {

class Drawing;

enum class BatchSetupMode { Files, Drawing };
enum class BatchFileFormat { Plt = 0, Pdf = 1 };

inline constexpr int MostBatchCopies = 1000;

// Kept for as long as the program runs, and taken from the dialog unless it is cancelled.
struct BatchSetupOptions {
    bool ignoreBusy = true;
    PdfGroups pdfGroups = PdfGroups::None;
    bool skipRedraws = true;
    bool plotToFile = false;
    BatchFileFormat format = BatchFileFormat::Pdf;
    bool log = false;
    int copies = 1;

    bool operator==(const BatchSetupOptions&) const = default;
};

// [BatchPlot] of the program's settings, besides what project files read.
struct BatchSetupSettings {
    bool twoDViews = false;  // "2DViewSupport": the ten numbered 2D views are listed too
    FilePath sessionFolder;  // "SessionFilesFolder"; empty for the output folder
};
BatchSetupSettings ReadBatchSetupSettings();
// Where the session dialogs start: the folder last chosen in them, while it is there.
FilePath SessionFolder();
void RememberSessionFolder(const FilePath& folder);

// What a node of drawing mode stands for.
enum class TargetGroup { None, CurrentView, TwoDViews, NamedViews, Sheets };

class BatchSetup {
public:
    // Files mode, empty.
    BatchSetup() = default;
    // Drawing mode: the drawing's current view, its 2D views if asked, its saved views and its sheets, ticked as the
    // drawing keeps them.
    static BatchSetup ForDrawing(Drawing& drawing, bool twoDViews);

    BatchSetupMode Mode() const { return mode_; }
    const TickTree& Tree() const { return tree_; }
    // A target's name, or a drawing's file.
    const std::string& TextOf(int node) const { return tree_.TextOf(node); }
    TargetGroup GroupOf(int node) const { return groups_.at(node); }
    void Click(int node) { tree_.Click(node); }

    // "3 drawings selected": what is ticked that the run will plot.
    int TickedLeaves() const { return tree_.TickedLeaves(); }
    std::string CountText() const;
    bool MayPlot() const { return TickedLeaves() > 0; }
    bool MayClearAll() const;
    // "Plot 2 copies of each of 3 drawings?"
    std::string Confirmation(int copies) const;

    // Files mode only; in drawing mode these do nothing.
    void AddDrawings(const std::vector<FilePath>& files);
    void Remove(int node);
    // Every top node is unticked; in files mode they go too.
    void ClearAll();
    // The drawings of a session file join those listed, each ticked. How many came, or why none did.
    Result<int> Load(const FilePath& file, const ProjectSettings& settings);
    // The ticked drawings, as a drawing list: without the options and command lines that a project gave them.
    Result<> Save(const FilePath& file) const;

    // The commands of the run, with End last. In drawing mode the ticks are written into the drawing.
    BatchCommandList BuildSession(Drawing* drawing) const;

private:
    Msg Ticked(int count) const;
    int AddNode(std::string text, int parent, Tick tick, TargetGroup group, TBPFileOverrides entry = {});
    batchstates CollectTicks() const;

    BatchSetupMode mode_ = BatchSetupMode::Files;
    TickTree tree_;
    std::vector<TargetGroup> groups_;        // by node
    std::vector<TBPFileOverrides> entries_;  // by node, in files mode
};

// The options of the dialog that go with them.
bool CopiesEnabled(const BatchSetupOptions& options);     // not while one PDF is written for each plot
bool PdfGroupsEnabled(const BatchSetupOptions& options);  // only then
// Puts the copies back to one where they cannot be chosen.
void OutputOptionChanged(BatchSetupOptions& options);
// 0 not to a file, 1 a PLT file, 3 a PDF file.
BatchOutput OutputKindOf(const BatchSetupOptions& options);
// The options of the run that the set-up starts.
BatchOptions RunOptionsOf(const BatchSetupOptions& options);

// What the dialog keeps between showings: its options and the drawings of files mode.
struct BatchSetupMemory {
    BatchSetupOptions options;
    BatchSetup files;
};
BatchSetupMemory& RememberedBatchSetup();

// While a batch runs, the print set-up takes its copies from here: the spin box's while it can be chosen, else 1.
int GetBatchCopies();
BatchOutput GetBatchOutputKind();

}  // namespace zk
