/*
 * Sends log lines to one process-wide sink that can be replaced at run time. LogCapture installs a
 * sink that fills its own vectors and puts the previous one back when destroyed. Nested captures
 * must therefore end in the reverse order of their creation.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace qw {
namespace {

void StderrSink(LogLevel level, std::string_view line) {
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
                 static_cast<int>(line.size()), line.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = StderrSink;
    return sink;
}

bool AnyContains(const std::vector<std::string>& lines, std::string_view fragment) {
    for (const auto& l : lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace

void Log::Info(std::string_view line) {
    CurrentSink()(LogLevel::Info, line);
}
void Log::Error(std::string_view line) {
    CurrentSink()(LogLevel::Error, line);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // An empty std::function would throw when called, so it is never stored.
    CurrentSink() = sink ? std::move(sink) : Sink(StderrSink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Error ? errors_ : info_).emplace_back(line);
    });
}
LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}
bool LogCapture::HasError(std::string_view fragment) const {
    return AnyContains(errors_, fragment);
}
bool LogCapture::HasInfo(std::string_view fragment) const {
    return AnyContains(info_, fragment);
}

}  // namespace qw
