/*
 * Leads the player through single actions. A guided coroutine takes a Scene snapshot, sets up a
 * Finally that undoes its changes, points a hand at the target, locks the board cells that are not
 * part of the action, and suspends until the awaited event, click or condition comes or the token
 * is cancelled. Cell locks, pointers and the overlay belong to the whole scene, and a clean-up
 * resets them outright instead of restoring earlier values, so guided actions must run one after
 * another. Other methods wait for tasks or items without guiding, or look up cells, dialogue and
 * screen parts.
 */
#include "Quillmoor/Gameplay/PromptTutorial/TutorialUtility.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/AsciiCase.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/PointerClickTrigger.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Conversation/IDialogue.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialVisibleUIElementsFlagsExtensions.h"
#include "Quillmoor/Gameplay/Tasks/ITaskData.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/Items/ItemInfoActionPresenter.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UI/InfoPresenter.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/Utilities/EngineExtensions.h"
#include "Quillmoor/Utilities/OverlayBlit.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/LinkedEffect.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;
using Utilities::OverlayBlit;
using VisualEffects::EffectSpawner;

namespace {

// Runs its action when the guided action ends, however it ends: done, cancelled, failed, or dropped with
// its scene. A failure there is logged, never thrown out of the unwinding.
class Finally {
public:
    explicit Finally(std::function<void()> action) : action_(std::move(action)) {}
    // A copy would run the action a second time, at the end of its own life.
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() {
        // A destructor is noexcept by default, so an exception leaving it would end the program.
        try {
            action_();
        } catch (const std::exception& e) {
            TWDebug::LogException(e);
        }
    }

private:
    std::function<void()> action_;
};

// Completes with `done`, or ends cancelled when `ct` fires first.
Task<> Until(TaskCompletionSource<> done, CancellationToken ct) {
    // Kept as a named local so that it lasts as long as the await below. With the Try calls,
    // whichever of result and cancellation comes second is ignored.
    const auto registration = ct.Register([done] { done.TrySetCanceled(); });
    co_await done.GetTask();
}

// Start and end are the same cell, unlike the two cells of GuidedMove. Null when there is no
// spawner, which HighlightFirstGraphic accepts.
GameObject* TappingPointerAt(VisualEffects::IEffectSpawner* effects, const Board::Item& cell) {
    return effects != nullptr ? effects->SpawnPointer(cell, cell, true) : nullptr;
}

// Its own graphic and the first one below it: the hand is a UI picture.
void HighlightFirstGraphic(const GameObject* object) {
    if (object == nullptr) {
        return;
    }
    if (auto* image = object->GetComponentInChildren<Platform::Ui::Image>()) {
        OverlayBlit::AddGraphic(image);
    }
}

void HighlightActiveImages(const GameObject& object) {
    for (auto* image : object.GetComponentsInChildren<Platform::Ui::Image>()) {
        OverlayBlit::AddGraphic(image);
    }
}

void OverlayOffAndCleared() {
    OverlayBlit::SetOverlayActive(false);
    OverlayBlit::Clear();
}

// A tap on the object itself, whatever else it does with the tap.
Task<> ClickOn(GameObject& object, CancellationToken ct) {
    // A trigger added by an earlier call is found again here, so repeated waits on one object do
    // not pile up components.
    auto* trigger = object.GetComponent<Platform::Ui::PointerClickTrigger>();
    if (trigger == nullptr) {
        trigger = &object.AddComponent<Platform::Ui::PointerClickTrigger>();
    }
    return trigger->OnPointerClickAsync(ct);
}

bool Usable(const Board::Item& cell) {
    const auto& data = cell.ItemData();
    // The order matters: data and its variables are tested for null before webbed is read. A cell
    // without either counts as unusable.
    return !cell.locked && data && data->itemDataVariables && !data->itemDataVariables->webbed;
}

}  // namespace

