/*
 * Exports the current drawing through the replaceable entries of TheSkpWriter and checks the
 * messages and the state of the drawing afterwards. A fake writer notes the file name and the
 * symbol references that exist while it runs, which is the one moment when external references
 * stand as symbols. Its answer and its notes live in one shared record, which the fixtures reset,
 * and their destructors put the shipped writer back. The first fixture also replaces the binding
 * of references; the second uses the program's own.
 */
#include "fileio/skp/skp_export.h"

#include <gmock/gmock.h>

#include "base/message.h"
#include "base/text/lines.h"
#include "fileio/skp/messages.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/test_drawing.h"
#include "layers/support/xref_fixture.h"

namespace zk {
namespace {

using namespace testing;

// What the writer saw of the drawing while it ran.
struct Seen {
    // Set by a test before the export: the code that the fake writer returns.
    std::int32_t answer = SkpWritten;
    // Makes the fake writer throw, after it has taken its notes.
    bool raise = false;
    std::vector<std::string> references;  // the names of the symbol references
    std::string file;
};
// The writer entry is a plain function without an object of its own, so its notes are kept in a
// static. They outlast a test and have to be reset before the next export that is checked.
Seen& Writer() {
    static Seen seen;
    return seen;
}

std::int32_t FakeWrite(const ZkHostTable*, std::int32_t, const char* file) {
    // The notes are taken before the throw and the return, so that a failing export also shows
    // what the writer was given.
    Writer().file = file;
    for (const TEntityRec& ent : Entities(CurrentDrawing()))
        if (ent.kind == EntityKind::SymbolRef) Writer().references.push_back(ent.symbolRef.name.str());
    if (Writer().raise) throw std::runtime_error("out of memory");
    return Writer().answer;
}

class SkpExport : public test::DrawingTest {
protected:
    SkpExport() {
        Writer() = {};
        TheSkpWriter().write = FakeWrite;
        // Adds an empty symbol under the wanted name, so that these tests need no referenced
        // drawing on disk.
        TheSkpWriter().bindXRefAsSymbol = [](const TEntityRec& xref, const std::string& name) {
            auto symbol = AddSymbolToDrawing(*xref.drawing, name);
            if (!symbol) return symbol;
            // The name is set again and stored after the symbol was added, so that the symbol
            // carries exactly the name asked for.
            symbol->name = name;
            (void)sym_update(*symbol);
            return symbol;
        };
    }
    ~SkpExport() override {
        TheSkpWriter().write = WriteSketchUpFile;
        TheSkpWriter().bindXRefAsSymbol = kept_;
    }

private:
    // Initialised before the constructor's body runs, and so it holds the program's own entry and
    // not the one the body puts in.
    decltype(SkpWriterEntries::bindXRefAsSymbol) kept_ = TheSkpWriter().bindXRefAsSymbol;

protected:
    // Adds a reference whose display name is kept as an attribute. The entity is stored first,
    // then gets the attribute, and is updated so that the drawing holds the record as the
    // attribute left it.
    void XRef(std::string_view shownAs, bool layerOn) {
        TEntityRec xref = InitEntity(EntityKind::XRef);
        ASSERT_TRUE(ent_add(xref));
        ASSERT_TRUE(AddAtrToChain(xref, TextAttrib("DISPNAME", shownAs)));
        ASSERT_TRUE(ent_update(xref));
        // Switched off last, when the reference is already on the layer.
        if (!layerOn) {
            TLayerRec layer = CurrentLayerRec();
            layer.on = false;
            lyr_put(layer);
        }
    }
};

TEST_F(SkpExport, SaysThatTheModelWasNotWrittenWhateverTheWriterAnswersButNought) {
    EXPECT_TRUE(ExportSketchUpFile("/tmp/house.skp", false));
    EXPECT_EQ(Writer().file, "/tmp/house.skp");
    // These codes share one message with the number added at its end.
    for (const std::int32_t code : {SkpSaveFailed, SkpHostIncomplete, SkpNoModel}) {
        Writer().answer = code;
        EXPECT_FALSE(ExportSketchUpFile("/tmp/house.skp", false));
        EXPECT_EQ(GetErrLineText(), GetMsg(msg::SketchUpNotWritten) + std::to_string(code));
    }
    // This code has a message of its own, without a number.
    Writer().answer = SkpNoWriterLibrary;
    EXPECT_FALSE(ExportSketchUpFile("/tmp/house.skp", false));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SketchUpNotHere));
    Writer().raise = true;
    EXPECT_FALSE(ExportSketchUpFile("/tmp/house.skp", false));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SketchUpWriterFailed) + "out of memory");
    // An empty entry must be reported and not called; the destructor restores it.
    TheSkpWriter().write = nullptr;
    EXPECT_FALSE(ExportSketchUpFile("/tmp/house.skp", false));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoSketchUpWriter));
}

