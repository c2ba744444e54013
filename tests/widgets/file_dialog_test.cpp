/*
 * Runs ChooseFiles on temporary folders and checks both what its Qt dialog shows and what the call
 * returns. ChooseFiles does not return until its dialog is closed, so each test first queues a
 * timer of zero delay, which fires inside the dialog's own event loop. The callback finds the
 * dialog as the active modal widget, works it as a user would and ends it with reject or accept.
 * What it learns goes into locals of the test, most of them checked once ChooseFiles has returned.
 * Each test makes its QApplication before any widget or timer.
 */
#include "widgets/file_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>

#include "base/scoped.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "support/box_recorder.h"
#include "support/fresh_profile.h"
#include "support/temp_dir.h"
#include "widgets/messages.h"

namespace zk::test {
namespace {

TEST(FileDialog, LendsTheCallersFramesAndTellsOfEachSelection) {
    // QApplication keeps a reference to argc, so the variable must outlive it and is declared
    // first.
    int argc = 0;
    QApplication application(argc, nullptr);
    const TempDir folder;
    const FilePath plan = folder.Write("plan.qaf", "");
    // The test owns both labels while the dialog only borrows them. Had they still been its
    // children when it is destroyed, they would be deleted twice, hence the checks for no parent
    // at the end.
    const auto right = std::make_unique<QLabel>("right");
    const auto below = std::make_unique<QLabel>("below");
    std::vector<FilePath> selected;
    bool framesShown = false;

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // window() gives the outermost widget that holds a label, so it is the dialog just while
        // the label sits inside it.
        framesShown = right->window() == dialog && below->window() == dialog;
        // The folder is read while the dialog shows; the file is selected once it is listed.
        auto* list = dialog->findChild<QAbstractItemView*>("listView");
        // A missing list gives a null model here, so the one assertion below covers both.
        auto* files = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
        ASSERT_NE(files, nullptr);
        // Until the folder has been read the index is invalid and selects nothing, so the
        // selection is tried again on each round until the callback has been told of a file.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            list->setCurrentIndex(files->index(QString::fromStdString(plan.native())));
            return !selected.empty();
        }));
        dialog->reject();
    });
    const FileChoice choice = ChooseFiles({.title = "Open",
                                           .filter = "Drawings|*.qaf|",
                                           .folder = folder.Path(),
                                           .rightFrame = right.get(),
                                           .bottomFrame = below.get(),
                                           .onFileSelected = [&](const FilePath& name) { selected.push_back(name); }});
    EXPECT_TRUE(choice.names.empty());
    EXPECT_TRUE(framesShown);
    EXPECT_EQ(right->parent(), nullptr);
    EXPECT_EQ(below->parent(), nullptr);
    // Contains is enough, as the callback may be told of a file more than once while the selection
    // is being tried.
    EXPECT_THAT(selected, testing::Contains(plan));
}

// Once the dialog shows, its detailed list goes to `look`, and then the dialog is cancelled.
void WhenTheDetailsShow(std::function<void(QFileDialog&, QTreeView&, QFileSystemModel&)> look) {
    // The function returns before the timer fires, so look is moved into the lambda. Whatever look
    // itself refers to must live until ChooseFiles returns.
    QTimer::singleShot(0, [look = std::move(look)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Only the detailed view has the columns that the tests measure.
        dialog->setViewMode(QFileDialog::Detail);
        auto* details = dialog->findChild<QTreeView*>("treeView");
        auto* files = details ? qobject_cast<QFileSystemModel*>(details->model()) : nullptr;
        ASSERT_NE(files, nullptr);
        // The look comes before the reject, while the dialog, its list and its model are still
        // there.
        look(*dialog, *details, *files);
        dialog->reject();
    });
}