TutorialUtility::ForcedSpawnScope::ForcedSpawnScope(Board::Item& generator, std::string itemId)
    : generator_(generator), itemId_(std::move(itemId)) {
    // The generator is handed this very object, so the scope must keep its address until the
    // destructor takes it off again. ForceItemSpawn therefore creates it on the heap.
    generator.AddForcedSpawn(*this);
}

TutorialUtility::ForcedSpawnScope::~ForcedSpawnScope() {
    // The generator may have been destroyed with its scene before the scope ends; the reference
    // then yields null and there is nothing left to remove.
    if (auto* generator = generator_.Get()) {
        generator->RemoveForcedSpawn(*this);
    }
}

// Only a weak reference to the container is kept: the container holds this object as a single
// instance, and a strong one would make the two keep each other alive.
TutorialUtility::TutorialUtility(std::shared_ptr<Tasks::ITaskManager> taskManager,
                                 Platform::Di::Container& container)
    : taskManager_(std::move(taskManager)), container_(container.weak_from_this()) {}

// Finds the board view once and keeps it. The container's own binding is tried first, then the
// view known to the rules object; if both fail, nothing is kept and the next call tries again. The
// kept reference tests false once the view is destroyed, so a new scene leads to a new lookup.
TutorialUtility::Scene TutorialUtility::Here() const {
    if (!boards_) {
        if (const auto container = container_.lock()) {
            if (const auto bound = container->TryResolve<Board::BoardsCollectionView>()) {
                boards_ = bound.get();
            }
        }
        if (!boards_) {
            if (const auto container = container_.lock()) {
                if (const auto rules = container->TryResolve<Board::IItemManager>()) {
                    boards_ = rules->BoardsView();
                }
            }
        }
    }
    // Returned by value, so a clean-up lambda can hold its own copy and run without touching the
    // utility.
    return Scene{boards_, container_};
}

std::vector<Board::Item*> TutorialUtility::Scene::Cells() const {
    // A board that is gone or was not found gives an empty list, which turns the lock helpers into
    // no-ops.
    const auto* view = boards.Get();
    return view != nullptr ? view->GetItems() : std::vector<Board::Item*>{};
}

void TutorialUtility::Scene::AllowOnly(std::initializer_list<const Board::Item*> allowed) const {
    for (auto* cell : Cells()) {
        // Writes both ways: listed cells are unlocked and the rest locked, whatever an earlier
        // action left behind. An empty list locks the whole board, as the button and gift holder
        // actions need.
        cell->touchingLock = std::find(allowed.begin(), allowed.end(), cell) == allowed.end();
    }
}

void TutorialUtility::Scene::UnlockAll() const {
    for (auto* cell : Cells()) {
        cell->touchingLock = false;
    }
}

template <class T>
T* TutorialUtility::Scene::Find() const {
    if (const auto owner = container.lock()) {
        if (const auto bound = owner->TryResolve<T>()) {
            return bound.get();
        }
    }
    // The true argument includes inactive objects; without it, a panel that SetVisibleUIElements
    // had hidden could not be found again to be shown.
    return Platform::Engine::Object::FindObjectOfType<T>(true);
}

std::shared_ptr<UI::IInfoManager> TutorialUtility::Scene::MainScreen() const {
    const auto owner = container.lock();
    return owner ? owner->TryResolve<UI::IInfoManager>() : nullptr;
}

// Throws instead of returning null because the callers wait for this object's events or selection
// and could not finish without it. Effects and DialogueBox may return null, and their callers go
// on without the hand or the box.
Board::IItemManager& TutorialUtility::Rules() const {
    const auto container = container_.lock();
    const auto rules = container ? container->TryResolve<Board::IItemManager>() : nullptr;
    if (!rules) {
        throw std::logic_error("A guided action needs the board rules object of the main scene");
    }
    return *rules;
}

std::shared_ptr<VisualEffects::IEffectSpawner> TutorialUtility::Effects() const {
    const auto container = container_.lock();
    return container ? container->TryResolve<VisualEffects::IEffectSpawner>() : nullptr;
}

