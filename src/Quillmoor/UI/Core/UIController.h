#pragma once

#include <any>
#include <deque>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Core/GenericPopupPresenter.h"
#include "Quillmoor/UI/Core/IPresentable.h"
#include "Quillmoor/UI/Core/PopupQueueEntry.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::UI {

// The older popup layer: popups are the direct children of the main scene's "Popups" object, addressed by
// object name. A popup is shown at once or queued; a queued popup starts on a frame when no child of
// "Popups" is active, one at a time, first in first out. A popup's presentable (its IPresentable<> script)
// is injected from the current game context before it is presented; a popup without one is just
// activated. Lives on the persistent object "UIController" for the whole process, so its queue survives
// restarts.
class UIController : public Platform::Engine::Component {
public:
    static constexpr const char* ObjectName = "UIController";
    static constexpr const char* PopupParentName = "Popups";
    // The automation command "show-popup NAME".
    static constexpr const char* ShowPopupCommand = "show-popup";

    // Makes the process's popup layer on a new persistent object.
    class Factory {
    public:
        [[nodiscard]] std::shared_ptr<UIController> Create() const;
    };

    UIController() = default;
    UIController(const UIController&) = delete;
    UIController& operator=(const UIController&) = delete;

    // Each game context start hands over its container; presentables are injected from it.
    void Setup(Platform::Di::Container& container);
    // The container of the game context that set the layer up last; null before one did or once it is gone.
    [[nodiscard]] std::shared_ptr<Platform::Di::Container> GameContainer() const { return container_.lock(); }
    using InjectMethod = Platform::Di::InjectMethod<&UIController::Setup>;

    // The first direct child of "Popups" with this exact name. Throws std::runtime_error "GetPopup failed
    // with given popup name 'X'." with the lookup failure nested in it.
    [[nodiscard]] Platform::Engine::GameObject& GetPopup(const std::string& popupName) const;
    [[nodiscard]] bool DoesPopupExist(const std::string& popupName) const;
    [[nodiscard]] bool IsPopupActive(const std::string& popupName) const;
    // Whether any direct child of "Popups" is itself active (a popup is up).
    [[nodiscard]] virtual bool IsAnyPopupActive() const;
    // Deactivates the popup; its presentable is not asked.
    void ClosePopup(const std::string& popupName);
    static void SetInFront(Platform::Engine::GameObject& popup);

    // Shows the popup at once; a failure of its presentation is logged.
    Platform::Engine::GameObject& ShowPopup(const std::string& popupName, std::any payload = {});
    // The popup's presentation, or for a popup without presentable its next deactivation. A failure thrown
    // by Present is logged and swallowed.
    [[nodiscard]] Platform::Async::Task<> ShowPopupTask(const std::string& popupName, std::any payload = {});
    // The same for a popup that must have a presentable; failures reach the caller.
    [[nodiscard]] Platform::Async::Task<> ShowPopupTAB(const std::string& popupName, std::any payload = {});
    // The result of a popup whose script is an IPresentable<TResult, TPayload>. A failure of the
    // presentation is logged and passed on; a popup that is missing or has no such script fails unlogged.
    template <class TResult, class TPayload>
    [[nodiscard]] Platform::Async::Task<TResult> ShowPopup(std::string popupName, TPayload payload);

    void QuePopup(std::string popupName, std::any payload = {});
    // Queues the popup without payload unless it is active or already queued.
    void QueUnique(const std::string& popupName);
    // Waiting in order, oldest first.
    [[nodiscard]] const std::deque<PopupQueueEntry>& QueuedPopups() const { return *queue_; }

    [[nodiscard]] Platform::Async::Task<> PresentGenericPopup(GenericPopupPresenter::Payload payload);
    [[nodiscard]] GenericPopupPresenter* GenericPopupInstance() const { return genericPopupInstance_.Get(); }
    void SetGenericPopupInstance(GenericPopupPresenter* presenter) { genericPopupInstance_ = presenter; }

    // Completes with true once the popups are installed, and stays completed.
    [[nodiscard]] Platform::Async::Task<bool> PopupsInstalledTask() const {
        return popupsInstalled_->GetTask();
    }
    void MarkPopupsInstalled() { popupsInstalled_->TrySetResult(true); }

    // The "Popups" object, looked up again whenever the last one is gone; null while there is none.
    [[nodiscard]] Platform::Engine::GameObject* PopupParentObject() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    [[nodiscard]] IPresentable<>* PreparePresentable(Platform::Engine::GameObject& popup) const;
    void InjectFromGameContext(Platform::Engine::Component& presentable) const;
    [[nodiscard]] Platform::Async::Task<> ShowQueuedPopup(PopupQueueEntry entry);
    [[nodiscard]] static Platform::Async::Task<> LogFailure(Platform::Async::Task<> presentation,
                                                            Platform::Engine::ObjectRef<UIController> self);

    std::weak_ptr<Platform::Di::Container> container_;
    mutable Platform::Engine::ObjectRef<Platform::Engine::GameObject> popupParent_;
    Platform::Engine::ObjectRef<GenericPopupPresenter> genericPopupInstance_;
    Platform::Engine::RuntimeOnly<std::deque<PopupQueueEntry>> queue_;
    Platform::Engine::RuntimeOnly<Platform::Async::TaskCompletionSource<bool>> popupsInstalled_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> command_;
};

template <class TResult, class TPayload>
Platform::Async::Task<TResult> UIController::ShowPopup(std::string popupName, TPayload payload) {
    Platform::Engine::GameObject& popup = GetPopup(popupName);
    auto* presentable = popup.GetComponent<IPresentable<TResult, TPayload>>();
    if (presentable == nullptr) {
        throw std::logic_error("The popup '" + popupName +
                               "' cannot present this payload or give this result");
    }
    if (auto* script = dynamic_cast<Platform::Engine::Component*>(presentable)) {
        InjectFromGameContext(*script);
    }
    SetInFront(popup);
    try {
        co_return co_await presentable->Present(std::move(payload));
    } catch (const std::exception& failure) {
        TWDebug::LogException(failure, this);
        throw;
    }
}

}  // namespace Tarnwick::Quillmoor::UI
