// Fetching pictures from the web: only http and https, within a time and a size, from a small
// server on this machine.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/qt/QtDownload.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

// Answers every request with `response` (nothing at all when it is empty).
class TinyServer {
 public:
  explicit TinyServer(std::string response) : response_(std::move(response)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        socket->readAll();
        if (!response_.empty()) {
          socket->write(response_.data(), static_cast<qint64>(response_.size()));
          socket->disconnectFromHost();
        }
      });
    });
  }
  std::string Url(const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(server_.serverPort()) + "/p.png";
  }

 private:
  QTcpServer server_;
  std::string response_;
};

std::string Response(const char* status, const std::string& body) {
  return std::string("HTTP/1.1 ") + status + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

constexpr int kTimeoutMs = 2000;
constexpr int64_t kMaxBytes = 1000;
const std::function<bool()> kNeverStop = [] { return false; };

TEST(QtDownload, FetchesAnHttpAddressIntoTheFile) {
  test::TempFolder folder;
  const std::string body(kMaxBytes, 'p');
  TinyServer server(Response("200 OK", body));
  ASSERT_TRUE(
      DownloadToFile(server.Url(), folder.Path() / "p.png", kTimeoutMs, kMaxBytes, kNeverStop));
  EXPECT_EQ(folder.Read("p.png"), body);
}

TEST(QtDownload, RefusesWhatCannotOrMustNotBeFetched) {
  test::TempFolder folder;
  TinyServer tooLarge(Response("200 OK", std::string(kMaxBytes + 1, 'p')));
  TinyServer missing(Response("404 Not Found", "gone"));
  TinyServer silent("");
  struct Case {
    const char* what;
    std::string url;
  };
  for (const Case& c :
       {Case{"larger than allowed", tooLarge.Url()}, Case{"not found", missing.Url()},
        Case{"never answers", silent.Url()}, Case{"not the web", missing.Url("ftp")},
        Case{"a local file", "file:///etc/hostname"}, Case{"no address at all", "://"}}) {
    EXPECT_FALSE(DownloadToFile(c.url, folder.Path() / "p.png", kTimeoutMs, kMaxBytes, kNeverStop))
        << c.what;
  }
}

// Escape while a picture is fetched: the key's handler sets the stop request in the wait, and
// the fetch ends then, not at its time limit.
TEST(QtDownload, EndsAtOnceWhenAStopIsRequested) {
  test::TempFolder folder;
  TinyServer silent("");
  constexpr int kLongTimeoutMs = 60000;
  bool stop = false;
  QTimer::singleShot(200, [&stop] { stop = true; });
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(DownloadToFile(silent.Url(), folder.Path() / "p.png", kLongTimeoutMs, kMaxBytes,
                              [&stop] { return stop; }));
  EXPECT_LT(clock.elapsed(), kLongTimeoutMs / 4);

  // A stop requested before the fetch: nothing is fetched.
  TinyServer server(Response("200 OK", "p"));
  EXPECT_FALSE(DownloadToFile(server.Url(), folder.Path() / "q.png", kTimeoutMs, kMaxBytes,
                              [] { return true; }));
}

}  // namespace
}  // namespace sylvor