std::shared_ptr<Conversation::IDialogue> TutorialUtility::DialogueBox() const {
    const auto container = container_.lock();
    return container ? container->TryResolve<Conversation::IDialogue>() : nullptr;
}

Board::Item* TutorialUtility::Scene::FirstCollectable() const {
    for (auto* cell : Cells()) {
        // Usable has to come first: it establishes that the item data is not null before
        // Collectable is read.
        if (Usable(*cell) && cell->ItemData()->Collectable) {
            return cell;
        }
    }
    return nullptr;
}

// The flags are the whole wanted state and not a change to it: a part left out is hidden. Parts
// that are not in the scene are skipped.
void TutorialUtility::Scene::SetVisibleUIElements(TutorialVisibleUIElementsFlags flags) const {
    const auto shows = [flags](TutorialVisibleUIElementsFlags element) {
        // Comparing with the element, and not with zero, means a flag of several bits shows only
        // when all are set: for element 6, flags 2 give 2 and the part is hidden.
        return (flags & element) == element;
    };
    if (auto* bar = Platform::Engine::Object::FindObjectOfType<UI::NavigationBarPresenter>(true)) {
        bar->SetState(TutorialVisibleUIElementsFlagsExtensions::ToNavigationBarButtonsState(flags));
    }
    if (const auto info = MainScreen()) {
        if (auto* settings = info->GetSettingsButton()) {
            settings->GetGameObject().SetActive(shows(TutorialVisibleUIElementsFlags::Settings));
        }
    }
    if (auto* card = Find<UI::InfoPresenter>()) {
        card->GetGameObject().SetActive(shows(TutorialVisibleUIElementsFlags::InfoCard));
    }
    if (auto* header = Find<UI::ResourceHeaderPresenter>()) {
        header->GetGameObject().SetActive(shows(TutorialVisibleUIElementsFlags::ResourceHUD));
    }
}

Task<> TutorialUtility::GuidedMove(Board::Item& source, Board::Item& target, CancellationToken ct) {
    const Scene scene = Here();
    TaskCompletionSource<> merged;
    const Board::Item* from = &source;
    const Board::Item* onto = &target;
    // Subscribed before the cells are opened to the player, so a quick merge is not missed. The
    // captured source is a copy that still completes the task awaited below, and the cell pointers
    // are only compared, never followed.
    const auto subscription =
        Rules().ItemsMergedEvent().Subscribe([merged, from, onto](Board::Item* a, Board::Item* b) {
            // Order counts: a merge reported with the two cells swapped does not end the wait.
            if (a == from && b == onto) {
                merged.TrySetResult();
            }
        });
    // Set up before the screen is changed, so the undo also runs if one of the following steps
    // throws.
    const Finally restore([scene] {
        EffectSpawner::ClearFingers();
        scene.UnlockAll();
    });
    if (const auto effects = Effects()) {
        effects->SpawnPointer(source, target, false);
    }
    scene.AllowOnly({&source, &target});
    co_await Until(merged, ct);
}

Task<> TutorialUtility::GuidedSpawn(Board::Item& generator, CancellationToken ct) {
    const Scene scene = Here();
    TaskCompletionSource<> spawned;
    const Board::Item* cell = &generator;
    const auto subscription =
        Rules().ItemSpawnedEvent().Subscribe([spawned, cell](Board::Item* creator, Board::Item*) {
            // Only the creator decides; which item came out is not looked at.
            if (creator == cell) {
                spawned.TrySetResult();
            }
        });
    const Finally restore([scene] {
        EffectSpawner::ClearFingers();
        scene.UnlockAll();
    });
    generator.ShowTapEffect();
    TappingPointerAt(Effects().get(), generator);
    scene.AllowOnly({&generator});
    co_await Until(spawned, ct);
}

