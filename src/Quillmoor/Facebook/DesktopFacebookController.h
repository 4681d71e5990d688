/*
 * Stands in for the SDK-backed controller behind the same interface, keeping no state, so features
 * can call it without asking which one they hold.
 */
#pragma once

#include "Quillmoor/Facebook/IFacebookController.h"

namespace Tarnwick::Quillmoor::Facebook {

// For runs without the SDK: nobody is logged in, and the flows do nothing.
class DesktopFacebookController final : public IFacebookController {
public:
    // Constant, because ShowLogInFlow completes without changing anything; callers must not expect
    // a log-in after awaiting it.
    [[nodiscard]] bool IsLoggedIn() const override { return false; }
    [[nodiscard]] Platform::Async::Task<> ShowLogInFlow(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> LogOut(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<std::vector<std::string>> GetFriendIDs(
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<Platform::Ui::SpritePtr>> GetFriendPicture(
        std::string friendID, Platform::Async::CancellationToken ct) override;
    // The handler is dropped and not stored: no log-in ever happens here, so there is no moment at
    // which to run it, and unregistering has nothing to remove.
    void RegisterPostLoginHandler(std::shared_ptr<IFacebookPostLoginHandler> /*handler*/) override {}
    void UnRegisterPostLoginHandler(const std::shared_ptr<IFacebookPostLoginHandler>& /*handler*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Facebook
