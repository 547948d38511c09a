#pragma once
// The info and error log. Lines go to a sink: stderr by default, a capture in tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

enum class LogLevel { Info, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Error(std::string_view line);
    // Replaces the sink; returns the previous one. An empty sink restores stderr.
    static Sink SetSink(Sink sink);
};

// Collects every log line while it lives (tests).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& info() const { return info_; }
    const std::vector<std::string>& errors() const { return errors_; }
    bool HasError(std::string_view fragment) const;
    bool HasInfo(std::string_view fragment) const;

  private:
    Log::Sink previous_;
    std::vector<std::string> info_;
    std::vector<std::string> errors_;
};

}  // namespace qw
