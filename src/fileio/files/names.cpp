#include "fileio/files/names.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/settings/extensions.h"
#include "base/settings/messages.h"
#include "base/text/code_page.h"
#include "fileio/messages.h"

namespace zk {
namespace {

constexpr std::string_view EarlierDrawingExtension = ".zk5";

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
    if (!IsDwgFileExt(name.extension().native())) name += GetDwgExt();
    return ResolveName(name);
}

FilePath SideFileName(const FilePath& drawing, Msg extension) {
    return FilePath(drawing).replace_extension(GetMsg(extension));
}

FilePath NumberedName(const FilePath& base, Msg opening, int number, std::string_view extension) {
    return fmt::format("{}{}{:02}{}{}", base.native(), GetMsg(opening), number, GetMsg(msg::NumberCloses), extension);
}

}  // namespace zk
