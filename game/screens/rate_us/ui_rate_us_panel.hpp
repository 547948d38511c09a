#pragma once
// The screen that asks the player to rate the game with a number of stars. 3 stars or more
// open the game's page in the app store, 1 or 2 open a feedback mail to the makers, addressed
// and titled in advance; either way the rating counts as submitted and the automatic prompt
// stops for good. Closing it changes nothing, so the prompt comes again when next due.
// Shown by the rating bookkeeping (RateGame::ShowRateUs) and by the pause screen's rate button.
#include <string>
#include <string_view>
#include <vector>

#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class RateStarView;

class UIRateUsPanel : public BasePanel {
  public:
    // The feedback address (setting) and the one used when the settings have none.
    static constexpr const char* kFeedbackSetting = "rate.feedbackEmail";
    static constexpr const char* kDefaultFeedbackEmail = "feedback@quarrelwick.com";
    static constexpr int kStoreStars = 3;  // this many stars or more go to the store page

    Button* buttonSubmit = nullptr;  // hidden until a star is chosen
    Button* buttonClose = nullptr;
    GameObject* goStartList = nullptr;  // the parent of the stars
    std::vector<RateStarView*> starList;
    GameObject* goTopMask = nullptr;  // hidden each time the screen is shown

    // Submits the chosen rating and closes the screen.
    void ButtonSubmitOnClick();
    // Marks the rating as submitted and opens the store page (3 stars or more) or the mail.
    void OpenRateUrl(int star);
    // The stars chosen, 1 to the number of stars; 0 before any choice. Kept between showings.
    int selection() const { return selectionStar; }

  protected:
    void OnCreate() override;
    void OnShow() override;

  private:
    void ButonCoseOnClick();
    void UIRateUsPanel_StarEventOnClick(RateStarView& clickView);
    void sendEmail(std::string_view toEmail, std::string_view emailSubject,
                   std::string_view emailBody);
    // The rating's analytics report (the chosen stars).
    void LogReviewStar();

    int selectionStar = 0;
};

}  // namespace qw::game
