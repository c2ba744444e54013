// A scroll area that is as large as what it holds, until its window has less room: then its scroll bars show.
#pragma once

#include <QScrollArea>

namespace zk {

class FittingScroll final : public QScrollArea {
public:
    // It takes the content. Within its window it may shrink to `shortest` pixels high; at most to the room it is given.
    explicit FittingScroll(QWidget* content, int shortest = QWIDGETSIZE_MAX);

    void SetRoom(QSize room);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize Fitted(QSize wanted) const;

    int shortest_;
    QSize room_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

}  // namespace zk
