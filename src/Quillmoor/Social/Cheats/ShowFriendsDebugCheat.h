/*
 * Defines a debug button that shows the player's friends as text. The container supplies the types
 * listed in Inject, in the same order as the constructor's parameters, and the button is offered
 * under both debug control interfaces. Each ExecuteAction call passes the three stored members to
 * Show, while the formatting is static and needs none of them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"
#include "Quillmoor/Social/FriendInfo.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::Social {

class IFriendsController;

// Shows the player's friends, as the friends controller answers, as indented JSON on the debug text screen.
class ShowFriendsDebugCheat final : public DebugSystem::IButtonDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl>;
    using Inject = Platform::Di::Inject<IFriendsController, Tarnwick::UI::IUIRootController,
                                        Platform::Async::CancellationToken>;

    // The token comes as a pointer but is stored by value; a null pointer gives a
    // default-constructed token.
    ShowFriendsDebugCheat(std::shared_ptr<IFriendsController> friendsController,
                          std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                          const std::shared_ptr<Platform::Async::CancellationToken>& cancellationToken);

    [[nodiscard]] std::string Name() const override { return "Show Friends Debug"; }
    void ExecuteAction() override;

    // The friends as an indented JSON list ("[]" for none).
    [[nodiscard]] static std::string ToIndentedJson(const std::vector<FriendInfo>& friends);

private:
    // Static and with parameters taken by value, so a running lookup holds its own references and
    // does not depend on the cheat object.
    static Platform::Async::Task<> Show(std::shared_ptr<IFriendsController> friendsController,
                                        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                                        Platform::Async::CancellationToken ct);

    std::shared_ptr<IFriendsController> friendsController;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    Platform::Async::CancellationToken cancellationToken;
};

}  // namespace Tarnwick::Quillmoor::Social
