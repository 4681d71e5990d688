#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"

namespace Tarnwick::Quillmoor::Social {

class SocialModel;

// The automation command "dump-friends [FILE]": the cached friend list as {"lastUpdate" (ISO UTC, null
// before the first load), "friends": [{"playerId", "socialId", "level", "townName"}]}.
class FriendsDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<SocialModel>;

    static constexpr const char* CommandName = "dump-friends";

    explicit FriendsDumpCommand(std::shared_ptr<SocialModel> model);
    ~FriendsDumpCommand() override;
    FriendsDumpCommand(const FriendsDumpCommand&) = delete;
    FriendsDumpCommand& operator=(const FriendsDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    std::shared_ptr<SocialModel> model_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::Social
