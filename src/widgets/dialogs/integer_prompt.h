// A small dialog that asks for one whole number within a range.
#pragma once

#include <string>

class QWidget;

namespace zk {

struct IntegerQuestion {
    std::string caption;
    std::string prompt;
    int minimum = 0;
    int maximum = 0;
    bool showRange = false;
    // Where it opens: centred on the control, else at left and top when either is not -1, else mid-screen.
    const QWidget* over = nullptr;
    int left = -1;
    int top = -1;
};

// True on OK, and the value is then the one entered; otherwise it is left alone.
bool PromptForInteger(const IntegerQuestion& question, int& value);

}  // namespace zk
