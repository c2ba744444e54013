#include "platform/number_marks.h"

#include <QLocale>

#include "platform/desktop.h"

namespace zk {

NumberMarks LocaleNumberMarks() {
    const QLocale locale;
    NumberMarks marks;
    if (locale.decimalPoint() == QStringLiteral(",")) marks.listSeparator = ';';
    const std::string group = FromQString(locale.groupSeparator());
    // A group separator that the code page cannot hold in one byte, such as a narrow no-break space, is no mark here.
    marks.thousandsSeparator = group.size() == 1 ? group.front() : '\0';
    marks.currency = FromQString(locale.currencySymbol());
    return marks;
}

}  // namespace zk
