// The named icons of the toolbars and of the windows that show the same icons. Built-in icons are drawings that
// serve every size; a user may put PNG or BMP files of the same names into the toolbar folder to replace them.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"

class QAbstractButton;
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

// Where the built-in icons are installed.
FilePath BuiltInIconFolder();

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

// The icons of one toolbar, each loaded once. An index stays valid as long as the list.
class TUserImageList {
public:
    TUserImageList();

    // A blank name means "_Default".
    int IconIndex(std::string_view name);
    const QIcon& Icon(int index) const { return images_[index]; }
    QIcon IconOf(std::string_view name) { return Icon(IconIndex(name)); }
    int IconSize() const { return size_; }

private:
    int size_;
    FilePath folder_;
    std::vector<QIcon> images_;
    std::map<std::string, int> cache_;  // upper-case names to indexes
};

}  // namespace zk
