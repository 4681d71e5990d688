#pragma once

#include <memory>
#include <string_view>

#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Reactive/ReactiveCollection.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/PlayerLevel/LevelRewardEntry.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelInfoUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"
#include "Quillmoor/VIP/VIPStatusPresenter.h"

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

// The level-info screen: the level, the experience collected over the experience required, the bar, and
// the items the next level gives (a tap on one opens its info). Closes on its close button, a tap on the
// backdrop or the back key.
class StoreLevelInfoUIRoot final : public Tarnwick::UI::UIRootBase<StoreLevelInfoUIHandle> {
public:
    static constexpr std::string_view TypeName = "StoreLevelInfoUIRoot";

    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ExperienceText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> LevelText;
    Platform::Engine::ObjectRef<Platform::Ui::Slider> ExperienceSlider;
    Platform::Engine::ObjectRef<LevelRewardsView> RewardsCollectionView;
    Platform::Engine::ObjectRef<VIP::VIPStatusPresenter> VIPStatusPresenter;

    StoreLevelInfoUIRoot() = default;
    StoreLevelInfoUIRoot(const StoreLevelInfoUIRoot&) = default;

    [[nodiscard]] Platform::Async::Task<> ShowItemInfoPopup(
        std::shared_ptr<const Gameplay::Data::ItemData> item, Platform::Async::CancellationToken ct);

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    void SetUpRewards();

    // The bindings of the rewards view, and one group per item view made (two rewards of one item are two
    // views, so the groups are kept per view, not per item).
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::CompositeDisposable>> bindingContext_;
    Platform::Engine::RuntimeOnly<
        std::vector<std::pair<LevelRewardEntry, std::shared_ptr<Platform::CompositeDisposable>>>>
        itemBindings_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Reactive::ReactiveCollection<LevelRewardEntry>>>
        rewards_;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
