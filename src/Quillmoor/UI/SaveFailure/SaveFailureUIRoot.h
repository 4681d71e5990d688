#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/Core/UIRootBase.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureUIHandle.h"

namespace Tarnwick::Quillmoor::UI {

// Tells the player that progress cannot be saved now and why (a full device, or a data folder the game
// may not write); closes on OK or the back button. The game keeps playing behind it.
class SaveFailureUIRoot final : public Tarnwick::UI::UIRootBase<SaveFailureUIHandle> {
public:
    static constexpr std::string_view TypeName = "SaveFailureUIRoot";

    SaveFailureUIRoot() = default;
    SaveFailureUIRoot(const SaveFailureUIRoot&) = default;

    [[nodiscard]] Platform::Ui::Button* OkButton() const { return okButton_.Get(); }
    void SetOkButton(Platform::Ui::Button* button) { okButton_ = button; }
    [[nodiscard]] Platform::Ui::Text* ReasonText() const { return reasonText_.Get(); }
    void SetReasonText(Platform::Ui::Text* text) { reasonText_ = text; }

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    Platform::Engine::ObjectRef<Platform::Ui::Button> okButton_;
    Platform::Engine::ObjectRef<Platform::Ui::Text> reasonText_;
};

}  // namespace Tarnwick::Quillmoor::UI
