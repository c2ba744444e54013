// The captions and hints of the function keys. Label n is line n of the first label file, and label -n is line n of
// the second. A line has three columns: short caption, long caption and hint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/function_ref.h"
#include "base/message.h"
#include "base/result.h"
#include "base/signal.h"

namespace zk {

// As the label files have them; as shipped until those are loaded. A number that the files lack gives "********".
std::string LblGetText(Label label);
std::string LblGetHint(Label label);

// Whether the user has the keys show the short captions.
bool UsesShortLabels();

// Every caption of the loaded files, for measuring the keys.
std::vector<std::string> AllLabelCaptions();
void ForEachLabelCaption(FunctionRef<void(std::string_view)> visit);

FilePath GetLabelFileName();
FilePath GetLabelFile2Name();

// Reads both files and the settings for them, or reads them again, and says why a file could not be opened. A file that
// cannot be read holds no labels. Their lines are found on a thread of their own, which the first label that is asked
// for waits for.
struct LabelFilesOpened {
    Result<> first, second;
};
LabelFilesOpened LoadLabelFiles();
// Whether the first file holds as many lines: those that it held when it was loaded, and those that were added since.
// Asking for no more than two waits for no thread.
bool FirstLabelFileHolds(std::size_t lines);

// Editing the loaded files, for the label file editor. The two caption columns are as wide in both files.
enum class LabelColumn { ShortCaption = 0, LongCaption = 1 };

// Label n's line gets the captions, each filled or cut to its column, and the hint.
void SetLabelText(int number, std::string_view shortCaption, std::string_view longCaption, std::string_view hint);
// Says which label changed, so that the keys that show it can follow.
Signal<int>& LabelTextChanged();
// Grows with each reading of the files and each change of a label's text, so that what was kept of the keys before can
// tell that their texts may differ now.
unsigned LabelTextsVersion();

int LabelColumnWidth(LabelColumn column);
// Widens or narrows the column in every line of both files, at its end. False when the width stays as it is.
bool SetLabelColumnWidth(LabelColumn column, int width);

struct LabelRow {
    int number = 0;
    std::string longCaption, shortCaption, hint;
    std::string title;  // of the menu, where the row belongs to the one shown

    bool operator==(const LabelRow&) const = default;
};
// Every line of the first file, then every line of the second.
std::vector<LabelRow> AllLabelRows();
LabelRow LabelRowOf(int number, std::string_view title = {});

// The lines as they are held, without what is added for showing them. True only when both files were written.
struct LabelFilesWritten {
    Result<> first, second;

    bool Whole() const { return first && second; }
};
LabelFilesWritten WriteLabelFiles();

}  // namespace zk
