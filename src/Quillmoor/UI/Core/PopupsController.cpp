/*
 * Loads popup templates by path and places inactive copies of them in the running game.
 * InstantiateAllAsync settles the generic popup first, then collects one InstantiateAsync task per
 * template path, waits for them together and reports to UIController. That controller holds the
 * shared state: the generic popup instance, the parent of the other popups and the check by name.
 */
#include "Quillmoor/UI/Core/PopupsController.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/UI/Core/GenericPopupPresenter.h"
#include "Quillmoor/UI/Core/PopupTemplates.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::UI {

namespace {

using Platform::Engine::GameObject;
using Quillmoor::UI::PopupTemplates;

}  // namespace

PopupsController::PopupsController(std::shared_ptr<Quillmoor::UI::UIController> uiController)
    : uiController_(std::move(uiController)),
      templatePaths_{PopupTemplates::GenericRewardingPopup, PopupTemplates::InviteFriendsPopup,
                     PopupTemplates::ExitPopup} {}

Platform::Async::Task<> PopupsController::InstantiateAllAsync(Platform::Async::CancellationToken ct) {
    uiController_->SetGenericPopupInstance(&InstallGenericPopup());
    std::vector<Platform::Async::Task<>> installs;
    installs.reserve(templatePaths_.size());
    for (const std::string& path : templatePaths_) {
        installs.push_back(InstantiateAsync(path, ct));
    }
    co_await Platform::Async::WhenAll(installs);
    // Reached even if single popups failed, because InstantiateAsync logs its failures instead of
    // passing them on; it means the attempts are over, not that every popup exists.
    uiController_->MarkPopupsInstalled();
}

// The path is taken by value so that the coroutine owns its text across the suspension, whatever
// happens to the caller's string.
Platform::Async::Task<> PopupsController::InstantiateAsync(std::string resourcePath,
                                                           Platform::Async::CancellationToken ct,
                                                           bool force) {
    try {
        const std::string popupName = GetPopupNameFromResourcePath(resourcePath);
        // With `force` the check is skipped and nothing here removes the existing popup, so both
        // can stand side by side under one name.
        if (!force && DoesPopupExist(popupName)) {
            TWDebug::LogWarning("Tried to install a popup that already exits. Use existing popup.");
            co_return;
        }
        GameObject* popupTemplate = co_await LoadTemplateAsync(resourcePath, ct);
        if (popupTemplate == nullptr) {
            throw std::runtime_error("NRE with resourcePath: \"" + resourcePath + "\"");
        }
        GameObject* parent = uiController_->PopupParentObject();
        if (parent == nullptr) {
            throw std::runtime_error("There is no \"Popups\" object for " + resourcePath);
        }
        InstantiateFromTemplate(&parent->GetTransform(), *popupTemplate);
    } catch (const std::exception& failure) {
        TWDebug::LogException(failure);
    }
}

std::string PopupsController::GetPopupNameFromResourcePath(std::string_view resourcePath) {
    // For example, "Prefabs/UI/Popups/ExitPopup" gives "ExitPopup"; a path without a slash is
    // returned whole.
    const auto slash = resourcePath.rfind('/');
    return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

bool PopupsController::DoesPopupExist(const std::string& popupName) const {
    return uiController_->DoesPopupExist(popupName);
}

GameObject* PopupsController::InstantiateFromTemplate(Platform::Engine::Transform* parent,
                                                      GameObject& popupTemplate) {
    const bool wasActive = popupTemplate.ActiveSelf();
    // A copy takes over the active state, so switching the template off keeps the popup's scripts
    // from being enabled before it is shown.
    popupTemplate.SetActive(false);
    GameObject* copy = Platform::Engine::Object::Instantiate(popupTemplate, parent);
    // Popups are looked up by name, so the copy must not keep a name that instantiation may have
    // altered.
    copy->SetName(popupTemplate.Name());
    popupTemplate.SetActive(wasActive);
    return copy;
}

Platform::Async::Task<GameObject*> PopupsController::LoadTemplateAsync(
    std::string resourcePath, Platform::Async::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    GameObject* popupTemplate =
        co_await Platform::Engine::Resources::LoadTemplateAsync(std::move(resourcePath));
    // The load takes no token, so a cancellation during it is noticed only here, and the loaded
    // template is not handed on.
    ct.ThrowIfCancellationRequested();
    co_return popupTemplate;
}

Quillmoor::UI::GenericPopupPresenter& PopupsController::InstallGenericPopup() {
    // One persistent copy serves every game context; a new one only when it is gone.
    if (auto* installed = uiController_->GenericPopupInstance()) {
        return *installed;
    }
    GameObject* popupTemplate = Platform::Engine::Resources::LoadTemplate(PopupTemplates::GenericPopup);
    auto* presenter = popupTemplate != nullptr
                          ? popupTemplate->GetComponent<Quillmoor::UI::GenericPopupPresenter>()
                          : nullptr;
    if (presenter == nullptr) {
        throw std::runtime_error(std::string("The generic popup template is missing: ") +
                                 PopupTemplates::GenericPopup);
    }
    const bool wasActive = popupTemplate->ActiveSelf();
    // Same precaution as in InstantiateFromTemplate: the copy has to start inactive, and the
    // template gets its state back afterwards.
    popupTemplate->SetActive(false);
    auto* copy = Platform::Engine::Object::Instantiate(*presenter);
    popupTemplate->SetActive(wasActive);
    // Keeps the copy through scene changes, so that a later game start can find it and return
    // early above.
    Platform::Engine::Object::DontDestroyOnLoad(copy);
    return *copy;
}

}  // namespace Tarnwick::UI
