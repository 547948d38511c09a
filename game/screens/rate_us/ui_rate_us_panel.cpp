/*
 * Collects the stars once at creation, then turns a click on one into a rating and a submitted
 * rating into a store visit or a feedback mail. The chosen count lives in selectionStar, which
 * outlasts a showing, while the submit button's active switch tells whether a choice was made in
 * the present one. Submitting reports the rating, acts on it and then hides the screen.
 */
#include "game/screens/rate_us/ui_rate_us_panel.hpp"

#include <algorithm>
#include <string>

#include "engine/automation/settings.hpp"
#include "engine/core/assert.hpp"
#include "engine/core/world.hpp"
#include "engine/device/device.hpp"
#include "engine/ui/button.hpp"
#include "game/analytics/event_catalogue.hpp"
#include "game/player/rate_game.hpp"
#include "game/screens/rate_us/feedback_mail.hpp"
#include "game/screens/rate_us/rate_star_view.hpp"

namespace qw::game {

void UIRateUsPanel::OnCreate() {
    QW_ASSERT(buttonSubmit && buttonClose && goStartList,
              "the rate-us screen lacks its buttons or its stars' parent");
    buttonClose->onClick.Add(this, &UIRateUsPanel::ButonCoseOnClick);
    buttonSubmit->onClick.Add(this, &UIRateUsPanel::ButtonSubmitOnClick);
    // The stars switched on under the list, in hierarchy order. (The screen is being activated
    // as this runs, so "active" is read from the objects' own switches.)
    starList.clear();
    // Passing true includes inactive objects, which the walk below then filters: a star counts
    // only if it and each parent up to goStartList is switched on.
    for (RateStarView* star : goStartList->GetComponentsInChildren<RateStarView>(true)) {
        bool on = true;
        for (const GameObject* o = &star->gameObject(); o && o != goStartList; o = o->parent())
            on = on && o->activeSelf();
        if (on) starList.push_back(star);
    }
    QW_ASSERT(!starList.empty(), "the rate-us screen has no stars");
    for (RateStarView* star : starList)
        star->EventOnClick.Add(this, &UIRateUsPanel::UIRateUsPanel_StarEventOnClick);
}

void UIRateUsPanel::OnShow() {
    if (goTopMask) goTopMask->SetActive(false);
    for (RateStarView* star : starList) star->SetLight(false);
    // The old selectionStar is kept, so hiding the button is what stops an earlier choice from
    // being submitted again.
    buttonSubmit->gameObject().SetActive(false);
}

void UIRateUsPanel::UIRateUsPanel_StarEventOnClick(RateStarView& clickView) {
    const auto it = std::find(starList.begin(), starList.end(), &clickView);
    if (it == starList.end()) return;
    const int k = static_cast<int>(it - starList.begin());
    selectionStar = k + 1;
    // A click on the third star gives k = 2: the rating is 3, stars 0 to 2 light up and pulse, and
    // the rest go dark. A later click on a lower star therefore reduces the rating.
    for (int j = 0; j < static_cast<int>(starList.size()); ++j) starList[j]->SetLight(j <= k);
    buttonSubmit->gameObject().SetActive(true);
}

void UIRateUsPanel::ButtonSubmitOnClick() {
    // A second tap in the frame that submitted, or a choice not made in this showing.
    if (!IsShown() || !buttonSubmit->gameObject().activeSelf() || selectionStar < 1) return;
    LogReviewStar();
    OpenRateUrl(selectionStar);
    Hide();
}

void UIRateUsPanel::OpenRateUrl(int star) {
    // Marked before the branch, so both outcomes count as submitted even if no page or mail opens.
    RateGame::SetIsRateGameComplte(true);
    if (star >= kStoreStars) {
        RateGame::OpenUrlReview(world());
        return;
    }
    const Settings* settings = world().service<Settings>();
    const std::string to = settings ? settings->Get(kFeedbackSetting, kDefaultFeedbackEmail)
                                    : std::string(kDefaultFeedbackEmail);
    const Device* device = world().service<Device>();
    // Without a device service the model is empty and the subject ends in "()". The body is left
    // empty for the player to write.
    sendEmail(to, FeedbackSubject(device ? device->ModelName() : std::string()), "");
}

void UIRateUsPanel::sendEmail(std::string_view toEmail, std::string_view emailSubject,
                              std::string_view emailBody) {
    // Whether the mail composer opens or not, the rating stays submitted.
    if (Device* device = world().service<Device>())
        device->OpenUrl(MailtoUrl(toEmail, emailSubject, emailBody));
}

void UIRateUsPanel::ButonCoseOnClick() {
    Hide();
}

void UIRateUsPanel::LogReviewStar() {
    ReportReviewStar(world(), selectionStar);
}

}  // namespace qw::game