Task<> TutorialUtility::GuidedItemSelect(Board::Item& cell, CancellationToken ct) {
    const Scene scene = Here();
    // Fetched before anything is changed, so a missing rules object throws with the screen
    // untouched.
    auto& manager = Rules();
    const Finally restore([scene] {
        EffectSpawner::ClearFingers();
        scene.UnlockAll();
    });
    cell.ShowTapEffect();
    TappingPointerAt(Effects().get(), cell);
    scene.AllowOnly({&cell});
    // The rules object is a scene object: once it is gone nothing is selected any more.
    const ObjectRef<Platform::Engine::Object> alive(dynamic_cast<Platform::Engine::Object*>(&manager));
    auto* rules = &manager;
    const Board::Item* wanted = &cell;
    // Named: a temporary holding an object reference must not live in the awaited expression.
    const std::function<bool()> selected = [alive, rules, wanted] {
        return alive && rules->SelectedItem() == wanted;
    };
    // The condition looks at the current selection and not at an event, so a cell that is already
    // selected satisfies it.
    co_await Platform::Async::WaitUntil(selected, ct);
}

Task<> TutorialUtility::GuidedGiftHolderClaim(CancellationToken ct) {
    const Scene scene = Here();
    auto* holder = scene.Find<Gifts::GiftHolderPresenter>();
    if (holder == nullptr) {
        throw std::logic_error("The gift holder is not in the scene");
    }
    // Declared before the guard, which captures it by reference: locals are destroyed in reverse
    // order, so it is still alive when the guard runs. It is filled only later and may stay empty.
    ObjectRef<VisualEffects::LinkedEffect> tapText;
    const Finally restore([scene, &tapText] {
        OverlayOffAndCleared();
        EffectSpawner::ClearFingers();
        if (auto* text = tapText.Get()) {
            text->SpawningEnded();
        }
        scene.UnlockAll();
    });
    GameObject* pointer = nullptr;
    if (const auto effects = Effects()) {
        pointer = effects->SpawnPointer(holder->GetTransform(), true);
        tapText = effects->SpawnTapTextEffect(holder->GetGameObject(), 0, 0, Vector3(0, 0.4F, 0), true);
    }
    // The holder is not a board cell, so the whole board is locked while its tap is awaited.
    scene.AllowOnly({});
    OverlayBlit::SetOverlayActive(true);
    HighlightFirstGraphic(&holder->GetGameObject());
    HighlightFirstGraphic(pointer);
    if (auto* text = tapText.Get()) {
        OverlayBlit::AddText(text->GetComponentInChildren<Platform::Ui::Text>());
    }
    co_await ClickOn(holder->GetGameObject(), ct);
}

Task<> TutorialUtility::GuidedBackpackOpen(Backpack::IBackpackController& backpackController,
                                           Board::Item& cell, CancellationToken ct) {
    const Scene scene = Here();
    scene.SetVisibleUIElements(TutorialVisibleUIElementsFlags::Settings |
                               TutorialVisibleUIElementsFlags::InfoCard |
                               TutorialVisibleUIElementsFlags::ResourceHUD);
    const auto dialogue = DialogueBox();
    const Finally restore([scene, dialogue] {
        // Also when cancelled: the box must not wait for a release that never comes.
        if (dialogue) {
            dialogue->UnlockDialogue();
        }
        scene.UnlockAll();
        EffectSpawner::ClearFingers();
        OverlayOffAndCleared();
        if (const auto info = scene.MainScreen()) {
            info->SetInfoBarLocked(false);
        }
        // The screen is not put back as it was found but ends with the Meta set; a caller that
        // wants other elements must set them afterwards.
        scene.SetVisibleUIElements(TutorialVisibleUIElementsFlags::Meta);
    });
    Rules().Deselect();
    if (const auto info = scene.MainScreen()) {
        info->SetInfoBarLocked(true);
    }
    if (dialogue) {
        // Not awaited, because the pointer, the highlights and the wait for the backpack must
        // proceed while the box is up. The guard's UnlockDialogue releases it.
        Platform::Async::Forget(dialogue->SetTutorialDialogue("Tutorial/Prompt/BackpackReveal", ct, true));
    }
    auto* pointer = TappingPointerAt(Effects().get(), cell);
    OverlayBlit::SetOverlayActive(true);
    // A cell without a presenter or a backpack background only loses that highlight; the wait goes
    // on.
    if (cell.Presenter != nullptr) {
        if (auto* background = cell.Presenter->BackpackBackground.Get()) {
            OverlayBlit::AddGraphic(background->GetComponent<Platform::Ui::Image>());
        }
        OverlayBlit::AddGraphic(cell.Presenter->GetIcon());
    }
    if (dialogue) {
        HighlightActiveImages(dialogue->BoxObject());
    }
    HighlightFirstGraphic(pointer);
    scene.AllowOnly({&cell});
    // This lambda can stand inline, unlike the one in GuidedItemSelect, since it captures a plain
    // reference and no object reference. The controller must outlive the wait.
    co_await Platform::Async::WaitUntil([&backpackController] { return backpackController.IsOpen(); }, ct);
}

