#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Events/GenericEvent/GenericEventAdvertisementUIHandle.h"
#include "Quillmoor/Events/GenericEvent/GenericEventBackgroundCatalog.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Localization {
class LocalizationParamsManager;
}
namespace Platform::Ui {
class Button;
class Image;
}  // namespace Platform::Ui
namespace Tarnwick::Time::UI {
class RemainingTimePresenter;
}

namespace Tarnwick::Quillmoor::Events::GenericEvent {

// Every event popup: the screen template the event's row names, with its countdown to the event's end when
// asked and the coins paid back in the "VALUE" parameter of its texts. The background, the close and the OK
// buttons and the back key close it; only the first of them counts.
class GenericEventAdvertisementUIRoot final
    : public Tarnwick::UI::UIRootBase<GenericEventAdvertisementUIHandle> {
public:
    static constexpr std::string_view TypeName = "GenericEventAdvertisementUIRoot";

    GenericEventAdvertisementUIRoot() = default;
    GenericEventAdvertisementUIRoot(const GenericEventAdvertisementUIRoot&) = default;

    Platform::Engine::ObjectRef<Platform::Ui::Image> PopupBackgroundImage;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;
    GenericEventBackgroundCatalog backgroundCatalog;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> TimerContainer;
    Platform::Engine::ObjectRef<Time::UI::RemainingTimePresenter> RemainingTimePresenter;
    std::string CoinValueLocalizationParam = "VALUE";
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> LocalizationParamsManager;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    void Close();

    Platform::Engine::RuntimeOnly<std::shared_ptr<const IPopupConfig>> payload;
    Platform::Engine::RuntimeOnly<Platform::Async::TaskCompletionSource<>> onCompleteTCS;
};

}  // namespace Tarnwick::Quillmoor::Events::GenericEvent
