#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRewardUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// Shows the claimed item; the continue button, the close button or the background end it, and the back
// button clicks close.
class TeamsGiftingRewardUIRoot final : public Tarnwick::UI::UIRootBase<TeamsGiftingRewardUIHandle> {
public:
    static constexpr std::string_view TypeName = "TeamsGiftingRewardUIRoot";

    Platform::Engine::ObjectRef<Platform::Ui::Image> ItemImage;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ContinueButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
