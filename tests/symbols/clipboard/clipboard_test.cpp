/*
 * Drives copying, cutting and pasting through a running command, with key presses, picks and typed
 * text, then checks the drawing, the clipboard and the message line. The fixture binds F1 to
 * copying, F2 to pasting and F3 to pasting as a named symbol, and highlights two lines as the
 * selection. A copy adds a clip file to the history and offers several formats on Qt's clipboard.
 * A paste takes the program's own clip or another program's SVG, metafile or raster picture. A
 * test that wants a cut sets copy_.cut before it presses F1.
 */
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/figures.h"
#include "kernel/support/sketch.h"
#include "support/failing_files.h"
#include "support/temp_dir.h"
#include "symbols/clipboard/clip_files.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "symbols/clipboard/emf_reader.h"
#include "symbols/clipboard/messages.h"
#include "symbols/clipboard/paste_formats.h"
#include "symbols/clipboard/ui/clip_preview.h"
#include "symbols/register.h"
#include "text/fills/states.h"
#include "widgets/file_dialog.h"

namespace zk {
namespace {

using testing::SizeIs;

class Clipboard : public test::CommandTest {
protected:
    Clipboard() {
        RegisterSymbols();
        Vars().input.ortho = false;
        // Clip files left over from an earlier run would upset the counts of the history, so each
        // test starts without them.
        for (const FilePath& file : TheClipHistory().Existing()) std::filesystem::remove(file);
        // The handlers hold the fixture and read copy_ at the key press, so a test can still
        // change it after the command has started.
        Run([this] {
            return AskPoint(Menu()
                                .On(Key::F1, [this] { return Next::Start(StateId::ClipboardCopy, copy_); })
                                .On(Key::F2, [] { return Next::Start(StateId::ClipboardPaste); })
                                .On(Key::F3, [this] { return Next::Start(StateId::ClipboardPaste, asSymbol_); }),
                            {}, {});
        });
        // Both lines join the highlighted set, which is what a copy takes. Unless a test cuts
        // them, they stay at places 0 and 1 of AllEntities, and pasted entities follow from place
        // 2.
        for (const double y : {100, 120}) {
            TEntityRec line = test::Added(test::LineFigure({100, y, 0}, {200, y, 0}));
            EXPECT_TRUE(ssAdd(SelectionSet::Highlight, line));
        }
    }

    // QApplication keeps a reference to argc, so argc_ has to be declared before it: it is then
    // initialised first and destroyed last.
    int argc_ = 0;
    QApplication application_{argc_, nullptr};
    ClipboardCopyArgs copy_;
    ClipboardPasteArgs asSymbol_{.asSymbol = true};
};

TEST_F(Clipboard, CutsIntoTheNewestClipFileWithFourKindsOnTheDesktopAndPastesBack) {
    copy_.cut = true;
    Press(Key::F1);
    EXPECT_EQ(GetErrLineText(), "2 entities were cut to the clipboard.");
    EXPECT_THAT(AllEntities(), testing::IsEmpty());
    EXPECT_THAT(TheClipHistory().Existing(), SizeIs(1));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat("application/x-zandrik-clip;version=3"));
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    EXPECT_TRUE(data->hasImage());

    Press(Key::F2);
    // The cut has emptied the drawing, so the two entities found after this pick can only come
    // from the paste.
    Pick({300, 300});
    EXPECT_THAT(AllEntities(), SizeIs(2));
    EXPECT_THAT(Symbols(*drawing).ToVector(), testing::IsEmpty()) << "the clipboard itself is no symbol of the drawing";
}

TEST_F(Clipboard, KeepsHistoryNumbersAndLosesNothingWhenTheFileCannotBeWritten) {
    Press(Key::F1);
    Press(Key::F1);
    EXPECT_THAT(TheClipHistory().Existing(), SizeIs(2));

    copy_.cut = true;
    {
        // The failures last only as long as this block, which holds the single attempt to cut.
        const test::FailingFiles files(1, test::FailingFiles::Fails::FromThenOn);
        Press(Key::F1);
    }
    // A cut whose clip file fails must leave both lines in the drawing, as they would be stored
    // nowhere else.
    EXPECT_THAT(AllEntities(), SizeIs(2));
    EXPECT_THAT(GetErrLineText(), testing::HasSubstr("nothing was cut"));
}

TEST_F(Clipboard, OffersTheMetafileAlwaysAndTheRasterPictureOnlyWhenTheSettingsSaySo) {
    // With the section erased, the TRUE values read below can only have been put there by the copy
    // itself.
    EraseIniSection("Clipboard");
    Press(Key::F1);
    for (const char* key : {"CopyInColor", "CopyBitmap", "MultiStroke"}) {
        EXPECT_EQ(Read_Ini_String("Clipboard", key), "TRUE") << key;
    }
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasImage());

