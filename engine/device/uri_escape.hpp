#pragma once
// Percent-escaping for URIs. Escaped bytes become "%XX" with upper-case hex digits, so a
// multi-byte UTF-8 character becomes one "%XX" per byte and "%" itself becomes "%25".
//
// EscapeUriString escapes a whole URI string: every byte that is neither an unreserved
// character (A-Z a-z 0-9 - . _ ~) nor a reserved one (: / ? # [ ] @ ! $ & ' ( ) * + , ; =).
// It leaves the delimiters alone, so it is only for text that is a URI already.
//
// EscapeUriQueryValue escapes text that goes into one field of a query (a mailto subject, a
// parameter value): every byte but the unreserved characters and the sub-delimiters that
// delimit nothing in a query ( ! $ ' ( ) * , ; : @ ), so "&", "=", "?", "#", "+", "/" and the
// brackets in the text cannot end the field or start another.
#include <string>
#include <string_view>

namespace qw {

std::string EscapeUriString(std::string_view text);
std::string EscapeUriQueryValue(std::string_view text);

}  // namespace qw
