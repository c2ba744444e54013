/*
 * Checks the entry functions through which a macro moves to another state. An entry with arguments
 * copies them into a record owned by the caller and returns a Next that names the state and, in
 * args, points to that record. Entries without arguments return a Next whose args are empty. The
 * browser entry also looks in the drawing for a pending click, and without one it asks for the
 * caller to run again.
 */
#include "macro/builtins/state_entries.h"

#include <gmock/gmock.h>

#include "engine/machine/state_id.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

using test::DrawingTest;

class MacroStateEntries : public DrawingTest {};

TEST_F(MacroStateEntries, FillTheRecordAndStartTheirState) {
    CreateSymbolArgs create;
    TModeRec mode = mode_init(*drawing);
    // Set before the call, because the entry copies the mode into the record and the check below
    // looks for this flag there.
    mode.oneGroup = true;
    const Next created = callSymCreate(mode, {1, 2, 3}, "Chair", {.deleteSources = true, .clearAttribs = true}, create);
    EXPECT_EQ(created.kind, Next::Kind::Start);
    EXPECT_EQ(created.state, StateId::CreateSymbol);
    // The any_cast needs the exact pointer type and throws on another one. Since args holds the
    // address of the caller's record and no copy, that record has to outlive the state that reads
    // it.
    EXPECT_EQ(std::any_cast<CreateSymbolArgs*>(created.args), &create);
    EXPECT_TRUE(create.mode.oneGroup);
    EXPECT_EQ(create.basePoint, (Point{1, 2, 3}));
    EXPECT_EQ(create.name, "Chair");
    EXPECT_TRUE(create.options.deleteSources && create.options.clearAttribs && !create.options.unhighlight);

    TSymbolRec symbol;
    // A recognisable address, so that the records filled below can be traced back to this symbol.
    symbol.addr = {3, 64};
    DrawCellArgs cell;
    EXPECT_EQ(callState414(symbol, 4, false, cell).state, StateId::DrawTemplateCell);
    EXPECT_EQ(cell.symbol, symbol.addr);
    EXPECT_EQ(cell.cell, 4);
    // The false passed as the third argument selects erasing.
    EXPECT_EQ(cell.mode, DrawMode::Erase);
    PlaceSymbolArgs place;
    EXPECT_EQ(callState416(symbol, {5, 6, 0}, place).state, StateId::PlaceSymbol);
    EXPECT_EQ(place.basePoint, (Point{5, 6, 0}));
    PrepareSymbolArgs prepare;
    EXPECT_EQ(callState415({7, 8, 0}, prepare).state, StateId::PrepareTemplateSymbol);
    EXPECT_EQ(prepare.point, (Point{7, 8, 0}));
    ChooseSymbolArgs choose;
    EXPECT_EQ(callState403(choose).state, StateId::ChooseSymbol);
    TemplateFile made;
    TemplateFieldsArgs fields;
    EXPECT_EQ(callState408(made, fields).state, StateId::WriteTemplateFields);
    // The file is handed on by address, so made must live as long as fields is in use.
    EXPECT_EQ(fields.file, &made);
    WriteSymbolArgs write;
    EXPECT_EQ(callSymWrite(symbol, "chair", write).state, StateId::WriteSymbol);
    EXPECT_EQ(write.symbol.addr, symbol.addr);
    EXPECT_EQ(write.name, "chair");
    // A stale newName is planted so that the test fails if the entry leaves it in a record that is
    // used again.
    ReadSymbolArgs read{.newName = "left over"};
    EXPECT_EQ(callSymRead("chair.zsy", true, read).state, StateId::ReadSymbol);
    EXPECT_EQ(read.name, "chair.zsy");
    EXPECT_TRUE(read.newName.empty()) << "the symbol keeps the name that it has in the file";
    EXPECT_TRUE(read.redefine);

    // These entries share one signature without parameters, which lets a table of function
    // pointers cover them.
    const std::pair<Next (*)(), StateId> bare[] = {
        {callState401, StateId::OpenTemplate},     {callState402, StateId::CloseTemplate},
        {callState417, StateId::EditSymbolFields}, {callState426, StateId::SymbolScale},
        {callState427, StateId::TemplateOptions},  {callState428, StateId::SymbolRotation}};
    for (const auto& [entry, state] : bare) {
        const Next next = entry();
        EXPECT_EQ(next.state, state);
        EXPECT_FALSE(next.args.has_value()) << "no record";
    }
}

TEST_F(MacroStateEntries, TheBrowserEntryRunsTheCallerAgainWithoutABrowserClick) {
    PrepareSymbolArgs args;
    // No click is stored yet, so there is no state to start and the result is Again.
    EXPECT_EQ(callState415Browser(args).kind, Next::Kind::Again);
    // Now a click waits in the drawing. The same call has to copy its arguments over the caller's,
    // which shows as cell 2, and mark them as coming from the browser.
    drawing->Get<PendingBrowserClick>().args = PrepareSymbolArgs{.cell = 2};
    const Next next = callState415Browser(args);
    EXPECT_EQ(next.state, StateId::PrepareTemplateSymbol);
    EXPECT_EQ(args.cell, 2);
    EXPECT_TRUE(args.fromBrowser);
}

}  // namespace
}  // namespace zk
