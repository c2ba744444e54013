/*
 * Starts and ends Qt for a test, together with the TestDesktop object.
 */
#include "support/test_desktop.h"

#include <QApplication>

namespace zk::test {

TestDesktop::TestDesktop() : application_(std::make_unique<QApplication>(count_, arguments_)) {}

// Defined here, where QApplication is a complete type, because unique_ptr needs that to delete it.
TestDesktop::~TestDesktop() = default;

}  // namespace zk::test
