#pragma once
// One HTTP POST of a JSON body, as the uploader needs it: the answer's status, or why there was
// none. Called from the uploader's thread; `cancel` turning true ends a request in flight.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace qw::sdk {

struct HttpAnswer {
    // The HTTP status; 0 when no answer came (no connection, timed out, cancelled).
    long status = 0;
    // Why there was no answer, or a short excerpt of an error answer's body.
    std::string error;
};

class HttpPoster {
  public:
    virtual ~HttpPoster() = default;
    virtual HttpAnswer PostJson(const std::string& url, const std::string& body,
                                std::chrono::milliseconds timeout,
                                const std::atomic<bool>& cancel) = 0;
};

// The poster of this build (libcurl on the desktop); nullptr where the build has none (the
// browser, for now): there the events stay in the record on the device.
std::unique_ptr<HttpPoster> MakeHttpPoster();

}  // namespace qw::sdk
