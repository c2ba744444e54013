#include "fileio/files/working_file.h"

#include <fmt/format.h>
#include <linux/magic.h>
#include <sys/vfs.h>

#include <chrono>
#include <set>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "fileio/files/compression.h"
#include "fileio/files/names.h"
#include "fileio/messages.h"
#include "kernel/model/header/file_version.h"
#include "kernel/model/xrefs/xref.h"

namespace zk {
namespace {

constexpr std::size_t ChunkSize = 256 * 1024;

Error CannotExpand(ExpandError fault) {
    return Error{fmt::format("{}{}", GetMsg(msg::CannotExpand), static_cast<int>(fault))};
}

// Nothing for a compressed file.
std::optional<FileVersion> ReadDwgFileVersion(const File& file) {
    constexpr std::size_t TitleLength = 31;
    std::string start(128, '\0');
    if (!file.ReadUpTo(0, std::as_writable_bytes(std::span(start)))) return std::nullopt;
    for (const std::size_t title : {32, 64}) {
        if (const auto version = ParseVersionText(start.substr(title + TitleLength, VersionText().size())))
            return version;
    }
    return std::nullopt;
}

Result<> CopyContent(const File& from, File& to) {
    if (const auto size = from.Size()) to.SetAsideRoom(*size);
    std::vector<std::byte> chunk(ChunkSize);
    for (std::uint64_t offset = 0;; offset += ChunkSize) {
        const auto count = from.ReadUpTo(offset, chunk);
        if (!count) return count.error();
        if (auto written = to.WriteAt(offset, std::span(chunk).first(*count)); !written || *count < ChunkSize) {
            return written;
        }
    }
}

struct CompressionSettings {
    bool enabled = Read_Ini_Bool("General", "Compressed Drawing Files", true);
    bool locally = Read_Ini_Bool("General", "Compress files locally", false);
};

const CompressionSettings& Compression() {
    static ProfileCache<CompressionSettings> settings;
    return settings.Get();
}

}  // namespace

bool CompressedFilesWanted() { return Compression().enabled; }

namespace {

enum class Drive { Local, Remote, Memory };

Drive DriveOf(const FilePath& file) {
    struct statfs status {};
    if (statfs(file.parent_path().c_str(), &status) != 0) return Drive::Local;
    switch (status.f_type) {
    case NFS_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case ISOFS_SUPER_MAGIC: return Drive::Remote;
    case TMPFS_MAGIC:
    case RAMFS_MAGIC: return Drive::Memory;
    default: return Drive::Local;
    }
}

// The local file stays behind if its content cannot be handed on.
Result<> CompressThroughLocalFile(const File& working, FileKind kind, const FilePath& target, SafeWriter& writer) {
    GetPathDir(PathEntry::Recovery, CreateFolder::Yes);
    const FilePath name = MakeNumberedFileName(PathEntry::Recovery, target, Numbered::Yes);
    SafeWriter local(name);
    if (auto packed = CompressFile(working, kind, local); !packed) return packed;
    if (auto written = local.Commit(); !written) return written;

    const auto packed = File::Open(name);
    if (!packed) return packed.error();
    writer.WriteContentOf(*packed);
    if (writer.Finish()) std::ignore = RemoveFile(name);
    return {};
}

Result<> Replace(SafeWriter& writer, const FilePath& target, const FilePath& backup) {
    if (auto written = writer.Finish(); !written) return written;
    if (!backup.empty() && FileExists(target)) {
        const auto kept = LinkOrCopyFile(target, backup);
        if (!kept) return Error{GetMsg(msg::BackupFailed) + kept.error().text, kept.error().cause};
    }
    return writer.Commit();
}

// A page is read from the content that the file was filled with, unless the page has been written since: while the
// fill is being written, for good if the fill failed, and for as long as somebody else keeps the content.
class FilledStoreFile final : public PageFile {
public:
    FilledStoreFile(std::unique_ptr<PageFile> file, const FilledContent& content, std::shared_future<bool> filling)
        : file_(std::move(file)),
          kept_(filling.valid() ? content : nullptr),
          content_(content),
          contentEnd_(content ? content->size() : 0),
          filling_(std::move(filling)) {}

