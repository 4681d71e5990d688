/*
 * Keeps a map from resource id to widget object, and uses it to show, order, add and look up the
 * header's widgets. Awake fills the map with the built-in widgets and records the canvases'
 * resting state, so it has to run before the other methods can work on them. Tasks that want the
 * header in front go into a queue drained by a single ProcessForeground loop. An entry can outlive
 * its object, so the lookups test the stored reference as well as the key.
 */
#include "Quillmoor/UI/ResourceHeaderPresenter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Canvas.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerResources/UI/IResourcePresenter.h"
#include "Quillmoor/PlayerResources/UI/ResourcePresenter.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/VisualEffects/Flyer.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Async::Task;
using Platform::Engine::GameObject;

// Ends when the task does, whatever its outcome; a failure is logged.
Task<> Settled(Task<> task) {
    // Cancellation counts as a normal end and is not logged. Since both handlers swallow the
    // exception, the wait in ProcessForeground carries on to the next task.
    try {
        co_await task;
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (const std::exception& exception) {
        TWDebug::LogException(exception);
    }
}

}  // namespace

void ResourceHeaderPresenter::Awake() {
    canvas_ = GetComponent<Platform::Ui::Canvas>();
    childCanvases_.clear();
    childOverrideSorting_.clear();
    auto& transform = GetTransform();
    // Searches from each child and not from the header, which keeps the header's own canvas out of
    // the list; that one is recorded separately below.
    for (int index = 0; index < transform.ChildCount(); ++index) {
        for (auto* child :
             transform.GetChild(index)->GetGameObject().GetComponentsInChildren<Platform::Ui::Canvas>()) {
            // The two vectors are filled in step: index n in one belongs to index n in the other.
            childCanvases_.emplace_back(child);
            childOverrideSorting_.push_back(child->OverrideSorting());
        }
    }
    if (canvas_.Get() != nullptr) {
        originalSortingOrder_ = canvas_->SortingOrder();
        originalOverrideSorting_ = canvas_->OverrideSorting();
    }
    Register(ExperienceId, LevelRoot.Get());
    Register(EnergyId, EnergyRoot.Get());
    Register(MoneyId, MoneyRoot.Get());
    Register(GemsId, GemsRoot.Get());
}

// A root left unset in the scene is skipped, so its id stays unknown to the lookups.
void ResourceHeaderPresenter::Register(const char* id, Platform::Engine::Transform* root) {
    if (root != nullptr) {
        resourcePresenters_[id] = &root->GetGameObject();
    }
}

// Reaches only the widgets registered by the time it runs, and skips those whose object is gone or
// has no ResourcePresenter.
void ResourceHeaderPresenter::Setup(Platform::Di::Container& container) {
    for (auto& [id, object] : resourcePresenters_) {
        if (object.Get() == nullptr) {
            continue;
        }
        if (auto* button = object->GetComponent<PlayerResources::ResourcePresenter>()) {
            button->InjectFrom(container);
        }
    }
}

Platform::Engine::Transform& ResourceHeaderPresenter::ResourcesParent() const {
    return Content.Get() != nullptr ? *Content.Get() : GetTransform();
}

Task<IResourcePresenter*> ResourceHeaderPresenter::AddResource(GameObject& resourceTemplate) {
    // All checks are made on the template before anything is copied, so a refused call returns
    // null and leaves the scene and the map unchanged.
    auto* templatePresenter = resourceTemplate.GetComponent<IResourcePresenter>();
    if (templatePresenter == nullptr) {
        TWDebug::LogError("Resource template '" + resourceTemplate.Name() + "' has no IResourcePresenter",
                          this);
        co_return nullptr;
    }
    const std::string id = templatePresenter->ResourceIdentifier();
    // Replacing an existing entry would leave the old widget in the scene with nothing here able
    // to hide it.
    if (id.empty() || resourcePresenters_.contains(id)) {
        TWDebug::LogError("Resource template '" + resourceTemplate.Name() + "' cannot be added: its id '" +
                              id + (id.empty() ? "' is empty" : "' is already registered"),
                          this);
        co_return nullptr;
    }
    // Copied inactive, so it stays hidden until a PresentResources lists it.
    const bool wasActive = resourceTemplate.ActiveSelf();
    resourceTemplate.SetActive(false);
    GameObject* copy = Platform::Engine::Object::Instantiate(resourceTemplate, &ResourcesParent());
    // Only the copy should stay hidden, so the template gets back the state it had.
    resourceTemplate.SetActive(wasActive);
    // The lookup errors print the object's name, so the copy carries the template's.
    copy->SetName(resourceTemplate.Name());
    auto* presenter = copy->GetComponent<IResourcePresenter>();
    resourcePresenters_[presenter->ResourceIdentifier()] = copy;
    co_return presenter;
}

// Hides the unlisted widgets first, then shows and places the listed ones. An empty list therefore
// hides every registered widget. It never suspends, so the whole change happens in one go.
Task<> ResourceHeaderPresenter::PresentResources(std::vector<std::string> resourceIds) {
    for (auto& [id, object] : resourcePresenters_) {
        if (object.Get() != nullptr &&
            std::find(resourceIds.begin(), resourceIds.end(), id) == resourceIds.end()) {
            object->SetActive(false);
        }
    }
    int position = 0;
    for (const auto& id : resourceIds) {
        const auto found = resourcePresenters_.find(id);
        if (found != resourcePresenters_.end() && found->second.Get() != nullptr) {
            found->second->SetActive(true);
            found->second->GetTransform().SetSiblingIndex(position);
        }
        // Advances for unknown ids too, so a widget's index is its place in the list: with
        // "energy", an unregistered id and "gems", energy is given index 0 and gems index 2. An id
        // listed twice ends with its later index.
        ++position;
    }
    co_return;
}

