#pragma once

#include <string>
#include <string_view>

namespace Engine {

// How a web request ended.
enum class HttpResultKind {
    Success,
    // No reply: the host could not be reached, refused, or did not answer in time.
    ConnectionError,
    // The server replied with an error status (400 and above).
    ProtocolError,
    // A reply came but its body could not be decoded.
    DataProcessingError,
};

// "Success", "ConnectionError", "ProtocolError", "DataProcessingError".
std::string_view ToString(HttpResultKind kind);

struct HttpResponse {
    HttpResultKind Result = HttpResultKind::ConnectionError;
    // The status of the reply; 0 when none came.
    int StatusCode = 0;
    std::string Body;
    // Empty on success.
    std::string Error;
};

} // namespace Engine
