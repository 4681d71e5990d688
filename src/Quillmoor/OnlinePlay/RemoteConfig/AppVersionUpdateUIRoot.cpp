/*
 * Builds the forced-update screen and connects its button to the store page. RegisterTemplate
 * stores a builder under TemplateKey; the builder adds the component and hands it the background,
 * the content and the button. Init relies on that button to attach the click listener, and Idle
 * then keeps the screen up until its token is cancelled.
 */
#include "Quillmoor/OnlinePlay/RemoteConfig/AppVersionUpdateUIRoot.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Delay.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/OnlinePlay/UI/StoreUpdateScreenTemplate.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

void AppVersionUpdateUIRoot::RegisterTemplate() {
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
            rect.Stretch();
            // Added before the parts are built, because they are handed to this component below.
            auto& screen = root.AddComponent<AppVersionUpdateUIRoot>();

            const auto parts = UI::BuildStoreUpdateScreen(
                root, "Update available",
                "A new version of Quillmoor is ready. Update the game to keep playing.");
            screen.SetBackground(parts.background);
            screen.SetContent(parts.content);
            screen.UpdateButton = parts.updateButton;
        });
}

void AppVersionUpdateUIRoot::Init() {
    if (!UpdateButton) {
        return;
    }
    // The listener captures the handle and not the address, so each press opens the address the
    // handle holds at that moment.
    UpdateButton->OnClick().AddListener([handle = UIHandle()] {
        // Handed to the engine as an address: it never goes through a shell.
        Platform::Engine::Application::OpenURL(handle->StoreURL());
    });
}

Platform::Async::Task<> AppVersionUpdateUIRoot::Idle(Platform::Async::CancellationToken ct) {
    // The wait ends only through cancellation, and the check after it turns that end into an
    // exception, so Idle does not finish as if the player had closed the screen.
    co_await Platform::Async::WaitUntilCanceled(ct);
    ct.ThrowIfCancellationRequested();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
