#include "platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <list>
#include <string>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "platform/messages.h"

// A plain local socket, watched by the event loop: the program links no network library only to hear of later starts.

namespace zk {
namespace {

constexpr int PatienceMs = 10'000;  // for a first instance that is just starting or ending
constexpr int RetryMs = 20;

// Each name ends with a zero byte, the only one that no name can hold.
std::string Encode(std::span<const FilePath> files) {
    std::string bytes;
    for (const FilePath& file : files) bytes.append(std::filesystem::absolute(file).native()).push_back('\0');
    return bytes;
}

std::vector<FilePath> Decode(std::string_view bytes) {
    std::vector<FilePath> files;
    for (std::size_t end; (end = bytes.find('\0')) != bytes.npos; bytes.remove_prefix(end + 1)) {
        files.emplace_back(bytes.substr(0, end));
    }
    return files;  // what follows the last zero byte was cut short
}

// Closes itself.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int Get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

Descriptor NewSocket() { return Descriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)); }

// False when the name does not fit, which the folder's short name rules out.
bool AddressOf(const std::string& name, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (name.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    return true;
}

// Waits until the socket can take more, or the time is up.
bool WaitToWrite(int socket, const QDeadlineTimer& deadline) {
    pollfd watched{.fd = socket, .events = POLLOUT, .revents = 0};
    int answer;
    do {
        answer = poll(&watched, 1, static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
    } while (answer < 0 && errno == EINTR);
    return answer > 0 && (watched.revents & POLLOUT);
}

}  // namespace

class SingleInstance::Link {
public:
    explicit Link(const FilePath& profile) : lockName_(profile / ".instance.lock") {
        ForceDirs(profile);
        folder_ = Descriptor(open(profile.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }

    // A profile that cannot be locked at all must not keep the program from starting.
    bool BecomeFirst() {
        Result<File> file = File::Open(lockName_, File::Mode::OpenOrCreate);
        if (!file) return true;
        if (const Result<> locked = file->TryLock(); !locked) {
            return locked.error().cause != std::errc::operation_would_block;
        }
        lock_ = std::move(*file);
        StartServer();
        return true;
    }

    bool ForwardCommandLine(const std::string& names) const {
        sockaddr_un address;
        const Descriptor socket = NewSocket();
        if (!socket || !AddressOf(SocketName(), address)) return false;
        // A first instance that has not begun to listen refuses, and is asked again.
        if (connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return false;
        const QDeadlineTimer deadline(PatienceMs);
        for (std::string_view rest = names; !rest.empty();) {
            const ssize_t written = send(socket.Get(), rest.data(), rest.size(), MSG_NOSIGNAL);
            if (written >= 0) {
                rest.remove_prefix(static_cast<std::size_t>(written));
            } else if (errno == EAGAIN) {
                if (!WaitToWrite(socket.Get(), deadline)) return false;
            } else if (errno != EINTR) {
                return false;
            }
        }
        return true;  // closing the socket ends the list
    }

    void Listen(Listener listener) {
        listener_ = std::move(listener);
        if (!server_) return;
        serverWatch_.emplace(server_.Get(), QSocketNotifier::Read);
        QObject::connect(&*serverWatch_, &QSocketNotifier::activated, [this] { Accept(); });
        Accept();
    }

    ~Link() {
        if (server_) unlinkat(folder_.Get(), SocketFileName, 0);
    }

private:
    static constexpr const char* SocketFileName = ".instance.socket";

    // A later start that writes its names and closes; the names are heard when it has closed.
    struct Caller {
        Descriptor socket;
        std::string names;
        std::optional<QSocketNotifier> watch;
    };

    // By way of the open folder, because a socket's name has room for only about a hundred characters.
    std::string SocketName() const { return "/proc/self/fd/" + std::to_string(folder_.Get()) + "/" + SocketFileName; }

    // Only the user may reach the socket: a socket takes the mode of its descriptor when it is bound.
    void StartServer() {
        sockaddr_un address;
        Descriptor socket = NewSocket();
        if (!socket || !AddressOf(SocketName(), address)) return;
        unlinkat(folder_.Get(), SocketFileName, 0);  // left by a first instance that ended without its teardown
        if (fchmod(socket.Get(), S_IRUSR | S_IWUSR) != 0) return;
        if (bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;
        if (listen(socket.Get(), SOMAXCONN) != 0) return;
        server_ = std::move(socket);
    }

    void Accept() {
        while (true) {
            Descriptor accepted(accept4(server_.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!accepted) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                return;  // none is waiting
            }
            Caller& caller = callers_.emplace_back();
            caller.socket = std::move(accepted);
            const auto at = std::prev(callers_.end());
            caller.watch.emplace(caller.socket.Get(), QSocketNotifier::Read);
            QObject::connect(&*caller.watch, &QSocketNotifier::activated, [this, at] { Read(at); });
            Read(at);
        }
    }

    void Read(std::list<Caller>::iterator caller) {
        char buffer[4096];
        while (true) {
            const ssize_t read = recv(caller->socket.Get(), buffer, sizeof buffer, 0);
            if (read > 0) {
                caller->names.append(buffer, static_cast<std::size_t>(read));
                continue;
            }
            if (read < 0 && errno == EINTR) continue;
            if (read < 0 && errno == EAGAIN) return;  // more is to come
            break;                                    // the caller has closed, or its connection broke
        }
        const std::vector<FilePath> files = Decode(caller->names);
        caller->watch->setEnabled(false);
        // The notifier that called this must outlive its signal, so the caller goes once the loop is back.
        QMetaObject::invokeMethod(
            &*serverWatch_, [this, caller] { callers_.erase(caller); }, Qt::QueuedConnection);
        listener_(files);
    }

    FilePath lockName_;
    Descriptor folder_;
    std::optional<File> lock_;
    Listener listener_;
    Descriptor server_;
    std::optional<QSocketNotifier> serverWatch_;
    std::list<Caller> callers_;
};

SingleInstance::SingleInstance(const FilePath& profile) : link_(std::make_unique<Link>(profile)) {}

SingleInstance::~SingleInstance() = default;

Result<SingleInstance::Role> SingleInstance::CheckSingleInstance(std::span<const FilePath> files) {
    const std::string names = Encode(files);
    for (const QDeadlineTimer deadline(PatienceMs); !deadline.hasExpired(); QThread::msleep(RetryMs)) {
        if (link_->BecomeFirst()) return Role::First;
        if (link_->ForwardCommandLine(names)) return Role::Later;
    }
    return Error{GetMsg(msg::RunningButSilent)};
}

void SingleInstance::Listen(Listener listener) { link_->Listen(std::move(listener)); }

}  // namespace zk
