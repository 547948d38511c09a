#pragma once
// Escaping of a whole URI string: every byte that is neither an unreserved character
// (A-Z a-z 0-9 - . _ ~) nor a reserved one (: / ? # [ ] @ ! $ & ' ( ) * + , ; =) becomes
// "%XX" with upper-case hex digits, so a multi-byte UTF-8 character becomes one "%XX" per byte
// and "%" itself becomes "%25".
#include <string>
#include <string_view>

namespace qw {

std::string EscapeUriString(std::string_view text);

}  // namespace qw
