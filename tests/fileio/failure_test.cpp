// Whatever fails, and whenever, no work is lost.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <random>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/files/system_calls.h"
#include "base/settings/paths.h"
#include "base/text/lines.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "fileio/desk.h"
#include "fileio/document.h"
#include "fileio/documents.h"
#include "fileio/load/damage.h"
#include "fileio/register.h"
#include "kernel/support/sample_drawing.h"
#include "support/failing_files.h"
#include "support/test_desktop.h"

namespace zk::test {
namespace {

using Fails = FailingFiles::Fails;

// Calls that fail from the n-th on leave the disk as a process does that stops dead there.
class Failures : public Desk, public WithParamInterface<Fails> {
protected:
    // Each round has its own folder, with a drawing that has one line on the disk, two in its autosave, and three open.
    void ForEveryCall(const std::function<bool(Drawing&)>& operation, const std::function<void(bool done)>& judge) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            const TempDir round;
            plan = round / "plan.qaf";
            Drawing& drawing = Start(plan);
            Draw(drawing);
            ASSERT_TRUE(AutosaveDrawing(drawing));
            Draw(drawing);

            std::optional<FailingFiles> files(std::in_place, n, GetParam());
            const bool done = operation(drawing);
            const bool struck = files->Struck();
            files.reset();

            ASSERT_THAT(OpenDrawings(), SizeIs(1));
            EXPECT_EQ(Count(&CurrentDrawing()), 3);
            judge(done);
            EXPECT_TRUE(SaveDrawing(CurrentDrawing())) << LastBox();
            EXPECT_EQ(CountIn(CurrentDrawing().Path()), 3);
            ReleaseDrawing(CurrentDrawing(), CloseMode::Discard);
            if (struck) continue;
            EXPECT_TRUE(done && n > 5);
            return;
        }
    }

    FilePath Beside(const char* name) const { return plan.parent_path() / name; }

    static auto Explains(const char* file) {
        return AllOf(HasSubstr(file),
                     AnyOf(HasSubstr("Input/output error"), HasSubstr("disk"), HasSubstr("could not be opened"),
                           HasSubstr("Fault number: 102"), HasSubstr("No working copy"), HasSubstr("incomplete")));
    }
};

INSTANTIATE_TEST_SUITE_P(Each, Failures, Values(Fails::Once, Fails::FromThenOn));

TEST_P(Failures, OfASave) {
    ForEveryCall([](Drawing& drawing) { return SaveDrawing(drawing); },
                 [&](bool saved) {
                     EXPECT_EQ(CountIn(plan), saved ? 3 : 1);
                     if (saved || FileExists(Beside("plan.dbk"))) {
                         EXPECT_EQ(CountIn(Beside("plan.dbk")), 1);
                     }
                     if (!saved) {
                         EXPECT_THAT(LastBox(), Explains("plan.qaf"));
                     }
                 });
}

TEST_P(Failures, OfASaveAs) {
    const auto saveAs = [&](Drawing& drawing) {
        namesToChoose = {Beside("other.qaf")};
        return SaveDrawingAs(drawing);
    };
    ForEveryCall(saveAs, [&](bool saved) {
        EXPECT_EQ(CountIn(plan), 1);
        EXPECT_EQ(CurrentDrawing().Path(), saved ? Beside("other.qaf") : plan);
        if (saved || FileExists(Beside("other.qaf"))) {
            EXPECT_EQ(CountIn(Beside("other.qaf")), 3);
        }
        if (saved) return;
        EXPECT_THAT(LastBox(), Explains("other.qaf"));
        EXPECT_EQ(CountIn(Beside("plan.arf")), 2);
    });
}

TEST_P(Failures, OfAnAutosave) {
    ForEveryCall(AutosaveDrawing, [&](bool saved) {
        const bool hasFirst = FileExists(Beside("plan.arf"));
        EXPECT_EQ(CountIn(Beside(hasFirst ? "plan.arf" : "plan.arb")), saved ? 3 : 2);
        if (!saved) {
            EXPECT_THAT(GetErrLineText(), Explains("plan.qaf"));
        }
    });
}

