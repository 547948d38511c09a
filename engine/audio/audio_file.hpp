#pragma once
// Finding the file behind a sound resource path, shared by the audio backends.
#include <optional>
#include <string>
#include <string_view>

namespace qw {

class Resources;

// "<root>/<path>.wav" or ".ogg", the first that exists; nullopt with an error line naming
// the path when there is none (or the path is unsafe).
std::optional<std::string> FindAudioFile(const Resources& resources, std::string_view path);

}  // namespace qw
