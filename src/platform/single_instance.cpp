#include "platform/single_instance.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "platform/messages.h"

namespace zk {
namespace {

constexpr int PatienceMs = 10'000;  // for a first instance that is just starting or ending
constexpr int RetryMs = 20;

// Each name ends with a zero byte, the only one that no name can hold.
QByteArray Encode(std::span<const FilePath> files) {
    QByteArray bytes;
    for (const FilePath& file : files) bytes.append(std::filesystem::absolute(file).c_str()).append('\0');
    return bytes;
}

std::vector<FilePath> Decode(const QByteArray& bytes) {
    QByteArrayList names = bytes.split('\0');
    names.removeLast();  // empty, or cut short
    std::vector<FilePath> files;
    for (const QByteArray& name : names) files.emplace_back(name.toStdString());
    return files;
}

}  // namespace

class SingleInstance::Link {
public:
    explicit Link(const FilePath& profile) : lockName_(profile / ".instance.lock") {
        ForceDirs(profile);
        folder_ = open(profile.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }

    ~Link() {
        server_.close();
        if (folder_ >= 0) close(folder_);
    }

    // A profile that cannot be locked at all must not keep the program from starting.
    bool BecomeFirst() {
        Result<File> file = File::Open(lockName_, File::Mode::OpenOrCreate);
        if (!file) return true;
        if (const Result<> locked = file->TryLock(); !locked) {
            return locked.error().cause != std::errc::operation_would_block;
        }
        lock_ = std::move(*file);
        QLocalServer::removeServer(SocketName());
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        server_.listen(SocketName());
        return true;
    }

    bool ForwardCommandLine(const QByteArray& names) const {
        QLocalSocket socket;
        socket.connectToServer(SocketName());
        if (!socket.waitForConnected(PatienceMs)) return false;
        socket.write(names);
        while (socket.bytesToWrite() > 0) {
            if (!socket.waitForBytesWritten(PatienceMs)) return false;
        }
        return true;
    }

    void Listen(Listener listener) {
        listener_ = std::move(listener);
        QObject::connect(&server_, &QLocalServer::newConnection, [this] { Accept(); });
        Accept();
    }

private:
    // By way of the open folder, because a socket's name has room for only about a hundred characters.
    QString SocketName() const { return QString("/proc/self/fd/%1/.instance.socket").arg(folder_); }

    void Accept() {
        while (QLocalSocket* caller = server_.nextPendingConnection()) {
            const auto report = [this, caller] {
                const std::vector<FilePath> files = Decode(caller->readAll());
                caller->deleteLater();
                listener_(files);
            };
            if (caller->state() == QLocalSocket::UnconnectedState) {
                report();
            } else {
                QObject::connect(caller, &QLocalSocket::disconnected, &server_, report, Qt::QueuedConnection);
            }
        }
    }

    FilePath lockName_;
    int folder_;
    std::optional<File> lock_;
    Listener listener_;
    QLocalServer server_;
};

SingleInstance::SingleInstance(const FilePath& profile) : link_(std::make_unique<Link>(profile)) {}

SingleInstance::~SingleInstance() = default;

Result<SingleInstance::Role> SingleInstance::CheckSingleInstance(std::span<const FilePath> files) {
    for (const QDeadlineTimer deadline(PatienceMs); !deadline.hasExpired(); QThread::msleep(RetryMs)) {
        if (link_->BecomeFirst()) return Role::First;
        if (link_->ForwardCommandLine(Encode(files))) return Role::Later;
    }
    return Error{GetMsg(msg::RunningButSilent)};
}

void SingleInstance::Listen(Listener listener) { link_->Listen(std::move(listener)); }

}  // namespace zk
