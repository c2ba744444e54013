#include "symbols/ui/report_form_dialog.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <filesystem>

#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/temp_dir.h"
#include "symbols/reports/report_output.h"
#include "symbols/reports/report_session.h"
#include "symbols/support/dialog_answer.h"

namespace zk {
namespace {

class ReportFormDialog : public test::DrawingTest {
protected:
    test::FreshProfile profile_;
    int argc_ = 0;
    QApplication application_{argc_, nullptr};
};

// A form is listed by the name of its file as the file system spells it, which is UTF-8, not the program's own text.
TEST_F(ReportFormDialog, ListsAFormWhoseNameHasAccentsAndOtherLettersAsItIsSpelt) {
    std::filesystem::remove_all(GetPathDir(PathEntry::ReportForms));
    ASSERT_TRUE(WriteFile(GetPathDir(PathEntry::ReportForms, CreateFolder::Yes) / "Türen Дверь.frm", "@N\n-\nN='x'\n"));
    ReportSession session(drawing);
    std::string shown;
    test::WhenDialogOpens([&](QDialog& dialog) {
        shown = dialog.findChild<QComboBox*>("CBFormFiles")->currentText().toStdString();
        dialog.reject();
    });
    EXPECT_FALSE(ShowReportForm(session));
    EXPECT_EQ(shown, "Türen Дверь");
}

// A report that cannot be written says so in a box of the window, in the program's own text.
TEST(ReportFile, ARefusalSpellsTheFilesAccents) {
    const test::TempDir folder;
    const Result<> written = WriteReportFile(folder / "Entw\xC3\xBCrfe" / "doors.txt", {"DOOR 2"});
    ASSERT_FALSE(written);
    EXPECT_THAT(written.error().text, testing::HasSubstr("Entw\xFCrfe/doors.txt"));
    ASSERT_TRUE(WriteReportFile(folder / "doors.txt", {"DOOR 2", "", "WIN 1"}));
    EXPECT_EQ(folder.Read("doors.txt"), "DOOR 2\n\nWIN 1\n");
}

}  // namespace
}  // namespace zk