// The detailed list shows each size whole, not as "56....KiB".
TEST(FileDialog, ShowsEachSizeWhole) {
    int argc = 0;
    QApplication application(argc, nullptr);
    const TempDir folder;
    // 57,400 bytes are about 56.05 KiB, so the size is shown with decimals and needs a fairly wide
    // column.
    const FilePath plan = folder.Write("plan.qaf", std::string(57'400, 'x'));
    bool whole = false;
    WhenTheDetailsShow([&](QFileDialog&, QTreeView& details, QFileSystemModel& files) {
        const int sizeColumn = 1;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            // Each round lets waiting events run, so that the listing and any new column widths
            // can take effect before they are measured.
            QApplication::processEvents();
            const QModelIndex cell = files.index(QString::fromStdString(plan.native()), sizeColumn);
            const QString shown = cell.isValid() ? files.data(cell).toString() : QString();
            // The list draws a cell's text within a margin on either side.
            const int margin = details.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &details) + 1;
            const int needed = details.fontMetrics().horizontalAdvance(shown) + 2 * margin;
            // An empty text would fit any column, so it counts as not whole until the size has
            // arrived.
            whole = !shown.isEmpty() && details.header()->sectionSize(sizeColumn) >= needed;
            return whole;
        }));
    });
    (void)ChooseFiles({.title = "Open", .filter = "Drawings|*.qaf|", .folder = folder.Path(), .plain = true});
    // The flag starts as false, so this also fails if the dialog never came up and nothing was
    // measured.
    EXPECT_TRUE(whole);
}

// The Type column names drawings and symbols, which the desktop may not know, and leaves other files to the desktop.
TEST(FileDialog, NamesTheTypeOfDrawingsAndSymbols) {
    int argc = 0;
    QApplication application(argc, nullptr);
    const TempDir folder;
    // The symbol's extension is in capitals, so its type must be found whatever the case.
    const FilePath plan = folder.Write("plan.qaf", ""), chair = folder.Write("CHAIR.ZSY", "");
    const FilePath notes = folder.Write("notes.txt", "");
    std::vector<std::string> types;
    WhenTheDetailsShow([&](QFileDialog&, QTreeView&, QFileSystemModel& files) {
        const int typeColumn = 2;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QApplication::processEvents();
            // Emptied on each round; otherwise two rounds that each find some of the files could
            // add up to three entries.
            types.clear();
            for (const FilePath& file : {plan, chair, notes}) {
                const QModelIndex cell = files.index(QString::fromStdString(file.native()), typeColumn);
                if (cell.isValid()) types.push_back(files.data(cell).toString().toStdString());
            }
            return types.size() == 3;
        }));
    });
    (void)ChooseFiles({.title = "Open", .filter = "All files|*.*|", .folder = folder.Path(), .plain = true});
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0], "Drawing");
    EXPECT_EQ(types[1], "Symbol");
    // The desktop words the type of a text file in its own way, so the test rules out only the
    // program's word for a drawing.
    EXPECT_NE(types[2], "Drawing");
}

// The detailed list shows a name of some thirty letters whole beside the other columns and the preview of a drawing's
// Open, or the dialog is as wide as the screen lets it be; at its own width the name kept a handful of letters.
TEST(FileDialog, ShowsALongNameWhole) {
    int argc = 0;
    QApplication application(argc, nullptr);
    const TempDir folder;
    const FilePath plan = folder.Write("harbour house ground floor.qaf", std::string(57'400, 'x'));
    bool whole = false, asWideAsTheScreenLets = false;
    WhenTheDetailsShow([&](QFileDialog& dialog, QTreeView& details, QFileSystemModel& files) {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QApplication::processEvents();
            const QModelIndex size = files.index(QString::fromStdString(plan.native()), 1);
            // The row can be listed before its details are read, so the wait goes on until the
            // size has a text.
            return size.isValid() && !files.data(size).toString().isEmpty();
        }));
        QApplication::processEvents();
        const QModelIndex name = files.index(QString::fromStdString(plan.native()), 0);
        // The name follows its icon, within a margin on either side.
        const int margin = details.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &details) + 1;
        const int needed = details.fontMetrics().horizontalAdvance(files.data(name).toString()) + 3 * margin +
                           details.iconSize().width();
        whole = details.header()->sectionSize(0) >= needed;
        // The available area leaves out what the desktop reserves, such as a task bar. Nine tenths
        // of it count as full width: on 1000 pixels a dialog of 900 is enough.
        asWideAsTheScreenLets = dialog.width() >= dialog.screen()->availableGeometry().width() * 9 / 10;
    });
    (void)ChooseFiles(
        {.purpose = FilePurpose::OpenSeveral, .title = "Open", .filter = "Drawings|*.qaf|", .folder = folder.Path()});
    EXPECT_TRUE(whole || asWideAsTheScreenLets);
}

