// The captions and hints of the function keys. Label n is line n of the first label file, and label -n is line n of
// the second. A line has three columns: short caption, long caption and hint.
#pragma once

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/message.h"

namespace zk {

// As the label files have them; as shipped until those are loaded. A number that the files lack gives "********".
std::string LblGetText(Label label);
std::string LblGetHint(Label label);

// Whether the user has the keys show the short captions.
bool UsesShortLabels();

// Every caption of the loaded files, for measuring the keys.
std::vector<std::string> AllLabelCaptions();

FilePath GetLabelFileName();
FilePath GetLabelFile2Name();

// Reads both files and the settings for them, or reads them again. A file that cannot be read holds no labels.
void LoadLabelFiles();

}  // namespace zk
