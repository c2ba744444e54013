#include "mainwindow/toolbars/deferred_icon.h"

#include <QIconEngine>
#include <optional>
#include <utility>

namespace zk {
namespace {

class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(std::function<QIcon()> make, IconPresence presence)
        : make_(std::move(make)), presence_(presence) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Made().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Made().availableSizes(mode, state);
    }
    bool isNull() override {
        switch (presence_) {
        case IconPresence::Asked: return Made().isNull();
        case IconPresence::Assured: return icon_ && icon_->isNull();
        }
        return false;
    }
    QString key() const override { return QStringLiteral("zk-deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Made() {
        if (!icon_) icon_ = make_();
        return *icon_;
    }

    std::function<QIcon()> make_;
    IconPresence presence_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make, IconPresence presence) {
    return QIcon(new DeferredIconEngine(std::move(make), presence));
}

}  // namespace zk