// A filter is shown by its name and its masks, and one that is only its masks shows them once.
TEST(FileDialog, ShowsEachFilterByItsNameAndMasks) {
    int argc = 0;
    QApplication application(argc, nullptr);
    const TempDir folder;
    std::string shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->nameFilters().join(" | ").toStdString();
        dialog->reject();
    });
    (void)ChooseFiles({.title = "Open",
                       .filter = "*.zly|*.zly|Drawings (*.qaf)|*.qaf|Pictures|*.png;*.bmp|All files (*.*)|*.*|",
                       .folder = folder.Path()});
    // The first filter's name is its mask, so it is shown once. The second already carries its
    // mask in brackets and gets no other, while Pictures gains both of its masks, with a space for
    // the semicolon. *.* becomes *, and the closing bar adds no empty filter.
    EXPECT_EQ(shown, "*.zly | Drawings (*.qaf) | Pictures (*.png *.bmp) | All files (*)");
}

// With the older dialogs, a new drawing starts from the default drawing that the dialog shows, or from none.
TEST(FileDialog, ChoosesTheDrawingThatANewOneStartsFrom) {
    int argc = 0;
    QApplication application(argc, nullptr);
    const FreshProfile profile;
    const FilePath base = profile.Write("Starts/base.qaf", ""), other = profile.Write("Starts/other.qaf", "");
    const FilePath notes = profile.Write("Starts/notes.txt", "");
    // The default drawing is found from two settings, this folder and the bare file name below,
    // which together lead to base.
    SetPathDir(profile / "Starts/", PathEntry::DefaultDrawing);
    Write_Ini_String("General", "USE_DFLT_DWG", "TRUE");
    Write_Ini_String("General", "DEFAULT_DRAWING_NAME", "base.qaf");
    const Override<bool> older(Prefs().oldFileDialogs, true);
    BoxRecorder boxes;

    // Each call opens one dialog, lets user act on it, then names house.qaf and accepts. The timer
    // can hold user by reference because ChooseFiles runs within this same call.
    const auto choose = [&](const std::function<void(QFileDialog&)>& user) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            user(*dialog);
            dialog->selectFile(QString::fromStdString((profile / "house.qaf").native()));
            // accept is protected in QFileDialog, so it is called by its name; within one thread
            // that runs it at once.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        return ChooseFiles({.purpose = FilePurpose::New,
                            .title = "New",
                            .filter = "Drawings|*.qaf|",
                            .extension = "qaf",
                            .folder = profile.Path()});
    };
    const auto child = [](QFileDialog& dialog, const char* name) { return dialog.findChild<QWidget*>(name); };

    FileChoice choice = choose([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), "Create");
        EXPECT_TRUE(child(dialog, "FDefaultButton")->isEnabled());
        EXPECT_EQ(qobject_cast<QLabel*>(child(dialog, "FDef_FName"))->text().toStdString(), base.native());
        // A file that is not a drawing is refused, and the question comes again.
        const std::vector<FilePath> answers{notes, profile / "Starts/gone.qaf", other};
        // Counts the questions asked; at() throws if a fourth one comes, so asking on after a good
        // answer would not go unnoticed.
        std::size_t answered = 0;
        // While this object lives, the file question behind the button is answered from the list
        // instead of opening a second dialog.
        const ScopedFileChooser nested([&](const FileRequest& request) {
            EXPECT_EQ(request.folder, profile / "Starts/");
            return FileChoice{{answers.at(answered++)}};
        });
        qobject_cast<QPushButton*>(child(dialog, "FDefaultButton"))->click();
        // The click returns only after the whole round of questions, so all three answers have
        // been used: notes.txt and the missing file are refused, and other is taken.
        EXPECT_EQ(answered, 3u);
        EXPECT_EQ(qobject_cast<QLabel*>(child(dialog, "FDef_FName"))->text().toStdString(), other.native());
    });
    EXPECT_EQ(choice.names, std::vector<FilePath>{profile / "house.qaf"});
    EXPECT_EQ(choice.templateFile, other);
    // There is one box for each refused answer, in the order given, and none for the drawing that
    // was accepted.
    EXPECT_THAT(boxes.Texts(),
                testing::ElementsAre(
                    GetMsg(msg::TheDefaultDrawing) + notes.string() + GetMsg(msg::IsNotADrawing),
                    GetMsg(msg::TheDefaultDrawing) + (profile / "Starts/gone.qaf").string() + GetMsg(msg::IsMissing)));
    EXPECT_EQ(Read_Ini_String("General", "DEFAULT_DRAWING_NAME"), "base.qaf");  // for this drawing only

    choice = choose([&](QFileDialog& dialog) {
        // Unticking the box means starting from nothing: the button goes grey and the template
        // comes back empty, though the settings still name a default drawing.
        qobject_cast<QCheckBox*>(child(dialog, "FDefCheck"))->setChecked(false);
        EXPECT_FALSE(child(dialog, "FDefaultButton")->isEnabled());
    });
    EXPECT_TRUE(choice.templateFile.empty());

    // The newer dialogs offer the same choice, as the settings have it.
    const Override<bool> newer(Prefs().oldFileDialogs, false);
    choice = choose([&](QFileDialog& dialog) { EXPECT_TRUE(child(dialog, "FDefCheck")->isVisible()); });
    // Nothing is changed in this dialog, so the template is base again: the choice of other lasted
    // for one drawing only.
    EXPECT_EQ(choice.templateFile, base);
}

