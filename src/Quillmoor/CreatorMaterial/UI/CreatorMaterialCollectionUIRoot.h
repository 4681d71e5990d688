#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionUIHandle.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The full-screen collection: the gained material pops up; after a tap (once the hint shows) the
// creator's info bar slides in, the material flies into its header and the header counts up. The back
// key does nothing here.
class CreatorMaterialCollectionUIRoot final
    : public Tarnwick::UI::UIRootBase<CreatorMaterialCollectionUIHandle> {
public:
    static constexpr std::string_view TypeName = "CreatorMaterialCollectionUIRoot";
    static constexpr float IntroSeconds = 0.5F;
    static constexpr float BarSlideSeconds = 1.0F;
    static constexpr float FlySeconds = 0.5F;
    static constexpr float CountSeconds = 0.75F;
    static constexpr float HintFadeSeconds = 0.3F;

    Platform::Engine::ObjectRef<Platform::Ui::Button> FullScreenButton;
    // An info bar of its own, showing the target creator.
    Platform::Engine::ObjectRef<Items::ItemInfo> ItemInfoPresenter;
    Platform::Engine::ObjectRef<SimpleResourcePresenter> ResourcePresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TapToContinueText;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> LocalizationParameters;
    std::string CreatorMaterialNameParameterId;

    CreatorMaterialCollectionUIRoot() = default;
    CreatorMaterialCollectionUIRoot(const CreatorMaterialCollectionUIRoot&) = default;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}

private:
    void FadeInTapHint();
    [[nodiscard]] Platform::Async::Task<> CollectAnimation(Platform::Async::CancellationToken ct);

    Platform::Engine::RuntimeOnly<Platform::Subscription> readySubscription_;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
