#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::UI::Samples {

// The automation commands of the UI sample screen: "show-ui-sample" opens it and returns at once;
// "dump-ui-sample [FILE]" reports its tabs, player and followers and the tab and page events since it
// opened, or only "open": false without one.
class UiSampleCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController>;

    static constexpr const char* ShowCommandName = "show-ui-sample";
    static constexpr const char* DumpCommandName = "dump-ui-sample";

    explicit UiSampleCommand(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots);
    ~UiSampleCommand() override;
    UiSampleCommand(const UiSampleCommand&) = delete;
    UiSampleCommand& operator=(const UiSampleCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    void Show();
    [[nodiscard]] static std::string Dump();

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots_;
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Subscription dump_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::UI::Samples