TEST(FileDialog, SaysThatTheFolderOfANewDrawingDoesNotExistAndStaysOpen) {
    int argc = 0;
    QApplication application(argc, nullptr);
    const FreshProfile profile;
    BoxRecorder boxes;
    // Neither folder exists, and the names have letters beyond ASCII, so the message must also
    // carry the path through the change from UTF-8.
    const FilePath nowhere = profile / "Büro/Süd";
    bool stayedOpen = false;

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString((nowhere / "house.qaf").native()));
        QMetaObject::invokeMethod(dialog, "accept");
        // Noted between the two accepts, as the second one closes the dialog. It must be both
        // visible and still the active modal widget, with no box left over it.
        stayedOpen = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        // This name lies in a folder that exists, so the dialog can finish and ChooseFiles
        // returns.
        dialog->selectFile(QString::fromStdString((profile / "house.qaf").native()));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const FileChoice choice = ChooseFiles({.purpose = FilePurpose::New,
                                           .title = "New",
                                           .filter = "Drawings|*.qaf|",
                                           .extension = "qaf",
                                           .folder = profile.Path()});

    EXPECT_TRUE(stayedOpen);
    // Exactly one box is expected, and it names the missing folder without the file.
    EXPECT_THAT(boxes.Texts(), testing::ElementsAre(GetMsg(msg::TypedFolderMissing) + FromUtf8(nowhere.native()) +
                                                    GetMsg(msg::TypedFolderAgain)));
    // Only the second name is returned; nothing is left of the refused one.
    EXPECT_EQ(choice.names, std::vector<FilePath>{profile / "house.qaf"});
}

}  // namespace
}  // namespace zk::test
