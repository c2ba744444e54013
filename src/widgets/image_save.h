// Saving a picture, in the format that its name's extension chooses, with the quality that the settings ask for.
#pragma once

#include <QImage>
#include <optional>
#include <string_view>

#include "base/files/file_path.h"
#include "base/result.h"
#include "base/settings/paths.h"
#include "platform/write_check.h"

namespace zk {

// The TIFF compressions, by the numbers of the settings.
enum class TiffCompression { None, Ccitt, Fax3, Fax4, Lzw, PackBits };
TiffCompression TiffCompressionOf(std::string_view word);

// The "ImageQuality" settings: a set for pictures to keep, and one for pictures that only stand for something.
enum class QualitySet { High, Low };
struct ImageQuality {
    int jpegQuality = 90;  // 1 to 100
    int jpegSmoothing = 90;
    bool pngInterlace = false;
    TiffCompression tiff = TiffCompression::Lzw;
};
ImageQuality LoadImageQuality(QualitySet set);

// A name without an extension gets the one of the pictures beside drawings. Fails for a format that is not written.
Result<> SaveImageFile(const QImage& picture, FilePath name, const ImageQuality& quality);

// The save dialog that shows the picture it saves. Its filter offers every format that is written, the one of the
// pictures beside drawings first.
class TImageSaveDialog {
public:
    TImageSaveDialog();
    static TImageSaveDialog CreateForBitmap(const QImage& bitmap);

    void SetBitmap(const QImage& bitmap);
    void LoadImageQuality(QualitySet set);
    // The folder that a name without one goes to: the pictures' folder unless set.
    void SetInitialFolder(FilePath folder) { folder_ = std::move(folder); }

    // Asks for the name. True when one was given.
    bool Execute(const FilePath& proposal = {});
    const FilePath& FileName() const { return fileName_; }
    // Writes the picture under that name, asking first as told; a writer that fails says so. True when written.
    bool SaveToFile(AskUser overwrite, AskUser notWritable);

private:
    QImage picture_;
    ImageQuality quality_;
    std::string filter_, extension_ = "bmp";
    int filterIndex_ = 0;
    FilePath folder_ = GetPathDir(PathEntry::Bitmaps, CreateFolder::Yes);
    FilePath fileName_;
};

// Asks where, showing the picture, and saves it there. Nothing when cancelled or refused.
std::optional<FilePath> RunImageSaveDialog(const QImage& picture, const FilePath& proposal);

}  // namespace zk
