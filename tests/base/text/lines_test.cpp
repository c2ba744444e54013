/*
 * Checks the message and error lines: what is logged from them, what is silenced, and how switches
 * and counts are worded.
 */
#include "base/text/lines.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

constexpr Msg On{1, "On"};
constexpr Msg Off{2, "Off"};

TEST(Lines, LogNeitherEmptyNorRepeatedTexts) {
    wrterr("");
    std::vector<std::string> log;
    {
        const LineObserver logger([&log](const LineWrite& write) {
            if (const auto entry = LogEntryFor(write)) log.push_back(*entry);
        });
        // Only a text that repeats the one before it on the same line is left out, so the last "A"
        // is logged, and so is the "A" on the error line.
        for (const char* text : {"", "A", "A", "B", "A"}) wrtmsg(text);
        wrterr("A");
    }
    // The observer ended with the block, so this text is not logged.
    wrtmsg("Unobserved");
    EXPECT_THAT(log, testing::ElementsAre("Message line: A", "Message line: B", "Message line: A", "Error line: A"));
}

TEST(Lines, SilenceOnlyNumberedMessagesWhileMessagesAreOff) {
    SetMessagesOffQuery([] { return true; });
    // The query outlives this test unless it is taken back, and would silence later ones.
    const Finally switchOn([] { SetMessagesOffQuery({}); });

    wrtmsg("Prompt");
    NotAvailable("Roofs");
    wrtmsgi(On);
    wrterri(On);
    // The numbered message left the earlier prompt standing.
    EXPECT_EQ(GetMsgLineText(), "Prompt");
    EXPECT_THAT(GetErrLineText(), testing::EndsWith(": Roofs"));
}

TEST(Lines, ReportSwitchesAndCounts) {
    bool setting = true;
    ToggleWithMsg(setting, On, Off);
    EXPECT_FALSE(setting);
    EXPECT_EQ(GetErrLineText(), "Off");

    WrtCountMsgPair(1, 0);
    EXPECT_EQ(GetErrLineText(), "1 entity selected   0 entities in all");
}

}  // namespace
}  // namespace zk
