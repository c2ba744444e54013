// An icon that is made when it is first drawn or measured, for icons that are given to many widgets and shown by few.
#pragma once

#include <QIcon>
#include <functional>

namespace zk {

// Whether asking if the icon is there makes it, or whether it may be taken to be there until it is made.
enum class IconPresence : bool { Asked, Assured };

QIcon DeferredIcon(std::function<QIcon()> make, IconPresence presence);

}  // namespace zk