    // While the fill is written, what the file will hold once it is, for the fill went to a new, empty file. A fill
    // that failed left the file short of the content that its pages are still read from.
    std::uint64_t Size() const override {
        if (Filling()) return contentEnd_;
        const std::uint64_t size = file_->Size();
        return FillFailed() ? std::max(size, contentEnd_) : size;
    }
    bool IsReadOnly() const override { return file_->IsReadOnly(); }

    bool ReadPageBytes(int page, std::span<std::byte> bytes) const override {
        const auto content = Content();
        const auto start = static_cast<std::size_t>(page) * PageSize;
        if (!content || page < 0 || start + bytes.size() > content->size() || written_.contains(page)) {
            AwaitFill();
            return file_->ReadPageBytes(page, bytes);
        }
        std::copy_n(content->data() + start, bytes.size(), bytes.data());
        return true;
    }

    // The content is never written, and the page's own until the page is: the lent bytes keep the content.
    std::shared_ptr<const std::byte> LendPage(int page) const override {
        const auto content = Content();
        const auto start = static_cast<std::size_t>(page) * PageSize;
        if (!content || page < 0 || start + PageSize > content->size() || written_.contains(page)) return nullptr;
        return {content, content->data() + start};
    }

    bool WritePageBytes(int page, std::span<const std::byte> bytes) override {
        AwaitFill();  // else the fill could write the old content over the page
        if (Content()) written_.insert(page);
        return file_->WritePageBytes(page, bytes);
    }
    std::error_code LastWriteFault() const override { return file_->LastWriteFault(); }

    // A page that comes again past the cut holds what is written to it, never the content it had.
    bool Truncate(int pages) override {
        AwaitFill();
        if (!file_->Truncate(pages)) return false;
        contentEnd_ = std::min(contentEnd_, static_cast<std::uint64_t>(pages) * PageSize);
        if (const auto content = Content()) {
            for (int page = pages; static_cast<std::size_t>(page) * PageSize < content->size(); ++page)
                written_.insert(page);
        }
        return true;
    }

