#pragma once
// CRC-32 (IEEE 802.3, the zlib and PNG variant).
#include <cstdint>
#include <string_view>

namespace qw {

std::uint32_t Crc32(std::string_view bytes);

}  // namespace qw
