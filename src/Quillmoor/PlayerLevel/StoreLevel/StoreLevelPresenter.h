/*
 * Declares a level badge whose level, experience and required experience sit in three reactive
 * properties, each with its own change handler that takes the new number. Setup receives the
 * collaborators, most of them optional, and the engine callbacks Awake, OnEnable and Update drive
 * the badge from there. The experience has extra state of its own: a count of what is still flying
 * to the header and a handle to the running tween. The getters read the same properties, so
 * callers see what the badge holds.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/PlayerResources/UI/ResourcePresenter.h"
#include "Quillmoor/VIP/VIPStatusPresenter.h"

namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IPendingResourceVisualizationsController;
class IResourceManager;
}  // namespace Tarnwick::Quillmoor::PlayerResources

namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelController;
}

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

class IStoreLevelFlowController;

// The header's level badge: the level, a bar towards the next level and the experience, which counts up
// as experience lands in the header. A tap opens the level info.
class StoreLevelPresenter : public PlayerResources::ResourcePresenter {
public:
    static constexpr const char* PLAYER_XP_PARAM_KEY = "PLAYER_XP";
    // In seconds, so a move of the bar lasts a quarter of a second.
    static constexpr float BarTweenSeconds = 0.25F;

    Platform::Engine::ObjectRef<Platform::Ui::Slider> ExperienceSlider;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> ExperienceParamsManager;
    Platform::Engine::ObjectRef<Platform::Ui::Text> PlayerLevelText;
    Platform::Engine::ObjectRef<VIP::VIPStatusPresenter> VIPStatusPresenter;

    StoreLevelPresenter() : ResourcePresenter("") {}

    // The types listed in InjectMethod below follow these parameters one by one, so a parameter
    // added, removed or moved here needs the same change there. Apart from the container, each
    // dependency is marked optional and may be missing; resources also defaults to null for
    // callers that pass only the first five arguments.
    void Setup(
        std::shared_ptr<IStoreLevelFlowController> storeLevelFlowController,
        std::shared_ptr<Haptics::IHapticsController> hapticsController,
        std::shared_ptr<IPlayerLevelController> playerLevelController,
        std::shared_ptr<PlayerResources::IPendingResourceVisualizationsController> pendingVisualizations,
        Platform::Di::Container& container,
        std::shared_ptr<PlayerResources::IResourceManager> resources = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<
        &StoreLevelPresenter::Setup, Platform::Di::Optional<IStoreLevelFlowController>,
        Platform::Di::Optional<Haptics::IHapticsController>, Platform::Di::Optional<IPlayerLevelController>,
        Platform::Di::Optional<PlayerResources::IPendingResourceVisualizationsController>,
        Platform::Di::Container, Platform::Di::Optional<PlayerResources::IResourceManager>>;
    void InjectFrom(Platform::Di::Container& container) override;

    void HandleButtonClick();

    // These three getters read the badge's own properties and do not ask playerLevelController, so
    // while experience is still on its way they can differ from the player's real totals.
    [[nodiscard]] int32_t ShownLevel() const { return playerLevel->Value(); }
    [[nodiscard]] int32_t ShownExperience() const { return playerXP->Value(); }
    [[nodiscard]] int32_t ShownRequiredExperience() const { return playerNextLevelXP->Value(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // A tap goes through the public HandleButtonClick, so code that calls that method directly
    // takes the same path as a tap.
    void OnClick() override { HandleButtonClick(); }
    [[nodiscard]] Shop::ShopNavigationSource NavigationSource() const override {
        return Shop::ShopNavigationSource::ShopButton;
    }

private:
    void OnLevelChanged(int32_t level);
    void OnExperienceChanged(int32_t experience);
    void OnRequiredChanged(int32_t required);
    void SetExperienceParameter(int32_t experience);

    Platform::Engine::RuntimeOnly<Platform::Reactive::ReactiveProperty<int32_t>> playerLevel;
    Platform::Engine::RuntimeOnly<Platform::Reactive::ReactiveProperty<int32_t>> playerXP;
    Platform::Engine::RuntimeOnly<Platform::Reactive::ReactiveProperty<int32_t>> playerNextLevelXP;
    // The collaborators from here on are held as Option because their injection is optional; a use
    // has to handle the empty case. The resource manager further down is a plain pointer instead
    // and needs a null check.
    Tarnwick::Common::Option<std::shared_ptr<IStoreLevelFlowController>> storeLevelFlowController;
    Tarnwick::Common::Option<std::shared_ptr<Haptics::IHapticsController>> storeHapticsController;
    Tarnwick::Common::Option<std::shared_ptr<IPlayerLevelController>> playerLevelController;
    Tarnwick::Common::Option<std::shared_ptr<PlayerResources::IPendingResourceVisualizationsController>>
        pendingResourceVisualizationsController;
    // Counts the experience still flying to the header.
    std::shared_ptr<PlayerResources::IResourceManager> resources_;
    // Empty is a valid state: it stands for no tween being held.
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<Platform::Tween::Tween>> xpTween;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
