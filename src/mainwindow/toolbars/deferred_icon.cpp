/*
 * Wraps a maker function in an icon engine that runs it at the first call needing the real icon
 * and keeps the result. Drawing and measuring pass through Made(), or through Picture() alone
 * where one picture will do. The maker runs late, so whatever it captures must still be usable
 * then.
 */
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
    explicit DeferredIconEngine(std::function<QPixmap()> makePicture)
        : makePicture_(std::move(makePicture)), presence_(IconPresence::Assured) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The one picture serves either state, and a normal one is shown as it is, without an icon made of it.
        if (makePicture_ && mode == QIcon::Normal && Picture().size() == size) return *picture_;
        return Made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The scale is taken out of the size because QIcon applies it again: 48 by 48 at scale 2
        // asks for 24 by 24 at ratio 2.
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
        // Until something is made this answers false without making it; afterwards it tells the
        // truth about the result.
        case IconPresence::Assured: return makePicture_ ? picture_ && picture_->isNull() : icon_ && icon_->isNull();
        }
        return false;
    }
    QString key() const override { return QStringLiteral("zk-deferred"); }
    // The copy takes along what is already made; a copy taken earlier runs the maker again for
    // itself.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QPixmap& Picture() {
        if (!picture_) picture_ = makePicture_();
        return *picture_;
    }
    const QIcon& Made() {
        // Testing the optional rather than the icon means that a maker that returns a null icon is
        // not run again.
        if (!icon_) icon_ = makePicture_ ? QIcon(Picture()) : make_();
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::function<QPixmap()> makePicture_;
    IconPresence presence_;
    std::optional<QIcon> icon_;
    std::optional<QPixmap> picture_;  // where the icon is made of one picture
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make, IconPresence presence) {
    return QIcon(new DeferredIconEngine(std::move(make), presence));
}

QIcon DeferredPictureIcon(std::function<QPixmap()> make) { return QIcon(new DeferredIconEngine(std::move(make))); }

}  // namespace zk
