/*
 * Passes a picture to the encoder in the picture module, which is looked up by name on each call.
 * A failed lookup and a failed encoding become errors with different messages, each followed by
 * its reason.
 */
#include "platform/images/picture_writers.h"

#include "base/text/messages.h"
#include "platform/messages.h"
#include "platform/modules.h"

namespace zk {

Result<std::string> EncodePicture(PictureFormat format, const PictureRows& rows, const PictureOptions& options) {
    const Result<void*> entry = ModuleEntry(PictureModuleName, ZkEncodePictureName);
    if (!entry) return Error{GetMsg(msg::PictureModuleNotLoaded) + entry.error().text};
    std::string bytes;
    std::string why;
    if (!reinterpret_cast<ZkEncodePictureEntry>(*entry)(format, &rows, &options, &bytes, &why))
        return Error{GetMsg(msg::PictureNotEncoded) + why};
    return bytes;
}

}  // namespace zk
