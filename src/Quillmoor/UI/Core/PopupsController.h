#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UI/Core/IPopupsController.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace Tarnwick::UI {

// Installs, at each game start, the popups the main scene does not carry: the persistent generic message
// popup and the template popups under "Popups", then tells the popup layer they are installed.
class PopupsController final : public IPopupsController {
public:
    using Interfaces = Platform::Di::Interfaces<IPopupsController>;
    using Inject = Platform::Di::Inject<Quillmoor::UI::UIController>;

    explicit PopupsController(std::shared_ptr<Quillmoor::UI::UIController> uiController);

    // A missing generic popup template ends it with the failure before any template popup is installed;
    // every other failure is logged per popup and the rest are installed.
    [[nodiscard]] Platform::Async::Task<> InstantiateAllAsync(Platform::Async::CancellationToken ct) override;
    // One template popup under "Popups"; a popup of that name already there is kept unless `force`.
    // Failures are logged; it always ends normally.
    [[nodiscard]] Platform::Async::Task<> InstantiateAsync(std::string resourcePath,
                                                           Platform::Async::CancellationToken ct,
                                                           bool force = false);
    // The text after the last "/".
    [[nodiscard]] static std::string GetPopupNameFromResourcePath(std::string_view resourcePath);
    [[nodiscard]] bool DoesPopupExist(const std::string& popupName) const;
    // An inactive copy under the parent, named exactly like the template; the template keeps its state.
    static Platform::Engine::GameObject* InstantiateFromTemplate(Platform::Engine::Transform* parent,
                                                                 Platform::Engine::GameObject& popupTemplate);
    // Null when nothing is registered under the path; cancelled with the token.
    [[nodiscard]] static Platform::Async::Task<Platform::Engine::GameObject*> LoadTemplateAsync(
        std::string resourcePath, Platform::Async::CancellationToken ct);
    // The generic popup installed before while it still exists, else a new persistent inactive copy.
    Quillmoor::UI::GenericPopupPresenter& InstallGenericPopup();

    [[nodiscard]] const std::vector<std::string>& TemplatePaths() const { return templatePaths_; }

private:
    std::shared_ptr<Quillmoor::UI::UIController> uiController_;
    std::vector<std::string> templatePaths_;
};

}  // namespace Tarnwick::UI
