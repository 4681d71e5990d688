#pragma once

#include <memory>
#include <string_view>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Di/Injectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Reactive/Subject.h"
#include "Quillmoor/UI/Badges/IBadgePresenter.h"

namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Time {
class ITimeProvider;
}
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}

namespace Tarnwick::Quillmoor::Vault {

// The vault's badge beside the board and on the town map: the vault with its countdown; a tap opens the
// popup (the badge's own action).
class VaultBadgePresenter final : public Platform::Engine::Component,
                                  public UI::Badges::IBadgePresenter,
                                  public Platform::Di::Injectable<VaultBadgePresenter> {
public:
    static constexpr std::string_view TemplateKey = "Vault/VaultBadge.prefab";

    VaultBadgePresenter() = default;
    VaultBadgePresenter(const VaultBadgePresenter&) = default;

    // A square "VaultBadge" with "Button" (the vault picture) and "Timer".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> Timer;

    void Setup(std::shared_ptr<Time::ITimeProvider> timeProvider);
    using InjectMethod = Platform::Di::InjectMethod<&VaultBadgePresenter::Setup>;

    void UpdateBadge(const UI::Badges::ITimedBadge& badge) override;
    [[nodiscard]] Platform::Reactive::Observable<Platform::Reactive::Unit> OnClick() override;

protected:
    void OnDestroy() override;

private:
    void ListenToButton();

    Platform::Engine::RuntimeOnly<std::shared_ptr<Time::ITimeProvider>> timeProvider_;
    Platform::Engine::RuntimeOnly<Platform::Reactive::Subject<Platform::Reactive::Unit>> clicks_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> buttonClick_;
};

}  // namespace Tarnwick::Quillmoor::Vault
