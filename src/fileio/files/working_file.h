// A drawing is edited in a private copy. Its own file is only read when it is opened, and replaced when it is saved.
#pragma once

#include <future>
#include <memory>
#include <vector>

#include "fileio/files/compression.h"
#include "fileio/files/held_file.h"
#include "kernel/store/page_file.h"
#include "kernel/store/store.h"

namespace zk {

// An empty file in the swap folder, named after the drawing, and numbered if that name is in use or the source's.
Result<HeldFile::Owner> CreateWorkingFile(const FilePath& drawing, const FilePath& source = {});

// What a working file was filled with, shared by those who may read it instead of the file. Nothing for a drawing file
// that was not compressed, for that is copied a piece at a time.
using FilledContent = std::shared_ptr<const ExpandedBytes>;

// From a drawing file in either form.
Result<FilledContent> FillWorkingFile(const FilePath& source, File& working);

// A working file that is being filled on a thread of its own from the content in memory, so that the drawing can be
// read from the content meanwhile. The thread first compares the content with the file's checksum, and writes
// nothing of content that disagrees. The working file must outlive it; letting it go waits for the write.
class WorkingFill {
public:
    WorkingFill(FilledContent content, std::shared_future<bool> checksumAgrees, std::shared_future<bool> written)
        : content_(std::move(content)), checksumAgrees_(std::move(checksumAgrees)), written_(std::move(written)) {}

    // Damaged, for all that the caller can tell, until Checked has said otherwise.
    const FilledContent& Content() const { return content_; }
    const std::shared_future<bool>& Written() const { return written_; }
    // Waits for the comparison: a content that disagrees with its checksum is refused, as a file that cannot be
    // expanded is.
    Result<> Checked() const;
    // Waits for the write: whether the whole content reached the file.
    bool Finish() const { return written_.get(); }

private:
    FilledContent content_;
    std::shared_future<bool> checksumAgrees_;
    std::shared_future<bool> written_;
};

// The same as FillWorkingFile, but the expanded content is checked and written while the caller goes on. A file that
// is not compressed has been copied whole when this returns.
Result<WorkingFill> StartFillingWorkingFile(const FilePath& source, File& working);

// The write of a working file's first content, which goes on while its drawing opens and is first shown. Letting it
// go waits for the write, for the file must outlive it.
class FirstWrite {
public:
    FirstWrite() = default;
    explicit FirstWrite(std::shared_future<bool> written) : written_(std::move(written)) {}
    FirstWrite(FirstWrite&&) = default;
    FirstWrite& operator=(FirstWrite&& other) noexcept {
        Wait();
        written_ = std::move(other.written_);
        return *this;
    }
    ~FirstWrite() { Wait(); }

    // Waits for the write: whether the whole content reached the file.
    [[nodiscard]] bool Finish() const { return !written_.valid() || written_.get(); }

private:
    void Wait() const {
        if (written_.valid()) written_.wait();
    }

    std::shared_future<bool> written_;
};

// The store's view of a working file that has just been filled, or is being filled. While the fill is being written,
// for good if it failed, and while somebody else keeps the content, a page that has not been written since is read from
// the content, so that opening a drawing need neither wait for the fill nor read back what it has just written;
// anything else that the file is asked waits until the fill has been written.
std::unique_ptr<PageFile> OpenWorkingStoreFile(const FilePath& name, const FilledContent& content,
                                               std::shared_future<bool> written = {});

// Replaces the target, in the form that the settings ask for. At every moment it is the whole old file or the whole
// new one, and the backup is touched only when the new one is on the disk.
// The target is taken as it is named, for whoever asks has resolved it; the backup, when there is one, is named after
// the drawing as the user opened it. When compression failed, the file is written plain, and the note says why for the
// caller to pass on.
// Whether the settings ask for drawing files to be written compressed.
bool CompressedFilesWanted();

struct DrawingWritten {
    std::optional<std::string> notCompressed;
};
Result<DrawingWritten> WriteDrawingFile(const File& working, FileKind kind, const FilePath& target,
                                        const FilePath& backup);

}  // namespace zk
