/*
 * Checks that messages are found by line number and labels by column, from texts in memory and
 * from files in a fresh profile. MessageFiles is tested directly first, including copies and use
 * by several threads. The later tests write files into the profile, call LoadMsgFiles or
 * LoadLabelFiles, and read through the global functions; a change to a file or setting counts only
 * after such a load.
 */
#include "base/text/message_files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "base/files/file_system.h"
#include "base/settings/program_ini.h"
#include "base/text/label_files.h"
#include "base/text/messages.h"
#include "base/text/special_chars.h"
#include "base/units/messages.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

const std::string Folder = "Support Files/Messages and Labels/";

TEST(MessageFiles, FindsTheTextOfALineByNumber) {
    // The position of a line counts, not the number written in it: the line marked 2 is message 1.
    // Its text runs from the first bar to the byte AA, which starts a note, and is cut at 253
    // characters. Numbers from 0 downwards look in the second text, so "never" is not reached.
    const MessageFiles files("never\n2|a|b \xAAnote\nplain\n\xAA|x\n5|" + std::string(300, 'x'), "zero\r\n|one", false);
    // The lines are found as far as they are asked for, so a later one is asked for first.
    const std::pair<int, std::string> cases[] = {
        {4, std::string(253, 'x')},
        {1, "a|b "},
        {2, "plain"},
        {3, ""},
        {0, "zero"},
        {-1, "one"},
        {5, "Unable to read message from message file."},
        {INT32_MIN, "Unable to read message from message file."},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(files.Text({number}), text) << number;
}

// The texts are read in place, so they must outlive the copy or move of what they were read from.
TEST(MessageFiles, KeepTheirTextsWhenCopiedOrMoved) {
    std::optional<MessageFiles> loaded = MessageFiles("0|ok\n1|yes", "0|no", false);
    const MessageFiles copy = *loaded;
    const MessageFiles moved = std::move(*loaded);
    // Destroys the original before anything is read. Short texts usually sit inside the string
    // object itself, so even a move puts them at a new address.
    loaded.reset();
    for (const MessageFiles* files : {&copy, &moved}) {
        EXPECT_EQ(files->Text({1}), "yes");
        EXPECT_EQ(files->Text({0}), "no");
    }
}

// Each finds the lines as far as it needs them, while the others read the lines found so far.
TEST(MessageFiles, AnswerOnEveryThreadAtOnce) {
    constexpr int Count = 20000, Threads = 8;
    std::string content;
    for (int line = 0; line < Count; ++line) content += fmt::format("{}|text {}\r\n", line, line);
    const MessageFiles files(content, "", false);
    // Each thread counts in its own element, and the threads are joined at the end of the block,
    // before the counts are read.
    std::vector<int> wrong(Threads);
    {
        std::vector<std::jthread> askers;
        for (int asker = 0; asker < Threads; ++asker) {
            askers.emplace_back([&, asker] {
                for (int step = 1; step < Count; ++step) {
                    // With asker 2 this gives 3, 6, 9 and so on, wrapping at 20000. Number 0 is
                    // skipped because it belongs to the second text, which is empty.
                    const int number = (step * (asker + 1)) % Count;  // each walks the file in its own order
                    if (number > 0 && files.Text({number}) != fmt::format("text {}", number)) ++wrong[asker];
                }
            });
        }
    }
    EXPECT_THAT(wrong, testing::Each(0));
}

TEST(MessageFiles, NeverSpoilData) {
    // The last argument puts numbers in front of texts. A message marked as Data is spared this,
    // and where its line is empty or absent it gives its own text.
    const MessageFiles files("\n2|dwg\n3|", "", true);
    EXPECT_EQ(files.Text({1}), "(2) dwg");
    EXPECT_EQ(files.Text({1, "qaf", Msg::Data}), "dwg");
    EXPECT_EQ(files.Text({2, "qaf", Msg::Data}), "qaf");
    EXPECT_EQ(files.Text({3, "qaf", Msg::Data}), "qaf");
}

TEST(MessageFiles, AreShippedWithTheTextsOfTheConstantsAndOutliveAFailedReload) {
    const test::FreshProfile profile;
    ASSERT_TRUE(LoadMsgFiles());
    ASSERT_TRUE(RemoveFile(profile / (Folder + "ZdrkWin3.Msg")));
    EXPECT_FALSE(LoadMsgFiles());

    for (const Msg message : {msg::CountEntity, msg::ExprMarks, msg::PointColumnsXYZ}) {
        // Asks by number alone, so the text has to come from the files loaded before the failed
        // attempt.
        EXPECT_EQ(GetMsg({message.number}), message.text);
    }
}

TEST(MessageFiles, DecideTheCodesOfTheSpecialCharacters) {
    const test::FreshProfile profile;
    // As many line breaks as the message's number put the new text on exactly that line.
    profile.Write(Folder + "ZdrkWin.Msg", std::string(msg::DegreeCode.number, '\n') + "|#F8");
    ASSERT_TRUE(LoadMsgFiles());
    EXPECT_EQ(MapTextCharA("45\xF8", MapTowards::TrueType), "45\xB0");
    EXPECT_EQ(MapTextCharA("45\xB0", MapTowards::VectorFont), "45\xF8");
}

TEST(LabelFiles, AreCutAtTheColumnsOfTheSecondLine) {
    const test::FreshProfile profile;
    // The bars of the second line, at 4 and 13, set the columns for both files. The bar inside
    // "A|B" is therefore part of the caption, and "Cut" ends before the long caption begins.
    profile.Write(Folder + "ZdrkWin.zlb", "A|B | Either | One or the other\nMv  |Move    |Move it\nCut\n");
    profile.Write(Folder + "ZdrkWin3.zlb", "\nEr  |Erase\n");
    LoadLabelFiles();
    EXPECT_THAT(AllLabelCaptions(), testing::ElementsAre("Either", "Move", "", "", "Erase"));
    EXPECT_EQ(LblGetHint({1}), "One or the other");
    EXPECT_EQ(LblGetHint({-2}), "");
    // None of these numbers has a line, so caption and hint are eight asterisks each.
    for (const int missing : {0, 4, -3}) EXPECT_EQ(LblGetText({missing}) + LblGetHint({missing}), std::string(16, '*'));

    Write_Ini_Integer("MenuBtn", "ShortLabels", 1);
    Write_Ini_Bool("Debug", "ShowLabelNumbers", true);
    LoadLabelFiles();
    EXPECT_EQ(LblGetText({1}), "A|B");
    EXPECT_EQ(LblGetText({-2}), "Er");
    EXPECT_EQ(LblGetHint({2}), "(2)Move it");
    // The number is shown without its sign, and even where the hint is empty.
    EXPECT_EQ(LblGetHint({-2}), "(2)");
}

TEST(LabelFiles, KeepTheShippedColumnsWithoutAFirstFile) {
    const test::FreshProfile profile;
    ASSERT_TRUE(RemoveFile(GetLabelFileName()));
    profile.Write(Folder + "ZdrkWin3.zlb", "12345678|1234567890123456|Hint");
    LoadLabelFiles();
    // Without the first file there is no second line to take columns from, so widths of 8 and 16
    // apply.
    EXPECT_EQ(LblGetText({1}), "********");
    EXPECT_EQ(LblGetText({-1}), "1234567890123456");
}

// The count is taken from the text while its lines are still being found, and from the lines once they are.
TEST(LabelFiles, CountTheLinesOfTheFirstFileAsTheyAreCut) {
    const test::FreshProfile profile;
    // Empties the second file so that the row count below covers the first alone.
    profile.Write(Folder + "ZdrkWin3.zlb", "");
    // A lone carriage return ends a line as well, so "\r\r\n\r" has three; text after the last
    // break counts as a line, but nothing after it does not.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"One|One|Hint", 1}, {"One|One|Hint\r\n", 1}, {"\n\n", 2}, {"\r\r\n\r", 3}, {"A\r\nB", 2},
    };
    for (const auto& [text, lines] : cases) {
        profile.Write(Folder + "ZdrkWin.zlb", text);
        LoadLabelFiles();
        // Asked before AllLabelRows finds every line and again after it, so that both ways of
        // counting are covered.
        EXPECT_TRUE(FirstLabelFileHolds(lines)) << testing::PrintToString(text);
        EXPECT_FALSE(FirstLabelFileHolds(lines + 1)) << testing::PrintToString(text);
        EXPECT_EQ(AllLabelRows().size(), lines);
        EXPECT_FALSE(FirstLabelFileHolds(lines + 1)) << "found: " << testing::PrintToString(text);
    }
    // The last case left two lines, so setting the fifth label makes the list longer.
    SetLabelText(5, "Five", "Five", "The fifth");
    EXPECT_TRUE(FirstLabelFileHolds(5));
}

}  // namespace
}  // namespace zk
