#pragma once
// The feedback mail of a low rating: a mailto URL addressed and titled in advance. The
// subject and the body are escaped as query values, so a model name holding "&", "=", "?",
// "#" or spaces stays inside the subject and cannot add or end a field of the URL.
#include <string>
#include <string_view>

namespace qw::game {

inline constexpr const char* kFeedbackSubject = "Feedback to Quarrelwick({0})";

// "Feedback to Quarrelwick(<model>)".
std::string FeedbackSubject(std::string_view modelName);
// "mailto:" + to + "?subject=" + escaped subject + "&body=" + escaped body.
std::string MailtoUrl(std::string_view to, std::string_view subject, std::string_view body);

}  // namespace qw::game
