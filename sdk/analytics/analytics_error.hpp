#pragma once
// What an analytics service throws when it could not take an event (the record could not be
// written, a test told it to fail). The game's reports catch it and log its message.
#include <stdexcept>
#include <string>

namespace qw::sdk {

class AnalyticsError : public std::runtime_error {
  public:
    explicit AnalyticsError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace qw::sdk
