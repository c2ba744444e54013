// The picture module: TIFF through libtiff with every compression of its standard, interlaced PNG through libpng and
// JPEG with smoothing through libjpeg, each written into memory.
#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// libjpeg's header needs the C library's sizes and files before it.
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include "platform/images/picture_writers.h"

namespace zk {
namespace {

// Light pixels are 0, as the fax compressions expect them.
std::vector<std::uint8_t> BlackAndWhiteRow(const PictureRows& rows, int y) {
    // Rounded up to whole bytes: 10 pixels take 2, and the 6 bits left over stay 0, which is
    // light.
    std::vector<std::uint8_t> packed(static_cast<std::size_t>((rows.width + 7) / 8), 0);
    const std::uint8_t* pixel = rows.rgb + y * rows.stride;
    for (int x = 0; x < rows.width; ++x, pixel += 3) {
        // The weights add up to 1000, so the result stays within 0 to 255. Pure red gives 76 and
        // turns dark, pure green gives 149 and stays light.
        const int luminance = (299 * pixel[0] + 587 * pixel[1] + 114 * pixel[2]) / 1000;
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        if (luminance < 128) packed[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    return packed;
}

// A TIFF file in memory, for libtiff's client interface.
struct MemoryFile {
    std::string bytes;
    // May lie beyond the end after a Seek: Read then gives nothing, and Write fills the gap with
    // zeros.
    toff_t at = 0;

    static tsize_t Read(thandle_t self, tdata_t data, tsize_t size) {
        auto& file = *static_cast<MemoryFile*>(self);
        // What is left from `at`, and 0 beyond the end. With 10 bytes and `at` 7, a request for 8
        // gets 3.
        const auto count = static_cast<tsize_t>(
            std::min<toff_t>(size, file.bytes.size() - std::min<toff_t>(file.at, file.bytes.size())));
        std::memcpy(data, file.bytes.data() + file.at, static_cast<std::size_t>(count));
        file.at += static_cast<toff_t>(count);
        return count;
    }
    static tsize_t Write(thandle_t self, tdata_t data, tsize_t size) {
        auto& file = *static_cast<MemoryFile*>(self);
        // Grows the file but never shortens it, because libtiff also goes back to overwrite what
        // it wrote earlier, such as the offset of the directory in the header.
        if (file.at + static_cast<toff_t>(size) > file.bytes.size())
            file.bytes.resize(file.at + static_cast<toff_t>(size));
        std::memcpy(file.bytes.data() + file.at, data, static_cast<std::size_t>(size));
        file.at += static_cast<toff_t>(size);
        return size;
    }
    static toff_t Seek(thandle_t self, toff_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(self);
        // `offset` is unsigned, so a step back arrives as a huge number and the sum wraps round to
        // the right place: -4 from the end of 10 bytes gives 6.
        const toff_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.bytes.size() : 0;
        file.at = base + offset;
        return file.at;
    }
    static int Close(thandle_t) { return 0; }
    static toff_t Size(thandle_t self) { return static_cast<MemoryFile*>(self)->bytes.size(); }
    // Zero tells libtiff that the file cannot be mapped, so it reads through Read instead.
    static int Map(thandle_t, tdata_t*, toff_t*) { return 0; }
    static void Unmap(thandle_t, tdata_t, toff_t) {}
};

bool WriteTiff(const PictureRows& rows, const PictureOptions& options, std::string& bytes, std::string& why) {
    MemoryFile file;
    TIFF* tiff = TIFFClientOpen("picture", "w", &file, MemoryFile::Read, MemoryFile::Write, MemoryFile::Seek,
                                MemoryFile::Close, MemoryFile::Size, MemoryFile::Map, MemoryFile::Unmap);
    if (!tiff) {
        why = "TIFF";
        return false;
    }
    // The fax compressions force one bit a pixel even where blackAndWhite is not set.
    const bool bilevel = options.blackAndWhite || options.tiff == TiffTag::Ccitt || options.tiff == TiffTag::Fax3 ||
                         options.tiff == TiffTag::Fax4;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, rows.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, rows.height);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, bilevel ? 1 : 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bilevel ? 1 : 8);
    // The photometric tag has to match BlackAndWhiteRow, where 0 is light; the other way round the
    // picture would show as a negative.
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, bilevel ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, static_cast<int>(options.tiff));
    // Comes after the size, samples and bits, since libtiff works out the default strip from the
    // length of a row.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    bool written = true;
    for (int y = 0; written && y < rows.height; ++y) {
        // Each row is a copy, because TIFFWriteScanline takes a pointer that it may write through,
        // while the caller's pixels are const.
        std::vector<std::uint8_t> row =
            bilevel
                ? BlackAndWhiteRow(rows, y)
                : std::vector<std::uint8_t>(rows.rgb + y * rows.stride, rows.rgb + y * rows.stride + 3 * rows.width);
        written = TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0) == 1;
    }
    // Closing writes out the last strip and the directory through MemoryFile::Write, so file.bytes
    // is complete only after this, and `file` has to outlive `tiff`.
    TIFFClose(tiff);
    if (!written) {
        why = "TIFF";
        return false;
    }
    bytes = std::move(file.bytes);
    return true;
}

