/*
 * Runs a modal window with two tabs, one listing xrefs and one listing images, each with buttons
 * to repath, remove or redefine the chosen rows. A page knows nothing of the drawing: it hands row
 * numbers to callbacks, and these ask for a folder or file where one is needed, call the model and
 * have both lists filled again. Row numbers are positions in the list the model last gave, so a
 * refill has to follow every change. When the window is gone, a stop point is placed in the
 * drawing's journal.
 */
#include "layers/ui/orphan_manager_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "base/settings/paths.h"
#include "kernel/journal/journal.h"
#include "layers/xrefs/messages.h"
#include "layers/xrefs/orphans.h"
#include "text/fills/messages.h"
#include "widgets/caption.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/image_browse.h"
#include "widgets/messages.h"
#include "widgets/reference_file.h"

namespace zk {
namespace {

// One page: a list of files and what can be done to the chosen ones.
class OrphanPageView : public QWidget {
public:
    // Each callback gets row numbers counted from 0 in rising order. All three must be set,
    // because the buttons call them without testing for an empty function.
    struct Actions {
        std::function<void(const std::vector<int>&)> repath, remove, redefine;
    };

    OrphanPageView(Actions actions, QWidget* parent) : QWidget(parent), actions_(std::move(actions)) {
        auto* column = new QVBoxLayout(this);
        list_.setSelectionMode(QAbstractItemView::ExtendedSelection);
        // The filter sees keys before the list does. The list's own Copy would take just the
        // current item, not the whole selection.
        list_.installEventFilter(this);
        column->addWidget(&list_);
        auto* row = new QHBoxLayout;
        for (auto [button, caption] : {std::pair{&repath_, Caption(msg::RepathOrphans)},
                                       {&remove_, Caption(lbl::RemoveOrphans)},
                                       {&redefine_, Caption(msg::RedefineOrphans)}}) {
            button->setText(caption.text);
            button->setToolTip(caption.hint);
            row->addWidget(button);
        }
        column->addLayout(row);
        connect(&list_, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
        connect(&repath_, &QPushButton::clicked, this, [this] { actions_.repath(Chosen()); });
        connect(&remove_, &QPushButton::clicked, this, [this] { actions_.remove(Chosen()); });
        connect(&redefine_, &QPushButton::clicked, this, [this] { actions_.redefine(Chosen()); });
    }

    // Replaces the whole list, so no row is selected afterwards and the buttons go grey. Items are
    // added in the order given, without sorting, which keeps row n equal to items[n].
    void Show(const std::vector<std::string>& items) {
        list_.clear();
        for (const std::string& item : items) list_.addItem(QString::fromStdString(item));
        list_.setEnabled(!items.empty());
        UpdateButtons();
    }

    void TakeFocus() { list_.setFocus(); }

private:
    // Walks the rows instead of asking for selectedItems, so the result is in rising order: with
    // the second and fourth rows selected it is {1, 3}.
    std::vector<int> Chosen() const {
        std::vector<int> chosen;
        for (int row = 0; row < list_.count(); ++row) {
            if (list_.item(row)->isSelected()) chosen.push_back(row);
        }
        return chosen;
    }

    void UpdateButtons() {
        const bool any = !list_.selectedItems().isEmpty();
        for (QPushButton* button : {&repath_, &remove_, &redefine_}) button->setEnabled(any);
    }

    // Ctrl+A chooses every file, and Ctrl+C copies the chosen ones, a line each.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target != &list_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::SelectAll)) {
            list_.selectAll();
            return true;
        }
        // With nothing selected the clipboard keeps its content, but the key still counts as
        // handled.
        if (key->matches(QKeySequence::Copy)) {
            QStringList lines;
            for (const QListWidgetItem* item : list_.selectedItems()) lines << item->text();
            if (!lines.isEmpty()) QApplication::clipboard()->setText(lines.join('\n'));
            return true;
        }
        return false;
    }

    Actions actions_;
    QListWidget list_;
    QPushButton repath_, remove_, redefine_;
};

class OrphanManager : public Dialog {
public:
    OrphanManager(Drawing& drawing, OrphanPage page)
        : Dialog("FOrphanManager", msg::OrphansTitle, {.buttons = DialogButtons::OkOnly, .resizable = true}),
          model_(drawing),
          xrefs_(XRefActions(), this),
          images_(ImageActions(), this) {
        OkButton().setText(Caption(lbl::OrphansDone).text);
        tabs_.addTab(&xrefs_, Caption(msg::OrphanXRefsPage).text);
        tabs_.addTab(&images_, Caption(msg::OrphanImagesPage).text);
        tabs_.setCurrentIndex(page == OrphanPage::XRefs ? 0 : 1);
        Body().addWidget(&tabs_);
        // The lists are filled before the focus is set, because a list without items is disabled
        // and then cannot take it.
        ShowLists();
        (page == OrphanPage::XRefs ? xrefs_ : images_).TakeFocus();
    }

private:
    OrphanPageView::Actions XRefActions() {
        return {.repath =
                    [this](const std::vector<int>& items) {
                        // The folder is both the starting point of the dialog and its result. If
                        // the user cancels, neither the model nor the lists are touched.
                        FilePath folder = GetPathDir(PathEntry::Drawings);
                        if (BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseXRefFolder, folder))
                            Then([&] { model_.RepathXRefs(items, folder); });
                    },
                .remove = [this](const std::vector<int>& items) { Then([&] { model_.DeleteXRefs(items); }); },
                .redefine =
                    [this](const std::vector<int>& items) {
                        if (const auto file = ChooseFileForState(InsertedFile::Reference))
                            Then([&] { model_.RedefineXRefs(items, *file); });
                    }};
    }

    OrphanPageView::Actions ImageActions() {
        return {.repath =
                    [this](const std::vector<int>& items) {
                        FilePath folder = GetPathDir(PathEntry::Bitmaps);
                        if (BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseImageFolder, folder))
                            Then([&] { model_.RepathImages(items, folder); });
                    },
                .remove = [this](const std::vector<int>& items) { Then([&] { model_.DeleteImages(items); }); },
                .redefine =
                    [this](const std::vector<int>& items) {
                        FilePath file;
                        if (BrowseImageFile(msg::ChooseImageTitle, PathEntry::Bitmaps, file))
                            Then([&] { model_.RedefineImages(items, file); });
                    }};
    }

    // Runs the action before returning, so the callers' lambdas may capture their locals by
    // reference. Both pages are refilled after it, since old row numbers may no longer fit the
    // model's lists.
    void Then(const std::function<void()>& action) {
        action();
        ShowLists();
    }

    void ShowLists() {
        xrefs_.Show(model_.XRefItems());
        images_.Show(model_.ImageItems());
    }

    OrphanModel model_;
    QTabWidget tabs_;
    OrphanPageView xrefs_;
    OrphanPageView images_;
};

}  // namespace

void ShowOrphanManager(Drawing& drawing, OrphanPage page) {
    {
        // The inner block destroys the window and its model before the stop point is placed. The
        // result of Run is dropped because the actions have already been carried out by then.
        OrphanManager manager(drawing, page);
        (void)manager.Run();
    }
    // Placed on every showing, even if the user changed nothing.
    drawing.Journal().PlaceStopPoint();
}

}  // namespace zk
