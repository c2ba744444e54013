#include "widgets/file_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

#include "support/temp_dir.h"

namespace zk::test {
namespace {

TEST(FileDialog, LendsTheCallersFramesAndTellsOfEachSelection) {
    int argc = 0;
    QApplication application(argc, nullptr);
    const TempDir folder;
    const FilePath plan = folder.Write("plan.qaf", "");
    const auto right = std::make_unique<QLabel>("right");
    const auto below = std::make_unique<QLabel>("below");
    std::vector<FilePath> selected;
    bool framesShown = false;

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        framesShown = right->window() == dialog && below->window() == dialog;
        // The folder is read while the dialog shows; the file is selected once it is listed.
        auto* list = dialog->findChild<QAbstractItemView*>("listView");
        auto* files = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
        ASSERT_NE(files, nullptr);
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
    EXPECT_THAT(selected, testing::Contains(plan));
}

}  // namespace
}  // namespace zk::test