// libpng and libjpeg end a failed write by a long jump back here.
struct PngFailure {
    std::jmp_buf back;
    std::string why;
};

bool WritePng(const PictureRows& rows, const PictureOptions& options, std::string& bytes, std::string& why) {
    PngFailure failure;
    png_structp png = png_create_write_struct(
        PNG_LIBPNG_VER_STRING, &failure,
        [](png_structp png, png_const_charp message) {
            // The message is copied into `failed` before the jump, as it may lie in a buffer of
            // libpng's that the jump abandons. libpng does not allow this handler to return.
            auto* failed = static_cast<PngFailure*>(png_get_error_ptr(png));
            failed->why = message;
            std::longjmp(failed->back, 1);
        },
        nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Also reached with a null `png`, which libpng accepts here and leaves alone.
        png_destroy_write_struct(&png, nullptr);
        why = "PNG";
        return false;
    }
    // Whatever outlives a long jump is made before it can come.
    std::string out;
    // A table of all rows, because interlacing goes over the picture several times;
    // png_write_image makes those passes itself.
    std::vector<png_bytep> pointers(static_cast<std::size_t>(rows.height));
    for (int y = 0; y < rows.height; ++y)
        pointers[static_cast<std::size_t>(y)] = const_cast<png_bytep>(rows.rgb + y * rows.stride);
    // Zero on the first pass; a failure in the calls below comes back here with 1. `png` and
    // `info` are not changed in between, so they can still be used to clean up.
    if (setjmp(failure.back)) {
        png_destroy_write_struct(&png, &info);
        why = failure.why;
        return false;
    }
    png_set_write_fn(
        png, &out,
        [](png_structp png, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height), 8,
                 PNG_COLOR_TYPE_RGB, options.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    bytes = std::move(out);
    return true;
}

struct JpegFailure {
    // Has to stay the first member: error_exit gets a pointer to the manager and casts it to the
    // whole JpegFailure.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

bool WriteJpeg(const PictureRows& rows, const PictureOptions& options, std::string& bytes, std::string& why) {
    jpeg_compress_struct jpeg{};
    JpegFailure failure{};
    jpeg.err = jpeg_std_error(&failure.manager);
    // Replaces the standard handler, which would end the program. It is set after jpeg_std_error,
    // which fills in the whole manager.
    failure.manager.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->back, 1);
    };
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Set before jpeg_create_compress, which can already fail. `jpeg` starts zeroed, so destroying
    // it is valid even then.
    if (setjmp(failure.back)) {
        char message[JMSG_LENGTH_MAX] = {};
        (*jpeg.err->format_message)(reinterpret_cast<j_common_ptr>(&jpeg), message);
        why = message;
        jpeg_destroy_compress(&jpeg);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&jpeg);
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = static_cast<JDIMENSION>(rows.width);
    jpeg.image_height = static_cast<JDIMENSION>(rows.height);
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, and resets quality and smoothing, so those two
    // follow it.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, std::clamp(options.jpegQuality, 1, 100), TRUE);
    jpeg.smoothing_factor = std::clamp(options.jpegSmoothing, 0, 100);
    jpeg_start_compress(&jpeg, TRUE);
    // The library advances next_scanline itself as it takes each row.
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows.rgb + static_cast<std::ptrdiff_t>(jpeg.next_scanline) * rows.stride);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // jpeg_finish_compress settles the final buffer and size, so they are read only after it. The
    // memory comes from malloc and belongs to the caller, hence the copy and the free.
    bytes.assign(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return true;
}

}  // namespace
}  // namespace zk

// Exported under its plain C name, which EncodePicture looks up as ZkEncodePictureName. The
// parameters have to match ZkEncodePictureEntry exactly, since the cast there checks nothing. The
// writers set `bytes` only on success.
extern "C" __attribute__((visibility("default"))) bool ZkEncodePicture(zk::PictureFormat format,
                                                                       const zk::PictureRows* rows,
                                                                       const zk::PictureOptions* options,
                                                                       std::string* bytes, std::string* why) {
    // An empty picture is refused without a reason in `why`, before the writers compute sizes from
    // it.
    if (!rows->rgb || rows->width <= 0 || rows->height <= 0) return false;
    switch (format) {
    case zk::PictureFormat::Tiff: return zk::WriteTiff(*rows, *options, *bytes, *why);
    case zk::PictureFormat::Png: return zk::WritePng(*rows, *options, *bytes, *why);
    case zk::PictureFormat::Jpeg: return zk::WriteJpeg(*rows, *options, *bytes, *why);
    }
    return false;
}
