// An unseen desktop, for as long as a test needs windows, fonts or an event loop.
#pragma once

#include <memory>

class QApplication;

namespace zk::test {

class TestDesktop {
public:
    TestDesktop();
    ~TestDesktop();

private:
    char name_[5] = "test";
    char* arguments_[2] = {name_, nullptr};
    int count_ = 1;
    std::unique_ptr<QApplication> application_;
};

}  // namespace zk::test
