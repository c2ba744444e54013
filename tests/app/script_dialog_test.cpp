// The changes that a script makes to a dialog by a seed, as the random walk does.
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <set>
#include <sstream>

#include "driver/driver.h"
#include "driver/open_dialog.h"
#include "driver/script.h"

namespace zk::test {
namespace {

// Applies seeded random changes to a real Qt dialog and compares what its controls hold afterwards
// as plain values. Each run builds a fresh dialog with the same starting contents, so two runs
// with one seed can differ only by the changes made. The defaulted comparison covers all five
// fields, including whether the dialog is still open. The second test feeds malformed change lines
// to the script runner and expects it to refuse them.
struct Held {
    bool open;
    std::string name;
    bool shown;
    int kind;
    int count;
    bool operator==(const Held&) const = default;
};

// A dialog with a control of each kind, and what its controls hold after the changes of a seed.
Held ChangedBy(unsigned seed, const FilePath& profile) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* name = new QLineEdit("Wall");
    auto* shown = new QCheckBox("Shown");
    auto* kind = new QComboBox;
    kind->addItems({"Single", "Double", "Sliding"});
    auto* count = new QSpinBox;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Wired this way, a change that pressed Ok or Cancel would close the dialog and show up as
    // open being false.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    for (QWidget* control : std::initializer_list<QWidget*>{name, shown, kind, count, buttons}) {
        // Adding a control gives it the dialog as parent, which deletes it when the function
        // returns.
        layout->addWidget(control);
    }
    dialog.show();
    OpenDialog(dialog, profile).Change(6, seed);
    return {dialog.isVisible(), name->text().toStdString(), shown->isChecked(), kind->currentIndex(), count->value()};
}

TEST(ScriptDialog, TheSameSeedMakesTheSameChangesAndLeavesOkAndCancelAlone) {
    Driver app({.newDrawing = false});
    std::set<std::string> names;
    std::set<bool> checks;
    std::set<int> kinds, counts;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const Held held = ChangedBy(seed, app.PathOf(""));
        EXPECT_EQ(ChangedBy(seed, app.PathOf("")), held) << seed;
        EXPECT_TRUE(held.open) << seed;
        names.insert(held.name), checks.insert(held.shown), kinds.insert(held.kind), counts.insert(held.count);
    }
    // Over a dozen seeds, every control was changed.
    EXPECT_GT(names.size(), 1u);
    // A set of bools holds at most two values, so this asks for both the ticked and the unticked
    // state.
    EXPECT_GT(checks.size(), 1u);
    EXPECT_GT(kinds.size(), 1u);
    EXPECT_GT(counts.size(), 1u);
}

TEST(ScriptDialog, AChangeWithoutItsCountAndSeedFailsItsLine) {
    Driver app({.newDrawing = false});
    // In turn: no seed, a word for the count, "at" in place of "by", and a negative count.
    for (const char* line :
         {"dialog change 3", "dialog change x by 3", "dialog change 3 at 3", "dialog change -1 by 3"}) {
        std::istringstream script(line);
        std::ostringstream out;
        EXPECT_FALSE(RunScript(app, script, out)) << line;
        app.Forget();
    }
}

}  // namespace
}  // namespace zk::test
