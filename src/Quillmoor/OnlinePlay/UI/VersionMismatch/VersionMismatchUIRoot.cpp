/*
 * Defines how the version mismatch screen is built and run. RegisterTemplate hands the catalog a
 * builder that adds the components, stores the parts on the screen and attaches the localization
 * terms. Init then connects the button to the handle's store address, and Idle keeps the screen up
 * until its token is cancelled.
 */
#include "Quillmoor/OnlinePlay/UI/VersionMismatch/VersionMismatchUIRoot.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Delay.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/OnlinePlay/UI/StoreUpdateScreenTemplate.h"

namespace Tarnwick::Quillmoor::OnlinePlay::UI::VersionMismatch {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

namespace {}  // namespace

void VersionMismatchUIRoot::RegisterTemplate() {
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            // Has to come before BuildStoreUpdateScreen, which fetches this component from the
            // root and dereferences it.
            auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
            rect.Stretch();
            auto& screen = root.AddComponent<VersionMismatchUIRoot>();

            const auto parts = BuildStoreUpdateScreen(
                root, "Update required",
                "Your progress was saved by a newer version of Quillmoor. Update the game to keep playing.");
            screen.SetBackground(parts.background);
            screen.SetContent(parts.content);
            Platform::Localization::Localize::AttachTo(*parts.title, TitleTerm);
            Platform::Localization::Localize::AttachTo(*parts.message, MessageTerm);
            // The builder returns the button but not its label, so the label is looked up below
            // the button; without one, just this term is skipped.
            if (auto* label =
                    parts.updateButton->GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
                Platform::Localization::Localize::AttachTo(*label, UpdateTerm);
            }
            // Init adds the click listener through this reference and does nothing when it is
            // empty.
            screen.UpdateButton = parts.updateButton;
        });
}

void VersionMismatchUIRoot::Init() {
    if (!UpdateButton) {
        return;
    }
    // The address is read from the handle at each click, not when the listener is added.
    UpdateButton->OnClick().AddListener([handle = UIHandle()] {
        // Passed to the engine as an address, never through a shell; an empty one is passed on as well.
        Platform::Engine::Application::OpenURL(handle->StoreURL());
    });
}

Platform::Async::Task<> VersionMismatchUIRoot::Idle(Platform::Async::CancellationToken ct) {
    co_await Platform::Async::WaitUntilCanceled(ct);
    // Makes Idle end with a cancellation exception, so it cannot finish normally as if the player
    // had closed the screen.
    ct.ThrowIfCancellationRequested();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay::UI::VersionMismatch
