// The named icons of the toolbars and of the windows that show the same icons. Built-in icons are drawings that
// serve every size; a user may put PNG or BMP files of the same names into the toolbar folder to replace them.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/profile.h"
#include "base/message.h"

class QAbstractButton;
class QAction;
class QToolBar;

namespace zk {

// 16, 24 or 32: up to 16 gives 16, up to 24 gives 24, and anything above gives 32.
int NormalIconSize(int size);
// [KeyFile] "IconSize", read once.
int ToolbarIconSize();
// [KeyFile] "Use External Icons": the toolbar folder's files before the built-in icons.
bool UseExternalIcons();

// The font of the toolbars whose items show text: the desktop's, at [Toolbars] "POINT_SIZE" (default 10), read once.
const QFont& ToolbarFont();

// The icon of that name: without the no-resize flag, as a square of the toolbar icon size. A name without an icon
// gives "_Default". An absolute name gives its own folder.
enum class Resize : bool { Yes, No };
QPixmap LoadToolbarIcon(std::string_view name, const FilePath& folder, Resize resize, bool useExternal);
QPixmap LoadToolbarIcon(std::string_view name, const FilePath& folder, Resize resize);
QIcon ToolbarIcon(std::string_view name);

// From the toolbar folder, on the button face: for a window that shows a named icon as a picture.
QPixmap DrawPngIcon(std::string_view name, Resize resize);
// The icon at the size that it was drawn at, and no caption.
void SetButtonPngGlyph(QAbstractButton& button, std::string_view name);

// Where a user's own icons are looked for: the folder given, or else the toolbar folder, looked up when an icon first
// needs it. A built-in icon needs it only where the user's files come first.
class ToolbarIconFolder {
public:
    ToolbarIconFolder() = default;
    explicit ToolbarIconFolder(FilePath path) : path_(std::move(path)) {}

    const FilePath& Path();

private:
    std::optional<FilePath> path_;
};

// Whether an item can be clicked. One that cannot says why in its tips, which are otherwise its hint.
struct ItemState {
    bool enabled = true;
    std::string tip;  // empty: the hint
};

// The icons of one toolbar, each loaded once, and the items that a toolbar is built of. An index stays valid as long as
// the list.
class TUserImageList {
public:
    // The items are built on the host; without one, the list only holds icons.
    explicit TUserImageList(QToolBar* host = nullptr);

    // A blank name means "_Default".
    int IconIndex(std::string_view name);
    // Loads the icon afresh, past the cache: for what is built once. Its index.
    int AddPng(std::string_view name);
    const QIcon& Icon(int index) const { return images_[index]; }
    QIcon IconOf(std::string_view name) { return Icon(IconIndex(name)); }
    int IconSize() const { return size_; }
    QToolBar* Host() const { return host_; }

    // The host's items by position; a position past the end appends. The hint is also the text of the item, which
    // the toolbar shows only in the menu of the buttons that have no room. Each item is whole, in its state, before it
    // joins the host, which would otherwise bring its button up to date for each property.
    static QAction* NewItem(QObject& owner);
    // An entry of the drop-down button, or the host's item at the position, made anew or taken over.
    QAction* SetupItem(QAction* dropDown, int position, std::function<void()> click, std::string_view icon,
                       std::string_view hint, int tag, const ItemState& state = {});
    QAction* AddButton(int position, int tag, std::function<void()> click, std::string_view icon, std::string_view hint,
                       const ItemState& state = {});
    // With a click the button is split: the arrow opens the entries, the rest clicks.
    QAction* AddSubmenu(int position, int tag, std::function<void()> click, std::string_view icon,
                        std::string_view hint, const ItemState& state = {});
    // To the drop-down button at the position, which is made when there is none.
    QAction* AddDropDownEntry(int position, int tag, std::function<void()> click, std::string_view icon,
                              std::string_view hint, const ItemState& state = {});
    void HideItemsFrom(int position);
    QAction* InsertSeparator(int position);

private:
    QAction* ItemAt(int position) const;

    QToolBar* host_;
    int size_;
    std::shared_ptr<ToolbarIconFolder> folder_;  // shared with the icons, which may outlive the list
    std::vector<QIcon> images_;
    std::map<std::string, int> cache_;  // upper-case names to indexes
};

}  // namespace zk
