/*
 * Keeps a drawing's batch choice in attributes of the drawing itself, and turns that choice into
 * run commands. Number 0 holds the bits, and the numbers from 1 hold the entries without a gap, so
 * reading and deleting walk the numbers in order and stop at the first one missing.
 */
#include "plot/batch/drawing_choice.h"

#include <fmt/format.h>

#include "base/text/strings.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/layout/sheets.h"

namespace zk {
namespace {

constexpr std::string_view ViewPrefix = "3DV-";
constexpr std::string_view SheetPrefix = "Sheet-";
constexpr std::size_t MostEntryLength = 81;
constexpr int MostEntries = 999;

std::string ChoiceAttribName(int number) { return fmt::format("ZK-BATCHP{:03d}", number); }

}  // namespace

batchstates ReadDrawingBatchChoice(Drawing& drawing) {
    batchstates choice;
    bool found = false;
    if (const auto bits = AtrFindInChain(drawing, ChoiceAttribName(0))) {
        found = true;
        // An attribute of another kind leaves the bits at zero but still counts as a stored
        // choice.
        if (bits->kind == AttribKind::Integer) choice.bits = static_cast<std::uint32_t>(bits->integer);
    }
    for (int number = 1; number <= MostEntries; ++number) {
        const auto entry = AtrFindInChain(drawing, ChoiceAttribName(number));
        if (!entry) break;
        found = true;
        if (IsTextKind(entry->kind)) choice.entries.emplace_back(entry->text.view());
    }
    // The default is for a drawing with no such attribute. Writing always adds number 0, so a
    // choice with nothing ticked reads back empty and does not fall to it.
    if (!found && choice.entries.empty()) {
        const PlotVars& plot = drawing.Vars().plot;
        if (plot.layoutMode) {
            choice.entries.push_back(std::string(SheetPrefix) + GetSheetName(drawing, plot.currentSheet));
        } else {
            choice.bits |= 1;
        }
    }
    return choice;
}

void WriteDrawingBatchChoice(Drawing& drawing, const batchstates& choice) {
    DelAtrsNamed(drawing, ChoiceAttribName(0));
    AddAtrToChain(drawing, IntegerAttrib(ChoiceAttribName(0), static_cast<std::int32_t>(choice.bits)));
    // The condition does the deleting. Entries left over from a longer old list would otherwise be
    // read after the new ones.
    for (int number = 1; number <= MostEntries && DelAtrsNamed(drawing, ChoiceAttribName(number)); ++number) {
    }
    for (int number = 1; const std::string& entry : choice.entries) {
        AddAtrToChain(drawing, TextAttrib(ChoiceAttribName(number++), entry.substr(0, MostEntryLength)));
    }
}

BatchCommandList StoredPlotTargets(Drawing& drawing) {
    const batchstates choice = ReadDrawingBatchChoice(drawing);
    BatchCommandList targets;
    if (choice.bits & 1) targets.push_back({BatchCommand::CurrentView, {}});
    const auto& quick = drawing.Vars().views.quick;
    for (int k = 1; k <= QuickViewCount; ++k) {
        // Bits of 5 give the current view (1) and the 2D view 1, as k = 1 tests 1 << 2 = 4.
        if (choice.bits & (1U << (k + 1)))
            targets.push_back({BatchCommand::ViewByName, std::string(Trim(quick.at(k - 1).name))});
    }
    // Entries keep their stored order; one with neither prefix gives no command.
    for (const std::string& entry : choice.entries) {
        if (entry.starts_with(ViewPrefix))
            targets.push_back({BatchCommand::View3dByName, entry.substr(ViewPrefix.size())});
        if (entry.starts_with(SheetPrefix)) targets.push_back({BatchCommand::Sheet, entry.substr(SheetPrefix.size())});
    }
    return targets;
}

}  // namespace zk