// From its n-th write on, the disk is full: every write fails, as does every call that would make a file larger.
class FullDisk final : SystemCalls, Pinned {
public:
    explicit FullDisk(int nth) : nth_(nth) {}
    bool Struck() const { return writes_ >= nth_; }

private:
    ssize_t Write(int file, std::span<const std::byte> bytes, off_t offset) override {
        if (++writes_ >= nth_) return Full();
        return next_.Write(file, bytes, offset);
    }
    int Resize(int file, off_t size) override { return Struck() ? Full() : next_.Resize(file, size); }
    int Link(const char* from, const char* to) override { return Struck() ? Full() : next_.Link(from, to); }

    static int Full() {
        errno = ENOSPC;
        return -1;
    }

    int writes_ = 0;
    const int nth_;
    SystemCalls& next_ = *active;
    Override<SystemCalls*> installed_{active, this};
};

// A drawing closed on a full disk stays open with its work, and one box says why it was not saved, in words: whether
// the disk fills at the flush of the working copy, in the purge, at the backup or in the write of the drawing's file.
// The message line shows the prompt again, not the purge's last word on its progress.
TEST_F(Desk, StayOpenWhenClosedOnAFullDiskAndSayWhyInOneBox) {
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        const TempDir round;
        plan = round / "plan.qaf";
        Start(plan);
        Draw(CurrentDrawing());
        wrtmsg("Click the first point.");
        const std::size_t asked = boxes.Boxes().size();
        boxes.WillAnswer(Button::Yes);
        bool closed = false;
        bool struck = false;
        {
            const FullDisk disk(n);
            closed = CloseDrawing(CurrentDrawing());
            struck = disk.Struck();
        }
        if (closed) {
            EXPECT_EQ(CountIn(plan), 2);
            EXPECT_GT(n, 3);
            return;
        }
        ASSERT_TRUE(struck);
        ASSERT_THAT(OpenDrawings(), SizeIs(1));
        EXPECT_EQ(Count(&CurrentDrawing()), 2);
        const std::vector<std::string> texts = boxes.Texts();
        ASSERT_EQ(texts.size(), asked + 2) << texts.back();
        EXPECT_THAT(texts.back(), AllOf(HasSubstr("No space left on device"), Not(ContainsRegex("\\([0-9]+\\)"))));
        EXPECT_EQ(GetMsgLineText(), "Click the first point.");
        ReleaseDrawing(CurrentDrawing(), CloseMode::Discard);
    }
}

// Fails, once, the write that fills a working file with a drawing: the only one of more than a page from its start.
class FailingFill final : SystemCalls, Pinned {
public:
    bool Struck() const { return struck_; }

private:
    ssize_t Write(int file, std::span<const std::byte> bytes, off_t offset) override {
        if (offset == 0 && bytes.size() > PageSize && !struck_.exchange(true)) {
            errno = ENOSPC;
            return -1;
        }
        return next_.Write(file, bytes, offset);
    }

    std::atomic<bool> struck_ = false;
    SystemCalls& next_ = *active;
    Override<SystemCalls*> installed_{active, this};
};

using WorkingFiles = Desk;

