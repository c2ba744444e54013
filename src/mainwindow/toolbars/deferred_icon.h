// An icon that is made when it is first drawn or measured, for icons that are given to many widgets and shown by few.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <functional>

namespace zk {

// Whether asking if the icon is there makes it, or whether it may be taken to be there until it is made.
enum class IconPresence : bool { Asked, Assured };

QIcon DeferredIcon(std::function<QIcon()> make, IconPresence presence);

// An icon of one picture, taken to be there until it is made. Drawn as it is at its own size, the picture is handed
// over without the lookups of an icon of many pictures.
QIcon DeferredPictureIcon(std::function<QPixmap()> make);

}  // namespace zk
