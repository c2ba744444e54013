#include "app/accessibility_stand_ins.h"

#include <QAccessibleObject>
#include <utility>

namespace zk {
namespace {

// It only holds a widget's place in Qt's cache of interfaces, which deletes it with its widget; while no reader
// listens, nothing reads it. The stand-ins that live are linked, so that making and deleting one allocates nothing
// more.
class StandIn final : public QAccessibleObject {
public:
    explicit StandIn(QObject* widget) : QAccessibleObject(widget), next_(first_) {
        if (next_) next_->previous_ = this;
        first_ = this;
    }
    ~StandIn() override {
        (previous_ ? previous_->next_ : first_) = next_;
        if (next_) next_->previous_ = previous_;
    }

    // Each leaves the list as the cache deletes it.
    static void DeleteAll() {
        for (StandIn* next = first_; next;) {
            StandIn* const standIn = std::exchange(next, next->next_);
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(standIn));
        }
    }

    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }

private:
    static inline StandIn* first_ = nullptr;
    StandIn* previous_ = nullptr;
    StandIn* next_;
};

// Told by the desktop's accessibility as a reader comes and goes.
bool readerListens = false;

// Qt asks the factory installed last first, so this answers before Qt's own.
QAccessibleInterface* StandInWhileNoReaderListens(const QString&, QObject* object) {
    if (readerListens || !object || !object->isWidgetType()) return nullptr;
    return new StandIn(object);
}

class ReaderWatch final : public QAccessible::ActivationObserver {
    void accessibilityActiveChanged(bool active) override {
        readerListens = active;
        if (active) StandIn::DeleteAll();
    }
};

}  // namespace

// An application that ends takes the factories and the observers with it, so each one installs them again.
void AnswerAccessibilityWithStandIns() {
    static ReaderWatch watch;
    readerListens = QAccessible::isActive();
    QAccessible::installFactory(StandInWhileNoReaderListens);
    QAccessible::installActivationObserver(&watch);
}

}  // namespace zk
