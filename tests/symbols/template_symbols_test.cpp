/*
 * Checks how template fields become symbol attributes and how symbol files are appended to a
 * template. The field tests read a TemplateFile held in memory, while the append tests write one
 * to a temporary folder, change it and read it back from disk. Paths inside the symbols folder are
 * stored relative to it and others in full. The last tests cover unreadable templates and the
 * folder helpers.
 */
#include "symbols/templates/template_symbols.h"

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/test_drawing.h"
#include "support/temp_dir.h"
#include "symbols/messages.h"
#include "symbols/support/symbol_fixture.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Gives each field as its kind's number, a colon and its name, so that one string comparison
// covers both.
std::vector<std::string> Described(const std::vector<TemplateField>& fields) {
    std::vector<std::string> described;
    for (const TemplateField& field : fields) {
        described.push_back(std::to_string(static_cast<int>(field.kind)) + ":" + field.name);
    }
    return described;
}

constexpr const char* Standard[] = {"2:Item", "2:Description", "2:Maker", "2:Article", "1:Price", "2:Unit"};

TEST(TemplateFields, AreTheSixStandardOnesThenTheTemplatesOwnUpToTheFirstEmptyLine) {
    EXPECT_THAT(Described(TemplateFields({})), ElementsAreArray(Standard));

    TemplateFile file;
    // The first character sets the kind and is cut off: # gives 0, $ gives 1, X and S give 2.
    // Names end after 12 characters, so FIRE-RATING-CLASS becomes FIRE-RATING-. The empty line
    // ends the list, and SAFTER is not reached.
    file.fields = {"#COUNT", "XNAME", "$UNITPRICE", "SFIRE-RATING-CLASS", "", "SAFTER"};
    std::vector<std::string> expected(std::begin(Standard), std::end(Standard));
    for (const char* own : {"0:COUNT", "2:NAME", "1:UNITPRICE", "2:FIRE-RATING-"}) expected.push_back(own);
    EXPECT_THAT(Described(TemplateFields(file)), ElementsAreArray(expected));

    TemplateFieldReader reader(file);
    int read = 0;
    while (reader.NextTemplateField()) ++read;
    // Six standard fields and four of the template's own make 10. After the read that finds no
    // more, the counter stands one higher.
    EXPECT_EQ(read, 10);
    EXPECT_EQ(reader.Counter(), 11);
}

class TemplateSymbols : public test::DrawingTest {
protected:
    // Writes to the same file name on each call, so a second call in one test would replace the
    // first template. The one field lets a test see that appending leaves the fields alone.
    FilePath WriteTemplate(std::vector<std::string> entries) {
        TemplateFile file = NewTemplate(3, 2);
        file.fields = {"#COUNT"};
        file.entries = std::move(entries);
        const FilePath path = folder_ / "kitchen.ztm";
        EXPECT_TRUE(WriteTemplateFile(path, file));
        return path;
    }

    test::TempDir folder_;
};

TEST_F(TemplateSymbols, GiveTheSymbolAnAttributeOfEachKindAndWriteItBack) {
    TSymbolRec symbol = test::MakeSymbol(drawing, "WALL09");
    TemplateFile file;
    file.fields = {"#COUNT"};
    TemplateFieldReader reader(file);
    while (const std::optional<TemplateField> field = reader.NextTemplateField()) {
        EXPECT_EQ(AddTemplateAttribute(*field, symbol, reader.Counter(), 0), std::nullopt);  // all start blank
    }
    std::vector<std::string> stored;
    // The symbol is looked up again by name, so the attributes compared are those in the drawing
    // and not those of the local record.
    for (const TAttribRec& attribute : Attributes(*FindSymbolByName(drawing, "WALL09"))) {
        stored.push_back(std::to_string(static_cast<int>(attribute.kind)) + ":" + attribute.name.str());
    }
    std::vector<std::string> expected(std::begin(Standard), std::end(Standard));
    expected.push_back("0:COUNT");
    EXPECT_THAT(stored, ElementsAreArray(expected));
}

