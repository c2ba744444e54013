/*
 * Runs the exchange settings through real ini files in a fresh profile. Switches are kept as keys
 * of the program ini, while the defaults belong to a settings file that is picked by name. The
 * first test covers listing and loading such files. The second writes one struct, checks the raw
 * keys, reads everything back into a new struct and then resets it.
 */
#include "fileio/import/exchange_settings.h"

#include <gmock/gmock.h>

#include <fstream>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using namespace testing;

class ExchangeSettingsPage : public Test {
protected:
    // The directory comes first, since a stream does not create one and would fail silently. The
    // temporary stream closes at the end of its statement, so the text is on disk for the next
    // call.
    void SettingsFile(const std::string& name, const std::string& text) {
        ForceDirs(GetPathDir(PathEntry::Support));
        std::ofstream(GetPathDir(PathEntry::Support) / name) << text;
    }
    test::FreshProfile profile;
};

TEST_F(ExchangeSettingsPage, OffersOnlySettingsFilesWithDefaultsAndShowsTheirValues) {
    SettingsFile("office.ini", "[DEFAULTS]\nLINETYPE=dashed\nFONTNAME=romans\nBASE UNIT=9\nENLARGEMENT=abc\n");
    // Without a DEFAULTS section the file is not offered.
    SettingsFile("other.ini", "[FONTS]\nA=B\n");
    EXPECT_THAT(ExchangeSettingsFiles(), Contains("OFFICE"));
    EXPECT_THAT(ExchangeSettingsFiles(), Not(Contains("OTHER")));

    ExchangeSettings settings = ReadExchangeSettings();
    LoadTranslatorSettings(settings, "office.ini");
    EXPECT_EQ(settings.settingsFile, "OFFICE");
    EXPECT_EQ(settings.defaults.lineType, "DASHED");
    EXPECT_EQ(settings.defaults.font, "ROMANS");
    EXPECT_EQ(settings.defaults.baseUnit, 0);  // outside 0 to 5
    EXPECT_EQ(settings.defaults.enlargement, 1);

    // A file that does not exist shows the defaults of the reads.
    LoadTranslatorSettings(settings, "NOWHERE");
    // The unknown name is kept, and DASHED from the load before is cleared.
    EXPECT_EQ(settings.settingsFile, "NOWHERE");
    EXPECT_EQ(settings.defaults.lineType, "");
}

TEST_F(ExchangeSettingsPage, WritesEverySwitchToItsKeyAndTheDefaultsToTheChosenFile) {
    // The key has the opposite sense of the field: true here reads as defaultLineTypesOnly false,
    // and setting the field writes FALSE.
    Write_Ini_String("DXF_DWG", "Custom Lines", " true ");
    ExchangeSettings settings = ReadExchangeSettings();
    EXPECT_FALSE(settings.defaultLineTypesOnly);
    EXPECT_TRUE(settings.interactive);
    EXPECT_EQ(settings.references, ExportReferences::NotExported);

    settings.settingsFile = "OFFICE";
    settings.defaults.baseUnit = 3;
    settings.defaults.enlargement = 2.5;
    settings.defaults.lineType = "SOLID";
    settings.interactive = false;
    settings.defaultLineTypesOnly = true;
    settings.mergeSymbolLayers = true;
    settings.expandStamps = true;
    settings.references = ExportReferences::BoundToSymbols;
    settings.extract3d = true;
    ASSERT_TRUE(WriteExchangeSettings(settings));

    EXPECT_EQ(Read_Ini_String("DXF_DWG", "Settings File"), "OFFICE.INI");
    EXPECT_EQ(Read_Ini_String("DXF_DWG", "Interactive"), "FALSE");
    EXPECT_EQ(Read_Ini_String("DXF_DWG", "Custom Lines"), "FALSE");
    EXPECT_EQ(Read_Ini_String("DXF_DWG", "Merge Symbol Layers"), "TRUE");
    // One enum value spans two keys: BoundToSymbols turns the plain export off and the binding on.
    EXPECT_EQ(Read_Ini_String("DXF_DWG", "Xref Export"), "FALSE");
    EXPECT_EQ(Read_Ini_String("DXF_DWG", "Bind XRefs to Symbols"), "TRUE");
    EXPECT_EQ(Read_Ini_String("Stamp", "DWGExpand"), "TRUE");
    EXPECT_EQ(Read_Ini_String("General", "Auto Extract 3D"), "TRUE");

    const ExchangeSettings again = ReadExchangeSettings();
    EXPECT_EQ(again.settingsFile, "OFFICE");
    EXPECT_EQ(again.defaults.baseUnit, 3);
    EXPECT_EQ(again.defaults.enlargement, 2.5);
    EXPECT_EQ(again.defaults.lineType, "SOLID");
    EXPECT_EQ(again.references, ExportReferences::BoundToSymbols);
    EXPECT_TRUE(again.defaultLineTypesOnly);
    // No SettingsFile call precedes this, so the write itself must leave a file that can be
    // offered.
    EXPECT_THAT(ExchangeSettingsFiles(), Contains("OFFICE"));

    const ExchangeSettings reset = ResetExchangeSettings("romans");
    EXPECT_EQ(reset.settingsFile, "DXFDWG");
    EXPECT_EQ(reset.defaults.font, "ROMANS");
    EXPECT_TRUE(reset.interactive);
    EXPECT_FALSE(reset.defaultLineTypesOnly);
}

}  // namespace
}  // namespace zk
