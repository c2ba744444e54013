/*
 * Finds image files, reads them and keeps them with their reduced copies for later paintings.
 * GetCachedImage compares the file's time with that of the kept entry and loads again when they
 * differ.
 */
#include "display/fills/image_cache.h"

#include "base/files/file_system.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "display/fills/messages.h"

namespace zk {
namespace {

bool IsWorthKeeping(const Image& image) {
    const double megabytes = static_cast<double>(image.Pixels().size_bytes()) / (1 << 20);
    // A MinSize of zero or less turns keeping off. The default of 0.001 leaves out images below
    // about 1049 bytes.
    const double least = Read_Ini_aFloat("Bitmaps", "MinSize", 0.001);
    return least > 0 && megabytes >= least && megabytes <= Read_Ini_aFloat("Bitmaps", "MaxSize", 100);
}

}  // namespace

std::optional<FilePath> ImgFileExists(const Drawing& drawing, const FilePath& name) {
    for (const FilePath& place : {name, drawing.Path().parent_path() / WithSlashes(name).filename()}) {
        if (FileExists(place)) return ResolveName(place);
    }
    return std::nullopt;
}

std::optional<Image> LoadImageFile(const FilePath& name) {
    Result<Image, ImageTrouble> image = ReadImage(name);
    if (image) return *std::move(image);
    if (image.error() == ImageTrouble::Missing) ReportMissingImage(name);
    if (image.error() == ImageTrouble::HighColour) wrterri(msg::HighColourImage);
    return std::nullopt;
}

void ReportMissingImage(const FilePath& name) { wrterr(GetMsg(msg::ImageFileMissing) + FromUtf8(name.native())); }

const Image& ScaledImages::AtLeast(double fraction) {
    std::size_t level = 0;
    // Each halving doubles the fraction still needed: 0.2 becomes 0.4, then 0.8, and stops at the
    // quarter size. A side of one pixel ends it too. The deque keeps references to earlier sizes
    // valid as it grows.
    for (; fraction <= 0.5 && sizes_[level].Width() > 1 && sizes_[level].Height() > 1; fraction *= 2) {
        const Image& larger = sizes_[level];
        if (++level == sizes_.size()) sizes_.push_back(Shrunk(larger, {larger.Width() / 2, larger.Height() / 2}));
    }
    return sizes_[level];
}

std::shared_ptr<ScaledImages> ImageCache::GetCachedImage(const FilePath& name) {
    const std::optional<FileInfo> file = InspectFile(name);
    const auto kept = entries_.find(ResolveName(name));
    if (kept != entries_.end() && file && kept->second.modified == file->modified) return kept->second.images;
    // The old entry goes before loading, so a file that no longer loads leaves nothing stale
    // behind.
    ReleaseCachedImage(name);

    std::optional<Image> image = LoadImageFile(name);
    if (!image) return nullptr;
    auto images = std::make_shared<ScaledImages>(*std::move(image));
    if (file && IsWorthKeeping(images->Full())) entries_[ResolveName(name)] = {file->modified, images};
    return images;
}

}  // namespace zk
