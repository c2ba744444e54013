// The dialog of the pen tables that the plot scales or the details plot with, in place of the drawing's own.
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "platform/desktop.h"
#include "plot/file_choice.h"
#include "plot/messages.h"
#include "plot/ui/plot_dialogs.h"
#include "widgets/controls/edits.h"
#include "widgets/dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

// Shows a row for each scale or view, lets the user type or pick its pen table, and hands the rows
// back to the drawing after OK. The constructor fills rows_ from the drawing, and Build ties each
// text field and browse button to its own record there. Code that changes a record itself then
// calls Reload on the dialog, so that the fields show it. rows_ must keep its size once Build has
// run, because the buttons hold references to its elements.
class TFPenTableScales {
public:
    TFPenTableScales(Drawing& drawing, ScaleMode mode, ProjectionKind viewKind, lgl_addr view)
        : drawing_(drawing),
          mode_(mode),
          rows_(FillScaleRows(drawing, mode, viewKind, view)),
          dialog_("FPenTableScales", msg::PenTablesTitle) {
        Build();
    }

    bool Run() {
        // Cancel drops the edits together with rows_, and the drawing stays as it was.
        if (!dialog_.Run()) return false;
        StoreScaleRows(drawing_, mode_, rows_);
        return true;
    }

private:
    void Build() {
        auto* list = new QWidget;
        auto* grid = new QGridLayout(list);
        const Msg keyHeading = mode_ == ScaleMode::Views ? msg::PenTablesOfViews : msg::PenTablesOfScales;
        grid->addWidget(new QLabel(ToQString(GetMsg(keyHeading))), 0, 0);
        grid->addWidget(new QLabel(ToQString(GetMsg(msg::PenTableColumn))), 0, 1);
        // Row 0 of the grid holds the headings, so the records start at row 1.
        for (int row = 1; TScaleRec & rec : rows_) {
            auto* value = new TextEdit;
            value->setObjectName(QString("PenTable%1").arg(row));
            value->setMinimumWidth(ValueWidth);
            value->BindValue(rec.penTable);
            grid->addWidget(new QLabel(ToQString(rec.key)), row, 0);
            grid->addWidget(value, row, 1);
            QPushButton* browse = NewButton("...", [this, &rec] { ChooseFile(rec); });
            browse->setMaximumWidth(BrowseWidth);
            grid->addWidget(browse, row, 2);
            ++row;
        }
        dialog_.Body().addWidget(list);
        dialog_.OkButton().setText(ToQString(GetMsg(msg::PenTablesOk)));
        dialog_.CancelButton().setText(ToQString(GetMsg(msg::PenTablesCancel)));
        dialog_.AddButton(msg::PenTablesClearAll, [this] {
            for (TScaleRec& rec : rows_) rec.penTable.clear();
            dialog_.Reload();
        });
    }

    // A file that does not exist leaves the row as it was.
    void ChooseFile(TScaleRec& rec) {
        const FilePath current = WithSlashes(rec.penTable);
        // A bare name or an empty field has no folder, so the choice starts in the pen table
        // folder; "pens/a.dpf" starts in "pens" with "a.dpf" proposed.
        const FilePath folder = current.has_parent_path() ? current.parent_path() : GetPathDir(PathEntry::PenTables);
        const auto chosen = ChooseFileToOpen({.title = GetMsg(msg::OpenPenTableTitle),
                                              .filter = GetMsg(msg::OpenPenTableFilter),
                                              .extension = "DPF",
                                              .folder = folder,
                                              .proposal = current.filename()});
        if (!chosen || !FileExists(*chosen)) return;
        // Stored as a full path, so that the entry does not depend on the current directory.
        rec.penTable = FromUtf8(std::filesystem::absolute(*chosen).native());
        dialog_.Reload();
    }

    static constexpr int ValueWidth = 320;  // pixels, for a folder and a file name
    static constexpr int BrowseWidth = 32;

    Drawing& drawing_;
    ScaleMode mode_;
    std::vector<TScaleRec> rows_;
    // Declared after rows_ and so destroyed before it, which keeps the fields from outliving their
    // records.
    Dialog dialog_;
};

}  // namespace

bool RunPenTableScalesDialog(Drawing& drawing, ScaleMode mode, ProjectionKind viewKind, lgl_addr view) {
    TFPenTableScales form(drawing, mode, viewKind, view);
    return form.Run();
}

}  // namespace zk
