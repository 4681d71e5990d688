#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/KeyClaim.h"

namespace Platform::Ui {
class Text;
}

namespace Platform::Services::Ads {

class RewardedAd;

// The stand-in ad: "Title", "Placement", "Countdown" ("Reward in N" over five seconds of unscaled time,
// then "Reward earned") and "CloseButton"; Escape closes it too, and reaches nothing below it while it is
// open. Closing before the end earns nothing.
class LocalAdScreen final : public Engine::Component {
public:
    static constexpr const char* Name = "LocalAdScreen";
    static constexpr double RewardSeconds = 5;
    static constexpr double SkipSeconds = 1;

    // Opens the screen on its own canvas above everything.
    static LocalAdScreen& Open(const std::shared_ptr<RewardedAd>& ad, const std::string& placement,
                               bool skips);

    void Update() override;
    void Close();

private:
    std::weak_ptr<RewardedAd> ad_;
    Ui::Text* countdown_ = nullptr;
    double openedAt_ = 0;
    bool skips_ = false;
    bool rewarded_ = false;
    bool closed_ = false;
    // Held until the screen is gone, so the press that closes it closes nothing else that frame.
    Engine::KeyClaim escape_{Engine::KeyCode::Escape};
};

}  // namespace Platform::Services::Ads
