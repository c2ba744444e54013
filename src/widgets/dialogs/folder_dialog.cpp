/*
 * Shows a modal folder picker made of a tree over the file system and a text field below it, both
 * feeding one current folder. A new selection in the tree stores the folder, rewrites the field
 * and tells the caller, while a path typed into the field is looked at only on OK. The stored path
 * gets a trailing separator when taken from either, and loses it again for display and for looking
 * it up in the model. The caller's folder is written only after OK.
 */
#include "widgets/dialogs/folder_dialog.h"

#include <fmt/format.h>
#include <QAbstractButton>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

#include "base/files/file_system.h"
#include "base/settings/preferences.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/conversions.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/name_dialog.h"
#include "widgets/form.h"
#include "widgets/hooks.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// "/tmp" becomes "/tmp/", while "/" stays as it is. An empty path would become the root.
FilePath WithSeparator(const QString& path) {
    QString name = path;
    if (!name.endsWith('/')) name += '/';
    return FromQtName(name);
}

// "/tmp//" becomes "/tmp"; the length test keeps "/" from being cut down to nothing.
QString WithoutSeparator(const FilePath& folder) {
    QString name = ToQtName(folder);
    while (name.size() > 1 && name.endsWith('/')) name.chop(1);
    return name;
}

class TMyFolderBrowse {
public:
    TMyFolderBrowse(const FolderRequest& request, const FilePath& start)
        : request_(request),
          dialog_("Browse Folder", request.caption, {.resizable = Prefs().resizableFolderBrowser}),
          folder_(start) {
        model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
        model_->setRootPath("/");
        // The model is read-only by default; this lets folders be renamed in the tree itself.
        model_->setReadOnly(false);

        auto* prompt = new QLabel(ToQString(request.prompt));
        prompt->setWordWrap(true);
        prompt->setBuddy(tree_);
        tree_->setObjectName("FolderTree");
        tree_->setModel(model_);
        for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
        tree_->header()->hide();
        tree_->setMinimumSize(300, 320);
        dialog_.Body().addWidget(prompt);
        dialog_.Body().addWidget(tree_, 1);
        auto* typedCaption = new QLabel(ToQString(GetMsg(msg::TypedFolderCaption)));
        typedCaption->setBuddy(typed_);
        typed_->setObjectName("FolderPath");
        dialog_.Body().addWidget(typedCaption);
        dialog_.Body().addWidget(typed_);
        dialog_.mayAccept = [this] { return TakeTypedFolder(); };
        if (request.allowNewFolder) dialog_.AddButton(msg::NewFolderButton, [this] { MakeNewFolder(); });

        // The selection model exists only once the tree has its model, so this comes after
        // setModel. It comes before the first Select, so that the opening folder also fills the
        // field and reaches onChange.
        QObject::connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged,
                         [this](const QModelIndex& current) {
                             if (!current.isValid()) return;
                             folder_ = WithSeparator(model_->filePath(current));
                             typed_->setText(WithoutSeparator(folder_));
                             if (request_.onChange) request_.onChange(folder_);
                         });
        Select(folder_);
    }

    std::optional<FilePath> Run() {
        if (!dialog_.Run()) return std::nullopt;
        return folder_;
    }

private:
    // A folder that cannot be found leaves the top selected.
    void Select(const FilePath& folder) {
        const QModelIndex index = model_->index(WithoutSeparator(folder));
        if (!index.isValid()) return;
        tree_->setCurrentIndex(index);
        tree_->expand(index);
        tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }

    // A path typed into the field names the folder, which may be a new one where new folders are allowed.
    bool TakeTypedFolder() {
        // The field holds the folder without its separator after each selection, so equal text
        // means that nothing was typed: for "/home/a/" it reads "/home/a". Empty text keeps the
        // selected folder as well.
        const QString text = typed_->text().trimmed();
        if (text.isEmpty() || text == WithoutSeparator(folder_)) return true;
        const FilePath typed = FromQtName(text);
        // ForceDirs is reached only for a folder that does not exist and only where new ones are
        // allowed. Returning false keeps the dialog open for another try.
        if (!FolderExists(typed) && !(request_.allowNewFolder && ForceDirs(typed))) {
            ShowMsgText(GetMsg(msg::TypedFolderMissing) + FromQString(text) + GetMsg(msg::TypedFolderAgain));
            return false;
        }
        folder_ = WithSeparator(ToQtName(typed));
        // The tree's selection is not moved here, so its signal does not fire and the caller has
        // to be told directly.
        if (request_.onChange) request_.onChange(folder_);
        return true;
    }

    void MakeNewFolder() {
        std::string name = FreeFolderName(folder_, GetMsg(msg::NewFolderName));
        // No taken names are passed, so the name of an existing folder gets through; such a folder
        // is then selected rather than created.
        if (!GetNameDialog(NameRequest::NewFolder, {}, name)) return;
        const FilePath made = folder_ / name;
        if (!FolderExists(made) && !ForceDirs(made)) return;
        folder_ = WithSeparator(ToQtName(made));
        model_->index(ToQtName(made));  // makes the model look again
        Select(folder_);
    }

    // Only a reference: the request must outlive the browser.
    const FolderRequest& request_;
    // Declared before model_, whose initialiser passes this dialog as its parent; the dialog then
    // deletes the model.
    Dialog dialog_;
    QFileSystemModel* model_ = new QFileSystemModel(&dialog_);
    QTreeView* tree_ = new QTreeView;
    QLineEdit* typed_ = new QLineEdit;
    FilePath folder_;
};

}  // namespace

void SetBrowseGlyph(QAbstractButton& button) {
    if (GetWidgetHooks().commandIcon) button.setIcon(GetWidgetHooks().commandIcon("Browse"));
}

std::string FreeFolderName(const FilePath& parent, std::string_view base) {
    std::string name(base);
    // With "Plans" and "Plans (1)" present, the first test fails on "Plans", the second on "Plans
    // (1)", and "Plans (2)" is returned.
    for (int counter = 1; FolderExists(parent / name); ++counter) name = fmt::format("{} ({})", base, counter);
    return name;
}

bool BrowseForFolder(const FolderRequest& request, FilePath& folder) {
    if (!HasDesktop()) return false;
    TMyFolderBrowse browser(request, folder);
    const std::optional<FilePath> chosen = browser.Run();
    if (!chosen) return false;
    folder = *chosen;
    return true;
}

bool BrowseForFolderMsg(Msg caption, Msg prompt, FilePath& folder, FolderChanged onChange, bool allowNewFolder) {
    // The temporary request lives until the call returns, which is after the modal dialog has
    // closed, so the browser's reference to it holds.
    return BrowseForFolder({GetMsg(caption), GetMsg(prompt), std::move(onChange), allowNewFolder}, folder);
}

}  // namespace zk
