/*
 * Runs HTTP GET requests on a worker thread and delivers each response on the main loop. Get
 * queues a job in which Fetch splits the URL, performs the request and sorts the outcome into
 * success, error status, undecodable body or failed connection. The response is then posted to the
 * main queue, where anything but success is logged without the query before the operation
 * completes. Errors travel inside the response, and standard exceptions are turned into one.
 */
#include "Engine/Http/HttpClient.h"

#include <memory>
#include <regex>
#include <utility>

#include <httplib.h>

#include "Engine/Core/Log.h"
#include "Engine/Tasks/BackgroundWorker.h"
#include "Engine/Tasks/MainLoopQueue.h"

namespace Engine {
namespace {

BackgroundWorker& Worker() {
    // The main queue must outlive the worker, whose last jobs still post to it.
    MainLoopQueue::Main();
    static BackgroundWorker worker("http");
    return worker;
}

struct Url {
    std::string origin; // scheme://host[:port]
    std::string target; // /path?query
    std::string path;   // /path, for the log: a query may carry what should not be logged
};

// Accepts only http and https, in either case, and drops the fragment. When the host is followed
// directly by "?a=1#top", the target becomes "/?a=1" and the path "/". On a mismatch it returns
// false and leaves url unchanged.
bool ParseUrl(const std::string& text, Url& url) {
    static const std::regex pattern(R"(^(https?://[^/?#\s]+)([^#\s]*)(#.*)?$)", std::regex::icase);
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return false;
    url.origin = match[1].str();
    url.target = match[2].str();
    if (url.target.empty() || url.target[0] == '?') url.target = "/" + url.target;
    // Without a query, find gives npos and substr keeps the whole target.
    url.path = url.target.substr(0, url.target.find('?'));
    return true;
}

HttpResponse Fetch(const std::string& text, std::chrono::milliseconds timeout) {
    HttpResponse response;
    Url url;
    if (!ParseUrl(text, url)) {
        response.Error = "Malformed URL";
        return response;
    }
    httplib::Client client(url.origin);
    if (!client.is_valid()) {
        response.Error = "Malformed URL";
        return response;
    }
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    client.set_follow_location(true);
    client.enable_server_certificate_verification(true);

    // The header handler tells a reply whose body failed to decode from one that never came.
    bool headersArrived = false;
    bool encoded = false;
    int status = 0;
    std::string body;
    // Measured here because the library's error code alone does not tell whether the time limit
    // was the cause.
    const auto started = std::chrono::steady_clock::now();
    const httplib::Result result = client.Get(
        url.target,
        [&](const httplib::Response& reply) {
            headersArrived = true;
            encoded = reply.has_header("Content-Encoding");
            status = reply.status;
            // Drops bytes collected under earlier headers, so the body holds only what follows the
            // latest ones.
            body.clear();
            return true;
        },
        [&](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        });
    const auto elapsed = std::chrono::steady_clock::now() - started;

    if (result.error() == httplib::Error::Success && result) {
        response.StatusCode = result->status;
        // The body comes from the local string: with a content receiver the library hands over the
        // bytes instead of storing them in its result.
        response.Body = std::move(body);
        // An error status still counts as a completed exchange, so StatusCode and Body stay
        // filled. A 404 with the reason "Not Found" gives the error "HTTP/1.1 404 Not Found",
        // while 399 would still be a success.
        if (result->status >= 400) {
            response.Result = HttpResultKind::ProtocolError;
            response.Error = "HTTP/1.1 " + std::to_string(result->status) +
                             (result->reason.empty() ? std::string() : " " + result->reason);
        } else {
            response.Result = HttpResultKind::Success;
        }
        return response;
    }
    // A read error counts as a decoding failure only if headers announced an encoding and time was
    // left. With a limit of 5000 ms, such an error after 200 ms lands here; after 5000 ms it falls
    // through and is reported as a timeout.
    if (headersArrived && encoded && result.error() == httplib::Error::Read && elapsed < timeout) {
        response.Result = HttpResultKind::DataProcessingError;
        response.StatusCode = status;
        response.Error = "Could not decode the response";
        return response;
    }
    switch (result.error()) {
    case httplib::Error::Compression:
        response.Result = HttpResultKind::DataProcessingError;
        response.Error = "Could not decode the response";
        break;
    case httplib::Error::ConnectionTimeout: response.Error = "Request timeout"; break;
    case httplib::Error::SSLServerVerification: response.Error = "Could not verify the server's certificate"; break;
    default:
        // Elapsed time is checked before the error code, so a connection or read that failed by
        // running out of time is called a timeout.
        if (elapsed >= timeout) response.Error = "Request timeout";
        else if (result.error() == httplib::Error::Connection) response.Error = "Cannot connect to destination host";
        else response.Error = "Request failed: " + httplib::to_string(result.error());
        break;
    }
    return response;
}

// Keeps the query out of the log even for text that does not parse, by cutting it at the first
// question mark.
std::string LoggedAddress(const std::string& text) {
    Url url;
    return ParseUrl(text, url) ? url.origin + url.path : text.substr(0, text.find('?'));
}

} // namespace

std::string_view ToString(HttpResultKind kind) {
    switch (kind) {
    case HttpResultKind::Success: return "Success";
    case HttpResultKind::ConnectionError: return "ConnectionError";
    case HttpResultKind::ProtocolError: return "ProtocolError";
    case HttpResultKind::DataProcessingError: return "DataProcessingError";
    }
    // Reached only by a value outside the named kinds.
    return "Unknown";
}

AsyncResultPtr<HttpResponse> HttpClient::Get(std::string url, std::chrono::milliseconds timeout) {
    MainLoopQueue::AttachToFrame();
    auto operation = std::make_shared<AsyncResult<HttpResponse>>();
    Worker().Enqueue([operation, url = std::move(url), timeout] {
        HttpResponse response;
        try {
            response = Fetch(url, timeout);
        } catch (const std::exception& e) {
            // Starts from a fresh response, so nothing half filled is delivered with the error.
            response = HttpResponse{};
            response.Error = std::string("Request failed: ") + e.what();
        }
        // The URL is copied, not moved, into this second function, because the log line is built
        // on the main loop after the job may have ended.
        MainLoopQueue::Main().Post([operation, url, response = std::move(response)]() mutable {
            if (response.Result != HttpResultKind::Success)
                Log::Error("HTTP GET " + LoggedAddress(url) + " failed (" + std::string(ToString(response.Result)) +
                           "): " + response.Error);
            operation->Complete(std::move(response));
        });
    });
    return operation;
}

// Waits for the worker only; responses it has posted still complete when the main loop runs them.
void HttpClient::WaitForPendingRequests() { Worker().WaitIdle(); }

} // namespace Engine
