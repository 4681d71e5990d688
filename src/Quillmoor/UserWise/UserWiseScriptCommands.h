#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Platform::Services::LiveOps {
class LocalLiveOpsSdk;
}

namespace Tarnwick::Quillmoor::UserWise {

class IUserWiseController;

// The automation commands of the live-ops service: "liveops-next-start ok|session-only|none" scripts
// which of its two start-up events the next start brings, and "dump-liveops [FILE]" tells the SDK's state
// and the bundle ids its configs offer the shop (never the API key).
class UserWiseScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Platform::Services::LiveOps::LocalLiveOpsSdk, IUserWiseController>;

    UserWiseScriptCommands(std::shared_ptr<Platform::Services::LiveOps::LocalLiveOpsSdk> sdk,
                           std::shared_ptr<IUserWiseController> userWiseController);
    ~UserWiseScriptCommands() override;
    UserWiseScriptCommands(const UserWiseScriptCommands&) = delete;
    UserWiseScriptCommands& operator=(const UserWiseScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The text of "dump-liveops".
    [[nodiscard]] std::string Dump() const;

private:
    std::shared_ptr<Platform::Services::LiveOps::LocalLiveOpsSdk> sdk_;
    std::shared_ptr<IUserWiseController> userWiseController_;
    bool registered_ = false;
    Platform::Subscription dump_;
};

}  // namespace Tarnwick::Quillmoor::UserWise
