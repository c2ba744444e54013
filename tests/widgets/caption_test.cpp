// A control's caption and hint, from one message.
#include <gtest/gtest.h>

#include "widgets/caption.h"

namespace zk::test {
namespace {

TEST(Caption, SplitsAtTheFirstBar) {
    struct Case {
        std::string_view text, caption, hint;
    };
    const Case cases[] = {
        {"Reset|Put the page back as it was first installed", "Reset", "Put the page back as it was first installed"},
        {"|Only a hint", "", "Only a hint"},
        {"Only a caption|", "Only a caption", ""},
        {"No bar at all", "No bar at all", ""},
        {"One|two|three", "One", "two|three"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Both start with a word that no case expects, so a part that is left unwritten fails. The
        // hint comes before the caption in the call.
        std::string caption = "stale", hint = "stale";
        SplitCaptionHint(c.text, hint, caption);
        EXPECT_EQ(caption, c.caption) << c.text;
        EXPECT_EQ(hint, c.hint) << c.text;
    }
}

TEST(Caption, GivesNoWordsForNoMessage) {
    std::string caption = "stale", hint = "stale";
    // The number 0 marks the absence of a message, so the text beside it is ignored and both parts
    // are emptied rather than left as they were.
    SplitCaptionHint(Msg{0, "Not a message"}, hint, caption);
    EXPECT_EQ(caption, "");
    EXPECT_EQ(hint, "");
}

}  // namespace
}  // namespace zk::test
