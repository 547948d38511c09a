#include "engine/assets/json_file.hpp"

#include <cmath>
#include <limits>

namespace qw {
namespace {

using Json = nlohmann::json;

// "line L, column C" of a byte offset (both 1-based, columns in bytes).
std::string PlaceOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The offset of the first bracket that opens a value deeper than `limit`, or npos.
std::size_t TooDeepAt(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > limit) return i;
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// The library's message without its "[json.exception...] " tag and its own "parse error at
// line L, column C: " (the place is given once, in the same words for every kind of fault).
std::string ReasonOf(const std::string& message) {
    std::string reason = message;
    if (reason.rfind("[json.exception.", 0) == 0) {
        const std::size_t tag = reason.find("] ");
        if (tag != std::string::npos) reason = reason.substr(tag + 2);
    }
    if (reason.rfind("parse error", 0) == 0) {
        const std::size_t colon = reason.find(": ");
        if (colon != std::string::npos) reason = reason.substr(colon + 2);
    }
    return reason;
}

// Builds the document with the library's own builder and keeps the first fault's place and
// reason instead of throwing.
class DocumentBuilder {
  public:
    explicit DocumentBuilder(Json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) {
        return dom_.number_float(v, s);
    }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return dom_.start_object(n); }
    bool key(Json::string_t& k) { return dom_.key(k); }
    bool end_object() { return dom_.end_object(); }
    bool start_array(std::size_t n) { return dom_.start_array(n); }
    bool end_array() { return dom_.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        if (!failed_) {
            failed_ = true;
            // The position is just past the byte that gave the fault away; a number too large
            // is pointed at from its first digit.
            const std::size_t back = e.id == 406 && token.size() <= position ? token.size() : 1;
            position_ = position >= back ? position - back : 0;
            reason_ = ReasonOf(e.what());
        }
        return false;
    }

    bool failed() const { return failed_; }
    std::size_t position() const { return position_; }
    const std::string& reason() const { return reason_; }

  private:
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    bool failed_ = false;
    std::size_t position_ = 0;
    std::string reason_;
};

}  // namespace

std::optional<Json> ParseJsonFile(std::string_view file, std::string_view text,
                                  std::string& error) {
    const auto fail = [&](std::size_t at, const std::string& reason) {
        error = std::string(file) + ": not valid JSON at " + PlaceOf(text, at) + ": " + reason;
        return std::nullopt;
    };
    if (const std::size_t at = TooDeepAt(text, kMaxJsonDepth); at != std::string_view::npos)
        return fail(at, "values nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    Json root;
    DocumentBuilder builder(root);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!parsed || builder.failed())
        return fail(builder.position(), builder.failed() ? builder.reason() : "unreadable");
    return root;
}

bool FitsFloat(const Json& value) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    return std::isfinite(v) &&
           std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

std::string JsonExcerpt(const Json& value, std::size_t limit) {
    // Within the depth limit a dump is safe; only its length is cut.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > limit) text = text.substr(0, limit) + "...";
    return text;
}

}  // namespace qw