// The drawing opens while its working file is filled, and is read from what it was filled with until that is there.
TEST_F(WorkingFiles, AFillThatFailedIsMendedByTheFirstFlush) {
    Drawing& saved = Start(plan, 3);
    AddOneOfEverything(saved);
    ASSERT_TRUE(SaveDrawing(saved));
    const int count = Count(&saved);
    ReleaseDrawing(saved, CloseMode::Discard);
    {
        const FailingFill failing;
        Drawing* drawing = OpenDrawingFile(plan);
        ASSERT_NE(drawing, nullptr) << LastBox();
        EXPECT_EQ(Count(drawing), count);
        ASSERT_TRUE(DocumentOf(*drawing).FlushDrawing());
        EXPECT_TRUE(failing.Struck());
    }
    Document& document = DocumentOf(CurrentDrawing());
    EXPECT_EQ(CountIn(document.WorkingFile().Name()), count);
    const std::vector<std::byte> image = CurrentDrawing().Store().Image();
    EXPECT_TRUE(*ReadFile(document.WorkingFile().Name()) ==
                std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
    Draw(CurrentDrawing());
    EXPECT_TRUE(SaveDrawing(CurrentDrawing())) << LastBox();
    EXPECT_EQ(CountIn(plan), count + 1);
}

using Crashes = Desk;

TEST_F(Crashes, ALockCountsWhileItsHolderLivesAndThenTheWorkIsBack) {
    ReleaseDrawing(Start(plan), CloseMode::Discard);
    const pid_t holder = fork();
    if (holder == 0) {
        const FreshProfile other;
        Drawing* drawing = OpenDrawingFile(plan);
        Draw(*drawing, 4);
        AutosaveDrawing(*drawing);
        std::filesystem::remove_all(other.Path());
        raise(SIGSTOP);
    }
    waitpid(holder, nullptr, WUNTRACED);
    const std::string lock = folder.Read("plan.u$r");
    EXPECT_THAT(lock, MatchesRegex("\\[General\\]\r\nTime opened=.+\r\nDate opened=.+\r\nUser name=.+\r\n"
                                   "Workstation name=.+\r\nVersion=13\r\n"));

    std::filesystem::create_symlink(plan, folder / "link.qaf");
    EXPECT_EQ(OpenDrawingFile(folder / "link.qaf"), nullptr);
    boxes.WillAnswer(Button::Ok);
    EXPECT_EQ(Count(OpenDrawingFile(plan)), 1);
    EXPECT_THAT(LastBox(), AllOf(StartsWith("plan is open elsewhere"), HasSubstr("Version:\t13")));
    EXPECT_EQ(GetDrawingName(), "plan (Copy 01)");
    namesToChoose = {plan};
    EXPECT_FALSE(SaveDrawingAs(CurrentDrawing()));
    EXPECT_EQ(folder.Read("plan.u$r"), lock);

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(Count(OpenDrawingFile(plan)), 5);
    EXPECT_EQ(CountIn(GetPathDir(PathEntry::Recovery) / "plan (Before recovery 01).drf"), 1);
}

// A drawing that its file holds as it stands is closed as the user would close it, so that its next open finds nothing
// to recover and says nothing of it.
TEST_F(Crashes, TerminationAutosavesAndKeepsWhatRecoveryNeeds) {
    const TestDesktop desktop;
    const TempDir elsewhere;
    const FilePath saved = elsewhere / "saved.qaf";
    ReleaseDrawing(Start(saved), CloseMode::Discard);
    ASSERT_NE(OpenDrawingFile(saved), nullptr);
    Draw(Start(plan));
    AbandonDrawingsOnTermination(QCoreApplication::quit);
    raise(SIGTERM);
    QCoreApplication::exec();
    signal(SIGTERM, SIG_DFL);

    EXPECT_THAT(OpenDrawings(), IsEmpty());
    EXPECT_THAT(NamesIn(folder.Path()), ElementsAre("plan.arf", "plan.qaf"));
    EXPECT_THAT(NamesIn(elsewhere.Path()), ElementsAre("saved.qaf"));
    EXPECT_THAT(NamesIn(GetPathDir(PathEntry::Swap)), ElementsAre("plan.$wp", "plan.log"));
    EXPECT_EQ(Count(OpenDrawingFile(plan)), 2);
    EXPECT_THAT(ReadFile(GetPathDir(PathEntry::Recovery) / "plan01.log").value_or(""),
                HasSubstr("Error line: The drawing was autosaved.\r\n"));
    const std::size_t asked = boxes.Boxes().size();
    EXPECT_EQ(Count(OpenDrawingFile(saved)), 1);
    EXPECT_EQ(boxes.Boxes().size(), asked);
    EXPECT_FALSE(DocumentOf(CurrentDrawing()).HasUnsavedChanges());
}

// An autosave that a full disk keeps from being opened is neither passed over as damaged nor replaced by the older
// drawing: the open says why it stopped, and once there is room the autosave is recovered.
TEST_F(Crashes, AnAutosaveThatAFullDiskKeepsFromOpeningStopsTheOpenAndStays) {
    Drawing& drawing = Start(plan);
    Draw(drawing);
    ASSERT_TRUE(AutosaveDrawing(drawing));
    ReleaseDrawing(drawing, CloseMode::Forced);
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        const std::size_t asked = boxes.Boxes().size();
        Drawing* opened = nullptr;
        bool struck = false;
        {
            const FullDisk disk(n);
            opened = OpenDrawingFile(plan);
            struck = disk.Struck();
        }
        const std::vector<std::string> texts = boxes.Texts();
        EXPECT_THAT(std::vector(texts.begin() + static_cast<std::ptrdiff_t>(asked), texts.end()),
                    Each(Not(HasSubstr("damaged"))));
        EXPECT_TRUE(FileExists(folder / "plan.arf"));
        if (!opened) {
            ASSERT_TRUE(struck);
            EXPECT_THAT(LastBox(), AllOf(StartsWith("plan was not closed properly, but its autosave could not be"),
                                         HasSubstr("No space left on device")));
            continue;
        }
        EXPECT_EQ(Count(opened), 2);
        ReleaseDrawing(*opened, CloseMode::Forced);
        if (!struck) return;
    }
}

