// The program's web module: the only code that links the network library.
#include "platform/web/web_module.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <type_traits>

// Starts the request and returns without waiting; the handler of the finished signal later passes
// on either the error's text or the answer.
extern "C" __attribute__((visibility("default"))) void ZkFetchWebText(const char* address, std::size_t most,
                                                                      ZkWebAnswered answered, void* context) {
    static QNetworkAccessManager* network = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request(QUrl::fromEncoded(address));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(15'000);
    QNetworkReply* reply = network->get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, most, answered, context] {
        // Deleted later, not here, because the reply is the sender of the signal being handled and
        // is still read below.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            // Kept in a local, since the callback gets a pointer into it.
            const QByteArray why = reply->errorString().toUtf8();
            return answered(context, why.constData(), nullptr, 0);
        }
        // With `most` at 10, an answer of 25 bytes gives its first 10.
        const QByteArray answer = reply->read(static_cast<qint64>(most));
        answered(context, nullptr, answer.constData(), static_cast<std::size_t>(answer.size()));
    });
}

static_assert(std::is_same_v<decltype(&ZkFetchWebText), ZkFetchWebTextEntry>);
