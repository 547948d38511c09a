/*
 * Fills the model name into the fixed subject and joins the mailto URL.
 */
#include "game/screens/rate_us/feedback_mail.hpp"

#include "engine/device/uri_escape.hpp"

namespace qw::game {

std::string FeedbackSubject(std::string_view modelName) {
    std::string subject = kFeedbackSubject;
    const std::size_t at = subject.find("{0}");
    // Relies on kFeedbackSubject containing the three-character placeholder; otherwise replace
    // would throw.
    subject.replace(at, 3, modelName);
    return subject;
}

std::string MailtoUrl(std::string_view to, std::string_view subject, std::string_view body) {
    return "mailto:" + std::string(to) + "?subject=" + EscapeUriQueryValue(subject) +
           "&body=" + EscapeUriQueryValue(body);
}

}  // namespace qw::game