TEST_F(Crashes, DamagedFilesOpenOrAreRefusedAndStayAsTheyWere) {
    Drawing& drawing = Start(plan);
    AddOneOfEverything(drawing);
    ASSERT_TRUE(SaveDrawing(drawing) && AutosaveDrawing(drawing));
    const std::string forms[] = {folder.Read("plan.arf"), folder.Read("plan.qaf")};
    ReleaseDrawing(drawing, CloseMode::Discard);

    std::mt19937 random(1);
    const ScopedPasswordTypist refuses([&](std::string_view label) { return ShowMsgText(label), std::nullopt; });
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        std::string bytes = forms[round % 2];
        switch (round / 2 % 5) {
        case 0: bytes.resize(random() % bytes.size()); break;
        case 1: bytes.resize(random() % (bytes.size() / 8192 + 3) * 8192); break;
        case 2: bytes[random() % 8] = static_cast<char>('0' + random() % 10); break;
        default:
            for (int flip = 0; flip < 40; ++flip)
                bytes[random() % bytes.size()] ^= static_cast<char>(1 << random() % 8);
        }
        folder.Write("plan.qaf", bytes);
        const std::size_t told = boxes.Boxes().size();
        if (Drawing* opened = OpenDrawingFile(plan)) {
            ScreenOf(*opened).Resize(200, 200);
            std::ignore = SurviveDamage([&] { RedrawAll(*opened); });
            ReleaseDrawing(*opened, CloseMode::Discard);
        } else {
            EXPECT_GT(boxes.Boxes().size(), told);
        }
        ASSERT_TRUE(folder.Read("plan.qaf") == bytes);
    }
    EXPECT_THAT(NamesIn(GetPathDir(PathEntry::Swap)), IsEmpty());
}

using BrokenChecksum = Desk;

// The checksum is compared while the store opens the drawing: a file that disagrees with it is refused with the fault,
// whether or not its store could have opened it, and is neither shown nor left in the working folder.
TEST_F(BrokenChecksum, RefusesTheFileWhetherOrNotItsStoreWouldOpenAndLeavesItAsItWas) {
    Drawing& drawing = Start(plan);
    AddOneOfEverything(drawing);
    ASSERT_TRUE(SaveDrawing(drawing));
    ReleaseDrawing(drawing, CloseMode::Discard);
    const std::string saved = folder.Read("plan.qaf");
    ASSERT_EQ(saved.front(), '(');  // compressed, in stored blocks

    constexpr std::size_t FirstBlockData = 255 + 2 + 5;
    for (const std::size_t flipped : {FirstBlockData + 16, saved.size() - 4 - 100}) {
        SCOPED_TRACE(flipped);
        std::string bytes = saved;
        bytes[flipped] ^= 1;
        folder.Write("plan.qaf", bytes);
        EXPECT_EQ(OpenDrawingFile(plan), nullptr);
        EXPECT_THAT(LastBox(), EndsWith("\rThis file is damaged, or is not a drawing. Fault number: 106"));
        EXPECT_THAT(OpenDrawings(), IsEmpty());
        EXPECT_THAT(NamesIn(GetPathDir(PathEntry::Swap)), IsEmpty());
        EXPECT_TRUE(folder.Read("plan.qaf") == bytes);
    }
    folder.Write("plan.qaf", saved);
    Drawing* opened = OpenDrawingFile(plan);
    ASSERT_NE(opened, nullptr);
    ReleaseDrawing(*opened, CloseMode::Discard);
}

}  // namespace
}  // namespace zk::test
