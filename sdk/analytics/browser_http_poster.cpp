// The browser build sends no analytics yet (it has neither libcurl nor sockets): the events
// stay in the record on the device, in the browser's storage.
#include "sdk/analytics/http_poster.hpp"

namespace qw::sdk {

std::unique_ptr<HttpPoster> MakeHttpPoster() {
    return nullptr;
}

}  // namespace qw::sdk
