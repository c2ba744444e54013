#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <fstream>

#include "base/settings/paths.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "kernel/model/texts/text_box.h"
#include "symbols/clipboard/paste_formats.h"

namespace zk::test {
namespace {

using namespace testing;

std::vector<std::string> Strings(const Driver& app) {
    std::vector<std::string> strings;
    for (const TEntityRec& ent : app.Entities()) strings.emplace_back(ent.text.content.string);
    return strings;
}

const TEntityRec& TextSaying(const std::vector<TEntityRec>& texts, std::string_view string) {
    for (const TEntityRec& ent : texts) {
        if (ent.text.content.string == string) return ent;
    }
    throw std::runtime_error("no text says " + std::string(string));
}

TEST(ColumnText, SetsAFileInColumnsWithItsNumbersToTheRight) {
    Driver app;
    const FilePath file = GetPathDir(PathEntry::PlotFiles, CreateFolder::Yes) / "rooms.txt";
    std::ofstream(file) << "Kitchen\t12.50\nBath\t7\n";
    app.ChooseFile(file).Menu("mInsertText");
    app.Press("Align Columns").Pick({1, 1});
    const auto texts = app.Entities();
    EXPECT_THAT(Strings(app), UnorderedElementsAre("Kitchen", "12.50", "Bath", "7"));

    // The numbers end together, and the second row stands one line below the first.
    const TEntityRec& wide = TextSaying(texts, "12.50");
    const TEntityRec& narrow = TextSaying(texts, "7");
    const auto end = [](const TEntityRec& ent) {
        const TextPart& text = ent.text;
        return text.position.x + txt_strwidth(text.content.string, text.fontSlot, 1, text.aspect, text.size);
    };
    EXPECT_NEAR(end(narrow), end(wide), 1e-9);
    EXPECT_GT(narrow.text.position.x, wide.text.position.x);
    EXPECT_DOUBLE_EQ(TextSaying(texts, "Kitchen").text.position.x, 32);
    EXPECT_LT(TextSaying(texts, "Bath").text.position.y, 32);

    app.Undo();
    EXPECT_THAT(app.Entities(), IsEmpty());
}

// A file that an editor of this desktop saved in UTF-8, with a byte-order mark or without, shows its accents and signs,
// and one in the program's own code page reads as it stands.
TEST(ColumnText, ReadsTheAccentsOfAFileInUtf8AndInTheCodePage) {
    const FilePath file = GetPathDir(PathEntry::PlotFiles, CreateFolder::Yes) / "notes.txt";
    for (const char* saved : {"S\xC3\xA9jour 24 m\xC2\xB2 \xC3\x98"
                              "100\n",
                              "\xEF\xBB\xBFS\xC3\xA9jour 24 m\xC2\xB2 \xC3\x98"
                              "100\n",
                              "S\xE9jour 24 m\xB2 \xD8"
                              "100\n"}) {
        Driver app;
        std::ofstream(file, std::ios::binary) << saved;
        app.ChooseFile(file).Menu("mInsertText");
        app.Pick({1, 1});
        EXPECT_THAT(Strings(app), ElementsAre("S\xE9jour 24 m\xB2 \xD8"
                                              "100"))
            << saved;
    }
}

TEST(ColumnText, EachClickPlacesTheClipboardTextOfThatMoment) {
    Driver app;
    QGuiApplication::clipboard()->setText("Hall\tLobby");
    PostCommand(tool::PasteText);
    app.Settle().Pick({1, 1});
    QGuiApplication::clipboard()->setText("Store");
    app.Pick({1, 5});
    EXPECT_THAT(Strings(app), UnorderedElementsAre("Hall", "Lobby", "Store"));
}

// Entities that the program copied are offered to paste as they were; a paste that finds nothing goes back.
TEST(ColumnText, WhatTheProgramCopiedIsOfferedToPasteInstead) {
    Driver app;
    QGuiApplication::clipboard()->setText("Hall");
    PostCommand(tool::PasteText);
    app.Settle();
    EXPECT_EQ(app.Caption(17), "");
    app.Key("Shift+F10");

    auto* copied = new QMimeData;
    copied->setText("Hall");
    copied->setData(QString::fromStdString(OwnClipType()), "no such clip");
    QGuiApplication::clipboard()->setMimeData(copied);
    PostCommand(tool::PasteText);
    app.Settle();
    EXPECT_EQ(app.Caption(17), "Paste");
    app.Press("Paste");
    EXPECT_EQ(app.MenuTitle(), "Paste");  // the clip is gone, so nothing was pasted, and the text is offered again
    app.Pick({1, 1}).Key("Shift+F10");
    EXPECT_THAT(Strings(app), ElementsAre("Hall"));
    QGuiApplication::clipboard()->clear();
}

}  // namespace
}  // namespace zk::test
