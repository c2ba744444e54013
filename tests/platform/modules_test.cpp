#include "platform/modules.h"

#include <cups/cups.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/desktop.h"
#include "platform/images/svg_pictures.h"
#include "platform/printing/spooler_module.h"
#include "platform/web/web_module.h"
#include "support/temp_dir.h"
#include "support/test_desktop.h"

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

// The module's spooler, which it makes at the first call and which keeps a copy of the host that it was given then.
Spooler& ModuleSpooler(bool (*hasDesktop)()) {
    const SpoolerHost host{
        .hasDesktop = hasDesktop,
        .toQString = ToQString,
        .fromQString = FromQString,
        .paintPage = [](QPainter&, PageContent) {},
    };
    const Result<void*> entry = ModuleEntry(PrintModuleName, ZkDesktopSpoolerEntryName);
    if (!entry) throw std::runtime_error(entry.error().text);
    return *reinterpret_cast<ZkDesktopSpoolerEntry>(*entry)(&host);
}

// The module's own spooler answers through the host that it is given.
TEST(PrintModule, DescribesAPrinterThatTheDesktopDoesNotHaveAsNotReady) {
    static int asked = 0;
    Spooler& spooler = ModuleSpooler([] { return ++asked, false; });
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

// A print system of the test's own, with one queue, reached through a socket in a temporary folder: one that refuses
// jobs until it is told to accept them, or one that writes what it would print, as PDF, into a file.
class PrivatePrintSystem {
public:
    enum class Queue { Refusing, WritesPdf };

    explicit PrivatePrintSystem(Queue queue = Queue::Refusing) {
        const std::string root = folder_.Path().native();
        folder_.Write("cupsd.conf", "Listen " + socket_ +
                                        "\nLogLevel warn\n<Location />\n  Order allow,deny\n"
                                        "  Allow all\n</Location>\n");
        folder_.Write("cups-files.conf", "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nCacheDir " + root +
                                             "/cache\nStateDir " + root + "/state\nTempDir " + root +
                                             "/tmp\nErrorLog " + root + "/error_log\nAccessLog " + root +
                                             "/access_log\nPageLog " + root + "/page_log\nFileDevice Yes\n");
        for (const char* sub : {"spool", "cache", "state", "tmp"}) std::filesystem::create_directories(folder_ / sub);
        const std::string conf = (folder_ / "cupsd.conf").native();
        const std::string files = (folder_ / "cups-files.conf").native();
        const char* argv[] = {"cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
        if (posix_spawn(&daemon_, "/usr/sbin/cupsd", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return;
        for (int wait = 0; wait < 200 && !std::filesystem::exists(socket_); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string ppd = folder_.Write("queue.ppd", MinimalPpd).native();
        if (queue == Queue::Refusing) {
            ready_ = Run("lpadmin", "-p Refusing -v file:/dev/null -E -P '" + ppd + "' 2>/dev/null") &&
                     Run("cupsreject", "Refusing");
        } else {
            ready_ = Run("lpadmin", "-p Office -v 'file:" + Printed().native() + "' -E -P '" + ppd + "' 2>/dev/null");
        }
        cupsSetServer(socket_.c_str());
    }
    ~PrivatePrintSystem() {
        cupsSetServer(nullptr);
        if (daemon_ <= 0) return;
        kill(daemon_, SIGTERM);
        waitpid(daemon_, nullptr, 0);
    }

    bool Ready() const { return ready_; }
    bool Accept() const { return Run("cupsaccept", "Refusing"); }

    // What the queue printed, once its job is done; nothing when none was done in time.
    std::optional<std::string> PrintedPage() const {
        for (int wait = 0; wait < 200; ++wait) {
            if (LastJob() && LastJob()->state == IPP_JSTATE_COMPLETED)
                return folder_.Read(Printed().filename().native());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }

    // The orientation that the last job asked for, as the print system took it from the job's options.
    std::optional<int> OrientationRequested() const {
        const auto job = LastJob();
        if (!job) return std::nullopt;
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     "ipp://localhost/printers/Office");
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job->id);
        const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"),
                                                                    &ippDelete);
        ipp_attribute_t* found =
            response ? ippFindAttribute(response.get(), "orientation-requested", IPP_TAG_ENUM) : nullptr;
        if (!found) return std::nullopt;
        return ippGetInteger(found, 0);
    }

private:
    std::filesystem::path Printed() const { return folder_ / "printed.pdf"; }

    struct Job {
        int id;
        ipp_jstate_t state;
    };
    std::optional<Job> LastJob() const {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "Office", 0, CUPS_WHICHJOBS_ALL);
        std::optional<Job> last;
        for (int i = 0; i < count; ++i)
            if (!last || jobs[i].id > last->id) last = Job{jobs[i].id, jobs[i].state};
        cupsFreeJobs(count, jobs);
        return last;
    }

    // One of the print system's own programs, told of this one's socket.
    bool Run(const std::string& program, const std::string& arguments) const {
        return std::system((program + " -h '" + socket_ + "' " + arguments).c_str()) == 0;
    }

    static constexpr const char* MinimalPpd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "REFUSE.PPD"
*Manufacturer: "Office"
*Product: "(Office Laser)"
*ModelName: "Office Laser"
*ShortNickName: "Office Laser"
*NickName: "Office Laser"
*cupsFilter: "application/vnd.cups-pdf 0 -"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)PPD";

    const test::TempDir folder_;
    const std::string socket_ = (folder_ / "cups.sock").native();
    pid_t daemon_ = 0;
    bool ready_ = false;
};

// The page goes to the print system as the painter ends, and a queue that refused it was taken for one that printed.
TEST(PrintModule, APrintQueueThatRefusesTheJobIsAFailureAndOneThatTakesItIsNot) {
    const test::TestDesktop desktop;
    const PrivatePrintSystem system;
    ASSERT_TRUE(system.Ready());
    Spooler& spooler = ModuleSpooler([] { return true; });
    ASSERT_TRUE(spooler.Describe("Refusing").ready);
    const PrintTicket ticket{.printer = "Refusing", .title = "plan", .paper = {2100, 2970}};
    EXPECT_FALSE(spooler.Print(ticket, [](PagePainter&) {}));
    ASSERT_TRUE(system.Accept());
    EXPECT_TRUE(spooler.Print(ticket, [](PagePainter&) {}));
}

// A landscape sheet is asked for as one: the job carried "landscape=false" alone, so that the print system took the
// sheet for a portrait one.
TEST(PrintModule, ALandscapeSheetIsAskedForAsLandscape) {
    const test::TestDesktop desktop;
    const PrivatePrintSystem system(PrivatePrintSystem::Queue::WritesPdf);
    ASSERT_TRUE(system.Ready());
    Spooler& spooler = ModuleSpooler([] { return true; });
    const PrintTicket ticket{
        .printer = "Office", .title = "plan", .paper = {2100, 2970}, .dpi = 72, .landscape = true, .turned = true};
    ASSERT_TRUE(spooler.Print(ticket, [](PagePainter& page) {
        page.UsePen({});
        const DevicePoint along[] = {{0, 10}, {800, 10}};
        page.DrawPolyline(along);
    }));
    const auto printed = system.PrintedPage();
    ASSERT_TRUE(printed);
    constexpr int Landscape = 4;
    EXPECT_EQ(system.OrientationRequested(), Landscape);
    // The sheet is turned onto the A4 paper whole, as the print system feeds it.
    EXPECT_THAT(*printed, HasSubstr("/MediaBox [ 0 0 595 842 ]"));
    EXPECT_THAT(*printed, HasSubstr("/BBox [ 0 0 842 595 ]"));
}

}  // namespace
}  // namespace zk