TEST_F(SkpExport, WithoutTheMacroLibrariesTheShippedWriterFindsNoneOfTheProgramsFunctions) {
    TheSkpWriter().write = WriteSketchUpFile;
    EXPECT_FALSE(ExportSketchUpFile("/tmp/house.skp", false));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SketchUpNotWritten) + std::to_string(SkpHostIncomplete));
}

TEST_F(SkpExport, GivesTheWriterReferencesAsSymbolsForTheWhileOfTheExportOnly) {
    XRef("Neighbour", true);
    Writer().answer = SkpSaveFailed;  // the conversion is undone on every path
    EXPECT_FALSE(ExportSketchUpFile("/tmp/house.skp", true));
    EXPECT_THAT(Writer().references, ElementsAre("Neighbour"));
    EXPECT_THAT(Entities(*drawing).ToVector(), ElementsAre(Field(&TEntityRec::kind, EntityKind::XRef)));
    EXPECT_FALSE(FindSymbolByName(*drawing, "Neighbour"));

    // The fake writer appends to its list, so without this reset "Neighbour" would still be in it.
    Writer() = {};
    // With false the references are not converted, so the writer finds no symbol reference.
    EXPECT_TRUE(ExportSketchUpFile("/tmp/house.skp", false));
    EXPECT_THAT(Writer().references, IsEmpty());
}

TEST_F(SkpExport, LeavesReferencesOnLayersThatAreOffAlone) {
    XRef("Hidden", false);
    EXPECT_TRUE(ExportSketchUpFile("/tmp/house.skp", true));
    EXPECT_THAT(Writer().references, IsEmpty());
}

// With the program's own bind of references into symbols.
class SkpExportOfReferences : public test::XRefCommandTest {
protected:
    // Replaces the write entry alone, which is why the destructor has just that one to restore.
    SkpExportOfReferences() {
        Writer() = {};
        TheSkpWriter().write = FakeWrite;
    }
    ~SkpExportOfReferences() override { TheSkpWriter().write = WriteSketchUpFile; }
};

TEST_F(SkpExportOfReferences, NamesTheSymbolsAfterTheReferencesAndTakesThemAwayAfterwards) {
    const FilePath part = WritePlan("part.qaf");
    AddXRef(part);
    AddXRef(part, settran({500, 0, 0}));
    TEntityRec garage = AddXRef(part);
    // A display name takes precedence over the file name, so the third reference becomes "Garage"
    // and not a further numbered part.qaf.
    ASSERT_TRUE(AddAtrToChain(garage, TextAttrib("DISPNAME", "Garage")));
    ASSERT_TRUE(ent_update(garage));
    EXPECT_TRUE(ExportSketchUpFile("/tmp/house.skp", true));
    // The program names each reference by its file, numbered after the first.
    EXPECT_THAT(Writer().references, ElementsAre("part.qaf", "part.qaf(1)", "Garage"));
    for (const char* name : {"part.qaf", "part.qaf(1)", "Garage"})
        EXPECT_FALSE(FindSymbolByName(CurrentDrawing(), name)) << name;
    // The references themselves must be back as they were, with no symbol reference among them.
    for (const TEntityRec& ent : Entities(CurrentDrawing())) EXPECT_EQ(ent.kind, EntityKind::XRef);
}

}  // namespace
}  // namespace zk
