/*
 * Builds the full-screen ad from UI parts and runs its countdown. Open creates the canvas,
 * attaches this component and fills in its fields; Update then watches the key and the clock, and
 * Close reports the result to the ad and removes the screen. The ad is held weakly, so if it is
 * gone the screen still runs and closes, just without reporting.
 */
#include "Platform/Services/Ads/LocalAdScreen.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Time.h"
#include "Platform/Services/Ads/RewardedAd.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"

namespace Platform::Services::Ads {
namespace {

// Above every screen of the game and its input block, as a network's full-screen ad would be.
constexpr int ScreenSortingOrder = 32500;

}  // namespace

LocalAdScreen& LocalAdScreen::Open(const std::shared_ptr<RewardedAd>& ad, const std::string& placement,
                                   bool skips) {
    auto& canvas = Ui::UiFactory::CreateCanvas(Name, ScreenSortingOrder);
    Engine::GameObject& root = canvas.GetGameObject();
    auto& rootRect = *root.GetComponent<Ui::RectTransform>();
    auto& shade = Ui::UiFactory::CreateImage(rootRect, "Shade", Engine::Vector2(1080, 1920),
                                             Ui::Color(0.05F, 0.05F, 0.1F, 1));
    shade.GetRectTransform()->Stretch();
    const Ui::Color light(0.95F, 0.95F, 0.95F, 1);
    Ui::UiFactory::CreateLabel(rootRect, "Title", 72, Engine::Vector2(900, 120), Engine::Vector2(0, 500),
                               light)
        .SetText("Advertisement");
    Ui::UiFactory::CreateLabel(rootRect, "Placement", 40, Engine::Vector2(900, 80), Engine::Vector2(0, 380),
                               light)
        .SetText(placement);
    auto& countdown = Ui::UiFactory::CreateLabel(rootRect, "Countdown", 56, Engine::Vector2(900, 100),
                                                 Engine::Vector2(0, 0), light);
    auto& close = Ui::UiFactory::CreateButton(rootRect, "CloseButton", "Close", Engine::Vector2(360, 130));
    close.GetRectTransform()->SetAnchoredPosition(Engine::Vector2(0, -500));

    auto& screen = root.AddComponent<LocalAdScreen>();
    screen.ad_ = ad;
    screen.countdown_ = &countdown;
    screen.openedAt_ = Engine::Time::UnscaledTime();
    screen.skips_ = skips;
    // The listener keeps a reference to the component, which sits on the canvas root that Close
    // destroys.
    close.OnClick().AddListener([&screen] { screen.Close(); });
    // Runs once by hand so the countdown has its text at once. The fields above must be set first,
    // because Update reads them.
    screen.Update();
    return screen;
}

void LocalAdScreen::Update() {
    if (closed_) {
        return;
    }
    // Tested before the timers, so a press in the very frame the reward falls due closes the ad
    // unrewarded.
    if (escape_.GetKeyDown()) {
        Close();
        return;
    }
    // Unscaled time keeps the countdown independent of the game's time scale.
    const double elapsed = Engine::Time::UnscaledTime() - openedAt_;
    // Comes before the reward test, so if both times have passed in one frame the skip wins.
    if (skips_ && elapsed >= SkipSeconds) {
        Close();
        return;
    }
    // The flag lets the reward be reported only once. The screen then stays open until it is
    // closed.
    if (!rewarded_ && elapsed >= RewardSeconds) {
        rewarded_ = true;
        countdown_->SetText("Reward earned");
        if (const auto ad = ad_.lock()) {
            ad->Rewarded();
        }
        return;
    }
    if (!rewarded_) {
        // Rounding up means 4.2 seconds left reads as 5, and the text never shows 0 before the
        // reward.
        countdown_->SetText("Reward in " +
                            std::to_string(static_cast<int>(std::ceil(RewardSeconds - elapsed))));
    }
}

void LocalAdScreen::Close() {
    if (closed_) {
        return;
    }
    // Set before the ad is told, so a call back into Close from there returns at once and Closed
    // is not reported twice.
    closed_ = true;
    if (const auto ad = ad_.lock()) {
        ad->Closed(rewarded_);
    }
    Engine::Object::Destroy(&GetGameObject());
}

}  // namespace Platform::Services::Ads
