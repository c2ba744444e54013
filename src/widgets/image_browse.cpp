#include "widgets/image_browse.h"

#include <initializer_list>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"

namespace zk {
namespace {

std::string Joined(std::initializer_list<Msg> parts) {
    std::string joined;
    for (const Msg part : parts) joined += GetMsg(part);
    return joined;
}

std::optional<FilePath> ChoosePicture(const std::string& title, const std::string& filter, PathEntry entry,
                                      const FilePath& name) {
    const FilePath folder = GetPathDir(entry);
    const FileChoice choice = ChooseFiles({.purpose = FilePurpose::Open,
                                           .title = title,
                                           .filter = filter,
                                           .folder = FolderExists(folder) ? folder : GetPathDir(PathEntry::Install),
                                           .proposal = name});
    if (choice.names.empty() || !FileExists(choice.names.front())) return std::nullopt;
    SetPathDir(choice.names.front(), entry, PathIs::File);
    return choice.names.front();
}

}  // namespace

bool BrowseImageFile(Msg title, PathEntry entry, FilePath& name) {
    const std::string filter =
        Joined({msg::PictureExtensions, msg::BmpPictures, msg::JpegPictures, msg::GifPictures, msg::JpegLongPictures,
                msg::PngPictures, msg::TiffPictures, msg::TgaPictures, msg::PcxPictures, msg::AllFiles});
    const std::optional<FilePath> chosen = ChoosePicture(GetMsg(title), filter, entry, name);
    if (!chosen) return false;
    name = *chosen;
    return true;
}

bool BrowseJpegOrBmp(PathEntry entry, FilePath& name) {
    const std::string filter = Joined({msg::JpegOrBmpPictures, msg::BmpPictures, msg::JpegPictures});
    FilePath proposal = name;
    for (;;) {
        const std::optional<FilePath> chosen = ChoosePicture(GetMsg(msg::ChooseJpegOrBmp), filter, entry, proposal);
        if (!chosen) return false;
        const std::string extension = UpperCase(chosen->extension().string());
        if (extension == ".JPG" || extension == ".BMP") {
            name = *chosen;
            return true;
        }
        proposal = *chosen;
    }
}

}  // namespace zk
