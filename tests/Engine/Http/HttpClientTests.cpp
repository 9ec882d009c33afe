/*
 * Sends real GET requests to a server on this machine and checks how each outcome comes back as a
 * result kind, status, body, error text and log line. The waiting happens off the main thread, but
 * a response is delivered, and its callbacks run, only when the main thread pumps the main loop
 * queue. The fixture holds the server with its routes and a log capture; a test requests a URL,
 * pumps through Finish or a loop of its own, and compares the response.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Http/HttpClient.h"
#include "Support/LocalHttpServer.h"
#include "Support/MainLoopPump.h"

using Engine::HttpClient;
using Engine::HttpResponse;
using Engine::HttpResultKind;
using Engine::LogLevel;
using namespace std::chrono_literals;

namespace {

// The routes the client is tried against.
class LocalServer : public TestSupport::LocalHttpServer {
public:
    LocalServer() {
        // The zone in the answer is copied from the query, so the body shows whether the query
        // reached the server.
        Routes().Get("/api/Time/current/zone", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("{\"dateTime\":\"2026-12-18T23:59:58.9\",\"zone\":\"" +
                                     request.get_param_value("timeZone") + "\"}",
                                 "application/json");
        });
        // The delay of 2000 ms is far above the 200 ms and 300 ms timeouts that the tests use on
        // this route.
        Routes().Get("/slow", AnswerLate(2000ms, "late", "text/plain"));
        // The header promises gzip but the body is plain text, so a response with status 200
        // arrives and then fails to decode.
        Routes().Get("/broken-gzip", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content("this is not gzip data", "text/plain");
        });
        Routes().Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/api/Time/current/zone?timeZone=UTC");
        });
        // Listening starts after the routes are registered, so no request can come in before its
        // handler exists.
        Listen();
    }
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system to pick a free one in bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // getsockname replaces the 0 with the port that bind chose. The socket is then closed without
    // ever having listened, so a connection to that port is refused.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::AddSink(_log); }
    void TearDown() override {
        // Waiting first puts the last responses into the queue, and the pump then delivers them
        // while the log sink is still attached. The server member is destroyed only after
        // TearDown.
        HttpClient::WaitForPendingRequests();
        Engine::MainLoopQueue::Main().Pump();
        Engine::Log::RemoveSink(_log);
    }

    HttpResponse Finish(const Engine::AsyncResultPtr<HttpResponse>& operation) {
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return operation->IsDone(); }, 10000ms));
        // After a timeout an empty response is returned, so an unfinished operation is never asked
        // for its result.
        return operation->IsDone() ? operation->Result() : HttpResponse{};
    }

    LocalServer _server;
    std::shared_ptr<Engine::LogCapture> _log = std::make_shared<Engine::LogCapture>();
};

} // namespace

TEST_F(HttpClientTest, ASuccessfulGetGivesTheBodyOnTheMainThread) {
    auto request = HttpClient::Get(_server.Url("/api/Time/current/zone?timeZone=UTC"));
    // A default thread id belongs to no thread, so the comparison below also fails if the callback
    // never ran.
    std::thread::id completedOn;
    request->Then([&](const HttpResponse&) { completedOn = std::this_thread::get_id(); });
    // The request has finished after this line, so the next check would fail if it were completed
    // off the main thread.
    HttpClient::WaitForPendingRequests();
    EXPECT_FALSE(request->IsDone()); // waits for the main loop
    const HttpResponse response = Finish(request);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_EQ(response.Result, HttpResultKind::Success);
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.Body, R"({"dateTime":"2026-12-18T23:59:58.9","zone":"UTC"})");
    EXPECT_EQ(response.Error, "");
    EXPECT_TRUE(_log->Entries().empty());

    // The client follows the redirect by itself. It leads to the same route and zone as the first
    // request, so the bodies must be equal.
    const HttpResponse redirected = Finish(HttpClient::Get(_server.Url("/redirect")));
    EXPECT_EQ(redirected.Result, HttpResultKind::Success);
    EXPECT_EQ(redirected.Body, response.Body);
}

TEST_F(HttpClientTest, FailuresComeBackAsTheirKindWithAnErrorAndALogLine) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort());
    struct Case {
        std::string url;
        std::chrono::milliseconds timeout;
        HttpResultKind kind;
        int status;
        std::string error;
        std::string logged;
    };
    // Status 0 stands for no HTTP response at all, while the broken gzip case keeps its 200
    // because the headers had arrived. The logged address leaves out the query:
    // "/missing?key=secret" is logged as "/missing". An unsupported scheme and an empty address
    // are both malformed, and the empty one leaves two spaces in its log line.
    const Case cases[] = {
        {_server.Url("/missing?key=secret"), HttpClient::DEFAULT_TIMEOUT, HttpResultKind::ProtocolError, 404,
         "HTTP/1.1 404 Not Found", "HTTP GET " + _server.Url("/missing") + " failed (ProtocolError): HTTP/1.1 404 Not Found"},
        {refused + "/api", HttpClient::DEFAULT_TIMEOUT, HttpResultKind::ConnectionError, 0,
         "Cannot connect to destination host",
         "HTTP GET " + refused + "/api failed (ConnectionError): Cannot connect to destination host"},
        {_server.Url("/slow"), 200ms, HttpResultKind::ConnectionError, 0, "Request timeout",
         "HTTP GET " + _server.Url("/slow") + " failed (ConnectionError): Request timeout"},
        {_server.Url("/broken-gzip"), HttpClient::DEFAULT_TIMEOUT, HttpResultKind::DataProcessingError, 200,
         "Could not decode the response",
         "HTTP GET " + _server.Url("/broken-gzip") + " failed (DataProcessingError): Could not decode the response"},
        {"ftp://127.0.0.1/file", HttpClient::DEFAULT_TIMEOUT, HttpResultKind::ConnectionError, 0, "Malformed URL",
         "HTTP GET ftp://127.0.0.1/file failed (ConnectionError): Malformed URL"},
        {"", HttpClient::DEFAULT_TIMEOUT, HttpResultKind::ConnectionError, 0, "Malformed URL",
         "HTTP GET  failed (ConnectionError): Malformed URL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Each case expects exactly one error in the log, so the previous case's entry has to go
        // first.
        _log->Clear();
        const auto started = std::chrono::steady_clock::now();
        const HttpResponse response = Finish(HttpClient::Get(c.url, c.timeout));
        EXPECT_EQ(ToString(response.Result), ToString(c.kind));
        EXPECT_EQ(response.StatusCode, c.status);
        EXPECT_EQ(response.Error, c.error);
        EXPECT_EQ(_log->Messages(LogLevel::Error), std::vector<std::string>{c.logged});
        // Only the /slow case has this timeout. The server answers after 2000 ms, so finishing
        // within 1500 ms proves that the client gave up by itself.
        if (c.timeout == 200ms) {
            EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
        }
    }
}

TEST_F(HttpClientTest, ASlowRequestDoesNotHoldUpTheMainLoop) {
    auto request = HttpClient::Get(_server.Url("/slow"), 300ms);
    int frames = 0;
    // Each pass sleeps for 5 ms, so a timeout of 300 ms leaves time for up to about 60 passes. A
    // Get or Pump that blocked until the timeout would leave only a few, and the check for more
    // than 10 would fail.
    while (!request->IsDone()) {
        Engine::MainLoopQueue::Main().Pump();
        ++frames;
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_GT(frames, 10);
    EXPECT_EQ(request->Result().Error, "Request timeout");
}