void ResourceHeaderPresenter::BringResourceHeaderInFront(Task<> task) {
    // Read before the push, because a queue that already holds a task has a loop running, and a
    // second loop would pop the same entries.
    const bool wasEmpty = foregroundCancellationBuffer_->empty();
    // Pushed before the loop starts, which would otherwise find the queue empty and finish at
    // once.
    foregroundCancellationBuffer_->push_back(std::move(task));
    if (wasEmpty) {
        Platform::Async::Forget(ProcessForeground(GetCancellationTokenOnDestroy()));
    }
}

// Waits for the tasks in the order they were queued, which keeps the header in front until all
// have ended. If the second finishes before the first, it is popped without a wait when its turn
// comes.
Task<> ResourceHeaderPresenter::ProcessForeground(Platform::Async::CancellationToken ct) {
    SetSortingOrders(InFrontSortingOrder, true);
    while (!foregroundCancellationBuffer_->empty()) {
        // A copy, so the entry stays queued during the wait. IsInFront then remains true, and
        // tasks added meanwhile join this loop.
        const Task<> head = foregroundCancellationBuffer_->front();
        if (!head.IsCompleted()) {
            // A failed or cancelled task is dropped like a finished one, so the queue never stalls.
            co_await Platform::Async::WhenAny(Settled(head), Platform::Async::WaitUntilCanceled(ct));
            // Has to be tested straight after the await, before the queue or canvases are touched
            // again.
            if (ct.IsCancellationRequested()) {
                co_return;  // the header is gone
            }
        }
        foregroundCancellationBuffer_->pop_front();
    }
    // No await separates the last pop from this call, so a task queued later finds an empty queue
    // and starts a new loop.
    SetSortingOrders(originalSortingOrder_, false);
}

void ResourceHeaderPresenter::SetSortingOrders(int headerOrder, bool inFront) {
    // At rest the header draws inside the main canvas; in front it sorts above the screens.
    if (canvas_.Get() != nullptr) {
        canvas_->SetSortingOrder(headerOrder);
        canvas_->SetOverrideSorting(inFront || originalOverrideSorting_);
    }
    for (std::size_t index = 0; index < childCanvases_.size(); ++index) {
        if (auto* child = childCanvases_[index].Get()) {
            // Child canvases go one above the header so that they draw over it: 10001 while the
            // header is at 10000.
            child->SetSortingOrder(headerOrder + 1);
            // In front, overriding is forced on; at rest each canvas returns to the flag recorded
            // in Awake.
            child->SetOverrideSorting(inFront || childOverrideSorting_[index]);
        }
    }
}

// Completes without waiting, and shares the error logging and null result of the synchronous
// lookup.
Task<IResourcePresenter*> ResourceHeaderPresenter::GetResourcePresenterAsync(const std::string& id) {
    co_return GetResourcePresenter(id);
}

// A missing id is logged as an error here; callers for whom absence is normal can use
// TryGetResourcePresenter, which stays silent.
IResourcePresenter* ResourceHeaderPresenter::GetResourcePresenter(const std::string& id) {
    const auto found = resourcePresenters_.find(id);
    if (found == resourcePresenters_.end() || found->second.Get() == nullptr) {
        TWDebug::LogError("Resource Presenter with given id '" + id + "' was not found.", this);
        return nullptr;
    }
    auto* presenter = found->second->GetComponent<IResourcePresenter>();
    if (presenter == nullptr) {
        TWDebug::LogError("Registered resource presenter '" + found->second->Name() + "' (" + id +
                              ") doesn't implement IResourcePresenter",
                          this);
    }
    return presenter;
}

// Returns true only with a non-null presenter, so an object without the component also counts as
// not found.
bool ResourceHeaderPresenter::TryGetResourcePresenter(const std::string& id, IResourcePresenter*& presenter) {
    presenter = nullptr;
    const auto found = resourcePresenters_.find(id);
    if (found != resourcePresenters_.end() && found->second.Get() != nullptr) {
        presenter = found->second->GetComponent<IResourcePresenter>();
    }
    return presenter != nullptr;
}

// Needs only a live object, not an IResourcePresenter on it, and logs nothing on a miss.
Platform::Engine::Transform* ResourceHeaderPresenter::GetResourceTransform(const std::string& id) const {
    const auto found = resourcePresenters_.find(id);
    if (found == resourcePresenters_.end() || found->second.Get() == nullptr) {
        return nullptr;
    }
    return &found->second->GetTransform();
}

void ResourceHeaderPresenter::RegisterFlyer(Flyer& flyer) {
    // Only the flyer's task is passed on, so the flyer itself is not referenced after this call.
    Platform::Async::Forget(RefreshLevelTextsWhenLanded(flyer.ToTask()));
}

Task<> ResourceHeaderPresenter::RefreshLevelTextsWhenLanded(Task<> flyerEnd) {
    // Held across the wait: the header may go with its scene before the flyer lands.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> level = LevelRoot.Get();
    try {
        co_await flyerEnd;
    } catch (const std::exception& exception) {
        // A flight that fails is logged and leaves the level texts as they are.
        TWDebug::LogException(exception);
        co_return;
    }
    // From here on only the local reference is used, since the header's own members may no longer
    // exist.
    if (level.Get() == nullptr) {
        co_return;
    }
    for (auto* text : level->GetGameObject().GetComponentsInChildren<Platform::Localization::Localize>()) {
        text->OnLocalize(true);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
