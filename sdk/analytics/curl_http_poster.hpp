#pragma once
// HttpPoster over libcurl: one connection kept open between requests, http and https only, no
// redirects followed, no signals (safe on a worker thread).
#include <memory>

#include "sdk/analytics/http_poster.hpp"

namespace qw::sdk {

class CurlHttpPoster final : public HttpPoster {
  public:
    CurlHttpPoster();
    ~CurlHttpPoster() override;
    CurlHttpPoster(const CurlHttpPoster&) = delete;
    CurlHttpPoster& operator=(const CurlHttpPoster&) = delete;

    HttpAnswer PostJson(const std::string& url, const std::string& body,
                        std::chrono::milliseconds timeout,
                        const std::atomic<bool>& cancel) override;

  private:
    void* handle_;
};

}  // namespace qw::sdk