TEST_F(TemplateSymbols, AppendTheSymbolFileAsTheNextEntryRelativeToTheSymbolsFolderAndInItsCase) {
    const FilePath symbols = folder_ / "Symbols/";
    const FilePath path = WriteTemplate({"chair", "table|table-3d", "Sofa"});
    const Result<int> index = AppendSymbolToTemplate(path, symbols / "Kitchen" / "Wall10.zsy", symbols);
    ASSERT_TRUE(index);
    // The index counts from 0 and an entry with a bar is one entry, so three entries put the new
    // ones at 3 and 4.
    EXPECT_EQ(*index, 3);
    const Result<int> outside = AppendSymbolToTemplate(path, folder_ / "Other" / "Sink.zsy", symbols);
    ASSERT_TRUE(outside);
    EXPECT_EQ(*outside, 4);
    const Result<TemplateFile> written = ReadTemplateFile(path);
    ASSERT_TRUE(written);
    EXPECT_THAT(written->fields, ElementsAre("#COUNT"));
    EXPECT_THAT(written->entries, ElementsAre("chair", "table|table-3d", "Sofa", "Kitchen/Wall10.zsy",
                                              (folder_ / "Other" / "Sink.zsy").generic_string()));
}

// A symbol in a Greek folder lies in the symbols folder only when its letters beyond ASCII are the same.
TEST(TemplateSymbolLine, TakesTheSymbolsFolderInAnyCaseOfItsAsciiLetters) {
    EXPECT_EQ(TemplateSymbolLine("/p/symbols/Κουζίνα/sink.zsy", "/p/Symbols"), "Κουζίνα/sink.zsy");
    // In UTF-8 these two letters are CE 8A and CE 9A. Lowering single bytes by the Windows-1252
    // table would make 8A and 9A equal, and the folders would wrongly match.
    EXPECT_EQ(TemplateSymbolLine("/p/Ί/sink.zsy", "/p/Κ/"), "/p/Ί/sink.zsy");
}

TEST_F(TemplateSymbols, LeaveATemplateThatCannotBeReadAsItWas) {
    const FilePath path = folder_ / "broken.ztm";
    ASSERT_TRUE(WriteFile(path, "not a template\r\n"));
    EXPECT_FALSE(AppendSymbolToTemplate(path, folder_ / "Wall10.zsy", folder_.Path()));
    // A failed append must leave the file's bytes as they were, and must not create a template
    // that was missing.
    EXPECT_EQ(*ReadFile(path), "not a template\r\n");
    EXPECT_FALSE(AppendSymbolToTemplate(folder_ / "missing.ztm", folder_ / "Wall10.zsy", folder_.Path()));
    EXPECT_FALSE(FileExists(folder_ / "missing.ztm"));
}

TEST_F(TemplateSymbols, MakeMissingFoldersAndGoUpTheTree) {
    const FilePath missing = folder_ / "Symbols" / "Kitchen/";
    EXPECT_EQ(CheckSymbolFolder(missing), FolderCheck::Missing);
    EXPECT_EQ(CheckSymbolFolder({}), FolderCheck::Missing);
    ASSERT_TRUE(EnsureFolder(missing));
    EXPECT_EQ(CheckSymbolFolder(missing), FolderCheck::Exists);
    EXPECT_TRUE(EnsureFolder(missing));  // an existing folder is no error
    ASSERT_TRUE(WriteFile(folder_ / "plain", "x"));
    // A plain file stands where a parent folder would be needed, so the folder cannot be made.
    EXPECT_FALSE(EnsureFolder(folder_ / "plain" / "below/"));
    // Going up drops one level and keeps the closing slash. The root is its own parent, so
    // repeated calls end there.
    EXPECT_EQ(FolderAbove(missing), folder_ / "Symbols/");
    EXPECT_EQ(FolderAbove(FilePath("/")), FilePath("/"));
}

}  // namespace
}  // namespace zk
