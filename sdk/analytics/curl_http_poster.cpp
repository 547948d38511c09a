/*
 * Sends a JSON body by HTTP POST through one libcurl easy handle that lives as long as the poster.
 * PostJson sets the handle up afresh, blocks until the transfer ends, and reports through
 * HttpAnswer instead of throwing: a status outside 200 to 299 brings the start of the answer's
 * body as the error, a failed transfer brings libcurl's text. Another thread can end a running
 * transfer through the cancel flag.
 */
#include "sdk/analytics/curl_http_poster.hpp"

#include <curl/curl.h>

#include <mutex>

namespace qw::sdk {
namespace {

constexpr std::size_t kErrorExcerpt = 200;

void InitCurlOnce() {
    // Global initialisation has to happen once, before the first handle is made, even when posters
    // are built on several threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Keeps the start of the answer's body, for the error of a refused batch.
std::size_t KeepExcerpt(char* data, std::size_t size, std::size_t count, void* out) {
    auto* text = static_cast<std::string*>(out);
    const std::size_t bytes = size * count;
    // With 150 bytes kept, a chunk of 100 adds 50 and later chunks add nothing.
    if (text->size() < kErrorExcerpt)
        text->append(data, std::min(bytes, kErrorExcerpt - text->size()));
    // The full count is returned even for dropped bytes, because libcurl takes a smaller one as a
    // write error and aborts.
    return bytes;
}

int StopWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

}  // namespace

CurlHttpPoster::CurlHttpPoster() {
    InitCurlOnce();
    handle_ = curl_easy_init();
}

CurlHttpPoster::~CurlHttpPoster() {
    if (handle_) curl_easy_cleanup(static_cast<CURL*>(handle_));
}

HttpAnswer CurlHttpPoster::PostJson(const std::string& url, const std::string& body,
                                    std::chrono::milliseconds timeout,
                                    const std::atomic<bool>& cancel) {
    HttpAnswer answer;
    CURL* curl = static_cast<CURL*>(handle_);
    if (!curl) {
        answer.error = "the HTTP client could not be started";
        return answer;
    }
    // A reset clears the options of the previous request but keeps open connections for reuse.
    curl_easy_reset(curl);
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    std::string excerpt;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl doesn't copy the body, so it must stay unchanged until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, KeepExcerpt);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &excerpt);
    // Without this, libcurl doesn't call the progress callback, and cancel would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // The server must not hold a batch back waiting for "100 Continue".
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
        if (answer.status < 200 || answer.status >= 300) answer.error = excerpt;
    } else {
        answer.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    curl_slist_free_all(headers);
    return answer;
}

std::unique_ptr<HttpPoster> MakeHttpPoster() {
    return std::make_unique<CurlHttpPoster>();
}

}  // namespace qw::sdk