    void Delete() override {
        AwaitFill();
        file_->Delete();
    }

private:
    bool Filling() const {
        return filling_.valid() && filling_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
    bool FillFailed() const { return filling_.valid() && !Filling() && !filling_.get(); }
    FilledContent Content() const {
        if (kept_ && !Filling() && filling_.get()) kept_.reset();  // the file holds it now
        return kept_ ? kept_ : content_.lock();
    }
    // Whether the fill succeeded is for whoever started it to say.
    void AwaitFill() const {
        if (filling_.valid()) filling_.wait();
    }

    std::unique_ptr<PageFile> file_;
    mutable FilledContent kept_;  // until the fill has reached the file
    std::weak_ptr<const ExpandedBytes> content_;
    std::uint64_t contentEnd_;  // bytes; what is left of the content after the cuts since
    std::shared_future<bool> filling_;
    std::set<int> written_;  // whether the write succeeded or not, the file now decides
};

std::shared_future<bool> Done(bool written) {
    std::promise<bool> done;
    done.set_value(written);
    return done.get_future().share();
}

// A private drawing's copy is as private as the drawing. Where that cannot be told, the working folder keeps it. The
// copy is always its owner's to read and write: the work on a drawing that may only be read is done in it.
void TakePermissionsOf(const FilePath& model, File& file) {
    using enum std::filesystem::perms;
    std::error_code missing;
    const auto status = std::filesystem::status(model, missing);
    if (!missing) std::ignore = file.SetPermissions(status.permissions() | owner_read | owner_write);
}

}  // namespace

Result<HeldFile::Owner> CreateWorkingFile(const FilePath& drawing, const FilePath& source) {
    const FilePath folder = GetPathDir(PathEntry::Swap, CreateFolder::Yes);
    std::string number;
    for (int next = 0;; number = std::to_string(next++)) {
        const FilePath name = folder / NameWithin(GetFileBaseName(drawing), number + GetMsg(msg::WorkingFileExtension));
        if (IsSameFile(name, source)) continue;  // one that was kept after a crash is being opened
        auto file = HeldFile::Claim(name);
        if (file) TakePermissionsOf(FileExists(drawing) ? drawing : source, (*file)->Content());
        if (file || !HeldFile::MetHolder(file.error())) return file;
    }
}

Result<> WorkingFill::Checked() const {
    if (checksumAgrees_.get()) return {};
    return CannotExpand(ExpandError::BrokenStream);
}

Result<FilledContent> FillWorkingFile(const FilePath& source, File& working) {
    const auto fill = StartFillingWorkingFile(source, working);
    if (!fill) return fill.error();
    if (const Result<> checked = fill->Checked(); !checked) return checked.error();
    if (!fill->Finish()) return Error{GetMsg(msg::CannotMakeWorkingCopy)};
    return fill->Content();
}

Result<WorkingFill> StartFillingWorkingFile(const FilePath& source, File& working) {
    const auto file = File::Open(source);
    if (!file) return file.error();

    if (const auto version = ReadDwgFileVersion(*file)) {
        if (!IsVersion11OrLater(*version)) return Error{GetMsg(msg::DrawingTooOld)};
        const auto copied = CopyContent(*file, working);
        if (!copied) return Error{GetMsg(msg::CannotMakeWorkingCopy) + copied.error().text, copied.error().cause};
        return WorkingFill(FilledContent(), Done(true), Done(true));
    }
    auto expanded = ExpandFileLeavingChecksum<ExpandedBytes>(*file);
    if (!expanded) return CannotExpand(expanded.error());
    auto content = std::make_shared<const ExpandedBytes>(std::move(expanded->plain));
    // The checksum is compared while the store opens the drawing from the content. The content is let go as soon as
    // it is written: the store's file keeps it for as long as it is needed.
    std::promise<bool> agreeing;
    std::shared_future<bool> agrees = agreeing.get_future().share();
    auto written = std::async(std::launch::async, [written = content, checksum = expanded->checksum, &working,
                                                   agreeing = std::move(agreeing)]() mutable {
        const bool sound = ChecksumAgrees(*written, checksum);
        agreeing.set_value(sound);
        // Room claimed a page at a time cost the file system more than the copying into it.
        if (sound) working.SetAsideRoom(written->size());
        const bool whole = sound && working.WriteAt(0, *written);
        written.reset();
        return whole;
    });
    return WorkingFill(std::move(content), std::move(agrees), written.share());
}

std::unique_ptr<PageFile> OpenWorkingStoreFile(const FilePath& name, const FilledContent& content,
                                               std::shared_future<bool> written) {
    auto file = OpenStoreFile(name);
    if (!file || !content) return file;
    return std::make_unique<FilledStoreFile>(std::move(file), content, std::move(written));
}

Result<DrawingWritten> WriteDrawingFile(const File& working, FileKind kind, const FilePath& target,
                                        const FilePath& backup) {
    DrawingWritten written;
    if (Compression().enabled) {
        const Drive drive = Compression().locally ? DriveOf(target) : Drive::Local;
        if (drive == Drive::Memory) return Error{GetMsg(msg::MemoryDiskRefused) + target.native()};

        SafeWriter writer(target);
        const auto packed = drive == Drive::Remote ? CompressThroughLocalFile(working, kind, target, writer)
                                                   : CompressFile(working, kind, writer);
        if (packed) {
            if (auto replaced = Replace(writer, target, backup); !replaced) return replaced.error();
            return written;
        }
        written.notCompressed = GetMsg(msg::CompressionFailed) + packed.error().text;
    }
    SafeWriter writer(target);
    writer.WriteContentOf(working);
    if (auto replaced = Replace(writer, target, backup); !replaced) return replaced.error();
    return written;
}

}  // namespace zk
