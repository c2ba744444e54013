/*
 * Both calls ask ModuleEntry for a function of the SVG module and pass it the addresses of their
 * arguments, so the arguments need only live until it returns.
 */
#include "platform/images/svg_pictures.h"

#include "base/text/messages.h"
#include "platform/messages.h"
#include "platform/modules.h"

namespace zk {

Result<std::optional<std::string>> DrawSvgPicture(const SvgSheet& sheet, const std::function<void(QPainter&)>& paint) {
    const Result<void*> entry = ModuleEntry(SvgModuleName, ZkDrawSvgPictureName);
    if (!entry) return Error{GetMsg(msg::SvgModuleNotLoaded) + entry.error().text};
    std::string bytes;
    // A false answer gives an empty optional, not an Error, which is kept for a failed load.
    if (!reinterpret_cast<ZkDrawSvgPictureEntry>(*entry)(&sheet, &paint, &bytes)) return std::optional<std::string>();
    return std::optional(std::move(bytes));
}

bool DrawSvgFile(const QString& file, QPainter& painter) {
    const Result<void*> entry = ModuleEntry(SvgModuleName, ZkDrawSvgFileName);
    return entry && reinterpret_cast<ZkDrawSvgFileEntry>(*entry)(&file, &painter);
}

}  // namespace zk
