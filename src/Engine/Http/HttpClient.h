#pragma once

#include <chrono>
#include <string>

#include "Engine/Http/HttpResponse.h"
#include "Engine/Tasks/AsyncResult.h"

namespace Engine {

// Web requests. Each runs on the HTTP worker thread, one after another, and completes on the
// main loop (MainLoopQueue::Main), where a failure is also logged as an error. Secure addresses
// check the server's certificate against the system's authorities. Main thread only.
class HttpClient {
public:
    // For connecting, and for each read and write of the exchange.
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{10000};

    // GET of an "http://" or "https://" address, following redirects.
    static AsyncResultPtr<HttpResponse> Get(std::string url,
                                               std::chrono::milliseconds timeout = DEFAULT_TIMEOUT);

    // Blocks until every queued request has run (shutdown, tests).
    static void WaitForPendingRequests();
};

} // namespace Engine