// The caller owns the result, and the forced spawn lasts as long as it is kept; discarding the
// result ends it at once.
std::unique_ptr<IForcedSpawn> TutorialUtility::ForceItemSpawn(Board::Item& generator, std::string itemId) {
    return std::make_unique<ForcedSpawnScope>(generator, std::move(itemId));
}

Task<> TutorialUtility::WaitForButtonClick(GameObject& button, CancellationToken ct,
                                           std::function<void(GameObject&)> pointerCallback) {
    const Scene scene = Here();
    const Finally restore([scene] {
        EffectSpawner::ClearFingers();
        scene.UnlockAll();
    });
    if (const auto effects = Effects()) {
        auto& at = button.GetTransform();
        // The button's canvas position is converted to world space first and then shifted: a
        // button that lands at (3, 1) gets its hand at (2.8, 0.8).
        const Vector3 start = EffectSpawner::CanvasToWorld(at.Position()) + Vector3(-0.2F, -0.2F, 0);
        auto* pointer = effects->SpawnPointer(start, Vector3(0, 0, 0), true, &at);
        // The callback runs once, before the wait, and not at all when no hand was spawned.
        if (pointer != nullptr && pointerCallback) {
            pointerCallback(*pointer);
        }
    }
    scene.AllowOnly({});
    co_await ClickOn(button, ct);
}

Task<> TutorialUtility::WaitForTaskCompletion(std::string taskId, CancellationToken ct) {
    if (!taskManager_) {
        throw std::logic_error("Waiting for a task needs the task manager");
    }
    TaskCompletionSource<> completed;
    // Hears only completions that happen from here on, so the wait must begin before the task can
    // be completed.
    const auto subscription =
        taskManager_->TaskCompleted().Subscribe([completed, taskId](const std::string& id) {
            if (id == taskId) {
                completed.TrySetResult();
            }
        });
    co_await Until(completed, ct);
}

Board::Item* TutorialUtility::FindAvailableItem(std::string_view itemId) const {
    for (auto* cell : Here().Cells()) {
        // Item ids match whatever their case, whereas the task waits compare ids exactly. The
        // first match in board order wins, and null means that no usable cell holds the item.
        if (Usable(*cell) && Tarnwick::Utility::EqualsIgnoreCase(cell->ItemData()->GetId(), itemId)) {
            return cell;
        }
    }
    return nullptr;
}

Task<> TutorialUtility::WaitForTaskToBecomeCompletable(std::string taskId, CancellationToken ct) {
    if (!taskManager_) {
        throw std::logic_error("Waiting for a task needs the task manager");
    }
    const auto& completable = taskManager_->CompletableTasks();
    const auto matches = [taskId](const std::shared_ptr<const Tasks::ITaskData>& task) {
        return task && task->ID() == taskId;
    };
    // A task already in the collection raises no further add event, so waiting for one would not
    // end. Nothing suspends between this check and the subscription, so on one thread no addition
    // falls between them.
    if (std::any_of(completable.begin(), completable.end(), matches)) {
        co_return;
    }
    TaskCompletionSource<> added;
    const auto subscription = completable.ObserveAdd().Subscribe(
        [added,
         matches](const Platform::Reactive::CollectionAddEvent<std::shared_ptr<const Tasks::ITaskData>>& e) {
            if (matches(e.value)) {
                added.TrySetResult();
            }
        });
    co_await Until(added, ct);
}

