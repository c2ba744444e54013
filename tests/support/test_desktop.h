// An unseen desktop, for as long as a test needs windows or an event loop.
#pragma once

#include <QApplication>

namespace zk::test {

class TestDesktop {
    char name_[5] = "test";
    char* arguments_[2] = {name_, nullptr};
    int count_ = 1;
    QApplication application_{count_, arguments_};
};

}  // namespace zk::test
