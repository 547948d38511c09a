#pragma once
// Opens URLs with a handler program ("xdg-open"), started directly with the URL as its one
// argument: no shell is involved. Only http and https URLs with a host and mailto URLs are
// accepted; anything else is refused with an error line naming the scheme. The log shows only
// the scheme and host of a URL, never its path, query or user part.
#include <string>
#include <string_view>
#include <vector>

namespace qw {

class UrlLauncher {
  public:
    explicit UrlLauncher(std::string program = "xdg-open");
    // Collects handlers that have finished; does not wait for the others.
    ~UrlLauncher();
    UrlLauncher(const UrlLauncher&) = delete;
    UrlLauncher& operator=(const UrlLauncher&) = delete;

    // True when the handler was started (its own success is not awaited).
    bool Open(std::string_view url);
    // Blocks until every handler started so far has exited (tests, shutdown of tools).
    void WaitForHandlers();

    const std::string& program() const { return program_; }

  private:
    void CollectFinished();

    std::string program_;
    std::vector<int> running_;
};

}  // namespace qw
