/*
 * Holds what is chosen before a batch plot starts: a tree of ticked targets in one drawing or a
 * list of drawing files, together with the output options. ForDrawing fills the tree from the
 * choice stored in the drawing, while AddDrawings and Load append files. BuildSession turns the
 * ticks into a command list, and RunOptionsOf turns the options into those of a run. The tree,
 * groups_ and entries_ share node numbers as their index, so nodes have to be added through
 * AddNode.
 */
#include "plot/batch/batch_setup.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/batch/drawing_choice.h"
#include "plot/batch/messages.h"
#include "plot/layout/sheets.h"

namespace zk {
namespace {

constexpr std::string_view Section = "BatchPlot";
constexpr std::string_view SessionFolderKey = "SessionFilesFolder";

// The stored entries carry these before a target's name; the tree shows the name alone.
constexpr std::string_view TwoDPrefix = "2DV-";
constexpr std::string_view ViewPrefix = "3DV-";
constexpr std::string_view SheetPrefix = "Sheet-";
// The longest text of each kind of target, its prefix included.
constexpr std::size_t TwoDLength = 15;
constexpr std::size_t ViewLength = 85;
constexpr std::size_t SheetLength = 86;

// The length includes the prefix and counts bytes: "3DV-" with 85 keeps at most 81 bytes of the
// name. A length no greater than the prefix yields the prefix alone; without that test the
// unsigned subtraction would wrap round.
std::string Cut(std::string_view prefix, std::string_view name, std::size_t length) {
    return std::string(prefix) + std::string(name.substr(0, length > prefix.size() ? length - prefix.size() : 0));
}

}  // namespace

BatchSetupSettings ReadBatchSetupSettings() {
    return {.twoDViews = Read_Ini_Bool(Section, "2DViewSupport", false),
            .sessionFolder = WithSlashes(Read_Ini_String(Section, SessionFolderKey))};
}

// The remembered folder counts only while it exists. Otherwise the folder of plot files is used,
// and the setting stays as it was.
FilePath SessionFolder() {
    const FilePath folder = ReadBatchSetupSettings().sessionFolder;
    if (!folder.empty() && FolderExists(folder)) return folder;
    return GetPathDir(PathEntry::PlotFiles, CreateFolder::Yes);
}

void RememberSessionFolder(const FilePath& folder) {
    Write_Ini_String(Section, SessionFolderKey, FromUtf8(folder.native()));
}

BatchSetup BatchSetup::ForDrawing(Drawing& drawing, bool twoDViews) {
    BatchSetup setup;
    setup.mode_ = BatchSetupMode::Drawing;
    const batchstates stored = ReadDrawingBatchChoice(drawing);
    // The whole text has to match, prefix and cut included, so a target must be written here
    // exactly as CollectTicks puts it together again.
    const auto storedEntry = [&](const std::string& entry) {
        return std::ranges::find(stored.entries, entry) != stored.entries.end();
    };
    const auto tick = [](bool on) { return on ? Tick::On : Tick::Off; };

    setup.AddNode(GetMsg(msg::CurrentViewSuffix), -1, tick(stored.bits & 1), TargetGroup::CurrentView);
    int group = -1;
    const auto addToGroup = [&](Msg caption, TargetGroup kind, std::string_view prefix, const std::string& full,
                                Tick ticked) {
        // A heading is made when the first member of its kind arrives, so a kind without members
        // has none. Members of one kind must come in one run, since returning to an earlier kind
        // would start a second heading.
        if (group < 0 || setup.GroupOf(group) != kind) group = setup.AddNode(GetMsg(caption), -1, Tick::Off, kind);
        setup.AddNode(full.substr(prefix.size()), group, ticked, kind);
    };
    if (twoDViews) {
        const auto& quick = drawing.Vars().views.quick;
        // Views with an empty name get a node too, because CollectTicks finds the bit by counting
        // nodes. View 1 is bit 2 (value 4) and view 2 is bit 3 (value 8); bit 0 belongs to the
        // current view.
        for (int k = 1; k <= QuickViewCount; ++k) {
            const std::string full = Cut(TwoDPrefix, Trim(quick.at(k - 1).name), TwoDLength);
            addToGroup(msg::TwoDViewsGroup, TargetGroup::TwoDViews, TwoDPrefix, full,
                       tick(stored.bits & (1U << (k + 1))));
        }
    }
    for (const SavedViewRec& view : SavedViews(drawing)) {
        if (view.hidden) continue;
        const std::string full = Cut(ViewPrefix, Trim(view.name.view()), ViewLength);
        addToGroup(msg::NamedViewsGroup, TargetGroup::NamedViews, ViewPrefix, full, tick(storedEntry(full)));
    }
    for (int sheet = 0; sheet < SheetCount; ++sheet) {
        if (!SheetHasDetails(drawing, sheet)) continue;
        const std::string full = Cut(SheetPrefix, GetSheetName(drawing, sheet), SheetLength);
        addToGroup(msg::SheetsGroup, TargetGroup::Sheets, SheetPrefix, full, tick(storedEntry(full)));
    }
    return setup;
}

// Headings push an entry as well, an empty one, so that the returned number fits all three
// containers.
int BatchSetup::AddNode(std::string text, int parent, Tick tick, TargetGroup group, TBPFileOverrides entry) {
    const int node = tree_.Add(std::move(text), parent, tick);
    groups_.push_back(group);
    entries_.push_back(std::move(entry));
    return node;
}

// What `count` ticked leaves are, in the number that the count asks for.
Msg BatchSetup::Ticked(int count) const {
    if (mode_ == BatchSetupMode::Drawing) return count == 1 ? msg::BatchTarget : msg::BatchTargets;
    return count == 1 ? msg::BatchDrawing : msg::BatchDrawings;
}

std::string BatchSetup::CountText() const {
    const int ticked = TickedLeaves();
    return fmt::format("{} {}{}", ticked, GetMsg(Ticked(ticked)), GetMsg(msg::CountSelected));
}

// Clearing a drawing's tree only unticks, so something must be ticked; clearing a file list
// empties it, so unticked files count too.
bool BatchSetup::MayClearAll() const {
    return mode_ == BatchSetupMode::Drawing ? TickedLeaves() > 0 : !tree_.TopNodes().empty();
}

std::string BatchSetup::Confirmation(int copies) const {
    std::string text = GetMsg(msg::ConfirmBatchPlot);
    if (copies > 1) text += fmt::format(" {} {}", copies, GetMsg(msg::ConfirmCopiesOf));
    const int ticked = TickedLeaves();
    return text + fmt::format(" {} {}{}", ticked, GetMsg(Ticked(ticked)), GetMsg(msg::QuestionMark));
}

void BatchSetup::AddDrawings(const std::vector<FilePath>& files) {
    if (mode_ != BatchSetupMode::Files) return;
    for (const FilePath& file : files)
        AddNode(FromUtf8(file.native()), -1, Tick::On, TargetGroup::None, {.file = file});
}

// A tree of top nodes alone, in files mode: removing one keeps the others' places in step with their entries.
void BatchSetup::Remove(int node) {
    if (mode_ != BatchSetupMode::Files || node < 0 || node >= tree_.Size()) return;
    // The nodes are numbered anew as they are added, so node numbers held from before the call no
    // longer apply. This relies on a default BatchSetup being in files mode.
    BatchSetup kept;
    for (const int top : tree_.TopNodes()) {
        if (top != node) kept.AddNode(tree_.TextOf(top), -1, tree_.TickOf(top), TargetGroup::None, entries_.at(top));
    }
    *this = std::move(kept);
}

void BatchSetup::ClearAll() {
    if (mode_ == BatchSetupMode::Files) {
        *this = BatchSetup();
        return;
    }
    // Only the top nodes are set here; targets under a heading depend on the tree passing the tick
    // down.
    for (const int top : tree_.TopNodes()) tree_.Set(top, Tick::Off);
}

Result<int> BatchSetup::Load(const FilePath& file, const ProjectSettings& settings) {
    if (mode_ != BatchSetupMode::Files) return 0;
    const Result<std::vector<TBPFileOverrides>> entries = ReadSessionFile(file, settings);
    // The file is read in full before any node is added, so a failure leaves the list unchanged.
    if (!entries) return entries.error();
    for (const TBPFileOverrides& entry : *entries) {
        AddNode(FromUtf8(entry.file.native()), -1, Tick::On, TargetGroup::None, entry);
    }
    return static_cast<int>(entries->size());
}

// Only the paths of ticked drawings are written, in tree order; the other overrides of an entry
// are not passed on.
Result<> BatchSetup::Save(const FilePath& file) const {
    std::vector<FilePath> drawings;
    for (const int top : tree_.TopNodes()) {
        if (tree_.TickOf(top) == Tick::On) drawings.push_back(entries_.at(top).file);
    }
    return WriteDrawingList(file, drawings);
}

// Depth first: the 2D views count from 1 in the order of the tree, and that count is their bit.
batchstates BatchSetup::CollectTicks() const {
    batchstates choice;
    int twoD = 0;
    for (int node = 0; node < tree_.Size(); ++node) {
        // Skips the headings, which carry the same group as their members and would otherwise be
        // counted as a 2D view or stored as a target.
        if (!tree_.ChildrenOf(node).empty()) continue;
        const bool on = tree_.TickOf(node) == Tick::On;
        switch (groups_.at(node)) {
        case TargetGroup::CurrentView:
            if (on) choice.bits |= 1;
            break;
        case TargetGroup::TwoDViews:
            // Counted whether ticked or not: with only the second view ticked, twoD is 2 and the
            // bits become 1 << 3, which is 8.
            ++twoD;
            if (on) choice.bits |= 1U << (twoD + 1);
            break;
        case TargetGroup::NamedViews:
            // The tree shows the name alone, so the prefix goes back on: "Front" is stored as
            // "3DV-Front".
            if (on) choice.entries.push_back(std::string(ViewPrefix) + TextOf(node));
            break;
        case TargetGroup::Sheets:
            if (on) choice.entries.push_back(std::string(SheetPrefix) + TextOf(node));
            break;
        case TargetGroup::None: break;
        }
    }
    return choice;
}

// In files mode the drawing is not used. In drawing mode the three commands are the same whatever
// is ticked; the ticks travel through the choice written to the drawing, and a null drawing means
// that nothing is stored.
BatchCommandList BatchSetup::BuildSession(Drawing* drawing) const {
    BatchCommandList list;
    if (mode_ == BatchSetupMode::Files) {
        std::vector<TBPFileOverrides> chosen;
        for (const int top : tree_.TopNodes()) {
            if (tree_.TickOf(top) != Tick::Off) chosen.push_back(entries_.at(top));
        }
        return BuildFilesSession(chosen);
    }
    const batchstates choice = CollectTicks();
    list.push_back({BatchCommand::Prepare, {}});
    list.push_back({BatchCommand::GetViewsToPlot, {}});
    list.push_back({BatchCommand::End, {}});
    if (drawing) WriteDrawingBatchChoice(*drawing, choice);
    return list;
}

bool PdfGroupsEnabled(const BatchSetupOptions& options) {
    return options.plotToFile && options.format == BatchFileFormat::Pdf;
}

// Copies apply to the printer and to plot files; PDF output is the one case without them.
bool CopiesEnabled(const BatchSetupOptions& options) { return !PdfGroupsEnabled(options); }

void OutputOptionChanged(BatchSetupOptions& options) {
    // Changing to PDF discards the number of copies, and changing back starts from 1. The clamp
    // also raises 0 or a negative number to 1.
    if (!CopiesEnabled(options)) options.copies = 1;
    options.copies = std::clamp(options.copies, 1, MostBatchCopies);
}

// The format matters only when plotting to a file. PlainPltFile is never the result here.
BatchOutput OutputKindOf(const BatchSetupOptions& options) {
    if (!options.plotToFile) return BatchOutput::Printer;
    return options.format == BatchFileFormat::Plt ? BatchOutput::PltFile : BatchOutput::PdfFile;
}

// The output folder and the drawing keep their defaults, empty and null, so a caller that wants a
// run on an open drawing sets it afterwards. Copies are checked again because the options may not
// have been through OutputOptionChanged.
BatchOptions RunOptionsOf(const BatchSetupOptions& options) {
    return {.ignoreBusy = options.ignoreBusy,
            .output = OutputKindOf(options),
            .log = options.log,
            .copies = CopiesEnabled(options) ? options.copies : 1,
            .pdfGroups = options.plotToFile ? options.pdfGroups : PdfGroups::Layers,
            .skipRedraws = options.skipRedraws};
}

// One object for the whole program, made on the first call and handed out by reference, so a
// change made through it shows in GetBatchCopies and GetBatchOutputKind.
BatchSetupMemory& RememberedBatchSetup() {
    static BatchSetupMemory memory;
    return memory;
}

int GetBatchCopies() {
    const BatchSetupOptions& options = RememberedBatchSetup().options;
    return CopiesEnabled(options) ? options.copies : 1;
}

BatchOutput GetBatchOutputKind() { return OutputKindOf(RememberedBatchSetup().options); }

}  // namespace zk
