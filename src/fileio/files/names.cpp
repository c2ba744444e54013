/*
 * Turns the name that a file is opened or saved as into the absolute name of a drawing, and
 * derives from a drawing's name those of its side files and numbered copies. Most extensions come
 * from messages, so recognizing a name and building one agree as long as both use the same
 * message.
 */
#include "fileio/files/names.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/extensions.h"
#include "base/settings/messages.h"
#include "base/text/code_page.h"
#include "fileio/messages.h"

namespace zk {
namespace {

constexpr std::string_view EarlierDrawingExtension = ".zk5";

// The path's extension keeps its dot, so a message matches only if it holds the dot too.
// DrawingExtension is stored without one, and GetDwgExt puts it in front.
bool HasExtension(const FilePath& name, std::initializer_list<Msg> extensions) {
    return std::ranges::any_of(extensions,
                               [&](Msg each) { return EqualNoCase(name.extension().native(), GetMsg(each)); });
}

bool StandsForDrawing(const FilePath& name) {
    return IsImportFile(name) || EqualNoCase(name.extension().native(), EarlierDrawingExtension) ||
           HasExtension(name, {msg::BackupExtension, msg::FirstAutosaveExtension, msg::SecondAutosaveExtension,
                               msg::RecoveryExtension, msg::WorkingFileExtension});
}

}  // namespace

std::string GetDwgExt() { return "." + GetMsg(msg::DrawingExtension); }

bool IsImportFile(const FilePath& name) { return HasExtension(name, {msg::DxfExtension, msg::DwgExtension}); }

FilePath DrawingNameFor(const FilePath& file) {
    FilePath name = std::filesystem::absolute(WithSlashes(file));
    if (StandsForDrawing(name)) name.replace_extension(GetDwgExt());
    // By now "plan.dxf" has become plan.qaf and passes unchanged, while "plan.v2" gets the
    // extension appended, since replacing ".v2" would lose part of the name.
    if (!IsDwgFileExt(name.extension().native())) name += GetDwgExt();
    return ResolveName(name);
}

FilePath SideFileName(const FilePath& drawing, Msg extension) {
    return FilePath(drawing).replace_extension(GetMsg(extension));
}

void RemoveLeftoverTemporaries(const FilePath& drawing) {
    // The picture's format is the user's choice, among those that a picture beside a drawing may have.
    constexpr std::string_view Pictures[] = {".png", ".bmp", ".jpg", ".jpeg", ".tif", ".tiff", ".tga", ".pcx", ".eps"};
    std::vector<FilePath> targets{drawing};
    for (const Msg side : {msg::BackupExtension, msg::FirstAutosaveExtension, msg::SecondAutosaveExtension})
        targets.push_back(SideFileName(drawing, side));
    for (const std::string_view picture : Pictures) targets.push_back(FilePath(drawing).replace_extension(picture));
    RemoveAbandonedTemporaries(targets);
}

FilePath NumberedName(const FilePath& base, Msg opening, int number, std::string_view extension) {
    // At least two digits: 1 gives "01", 100 gives "100". The base is passed to NameWithin
    // separately, so that only it is shortened and the number survives.
    const std::string rest = fmt::format("{}{:02}{}{}", GetMsg(opening), number, GetMsg(msg::NumberCloses), extension);
    return base.parent_path() / NameWithin(base.filename().native(), rest);
}

}  // namespace zk
