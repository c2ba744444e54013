#include "platform/modules.h"

#include <gmock/gmock.h>

#include "platform/desktop.h"
#include "platform/images/svg_pictures.h"
#include "platform/printing/spooler_module.h"
#include "platform/web/web_module.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

using testing::HasSubstr;

TEST(ModuleEntry, FindsTheEntryOfEachModuleBuiltBesideTheProgram) {
    for (const auto& [module, entry] :
         {std::pair{std::string_view("zandrik-web.so"), ZkFetchWebTextEntryName},
          std::pair{PrintModuleName, ZkDesktopSpoolerEntryName}, std::pair{SvgModuleName, ZkDrawSvgPictureName}}) {
        const Result<void*> found = ModuleEntry(module, entry);
        ASSERT_TRUE(found) << module << ": " << found.error().text;
        EXPECT_EQ(*found, *ModuleEntry(module, entry)) << "loaded once";
    }
}

TEST(ModuleEntry, SaysWhyAModuleOrItsEntryIsMissing) {
    const Result<void*> noModule = ModuleEntry("zandrik-none.so", "Anything");
    ASSERT_FALSE(noModule);
    EXPECT_THAT(noModule.error().text, HasSubstr("zandrik-none.so"));
    EXPECT_FALSE(ModuleEntry("zandrik-none.so", "Anything")) << "and stays missing";

    const Result<void*> noEntry = ModuleEntry(PrintModuleName, "NoSuchEntry");
    ASSERT_FALSE(noEntry);
    EXPECT_THAT(noEntry.error().text, HasSubstr(PrintModuleName));
}

// The module's own spooler answers through the host that it is given.
TEST(PrintModule, DescribesAPrinterThatTheDesktopDoesNotHaveAsNotReady) {
    static int asked = 0;
    static const SpoolerHost host{
        .hasDesktop = [] { return ++asked, false; },
        .toQString = ToQString,
        .fromQString = FromQString,
        .paintPage = [](QPainter&, PageContent) {},
    };
    const Result<void*> entry = ModuleEntry(PrintModuleName, ZkDesktopSpoolerEntryName);
    ASSERT_TRUE(entry) << entry.error().text;
    Spooler& spooler = *reinterpret_cast<ZkDesktopSpoolerEntry>(*entry)(&host);
    const PrinterInfo info = spooler.Describe("No Such Printer");
    EXPECT_EQ(info.name, "No Such Printer");
    EXPECT_FALSE(info.ready);
    EXPECT_THAT(spooler.Names(), testing::IsEmpty()) << "without a desktop";
    EXPECT_GT(asked, 0);
}

// A queue's PPD names its slots with words of its own; a driverless queue answers with keywords, which it shows too.
TEST(PrintModule, ListsTheInputSlotsOfAPpdAndOfADriverlessQueue) {
    const Result<void*> entry = ModuleEntry(PrintModuleName, ZkPaperBinsEntryName);
    ASSERT_TRUE(entry) << entry.error().text;
    const auto bins = reinterpret_cast<ZkPaperBinsEntry>(*entry);

    const test::TempDir folder;
    const std::string ppd = folder
                                .Write("office.ppd", R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "OFFICE.PPD"
*Manufacturer: "Office"
*Product: "(Office Laser)"
*ModelName: "Office Laser"
*ShortNickName: "Office Laser"
*NickName: "Office Laser"
*OpenUI *InputSlot/Paper Source: PickOne
*OrderDependency: 10 AnySetup *InputSlot
*DefaultInputSlot: Auto
*InputSlot Auto/Automatic: ""
*InputSlot Tray2/Tray 2: ""
*InputSlot Manual: ""
*CloseUI: *InputSlot
)PPD")
                                .native();
    const PaperBinSource fromPpd{.ppdFile = ppd.c_str()};
    EXPECT_THAT(bins(&fromPpd), testing::ElementsAre(PaperBin{"Automatic", "Auto", "InputSlot"},
                                                     PaperBin{"Tray 2", "Tray2", "InputSlot"},
                                                     PaperBin{"Manual", "Manual", "InputSlot"}));
    const std::string none = (folder / "none.ppd").native();
    const PaperBinSource missing{.ppdFile = none.c_str()};
    EXPECT_THAT(bins(&missing), testing::IsEmpty());

    const char* const sources[] = {"auto", "tray-1", "manual"};
    const PaperBinSource driverless{.mediaSources = sources, .mediaSourceCount = 3};
    EXPECT_THAT(bins(&driverless), testing::ElementsAre(PaperBin{"auto", "auto", "media-source"},
                                                        PaperBin{"tray-1", "tray-1", "media-source"},
                                                        PaperBin{"manual", "manual", "media-source"}));
}

}  // namespace
}  // namespace zk
