#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <httplib.h>

namespace TestSupport {

// An HTTP server on 127.0.0.1 at a free port, run by the test itself on a thread of its own.
// A test's server adds its handlers to Routes() and then calls Listen(); the destructor stops it.
class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:<port><target>".
    std::string Url(const std::string& target) const;

protected:
    httplib::Server& Routes() { return _server; }
    // Binds and returns once the server accepts requests.
    void Listen();
    // A handler that answers after the delay, or sooner once the server is stopping, so a test
    // never waits for it at its end.
    httplib::Server::Handler AnswerLate(std::chrono::milliseconds delay, std::string body, std::string contentType);

private:
    httplib::Server _server;
    std::atomic<bool> _stopping{false};
    int _port = 0;
    std::thread _thread;
};

} // namespace TestSupport
