#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/Sprite.h"

namespace Tarnwick::Quillmoor::Facebook {

class IFacebookPostLoginHandler;

// The social network's login and friends.
class IFacebookController {
public:
    virtual ~IFacebookController() = default;

    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    // The connect screen and the log-in; completes when the player is in or gave up.
    [[nodiscard]] virtual Platform::Async::Task<> ShowLogInFlow(Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual Platform::Async::Task<> LogOut(Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual Platform::Async::Task<std::vector<std::string>> GetFriendIDs(
        Platform::Async::CancellationToken ct) = 0;
    // The friend's square profile picture, or none.
    [[nodiscard]] virtual Platform::Async::Task<Tarnwick::Common::Option<Platform::Ui::SpritePtr>>
    GetFriendPicture(std::string friendID, Platform::Async::CancellationToken ct) = 0;
    // Run after every successful log-in, in registration order; no check for duplicates.
    virtual void RegisterPostLoginHandler(std::shared_ptr<IFacebookPostLoginHandler> handler) = 0;
    // Removes the first registration of the handler.
    virtual void UnRegisterPostLoginHandler(const std::shared_ptr<IFacebookPostLoginHandler>& handler) = 0;

protected:
    IFacebookController() = default;
    IFacebookController(const IFacebookController&) = default;
    IFacebookController& operator=(const IFacebookController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Facebook
