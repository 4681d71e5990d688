#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Gifts/UI/GiftsRewardsUIRootHandle.h"
#include "Quillmoor/PlayerResources/UI/RewardCollectionPresenter.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::Gifts::UI {

// Lists the gifts just granted, one row each; OK, a background tap and the back button close it alike.
class GiftsRewardsUIRoot final : public ::Tarnwick::UI::UIRootBase<GiftsRewardsUIRootHandle> {
public:
    static constexpr std::string_view TypeName = "GiftsRewardsUIRoot";
    static constexpr const char* TitleTerm = "Gifts/Rewards/Title";
    static constexpr const char* TextTerm = "Gifts/Rewards/Text";
    static constexpr const char* OkTerm = "Common/OK";

    GiftsRewardsUIRoot() = default;
    GiftsRewardsUIRoot(const GiftsRewardsUIRoot&) = default;

    // "UIRoots/GiftsRewardsUIRoot.prefab": "Background", and "Content" with "Title", "Text", "Rewards"
    // and "OkButton".
    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<::RewardCollectionPresenter> RewardCollectionPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Gifts::UI
