/*
 * Gives the file tests their drawings and plays the user at the file dialogs. Start makes a saved
 * drawing, Draw changes it, and the counting functions tell versions apart by their number of
 * lines.
 */
#include "fileio/desk.h"

#include "fileio/hooks.h"
#include "fileio/load/damage.h"
#include "fileio/load/loading.h"
#include "fileio/register.h"
#include "kernel/support/sketch.h"

namespace zk::test {

Desk::Desk() { RegisterFileIo(); }

Desk::~Desk() {
    // Discard closes without saving; the hooks are shared by the whole process, so a test's own
    // must not reach the next one.
    for (Drawing* drawing : OpenDrawings()) ReleaseDrawing(*drawing, CloseMode::Discard);
    FileHooks() = {};
}

Drawing& Desk::Start(const FilePath& name, int lines) {
    Drawing* drawing = OpenOrCreateDrawing(name, OpenIntent::New);
    if (!drawing) throw std::runtime_error("No drawing: " + LastBox());
    Draw(*drawing, lines);
    EXPECT_TRUE(SaveDrawing(*drawing)) << LastBox();
    // A later write then gets a clearly newer time than this save.
    Backdate(name);
    return *drawing;
}

void Desk::Draw(Drawing& drawing, int lines) {
    // AddLine takes no drawing, so the right one has to be current.
    const ScopedDrawing current(drawing);
    for (int line = 0; line < lines; ++line) AddLine(line);
}

int Desk::Count(Drawing* drawing) { return drawing ? Entities(*drawing).Count() : -1; }

int Desk::CountIn(const FilePath& file) {
    // Loaded under a name of its own, so the count comes from the file even while its drawing is
    // open with newer work.
    const auto copy = LoadDrawingIntoStore(file, "judged.qaf");
    return copy && IsWhole(*copy->drawing) ? Count(copy->drawing.get()) : -1;
}

void Desk::Backdate(const FilePath& file, std::chrono::nanoseconds by) {
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - by);
}

std::vector<std::string> Desk::NamesIn(const FilePath& folder) {
    std::vector<std::string> names;
    for (const FileInfo& file : ListFolder(folder)) names.push_back(file.name.filename());
    return names;
}

FileChoice Desk::Choose(const FileRequest& request) {
    dialogs.push_back(request);
    if (namesToChoose.empty()) return {};
    const FileChoice choice{{namesToChoose.front()}};
    namesToChoose.pop_front();
    return choice;
}

}  // namespace zk::test
