/*
 * Builds the tip from the first 128 bytes of a file. GetInfoTip looks there for the word
 * "Zandrik", takes the text from it to the next NUL as the info line, and has ExpandedSize read
 * the size that a compressed file states at its start. The size on disk comes from the file
 * itself.
 */
#include "shellext/info_tip.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "base/files/file.h"
#include "base/text/strings.h"

namespace zk {
namespace {

constexpr std::size_t HeaderLength = 128;
constexpr std::string_view TypeName = "Zandrik Drawing File";  // as the MIME type has it

std::string Kilobytes(std::uint64_t bytes) {
    return fmt::format("{:.0f} KB", std::nearbyint(static_cast<double>(bytes) / 1024));
}

// A compressed file begins with "(size)".
std::string ExpandedSize(std::string_view header) {
    std::uint64_t size = 0;
    const auto [end, error] = std::from_chars(header.data() + 1, header.data() + header.size(), size);
    // The digits must be closed by ")": "(20480)" gives "20 KB", while "()" and "(20480" give
    // "(Unknown) KB".
    const bool known =
        header.starts_with('(') && error == std::errc() && header.substr(end - header.data()).starts_with(')');
    return known ? Kilobytes(size) : "(Unknown) KB";
}

}  // namespace

std::string GetInfoTip(const FilePath& name) {
    std::string bytes(HeaderLength, '\0');
    const auto file = File::Open(name);
    if (!file || !file->ReadUpTo(0, std::as_writable_bytes(std::span(bytes)))) return {};

    const std::string_view header = bytes;
    const std::size_t title = header.find("Zandrik");
    if (title == header.npos) return "Unable to determine file info.";

    // Without a NUL the text ends at byte 127, which is still behind the title, as that starts at
    // 121 at the latest.
    const std::string_view info = header.substr(title, std::min(header.find('\0', title), HeaderLength - 1) - title);
    const std::string onDisk = Kilobytes(file->Size().value_or(0));
    const bool compressed = header.find("compressed") != header.npos;
    return fmt::format("Type: {}\rInfo: {}\rActual File Size: {}\rFile Size on Disk: {}", TypeName, Trim(info),
                       compressed ? ExpandedSize(header) : onDisk, onDisk);
}

}  // namespace zk
