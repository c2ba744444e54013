// Choosing a picture file to open, in the open dialog that shows the selected picture.
#pragma once

#include "base/files/file_path.h"
#include "base/message.h"
#include "base/settings/paths.h"

namespace zk {

// Starts in the folder of `entry`, or in the installation folder when that one is gone, and offers the name given.
// On OK the name is the file chosen, and its folder becomes the entry's.
bool BrowseImageFile(Msg title, PathEntry entry, FilePath& name);

// The same for the two kinds that some readers take: it asks again until the file is a JPEG or a BMP one.
bool BrowseJpegOrBmp(PathEntry entry, FilePath& name);

}  // namespace zk
