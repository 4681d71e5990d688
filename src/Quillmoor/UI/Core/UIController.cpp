/*
 * Shows popups, which are the named children of one parent object, either at once or from a queue
 * that Update works through. The three ShowPopup methods take the same path: find the child,
 * inject its presentable and move it to the front, then present it. They differ in what the caller
 * receives and in how failures reach it. Setup has to store the container before a popup with a
 * component presentable is shown. Awake adds a script command for showing popups, which OnDestroy
 * removes.
 */
#include "Quillmoor/UI/Core/UIController.h"

#include <algorithm>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectLookupException.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Conversation/Dialogue.h"
#include "Quillmoor/UI/Core/PopupDeactivationTrigger.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::GameObject;

}  // namespace

std::shared_ptr<UIController> UIController::Factory::Create() const {
    GameObject* object = GameObject::Create(ObjectName);
    Platform::Engine::Object::DontDestroyOnLoad(object);
    // The engine object owns the component, so the pointer handed out must not delete it.
    return Platform::Di::NonOwning(&object->AddComponent<UIController>());
}

void UIController::Setup(Platform::Di::Container& container) {
    // Held weakly, so this controller does not keep the container alive; InjectFromGameContext
    // checks that it still exists.
    container_ = container.weak_from_this();
}

void UIController::Awake() {
    // The handler captures `this`, so the registration must not outlive the component; command_
    // holds the matching removal for OnDestroy.
    Platform::Automation::CommandRegistry::Global().Register(
        ShowPopupCommand, std::string(ShowPopupCommand) + " NAME", 1, 1,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& line) {
            try {
                (void)ShowPopup(line.args.front());
            } catch (const std::exception& failure) {
                // Lookup and set-up failures arrive here; ShowPopup itself logs those of the
                // presentation.
                throw Platform::Automation::ScriptFailure::Error(std::string(ShowPopupCommand) + ": " +
                                                                 failure.what());
            }
            return Platform::Async::Task<>::CompletedTask();
        });
    *command_ = Platform::Subscription(
        [] { Platform::Automation::CommandRegistry::Global().Unregister(ShowPopupCommand); });
}

void UIController::OnDestroy() {
    command_->Dispose();
}

GameObject* UIController::PopupParentObject() const {
    // Looked up again whenever the kept reference is empty, so a parent that appears later is
    // still found.
    if (!popupParent_) {
        popupParent_ = GameObject::Find(PopupParentName);
    }
    return popupParent_.Get();
}

GameObject& UIController::GetPopup(const std::string& popupName) const {
    try {
        GameObject* parent = PopupParentObject();
        if (parent == nullptr) {
            throw Platform::Engine::ObjectLookupException(std::string("There is no active \"") +
                                                          PopupParentName + "\" object");
        }
        const Platform::Engine::Transform& children = parent->GetTransform();
        // Only direct children are compared, inactive ones included, and the first match wins.
        for (int index = 0; index < children.ChildCount(); ++index) {
            GameObject& child = children.GetChild(index)->GetGameObject();
            if (child.Name() == popupName) {
                return child;
            }
        }
        throw Platform::Engine::ObjectLookupException(std::string("No child of \"") + PopupParentName +
                                                      "\" is named '" + popupName + "'");
    } catch (const Platform::Engine::ObjectLookupException&) {
        // Callers see one runtime_error that names the popup, with the exact reason nested inside.
        // DoesPopupExist relies on that type.
        std::throw_with_nested(
            std::runtime_error("GetPopup failed with given popup name '" + popupName + "'."));
    }
}

