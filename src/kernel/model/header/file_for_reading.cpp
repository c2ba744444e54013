#include "kernel/model/header/file_for_reading.h"

#include <array>
#include <vector>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/settings/paths.h"
#include "kernel/model/header/header_layout.h"
#include "kernel/model/header/header_page.h"
#include "kernel/model/header/messages.h"
#include "kernel/model/header/settings_block.h"
#include "kernel/records/hooks.h"
#include "kernel/store/db_error.h"
#include "kernel/store/messages.h"
#include "kernel/store/store.h"

namespace zk {
namespace {

using ReadResult = Result<FileForReading, ReadRefusal>;
using FirstPage = std::array<std::byte, PageSize>;

// The pages that a store holds, with room for the settings block that may follow them. The pages alone are counted
// once they are found.
constexpr std::uint64_t LargestPages = std::uint64_t{MaxStorePages} * PageSize;
constexpr std::uint64_t LargestFile = 2 * LargestPages;

struct Opened {
    File file;
    std::uint64_t size = 0;
    FirstPage first{};  // zeros where the file is shorter
};

Result<Opened, ReadRefusal> OpenForReading(const FilePath& name) {
    auto file = File::Open(name);
    if (!file) return ReadRefusal::CannotOpen;
    const auto size = file->Size();
    if (!size) return ReadRefusal::CannotOpen;
    Opened opened{.file = *std::move(file), .size = *size};
    if (!opened.file.ReadUpTo(0, opened.first)) return ReadRefusal::CannotOpen;
    return opened;
}

// The version that the header names, or why the file is not of the kind asked for.
Result<FileVersion, ReadRefusal> VersionOf(const FirstPage& first, const ReadRequest& request) {
    std::optional<FileVersion> version;
    if (request.title) {
        HeaderText text;
        std::copy_n(&first[FileHeaderOffset], text.size(), reinterpret_cast<std::byte*>(text.data()));
        version = VersionAfter(*request.title, text);
    } else if (const HeaderResult header = UnpackHeaderText(first)) {
        version = *header;
    }
    if (!version) return ReadRefusal::NotItsKind;
    if (!IsVersion11OrLater(*version)) return ReadRefusal::TooOld;
    return *version;
}

// The pages in memory, without a settings block that may follow them.
Result<std::unique_ptr<PageFile>, ReadRefusal> PagesInMemory(const File& file, std::uint64_t size) {
    // Refused before a byte is read, and without the box that opening a drawing of that size shows.
    if (size > LargestFile) return ReadRefusal::TooLarge;
    std::vector<std::byte> bytes(size);
    if (!file.ReadAt(0, bytes)) return ReadRefusal::CannotOpen;
    if (size % PageSize != 0) {
        if (const auto block = FindSettingsBlock(bytes)) bytes.resize(*block);
    }
    return MemoryStoreFile(std::move(bytes));
}

// An empty file in the swap folder that nobody else can have. The caller removes it.
std::optional<FilePath> MakePrivateCopyName(const FilePath& name) {
    const auto made = File::CreateTemporary(GetPathDir(PathEntry::Swap, CreateFolder::Yes), name.stem().native() + ".");
    return made ? std::optional(made->Name()) : std::nullopt;
}

// The copy is ours alone and goes when it is closed, so its bytes are written into it as they are: the temporary
// beside it, the syncs and the rename that keep a file which the user sees whole would cost more than the copy.
bool CopyPages(const FilePath& name, const FilePath& copy) {
    constexpr std::size_t ChunkSize = 256 * 1024;
    const auto from = File::Open(name);
    auto to = File::Open(copy, File::Mode::Write);
    if (!from || !to) return false;
    std::vector<std::byte> chunk(ChunkSize);
    for (std::uint64_t offset = 0; offset <= LargestFile; offset += ChunkSize) {
        const auto count = from->ReadUpTo(offset, chunk);
        if (!count || !to->WriteAt(offset, std::span(chunk).first(*count))) return false;
        if (*count < ChunkSize) return static_cast<bool>(to->Close());
    }
    return false;  // it grew past the largest while it was read
}

bool FillPrivateCopy(const FilePath& name, const FilePath& copy, bool plain) {
    if (!plain && Hooks().makeWorkingCopy) return Hooks().makeWorkingCopy(name, copy);
    return plain && CopyPages(name, copy);
}

ReadResult Open(std::unique_ptr<PageFile> pages, const ReadRequest& request) {
    const QuietDbErrors quiet;
    try {
        if (pages && pages->Size() > LargestPages) return ReadRefusal::TooLarge;
        auto store = TDrawingStore::OpenDrawingStore(std::move(pages));
        if (!store) return store.error() == OpenError::CannotOpen ? ReadRefusal::CannotOpen : ReadRefusal::Damaged;
        FirstPage first;
        std::ranges::copy((*store)->HeaderPage(), first.begin());
        const auto version = VersionOf(first, request);
        if (!version) return version.error();

        FileForReading read{.drawing = std::make_unique<Drawing>(*std::move(store)), .version = *version};
        if (request.title) {
            read.drawing->Store().ShareHeaderPage();
        } else {
            read.drawing->Store().openedFromFile = true;
            if (!LoadDrawingVars(*read.drawing)) return ReadRefusal::Damaged;
        }
        return read;
    } catch (const EZandrikInvalidOperation&) {
        return ReadRefusal::Damaged;
    }
}

// A drawing that is not plain pages goes through the program's working copy, and is checked again as it comes out.
ReadResult OpenThroughCopy(const FilePath& name, const ReadRequest& request, bool plain) {
    const auto copy = MakePrivateCopyName(name);
    if (!copy) return ReadRefusal::CannotOpen;
    const Finally unlink([&] { static_cast<void>(RemoveFile(*copy)); });
    if (!FillPrivateCopy(name, *copy, plain)) return plain ? ReadRefusal::CannotOpen : ReadRefusal::NotItsKind;
    if (request.pages == ReadPages::WorkingCopy) return Open(OpenStoreFile(*copy), request);

    auto filled = OpenForReading(*copy);
    if (!filled) return filled.error();
    auto pages = PagesInMemory(filled->file, filled->size);
    if (!pages) return pages.error();
    return Open(*std::move(pages), request);
}

}  // namespace

ReadResult LoadFileForReading(const FilePath& name, const ReadRequest& request) {
    auto opened = OpenForReading(name);
    if (!opened) return opened.error();
    const auto version = VersionOf(opened->first, request);
    if (!version && (version.error() == ReadRefusal::TooOld || request.title)) return version.error();

    const bool plain = static_cast<bool>(version);
    if (plain && opened->size > LargestFile) return ReadRefusal::TooLarge;  // before it is copied anywhere
    if (!plain || request.pages == ReadPages::WorkingCopy) return OpenThroughCopy(name, request, plain);
    auto pages = PagesInMemory(opened->file, opened->size);
    if (!pages) return pages.error();
    return Open(*std::move(pages), request);
}

Msg DrawingRefusalMsg(ReadRefusal refusal) {
    switch (refusal) {
    case ReadRefusal::CannotOpen: return msg::CannotOpenDrawing;
    case ReadRefusal::NotItsKind: return msg::NotADrawing;
    case ReadRefusal::TooOld: return msg::DrawingNeedsConverting;
    case ReadRefusal::Damaged: return msg::DrawingCutShort;
    case ReadRefusal::TooLarge: return msg::FileTooLarge;
    }
    return msg::CannotOpenDrawing;  // a value that no refusal has
}

}  // namespace zk