    Write_Ini_Bool("Clipboard", "CopyBitmap", false);
    Press(Key::F1);
    // The pointer has to be fetched again after each copy, since new contents replace the old data
    // object on the clipboard.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat("image/emf"));
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    EXPECT_FALSE(data->hasImage());
    // The bytes need a variable of their own: the span given to ReadEmf only points into them and
    // would outlive a temporary.
    const QByteArray emf = data->data("image/emf");
    const std::optional<Picture> read =
        ReadEmf(std::as_bytes(std::span(emf.constData(), static_cast<std::size_t>(emf.size()))));
    ASSERT_TRUE(read);
    EXPECT_THAT(read->shapes, SizeIs(2));
}

// Other programs take the texts of the selection, a line each, beside the pictures.
TEST_F(Clipboard, OffersTheTextsOfTheSelectionAsPlainText) {
    // The drawing's texts hold one byte a letter, so \xB2 is the raised two, which the clipboard
    // must offer as U+00B2.
    for (const char* words : {"Kitchen", "12.5 m\xB2"}) {
        TEntityRec text = test::AddText(words);
        ASSERT_TRUE(ssAdd(SelectionSet::Highlight, text));
    }
    Press(Key::F1);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    // The lines are joined by a carriage return and line feed with none after the last, and the
    // two highlighted line entities add no text.
    EXPECT_EQ(data->text(), QString::fromUtf8("Kitchen\r\n12.5 m\u00B2"));
    EXPECT_TRUE(data->hasFormat("image/emf"));
}

TEST_F(Clipboard, PastesAsANamedSymbolOfTheDrawing) {
    Press(Key::F1);
    // Pasting as a symbol asks for the name first and for the place after it.
    Press(Key::F3);
    Type("Bench\r");
    Pick({300, 300});
    Press(Key::ShiftF10);
    const std::optional<TSymbolRec> bench = FindSymbolByName(*drawing, "Bench");
    ASSERT_TRUE(bench);
    EXPECT_EQ(bench->entCount, 2);
}

TEST_F(Clipboard, AFullDrawingEndsThePasteAsANamedSymbolWithTheReason) {
    Press(Key::F1);
    // The store is filled only after the copy, so that the paste alone meets a full drawing.
    test::FillStore(0);
    Press(Key::F3);
    Type("Bench\r");
    EXPECT_FALSE(FindSymbolByName(*drawing, "Bench"));
    EXPECT_EQ(WaitingState(), StateId::GetPoint) << "the name is not asked for again";
    EXPECT_FALSE(GetErrLineText().empty());
}

// An SVG of a square 10 px across and a circle, and a metafile of one line, as other programs offer them.
QMimeData* OtherProgramsPictures(bool withMetafile) {
    // The object has no parent because the clipboard takes ownership of it in setMimeData. Each
    // paste therefore needs a new one.
    auto* data = new QMimeData;
    data->setData("image/svg+xml", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"
        viewBox="0 0 96 96"><rect x="0" y="0" width="10" height="10" stroke="black" fill="none"/>
        <circle cx="5" cy="5" r="2" stroke="red"/></svg>)svg");
    if (withMetafile) {
        // Each record gives its type, then its size in bytes with these two words included. The
        // sizes 76, 36 and 20 add up to 132 bytes, the 33 words here, so a change to one record
        // must change its size too.
        const std::uint32_t words[] = {1,  76, 0, 0, 100, 100, 0,  0, 2540, 2540, 0x464D4520, 0x10000, 0, 0,
                                       0,  0,  0, 0, 0,   87,  36, 0, 0,    0,    0,          2,       0, 10 << 16 | 10,
                                       14, 20, 0, 0, 0};
        data->setData("image/x-emf", QByteArray(reinterpret_cast<const char*>(words), sizeof words));
    }
    return data;
}

TEST_F(Clipboard, PastesAnotherProgramsPictureAsEntitiesWhereTheUserClicks) {
    QApplication::clipboard()->setMimeData(OtherProgramsPictures(false));
    Press(Key::F2);
    Pick({500, 500});
    EXPECT_EQ(GetErrLineText(), "Pasted: 2 entities.");
    const std::vector<TEntityRec> ents = AllEntities();
    // The two lines of the fixture come first, so the square is at place 2 and the circle at place
    // 3.
    ASSERT_THAT(ents, SizeIs(4));
    EXPECT_EQ(ents[2].kind, EntityKind::Polyline);
    ASSERT_EQ(ents[3].kind, EntityKind::Circle);
    // 96 px to the inch, 32 units to the inch: the circle's middle is the square's, at the click.
    EXPECT_NEAR(ents[3].arc.centre.x, 500, 1e-9);
    EXPECT_NEAR(ents[3].arc.centre.y, 500, 1e-9);
    // The radius of 2 px becomes 2 / 96 * 32 = 2/3 of a unit.
    EXPECT_NEAR(ents[3].arc.radius, 2.0 / 3, 1e-9);
}

