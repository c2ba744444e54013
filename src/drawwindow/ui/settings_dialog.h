// The program's settings dialog. It opens on the page that it last closed on, and writes the program INI on OK.
#pragma once

namespace zk {

bool RunSettingsDialog();

}  // namespace zk
