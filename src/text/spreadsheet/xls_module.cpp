// The spreadsheet module: the workbook stream out of the compound file that holds it, through the system's library of
// structured files. What the stream says is read by the program itself (biff_workbook.h).
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <array>
#include <mutex>

#include "text/spreadsheet/spreadsheet_module.h"

namespace zk {
namespace {

// Drops a reference of the library's when it goes.
template <class T>
class Held {
public:
    explicit Held(T* object) : object_(object) {}
    ~Held() {
        if (object_) g_object_unref(object_);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_;
};

// The workbooks of 1997 and later name their stream "Workbook", the older ones "Book".
constexpr const char* WorkbookStreamName = "Workbook";
constexpr const char* OlderStreamName = "Book";
constexpr gsf_off_t ReadStep = 65'536;

// The library writes what it finds wrong with a damaged file to the terminal; the reader's answer says it instead.
class QuietLibrary {
public:
    QuietLibrary() {
        for (std::size_t i = 0; i < Domains.size(); ++i) {
            handlers_[i] = g_log_set_handler(
                Domains[i], static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
                [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        }
    }
    ~QuietLibrary() {
        for (std::size_t i = 0; i < Domains.size(); ++i) g_log_remove_handler(Domains[i], handlers_[i]);
    }
    QuietLibrary(const QuietLibrary&) = delete;
    QuietLibrary& operator=(const QuietLibrary&) = delete;

private:
    static constexpr std::array<const char*, 3> Domains{"libgsf:msole", "libgsf", nullptr};
    std::array<guint, 3> handlers_{};
};

WorkbookStreamStatus ReadStream(std::string_view bytes, std::string& stream) {
    static std::once_flag started;
    std::call_once(started, [] { gsf_init(); });
    const QuietLibrary quiet;
    Held<GsfInput> input(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                              static_cast<gsf_off_t>(bytes.size()), FALSE));
    if (!input) return WorkbookStreamStatus::NotCompound;
    Held<GsfInfile> compound(gsf_infile_msole_new(input.get(), nullptr));
    if (!compound) return WorkbookStreamStatus::NotCompound;
    Held<GsfInput> workbook(gsf_infile_child_by_name(compound.get(), WorkbookStreamName));
    if (!workbook) {
        Held<GsfInput> older(gsf_infile_child_by_name(compound.get(), OlderStreamName));
        return older ? WorkbookStreamStatus::TooOld : WorkbookStreamStatus::NotCompound;
    }
    const gsf_off_t size = gsf_input_size(workbook.get());
    if (size < 0 || static_cast<std::uint64_t>(size) > MostWorkbookStreamBytes)
        return WorkbookStreamStatus::NotCompound;
    stream.resize(static_cast<std::size_t>(size));
    for (gsf_off_t done = 0; done < size;) {
        const gsf_off_t step = std::min(ReadStep, size - done);
        if (!gsf_input_read(workbook.get(), static_cast<std::size_t>(step),
                            reinterpret_cast<guint8*>(stream.data() + done))) {
            return WorkbookStreamStatus::NotCompound;
        }
        done += step;
    }
    return WorkbookStreamStatus::Read;
}

}  // namespace
}  // namespace zk

extern "C" __attribute__((visibility("default"))) zk::WorkbookStreamStatus ZkReadWorkbookStream(const char* bytes,
                                                                                                std::size_t size,
                                                                                                std::string* stream) {
    return zk::ReadStream({bytes, size}, *stream);
}