TEST_F(Clipboard, TakesAMetafileBeforeAnSvgAndScalesTheBoxWithF2) {
    QApplication::clipboard()->setMimeData(OtherProgramsPictures(true));
    Press(Key::F2);
    // The first F2 starts the paste. This second one reaches the paste itself, which then asks for
    // the scale.
    Press(Key::F2);
    Enter("2");
    Pick({0, 0});
    const std::vector<TEntityRec> ents = AllEntities();
    // One new entity shows that the metafile was taken, as the SVG would have added two.
    ASSERT_THAT(ents, SizeIs(3));
    ASSERT_EQ(ents[2].kind, EntityKind::Line);
    // A line of 10 device units, each 0.01 of an inch (2540 hundredths of a millimetre across 100 units), twice.
    EXPECT_NEAR(std::hypot(ents[2].line.to.x - ents[2].line.from.x, ents[2].line.to.y - ents[2].line.from.y),
                2 * std::hypot(10, 10) * 0.32, 1e-9);
}

// A line that rises to the right in the metafile's own y-down space falls to the right on paper, unless another
// program asks for it the other way up.
TEST_F(Clipboard, AnotherProgramsFlipTypeTurnsThePastedPictureOver) {
    for (const bool flip : {false, true}) {
        QMimeData* data = OtherProgramsPictures(true);
        // The format carries no bytes: its mere presence on the clipboard turns the picture over.
        if (flip) data->setData(QString::fromStdString(FlipPasteType()), {});
        QApplication::clipboard()->setMimeData(data);
        Press(Key::F2);
        Pick({0, 0});
        // The pastes of both rounds pile up in the drawing, so the newest line is the last.
        const TEntityRec line = AllEntities().back();
        ASSERT_EQ(line.kind, EntityKind::Line);
        // The sign of the product does not depend on which end the line starts from. Without the
        // flip, the line goes 3.2 to the right and 3.2 down, which gives -10.24.
        const double rise = (line.line.to.y - line.line.from.y) * (line.line.to.x - line.line.from.x);
        EXPECT_EQ(rise < 0, !flip) << flip;
    }
}

// Another program's screenshot becomes a file of the user's choosing, which an image of the drawing then shows.
TEST_F(Clipboard, PastesARasterPictureAsAnImageOnceItIsSavedAndNothingWhenTheSaveIsCancelled) {
    QImage shot(40, 20, QImage::Format_RGB32);
    shot.fill(Qt::blue);
    const test::TempDir folder;
    const FilePath saved = folder / "pasted shot.png";
    RegisterImagePlacement();
    // The cancelled round comes first, so that the file and the new entity can only come from the
    // second round.
    for (const bool cancel : {true, false}) {
        QApplication::clipboard()->setImage(shot);
        const ScopedFileChooser chooser([&](const FileRequest& request) {
            EXPECT_EQ(request.purpose, FilePurpose::Save);
            // A choice without files stands for a cancelled dialog.
            return cancel ? FileChoice{} : FileChoice{{saved}};
        });
        Press(Key::F2);
        if (cancel) {
            EXPECT_EQ(GetErrLineText(), GetMsg(msg::PictureNotSaved));
            EXPECT_THAT(AllEntities(), SizeIs(2));
            continue;
        }
        EXPECT_TRUE(std::filesystem::exists(saved));
        // The two picks span 400 by 200, the same 2 : 1 as the picture of 40 by 20 pixels.
        Pick({0, 0});
        Pick({400, 200});
    }
    const std::vector<TEntityRec> ents = AllEntities();
    ASSERT_THAT(ents, SizeIs(3));
    // An image is kept as a polyline with a fill attribute, hence the two checks.
    EXPECT_EQ(ents[2].kind, EntityKind::Polyline);
    EXPECT_TRUE(FindFillAttribute(ents[2]));
}

TEST_F(Clipboard, PreviewsAnEntryOfTheHistoryByItsNameOnly) {
    Press(Key::F1);
    const std::string newest = TheClipHistory().Existing().front().stem().string();
    const QImage preview = ShowClipPreview(newest, 100);
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview.width(), 100);
    int inked = 0;
    // The top left pixel serves as the background colour, and each pixel that differs from it
    // counts as ink. More than 50 of them show that the lines were drawn and the preview is not
    // blank.
    for (int y = 0; y < preview.height(); ++y) {
        for (int x = 0; x < preview.width(); ++x) inked += preview.pixel(x, y) != preview.pixel(0, 0);
    }
    EXPECT_GT(inked, 50);
    // A name that is not in the history yields a null image, not the preview of a similar entry.
    EXPECT_TRUE(ShowClipPreview(newest + "x", 100).isNull());
}

}  // namespace
}  // namespace zk
