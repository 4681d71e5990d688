#pragma once

#include <memory>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::General::UI {

// The shared answer to a failed network step: tells the player, shows the error code when there is one,
// and closes on OK (or the back button). Callers await the handle's completion, then retry or give up.
class ConnectionFailureUIRoot final : public Tarnwick::UI::UIRootBase<ConnectionFailureUIHandle> {
public:
    static constexpr std::string_view TypeName = "ConnectionFailureUIRoot";

    ConnectionFailureUIRoot() = default;
    ConnectionFailureUIRoot(const ConnectionFailureUIRoot&) = default;

    // Shows the screen blocking and without an error code; returns its handle at once.
    static std::shared_ptr<ConnectionFailureUIHandle> Show(Tarnwick::UI::IUIRootController& uiRootController,
                                                           Platform::Async::CancellationToken ct);

    [[nodiscard]] Platform::Ui::Button* OkButton() const { return okButton_.Get(); }
    void SetOkButton(Platform::Ui::Button* button) { okButton_ = button; }
    [[nodiscard]] Platform::Ui::Text* ErrorCodeText() const { return errorCodeText_.Get(); }
    void SetErrorCodeText(Platform::Ui::Text* text) { errorCodeText_ = text; }

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    Platform::Engine::ObjectRef<Platform::Ui::Button> okButton_;
    Platform::Engine::ObjectRef<Platform::Ui::Text> errorCodeText_;
};

}  // namespace Tarnwick::General::UI
