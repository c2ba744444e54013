// One running program for each profile. A later start hands its files over to that one, and ends.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

// A lock and a local socket in the profile. Only the user can reach the socket.
class SingleInstance {
public:
    enum class Role { First, Later };
    using Listener = std::function<void(const std::vector<FilePath>&)>;

    explicit SingleInstance(const FilePath& profile);
    ~SingleInstance();

    // Becomes the first instance, or hands the files to it. Fails when there is one that does not answer.
    Result<Role> CheckSingleInstance(std::span<const FilePath> files);

    // The listener hears of every later start, also of those that came before this call. The names are absolute.
    void Listen(Listener listener);

private:
    class Link;
    std::unique_ptr<Link> link_;
};

}  // namespace zk
