// The program's one main window.
#pragma once

#include <QMainWindow>

namespace zk {

class TfVastel : public QMainWindow {
public:
    TfVastel();
};

}  // namespace zk
