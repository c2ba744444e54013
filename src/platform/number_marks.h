// The signs with which the desktop's locale writes numbers and lists.
#pragma once

#include <string>

namespace zk {

struct NumberMarks {
    char listSeparator = ',';  // ";" where the decimal sign is ","
    char thousandsSeparator = ',';
    std::string currency = "$";  // in the program's code page
};

NumberMarks LocaleNumberMarks();

}  // namespace zk
