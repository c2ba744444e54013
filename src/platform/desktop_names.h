// Who is working, on which computer, and how the desktop writes dates.
#pragma once

#include <string>

namespace zk {

// The account's login name and the computer's host name, asked once; empty when the system cannot say. At most 100
// characters.
class TZKLanCalls {
public:
    TZKLanCalls();

    const std::string& UserName() const { return user_; }
    const std::string& ComputerName() const { return computer_; }

private:
    std::string user_;
    std::string computer_;
};

const TZKLanCalls& GetLanCalls();

// Fills DesktopDateLocale() with the names and forms of the desktop's language.
void ReadDesktopDateLocale();

}  // namespace zk
