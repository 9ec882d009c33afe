/*
 * Runs an httplib server on a thread the object owns. Listen stores the port that Url then reads,
 * and the destructor raises the flag that the handlers from AnswerLate poll.
 */
#include "Support/LocalHttpServer.h"

#include <stdexcept>
#include <utility>

namespace TestSupport {

LocalHttpServer::~LocalHttpServer() {
    // Raised before the join, so a handler still sleeping out its delay leaves its loop at the
    // next check.
    _stopping = true;
    _server.stop();
    // Not joinable when Listen was never called or threw before starting the thread.
    if (_thread.joinable()) _thread.join();
}

std::string LocalHttpServer::Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(_port) + target;
}

void LocalHttpServer::Listen() {
    _port = _server.bind_to_any_port("127.0.0.1");
    // Without a port the server would never run and the wait below would not end.
    if (_port <= 0) throw std::runtime_error("The local test server found no free port");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

httplib::Server::Handler LocalHttpServer::AnswerLate(std::chrono::milliseconds delay, std::string body,
                                                     std::string contentType) {
    return [this, delay, body = std::move(body), type = std::move(contentType)](const httplib::Request&,
                                                                              httplib::Response& response) {
        constexpr std::chrono::milliseconds STEP{20};
        // Sleeps in whole steps, so a 50 ms delay takes three of them, about 60 ms.
        for (auto slept = std::chrono::milliseconds{0}; slept < delay && !_stopping; slept += STEP)
            std::this_thread::sleep_for(STEP);
        response.set_content(body, type);
    };
}

} // namespace TestSupport
