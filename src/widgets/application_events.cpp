#include "widgets/application_events.h"

#include <QCoreApplication>
#include <QPointer>
#include <bitset>
#include <memory>
#include <vector>

namespace zk {
namespace {

// The kinds that the toolkit sends; those that programs define come above them, and none listens for those.
using EventKinds = std::bitset<QEvent::User>;

struct Listening {
    EventKinds kinds;
    ApplicationEventListener listener;
};

class ApplicationEvents final : public QObject {
public:
    explicit ApplicationEvents(QCoreApplication& application) : QObject(&application) {}

    Subscription Add(EventKinds kinds, ApplicationEventListener listener) {
        auto kept = std::make_shared<const Listening>(std::move(kinds), std::move(listener));
        // While an event is passed on the list only grows, so that the places that it walks stay where they are.
        if (passing_ == 0) std::erase_if(listening_, [](const auto& old) { return old.expired(); });
        listening_.push_back(kept);
        wanted_ |= kept->kinds;
        // As with Qt's own filters, the newest sees an event first: installing again puts this before the others.
        QCoreApplication::instance()->installEventFilter(this);
        return kept;
    }

protected:
    // From the newest listener to the oldest. One that is added meanwhile hears the next event; one that is dropped
    // meanwhile hears no more, and is kept alive until its own call returns.
    bool eventFilter(QObject* target, QEvent* event) override {
        const auto kind = static_cast<std::size_t>(event->type());
        if (kind >= wanted_.size() || !wanted_.test(kind)) return false;
        ++passing_;
        const Passing done{passing_};
        for (std::size_t i = listening_.size(); i-- > 0;) {
            const auto listening = listening_[i].lock();
            if (listening && listening->kinds.test(kind) && listening->listener(target, event)) return true;
        }
        return false;
    }

private:
    struct Passing {
        int& depth;
        ~Passing() { --depth; }
    };

    std::vector<std::weak_ptr<const Listening>> listening_;  // the oldest first
    EventKinds wanted_;  // by any listener that ever came, which one that has gone leaves only slower
    int passing_ = 0;    // events under way, one within another
};

// Made with the first listener of each application, and gone with it.
ApplicationEvents& Filter() {
    static QPointer<ApplicationEvents> filter;
    if (!filter) filter = new ApplicationEvents(*QCoreApplication::instance());
    return *filter;
}

}  // namespace

Subscription ListenToApplicationEvents(std::initializer_list<QEvent::Type> types, ApplicationEventListener listener) {
    EventKinds kinds;
    for (const QEvent::Type type : types) kinds.set(static_cast<std::size_t>(type));
    return Filter().Add(kinds, std::move(listener));
}

}  // namespace zk