void TutorialUtility::SetVisibleUIElements(TutorialVisibleUIElementsFlags flags) {
    Here().SetVisibleUIElements(flags);
}

Task<> TutorialUtility::GuidedInfoCardAction(CancellationToken ct) {
    const Scene scene = Here();
    const Finally restore([scene] {
        EffectSpawner::ClearFingers();
        scene.UnlockAll();
        OverlayOffAndCleared();
    });
    // The guard already exists, so a cancellation during the delay still cleans up.
    co_await Platform::Async::Delay(500, ct);
    const auto presenters =
        Utilities::EngineExtensions::GetAllObjectsOnlyInScene<Items::ItemInfoActionPresenter>();
    // Emptiness is tested first because front() on an empty vector is undefined. Only the first
    // presenter is used.
    if (presenters.empty() || !presenters.front()->ActionButton) {
        throw std::logic_error("The info card has no action button");
    }
    auto* action = presenters.front();
    if (auto* card = scene.Find<UI::InfoPresenter>(); card != nullptr && card->RectTransform() != nullptr) {
        // The button's position is read just below, so pending layout changes must be applied now
        // or the hand could point at its old place.
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*card->RectTransform());
    }
    GameObject* pointer = nullptr;
    if (const auto effects = Effects()) {
        pointer = effects->SpawnPointer(EffectSpawner::CanvasToWorld(action->GetActionButtonPosition()),
                                        Vector3(0, 0, 0), true, &action->ActionButton->GetTransform());
    }
    scene.AllowOnly({});
    OverlayBlit::SetOverlayActive(true);
    HighlightActiveImages(action->GetGameObject());
    // A hand hanging under the action button is one of the card's images already.
    if (pointer != nullptr && !pointer->GetTransform().IsChildOf(action->GetTransform())) {
        HighlightFirstGraphic(pointer);
    }
    co_await action->ActionButton->OnClickAsync(ct);
}

void TutorialUtility::OpenTutorialDialogueCardState(const std::string& term) {
    // Without a dialogue box the request is silently dropped, as it is when closing.
    if (const auto dialogue = DialogueBox()) {
        dialogue->OpenDialogue(term);
    }
}

void TutorialUtility::CloseTutorialDialogueCardState() {
    if (const auto dialogue = DialogueBox()) {
        dialogue->CloseDialogue();
    }
}

Task<Board::Item*> TutorialUtility::WaitForCollectableItemOnBoard(CancellationToken ct) {
    const Scene scene = Here();
    Board::Item* found = scene.FirstCollectable();
    if (found == nullptr) {
        // The result is captured by reference and lives in the coroutine frame, which outlasts the
        // wait. A check overwrites it, so the cell returned is the one from the check that
        // succeeded.
        const std::function<bool()> appeared = [scene, &found] {
            found = scene.FirstCollectable();
            return found != nullptr;
        };
        co_await Platform::Async::WaitUntil(appeared, ct);
    }
    co_return found;
}

Task<> TutorialUtility::GuidedCollectableCollection(Board::Item& cell, CancellationToken ct) {
    const Scene scene = Here();
    // Selection has its own guard, which has removed the hand and unlocked the board by the time
    // this resumes. That is why the pointer and the lock are set up anew below.
    co_await GuidedItemSelect(cell, ct);
    const Finally restore([scene] {
        EffectSpawner::ClearFingers();
        scene.UnlockAll();
    });
    TappingPointerAt(Effects().get(), cell);
    scene.AllowOnly({&cell});
    const ObjectRef<Board::Item> watched(cell);
    // The cell may be destroyed during the wait, which also counts as collected; that test comes
    // first so that IsEmpty is not called on a missing cell.
    const std::function<bool()> collected = [watched] { return !watched || watched->IsEmpty(); };
    co_await Platform::Async::WaitUntil(collected, ct);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
