#include "platform/modules.h"

#include <gmock/gmock.h>

#include "platform/desktop.h"
#include "platform/printing/spooler_module.h"
#include "platform/web/web_module.h"

namespace zk {
namespace {

using testing::HasSubstr;

TEST(ModuleEntry, FindsTheEntryOfEachModuleBuiltBesideTheProgram) {
    for (const auto& [module, entry] : {std::pair{std::string_view("zandrik-web.so"), ZkFetchWebTextEntryName},
                                        std::pair{PrintModuleName, ZkDesktopSpoolerEntryName}}) {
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

}  // namespace
}  // namespace zk