bool UIController::DoesPopupExist(const std::string& popupName) const {
    try {
        (void)GetPopup(popupName);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool UIController::IsPopupActive(const std::string& popupName) const {
    // An unknown name throws here instead of counting as inactive.
    return GetPopup(popupName).ActiveSelf();
}

bool UIController::IsAnyPopupActive() const {
    const GameObject* parent = PopupParentObject();
    // No parent counts as no active popup, which is why Update tests for the parent separately.
    if (parent == nullptr) {
        return false;
    }
    const Platform::Engine::Transform& children = parent->GetTransform();
    for (int index = 0; index < children.ChildCount(); ++index) {
        const GameObject& child = children.GetChild(index)->GetGameObject();
        // The tutorial's dialogue box shares this layer: a step's text leaves the board to the player, only
        // an instruction waiting for its tap holds it. A locked one waits for the board action its tutorial
        // points at, so the board must stay the player's.
        if (const auto* dialogue = child.GetComponent<Conversation::Dialogue>();
            dialogue != nullptr && (!dialogue->IsShowingInstructionalDialogue || dialogue->lockDialogue)) {
            continue;
        }
        if (child.ActiveSelf()) {
            return true;
        }
    }
    return false;
}

void UIController::ClosePopup(const std::string& popupName) {
    // For a PresentableBase popup this also ends its back button registration, through OnDisable.
    GetPopup(popupName).SetActive(false);
}

void UIController::SetInFront(GameObject& popup) {
    popup.GetTransform().SetAsLastSibling();
}

void UIController::InjectFromGameContext(Platform::Engine::Component& presentable) const {
    const auto container = container_.lock();
    // The locked pointer keeps the container alive until the injection is done.
    if (!container) {
        throw std::logic_error("The popup layer has no game context to set popups up from");
    }
    container->Inject(presentable);
}

IPresentable<>* UIController::PreparePresentable(GameObject& popup) const {
    auto* presentable = popup.GetComponent<IPresentable<>>();
    // A popup without a presentable is returned as null before any injection or reordering; each
    // caller decides what that means.
    if (presentable == nullptr) {
        return nullptr;
    }
    // IPresentable is not itself a component, hence the cast across. Injection happens at every
    // showing, so a popup's set-up must bear being repeated.
    if (auto* script = dynamic_cast<Platform::Engine::Component*>(presentable)) {
        InjectFromGameContext(*script);
    }
    SetInFront(popup);
    return presentable;
}

Platform::Async::Task<> UIController::LogFailure(Platform::Async::Task<> presentation,
                                                 Platform::Engine::ObjectRef<UIController> self) {
    // Waits on `self` rather than `this`, since the controller may be gone by the time the
    // presentation fails.
    try {
        co_await presentation;
    } catch (const std::exception& failure) {
        TWDebug::LogException(failure, self.Get());
    }
}

GameObject& UIController::ShowPopup(const std::string& popupName, std::any payload) {
    GameObject& popup = GetPopup(popupName);
    IPresentable<>* presentable = PreparePresentable(popup);
    if (presentable == nullptr) {
        popup.SetActive(true);
        return popup;
    }
    try {
        // LogFailure covers a task that fails later; the catch below covers a Present that throws
        // before it returns a task.
        Platform::Async::Forget(LogFailure(presentable->Present(std::move(payload)), this));
    } catch (const std::exception& failure) {
        TWDebug::LogException(failure, this);
    }
    return popup;
}

Platform::Async::Task<> UIController::ShowPopupTask(const std::string& popupName, std::any payload) {
    GameObject& popup = GetPopup(popupName);
    IPresentable<>* presentable = PreparePresentable(popup);
    if (presentable == nullptr) {
        popup.SetActive(true);
        // With no presentation to wait for, the task follows the object and ends when it is next
        // deactivated. The payload is not used.
        return PopupDeactivationTrigger::NextDeactivation(popup);
    }
    try {
        return presentable->Present(std::move(payload));
    } catch (const std::exception& failure) {
        TWDebug::LogException(failure, this);
        // A Present that throws at once is logged and counts as finished, while a failure inside
        // the returned task reaches whoever awaits it.
        return Platform::Async::Task<>::CompletedTask();
    }
}

Platform::Async::Task<> UIController::ShowPopupTAB(const std::string& popupName, std::any payload) {
    GameObject& popup = GetPopup(popupName);
    IPresentable<>* presentable = PreparePresentable(popup);
    if (presentable == nullptr) {
        // Unlike the other two, this form does not fall back to activating the object.
        throw std::logic_error("The popup '" + popupName + "' has no presentable");
    }
    try {
        return presentable->Present(std::move(payload));
    } catch (const std::exception& failure) {
        TWDebug::LogException(failure, this);
        throw;
    }
}

void UIController::QuePopup(std::string popupName, std::any payload) {
    // The name is not checked here; a wrong one fails only when its turn comes and is then logged.
    queue_->push_back({std::move(popupName), std::move(payload)});
}

void UIController::QueUnique(const std::string& popupName) {
    // An unknown name throws before anything is queued. With A and B waiting, asking for B adds
    // nothing, while an inactive C goes to the end.
    if (GetPopup(popupName).ActiveSelf()) {
        return;
    }
    const bool queued = std::any_of(queue_->begin(), queue_->end(), [&](const PopupQueueEntry& entry) {
        return entry.PopupName == popupName;
    });
    if (!queued) {
        QuePopup(popupName);
    }
}

Platform::Async::Task<> UIController::PresentGenericPopup(GenericPopupPresenter::Payload payload) {
    GenericPopupPresenter* popup = genericPopupInstance_.Get();
    if (popup == nullptr) {
        return Platform::Async::Task<>::FromException(
            std::make_exception_ptr(std::logic_error("The generic popup is not installed")));
    }
    return popup->Present(std::move(payload));
}

void UIController::Update() {
    // At most one entry leaves the queue per call. With A and B queued, A is shown first and B
    // waits until no popup counts as active.
    if (PopupParentObject() == nullptr || IsAnyPopupActive() || queue_->empty()) {
        return;
    }
    PopupQueueEntry entry = std::move(queue_->front());
    // Removed before it is shown, so an entry that fails is not tried again every frame.
    queue_->pop_front();
    Platform::Async::Forget(ShowQueuedPopup(std::move(entry)));
}

Platform::Async::Task<> UIController::ShowQueuedPopup(PopupQueueEntry entry) {
    // Taken before the wait, because the controller may be destroyed while the popup is still up.
    const Platform::Engine::ObjectRef<UIController> self(this);
    try {
        GameObject& popup = ShowPopup(entry.PopupName, std::move(entry.Payload));
        // Update does not wait for this task; the next entry is released by IsAnyPopupActive
        // alone.
        co_await PopupDeactivationTrigger::NextDeactivation(popup);
    } catch (const std::exception& failure) {
        TWDebug::LogException(failure, self.Get());
    }
}

}  // namespace Tarnwick::Quillmoor::UI
