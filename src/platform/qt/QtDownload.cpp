/*
 * Downloads a URL into a file while a nested Qt event loop runs until the reply finishes. Data is
 * written as it arrives. A timer, the size limit, a short write or a stop request sets failed and
 * aborts the reply, which finishes it and ends the wait.
 */
#include "platform/qt/QtDownload.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace sylvor {

bool DownloadToFile(const std::string& url, const std::filesystem::path& file, int timeoutMs,
                    int64_t maxBytes, const std::function<bool()>& stopRequested) {
  const QUrl address(QString::fromStdString(url));
  // Only http and https are accepted, and a stop already requested returns before the file is
  // created.
  if (stopRequested() || !address.isValid() ||
      (address.scheme() != "http" && address.scheme() != "https")) {
    return false;
  }
  QFile out(QString::fromStdString(file.string()));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;

  QNetworkAccessManager network;
  QNetworkRequest request(address);
  // Redirects are followed, except from https to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = network.get(request);
  bool failed = false;
  int64_t received = 0;
  QEventLoop wait;
  QTimer deadline;
  deadline.setSingleShot(true);
  // The reply is the connection's context, so the lambda stops being called once the reply is
  // deleted.
  QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
    failed = true;
    reply->abort();
  });
  // Counts what has arrived against maxBytes before writing. With maxBytes 1000, chunks of 600 and
  // 500 reach 1100, so the second chunk is not written and the reply is aborted.
  auto take = [&] {
    const QByteArray bytes = reply->readAll();
    received += bytes.size();
    if (received > maxBytes || out.write(bytes) != bytes.size()) {
      failed = true;
      reply->abort();
    }
  };
  QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
  QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
  // A stop comes from a key handler that runs in the wait; once the events that were due have
  // run, the wait would block: the time to look.
  const QMetaObject::Connection watch = QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, reply, [&] {
        if (!failed && stopRequested()) {
          failed = true;
          reply->abort();
        }
      });
  deadline.start(timeoutMs);
  // A reply that has already finished would never quit the event loop, so the wait is skipped.
  if (!reply->isFinished()) wait.exec();
  // Bytes still unread when finished arrived are written now.
  if (!failed) take();
  const bool ok = !failed && reply->error() == QNetworkReply::NoError && out.flush();
  // The aboutToBlock connection is on the global dispatcher, and the reply lives on until
  // deleteLater runs. It is cut here because its lambda refers to this call's locals.
  QObject::disconnect(watch);
  reply->deleteLater();
  return ok;
}

}  // namespace sylvor
