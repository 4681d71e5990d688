#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::UI {
class IUIHandle;
class IUIRootController;
}  // namespace Tarnwick::UI

namespace Tarnwick::Quillmoor::Teams {

// The automation commands of the teams confirmations and the logo picker: "teams-confirm leave|leave-leader|
// kick|promote|leave-while-leader|logo [KEY]" shows that screen as the teams controller will (blocking) and
// returns at once; "dump-teams-confirm [FILE]" reports the last one shown: {"open", "result"} with "OK",
// "CANCEL", the logo key picked, or null.
class TeamsConfirmCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController>;

    static constexpr const char* ShowCommandName = "teams-confirm";
    static constexpr const char* DumpCommandName = "dump-teams-confirm";

    explicit TeamsConfirmCommand(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots);
    ~TeamsConfirmCommand() override;
    TeamsConfirmCommand(const TeamsConfirmCommand&) = delete;
    TeamsConfirmCommand& operator=(const TeamsConfirmCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    // False for a screen it does not know.
    bool Show(const std::vector<std::string>& args);
    [[nodiscard]] std::string Dump() const;

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots_;
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Subscription dump_;
    bool registered_ = false;
    // The last screen shown and how to read its answer (null until it has one).
    std::shared_ptr<Tarnwick::UI::IUIHandle> shown_;
    std::function<Platform::Json::JsonValue()> result_;
};

}  // namespace Tarnwick::Quillmoor::Teams
