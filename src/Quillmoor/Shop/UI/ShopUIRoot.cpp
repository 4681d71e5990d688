/*
 * Fills the shop page from the shop's data, keeps it current while it is open and returns how it
 * ended. Init places the page once, and IdleWithResult repeats UpdateAllShopUnits on shop and
 * bundle signals while it waits for the close button or a closing purchase. Placing goes from
 * section to container to view: SpawnCategories makes missing containers, SpawnItemsToCategory
 * fills them by position, and UpdateView refreshes one view. Two maps carry the state between
 * passes, containers by section id and views by shopDataName; an entry can outlive its object, so
 * a found entry is still tested for null.
 */
#include "Quillmoor/Shop/UI/ShopUIRoot.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Core/AsciiCase.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "QuillCheatsBuild.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Bundle/BundleExpiredSignal.h"
#include "Quillmoor/Bundle/Data/IShopSaveBundle.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/Bundle/NewBundleUnlockedSignal.h"
#include "Quillmoor/Bundle/NoBundleOffers.h"
#if QUILL_CHEATS_ENABLED()
#include "Platform/Engine/Object.h"
#include "Quillmoor/Cheats/CheatCollectionPresenter.h"
#include "Quillmoor/Cheats/CheatPresenter.h"
#endif
#include "Quillmoor/DynamicBundles/IDynamicBundle.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlePresenter.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/IShopSectionCategoryFilter.h"
#include "Quillmoor/Shop/IShopSectionConfig.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopController.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopDefinition.h"
#include "Quillmoor/Shop/ShopFocusCategorySignal.h"
#include "Quillmoor/Shop/ShopManager.h"
#include "Quillmoor/Shop/ShopSection.h"
#include "Quillmoor/Shop/UI/FlashSaleAdRefreshPresenter.h"
#include "Quillmoor/Shop/UI/IShopUnitView.h"
#include "Quillmoor/Shop/UI/ShopCategoryTitlePresenter.h"
#include "Quillmoor/Shop/UI/ShopItemPresenter.h"
#include "Quillmoor/Shop/UI/ShopUnitViewExtensions.h"
#include "Quillmoor/UI/Common/Layout/ScrollViewExtensions.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/VisualProgression/ITaskPopup.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::GameObject;

}  // namespace

// Gives the bundle views resolved in Init, or one static NoBundleOffers, so callers need no null
// check. The static lives until the program ends, which keeps the returned reference valid, and
// the cast gives both branches one type, so no copy is made.
const Bundle::IBundleControllerReadOnly& ShopUIRoot::Bundles() const {
    static const Bundle::NoBundleOffers none;
    return bundleViews_ ? *bundleViews_ : static_cast<const Bundle::IBundleControllerReadOnly&>(none);
}

#if QUILL_CHEATS_ENABLED()
// Fills the cheat panel and wires the title to fold it. Init has hidden both objects before this
// call, so the early return for a missing title, panel component or button template leaves them
// hidden.
void ShopUIRoot::ShowCheats() {
    GameObject* title = CheatTitle.Get();
    GameObject* collection = CheatCollectionPresenter.Get();
    auto* panel =
        collection != nullptr ? collection->GetComponent<Cheats::CheatCollectionPresenter>() : nullptr;
    if (title == nullptr || panel == nullptr || panel->Template.Get() == nullptr) {
        return;
    }
    Cheats::CheatPresenter::Setup(UIHandle()->Container);
    // Buttons are made once: a panel that already holds some keeps them, so a second call adds no
    // duplicates.
    if (panel->CheatPresenters.empty()) {
        for (const auto& cheat : Cheats::CheatPresenter::Cheats()) {
            auto* button =
                Platform::Engine::Object::Instantiate(*panel->Template, &collection->GetTransform());
            button->GetGameObject().SetName(std::string(cheat.Name));
            button->GetGameObject().SetActive(true);
            button->SetCheat(std::string(cheat.Name), cheat.Run);
            panel->CheatPresenters.emplace_back(button);
        }
    }
    // Only the title is switched on. The collection stays inactive from Init until the first click
    // toggles it.
    title->SetActive(true);
    if (auto* fold = title->GetComponent<Platform::Ui::Button>()) {
        // Two listeners left on the title would toggle the collection twice per click and change
        // nothing, so earlier ones are removed first.
        fold->OnClick().RemoveAllListeners();
        fold->OnClick().AddListener([collection] { collection->SetActive(!collection->ActiveSelf()); });
    }
}
#endif

// Prepares the first picture of the page. The order matters: the bundle views must be resolved
// before UpdateAllShopUnits, because placing the bundle section asks Bundles() whether bundles are
// unlocked, and the shop must be refreshed before its units are read.
void ShopUIRoot::Init() {
    // The template carries both cheat objects in builds without cheats too, so they are hidden
    // here and ShowCheats alone brings the title back.
    if (CheatTitle.Get() != nullptr) {
        CheatTitle->SetActive(false);
    }
    if (CheatCollectionPresenter.Get() != nullptr) {
        CheatCollectionPresenter->SetActive(false);
    }
#if QUILL_CHEATS_ENABLED()
    ShowCheats();
#endif
    const auto& handle = UIHandle();
    if (handle->Container) {
        bundleViews_ = handle->Container->TryResolve<Bundle::IBundleControllerReadOnly>();
    }
    // The page subscribes to OnShopUpdated in IdleWithResult, not here, so the outcome of this
    // refresh is placed by the direct call below.
    if (handle->ShopController) {
        handle->ShopController->RefreshShop();
    }
    UpdateAllShopUnits();
    UpdateDynamicBundles();
}

// Waits for the next update, then runs the base class's Show and the scroll to the requested
// section side by side; the task ends once both are done.
Task<> ShopUIRoot::Show(CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    co_await Tarnwick::UI::detail::NextUpdate();
    // The page may have been destroyed during the wait, so the reference is checked before members
    // are used again.
    ThrowIfDestroyed(self);
    std::vector<Task<>> parts;
    parts.push_back(UIRootWithResultBase::Show(ct));
    // TargetSection is an option: the loop runs once with a section and not at all without one.
    for (const auto& section : UIHandle()->TargetSection) {
        parts.push_back(ScrollToGivenSection(section, ct));
    }
    co_await Platform::Async::WhenAll(parts);
}

// Back presses the close button instead of ending the screen itself, so it answers the same
// OnClickAsync wait in IdleWithResult as a click and gives a result without a unit.
void ShopUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->Press();
    }
}

// Keeps the page live and waits for its end. Both waits use a token linked to ct, so cancelling ct
// stops the two together. The subscriptions are locals and end on every way out, exceptions
// included.
Task<ShopUIResult> ShopUIRoot::IdleWithResult(CancellationToken ct) {
    Platform::Ui::Button* close = CloseButton.Get();
    if (close == nullptr) {
        throw std::logic_error("ShopUIRoot needs its close button");
    }
    // A copy of the shared pointer keeps the handle alive across the suspension below.
    const std::shared_ptr<ShopUIHandle> handle = UIHandle();
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // Declared in subscription order: leaving the scope ends them in the reverse order.
    Platform::Subscription purchases;
    Platform::Subscription updates;
    Platform::Subscription focus;
    Platform::Subscription expired;
    Platform::Subscription unlocked;
    if (handle->ShopManager != nullptr) {
        purchases = handle->ShopManager->PurchaseComplete().Subscribe(
            [this](const ShopManager::PurchaseCompleteArgs& args) {
                OnPurchaseComplete(args.first, args.second);
            });
    }
    if (handle->ShopController) {
        updates = handle->ShopController->OnShopUpdated().Subscribe([this] { UpdateAllShopUnits(); });
    }
    if (handle->SignalBus) {
        auto& bus = *handle->SignalBus;
        focus = bus.Subscribe<ShopFocusCategorySignal>([this](const ShopFocusCategorySignal& signal) {
            for (const auto& section : signal.CategoryName()) {
                // The handler does not wait for the scroll; it is started and left to itself,
                // bound to the page's destruction and not to ct.
                Platform::Async::Forget(ScrollToGivenSection(section, GetCancellationTokenOnDestroy()));
            }
        });
        // The two bundle signals are subscribed to only where the bus declares them, so the page
        // also works with a bus that lacks them.
        if (bus.IsSignalDeclared<Bundle::BundleExpiredSignal>()) {
            expired = bus.Subscribe<Bundle::BundleExpiredSignal>([this] { UpdateAllShopUnits(); });
        }
        if (bus.IsSignalDeclared<Bundle::NewBundleUnlockedSignal>()) {
            unlocked = bus.Subscribe<Bundle::NewBundleUnlockedSignal>([this] { UpdateAllShopUnits(); });
        }
    }

    // The wait that did not answer is stopped, so nothing of this page keeps waiting once it is gone.
    auto waits = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    auto purchase = WaitForSuccessfulPurchaseToCloseShop(waits.Token());
    auto closed = close->OnClickAsync(waits.Token());
    // The argument order gives the index its meaning: 0 is the purchase, 1 is the close button.
    const int first = co_await Platform::Async::WhenAny(purchase, closed);
    waits.Cancel();
    ThrowIfDestroyed(self);
    if (first == 0) {
        co_return purchase.Result();
    }
    // The click carries no value. Asking for its result lets an exception held by that wait come
    // out here, where it would otherwise pass for a normal close.
    closed.Result();
    co_return ShopUIResult();
}

// Loops until a purchase falls in a section whose config closes the shop. A purchase in another
// section, or an attempt that bought nothing, starts the next round, so the task ends through that
// one co_return or an exception.
Task<ShopUIResult> ShopUIRoot::WaitForSuccessfulPurchaseToCloseShop(CancellationToken ct) {
    const std::shared_ptr<ShopUIHandle> handle = UIHandle();
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    while (true) {
        ThrowIfDestroyed(self);
        // The views are collected anew in each round, because UpdateAllShopUnits can add or
        // replace some between two attempts.
        std::vector<IShopUnitView*> views = GetGameObject().GetComponentsInChildren<IShopUnitView>();
        auto attempt = ShopUnitViewExtensions::WaitForAnyPurchaseAttempt(std::move(views), ct);
        ShopUnitViewResult result;
        bool viewGone = false;
        try {
            result = co_await attempt;
        } catch (const Platform::Async::OperationCanceledException&) {
            // A view that went while waiting ends its wait; the others are asked again.
            if (ct.IsCancellationRequested() || !self) {
                throw;
            }
            viewGone = true;
        }
        if (viewGone) {
            continue;
        }
        for (const auto& unit : result.BoughtShopDataVariables) {
            // Without the aggregate or the controller the section's config cannot be looked up, so
            // the purchase leaves the shop open.
            if (!handle->ShopAggregate || !handle->ShopController) {
                continue;
            }
            const std::string sectionId = handle->ShopAggregate->GetCategoryNameForUnit(*unit);
            for (const auto& config : handle->ShopController->GetShopSectionConfig(sectionId)) {
                if (config && config->CloseShopAfterPurchase()) {
                    co_return ShopUIResult(unit);
                }
            }
        }
    }
}

// ---- Placing the page

void ShopUIRoot::UpdateAllShopUnits() {
    // Works in two passes: SpawnCategories lays out containers and views, then the loop refreshes
    // the views of the active units. The second pass is what sets a bundle's visibility, since
    // SpawnItemsToCategory calls UpdateView for ordinary items alone.
    const auto& shop = UIHandle()->ShopAggregate;
    if (!shop) {
        return;
    }
    SpawnCategories();
    for (const auto& unit : shop->GetAllShopUnits()) {
        if (!unit || !shop->IsActive(*unit)) {
            continue;
        }
        for (const auto& section : shop->GetSectionForUnit(*unit)) {
            // A unit without a living view, in a section that was never given a container because
            // the filter kept it out, matches neither branch and is passed over.
            const auto view = shopViewInstanceLookup.find(unit->shopDataName);
            if (view != shopViewInstanceLookup.end() && view->second.Get() != nullptr) {
                UpdateView(unit, view->second.Get(), section->Id());
            } else if (shopNormalCategoryContainerByName.contains(section->Id())) {
                // Its view appears with the next placing of its section.
                SpawnItemsToCategory(*section);
            }
        }
    }
}

// Makes a container for each shown section that lacks a living one, then fills it. A section that
// has one is only refilled, so repeated calls add no second container.
void ShopUIRoot::SpawnCategories() {
    const auto& handle = UIHandle();
    const auto definition = handle->ShopAggregate->GetShopDefinition();
    if (!definition) {
        return;
    }
    // A copy: placing a section never changes the list, but a refresh it starts could.
    const auto sections = definition->Sections();
    for (const auto& section : sections) {
        if (!section) {
            continue;
        }
        if (handle->ShopSectionCategoryFilter &&
            !handle->ShopSectionCategoryFilter->ShouldSectionBeDisplayed(*section)) {
            continue;
        }
        // An entry whose object has been destroyed counts as missing, and the section is built
        // again under the same id.
        const auto container = shopNormalCategoryContainerByName.find(section->Id());
        if (container == shopNormalCategoryContainerByName.end() || container->second.Get() == nullptr) {
            SpawnCategory(*section);
            instantiatedCategories.push_back(section);
        }
        SpawnItemsToCategory(*section);
    }
}

// Copies the container template that fits the section and adds its title. Without a template or a
// parent it logs and registers nothing, so SpawnItemsToCategory skips the section and the next
// update tries again.
void ShopUIRoot::SpawnCategory(const ShopSection& section) {
    const std::string& id = section.Id();
    const ObjectPtr& original = id == VIPSection       ? VIPGroupTemplate
                                : id == BundlesSection ? BundleGroupTemplate
                                                       : ItemGroupTemplate;
    Platform::Ui::RectTransform* parent = ShopCategoryContainer.Get();
    if (original.Get() == nullptr || parent == nullptr) {
        TWDebug::LogError("The shop page has no container template for the section '" + id + "'");
        return;
    }
    GameObject* container = GameObject::Instantiate(*original, parent);
    container->SetName(id);
    container->SetActive(true);
    // Container and title are both inserted at CategorySpawnSiblingIndex. With the default 3 the
    // container takes index 3, then the title takes 3 and pushes the container to 4, which puts
    // the title on top. The next new section enters at 3 again, so a later section stands above an
    // earlier one.
    container->GetTransform().SetSiblingIndex(CategorySpawnSiblingIndex);
    shopNormalCategoryContainerByName[id] = container;
    for (const auto& config : UIHandle()->ShopController->GetShopSectionConfig(id)) {
        if (config && config->HeaderTextID().HasValue()) {
            CreateSectionTitle(section, *config);
        }
    }
}

// Builds the heading of one section. The limited-time template is chosen exactly when the section
// has an end, and SetRemainingTime below runs under the same condition, so the two must change
// together.
void ShopUIRoot::CreateSectionTitle(const ShopSection& section, const IShopSectionConfig& config) {
    const auto& handle = UIHandle();
    const auto expiration = section.ExpirationTime();
    const auto& original = expiration.HasValue() ? TitleLimitedTimeTemplate : TitleTemplate;
    Platform::Ui::RectTransform* parent = ShopCategoryContainer.Get();
    if (original.Get() == nullptr || parent == nullptr) {
        TWDebug::LogError("The shop page has no title template for the section '" + section.Id() + "'");
        return;
    }
    ShopCategoryTitlePresenter* title = GameObject::Instantiate(*original, parent);
    title->GetGameObject().SetName(section.Id() + " Title");
    title->GetGameObject().SetActive(true);

    if (section.Id() == FlashSalesSection && FlashSaleRefreshButtonTemplate.Get() != nullptr) {
        GameObject& buttonTemplate = FlashSaleRefreshButtonTemplate->GetGameObject();
        // The template is switched off while it is copied, so the copy starts inactive and has its
        // services injected before it is switched on. The template then gets back the state it
        // had.
        const bool wasActive = buttonTemplate.ActiveSelf();
        buttonTemplate.SetActive(false);
        FlashSaleAdRefreshPresenter* button =
            GameObject::Instantiate(*FlashSaleRefreshButtonTemplate, &title->GetTransform());
        if (handle->Container) {
            handle->Container->Inject(*button);
        }
        button->GetGameObject().SetActive(true);
        buttonTemplate.SetActive(wasActive);
    }

    for (const auto& term : config.HeaderTextID()) {
        title->GetGameObject().SetActive(true);
        if (title->titleText.Get() != nullptr) {
            title->titleText->SetTerm(term);
        }
    }
    // This is the same id that ScrollToGivenSection hands to FindTitle.
    title->categoryId = section.Id();
    for (const auto& end : expiration) {
        title->SetRemainingTime(handle->TimeController, end);
    }
    const auto refresh = section.RefreshTime();
    // The holder follows the refresh time both ways, so a section without one shows no empty
    // countdown.
    if (title->RefreshHolder.Get() != nullptr) {
        title->RefreshHolder->SetActive(refresh.HasValue());
    }
    for (const auto& time : refresh) {
        title->SetRefreshTime(handle->TimeController, time);
    }
    title->GetTransform().SetSiblingIndex(CategorySpawnSiblingIndex);

    const std::string lower = Platform::ToLowerAscii(section.Id());
    // The id is compared in lower case, so "Coins" and "coins" both give the coin sprite. Other
    // sections get no sprite of their own: the image keeps what its template holds and is shown
    // only if the section has an end. A limited "Coins" section therefore shows the coin, not the
    // template's icon.
    const Platform::Ui::SpritePtr icon = lower == "coins"  ? CategoryCoinSprite
                                         : lower == "gems" ? CategoryGemSprite
                                                           : nullptr;
    if (Platform::Ui::Image* image = title->iconImage.Get()) {
        if (icon) {
            image->SetSprite(icon);
            image->GetGameObject().SetActive(true);
        } else {
            image->GetGameObject().SetActive(expiration.HasValue());
        }
    }
}

// Returns the child at the index, or appends a copy of the template when there are fewer. With two
// children, index 1 gives the second one and index 2 makes a third, so callers ask in rising order
// from 0. The result is null only when a copy is needed and there is no template.
GameObject* ShopUIRoot::ChildOrCopy(GameObject& container, int index, const ObjectPtr& original) const {
    const Platform::Engine::Transform& parent = container.GetTransform();
    if (index < parent.ChildCount()) {
        return &parent.GetChild(index)->GetGameObject();
    }
    if (original.Get() == nullptr) {
        TWDebug::LogError("The shop page has no view template for the section '" + container.Name() + "'");
        return nullptr;
    }
    GameObject* copy = GameObject::Instantiate(*original, &container.GetTransform());
    copy->SetActive(true);
    return copy;
}

// Gives the section's active units their views in list order and records each view under the
// unit's shopDataName. It runs on every update, and SetupView is repeated because a reused view
// may have belonged to another unit.
void ShopUIRoot::SpawnItemsToCategory(const ShopSection& section) {
    const auto found = shopNormalCategoryContainerByName.find(section.Id());
    if (found == shopNormalCategoryContainerByName.end() || found->second.Get() == nullptr) {
        return;
    }
    GameObject& container = *found->second.Get();
    const auto& shop = UIHandle()->ShopAggregate;
    const std::string& id = section.Id();
    int position = 0;
    for (const auto& unit : section.Units()) {
        if (!unit || !shop->IsActive(*unit)) {
            continue;
        }
        // Inactive units take no position. With A and C active and B not, A gets 0 and C gets 1;
        // once B is active it takes over the view at 1 and C moves to a new one at 2.
        const int index = position++;
        if (id == VIPSection) {
            if (GameObject* view = ChildOrCopy(container, index, VIPBundleTemplate)) {
                shopViewInstanceLookup[unit->shopDataName] = view;
                SetupView(*view, unit);
            }
        } else if (id == BundlesSection) {
            // While bundles are locked, no bundle view is made or set up.
            if (!Bundles().AreBundlesUnlocked()) {
                continue;
            }
            GameObject* view = ChildOrCopy(container, index, BundleTemplate);
            if (view == nullptr) {
                continue;
            }
            const std::string bundleId = unit->bundleId.GetOrElse(std::string());
            // A bundle without a model is not shown: its view is destroyed, and it is neither
            // recorded in the lookup nor set up.
            if (!Bundles().GetModel(bundleId).HasValue()) {
                Platform::Engine::Object::Destroy(view);
                TWDebug::LogError("Trying to populate presenter with null model");
                continue;
            }
            std::string name = view->Name();
            // A fresh copy has its suffix of 7 characters replaced by the unit's name:
            // "Bundle(Clone)" becomes "Bundle(starter)" for a unit named starter. A reused view
            // has no such suffix left and keeps its name.
            if (const auto clone = name.find("(Clone)"); clone != std::string::npos) {
                name.replace(clone, 7, "(" + unit->shopDataName + ")");
                view->SetName(name);
            }
            shopViewInstanceLookup[unit->shopDataName] = view;
            SetupView(*view, unit);
        } else {
            const ObjectPtr& original =
                section.ExpirationTime().HasValue() ? ItemLimitedTimeTemplate : ItemTemplate;
            GameObject* view = ChildOrCopy(container, index, original);
            if (view == nullptr) {
                continue;
            }
            view->SetName(unit->shopDataName);
            shopViewInstanceLookup[unit->shopDataName] = view;
            SetupView(*view, unit);
            // The container's name is the section id, set in SpawnCategory, and UpdateView chooses
            // its branch by it.
            UpdateView(unit, view, container.Name());
        }
    }
}

// Binds a view to a unit. Services go in before Setup, so the view has them when it first meets
// the unit; without a container, Setup runs alone.
void ShopUIRoot::SetupView(GameObject& view, const UnitPtr& unit) const {
    auto* unitView = view.GetComponent<IShopUnitView>();
    if (unitView == nullptr) {
        TWDebug::LogError("The shop view '" + view.Name() + "' shows no shop unit");
        return;
    }
    if (const auto& container = UIHandle()->Container) {
        // A ShopItemPresenter is injected through the container by its concrete type, other views
        // through IInjectable. A view that is neither goes straight to Setup.
        if (auto* item = dynamic_cast<ShopItemPresenter*>(unitView)) {
            container->Inject(*item);
        } else if (auto* injectable = dynamic_cast<Platform::Di::IInjectable*>(unitView)) {
            injectable->InjectDependencies(*container);
        }
    }
    unitView->Setup(unit);
}

// Refreshes a view that is already bound. VIP views are left alone, bundle views are shown or
// hidden by whether their model is active, and other views redraw if they hold a
// ShopItemPresenter.
void ShopUIRoot::UpdateView(const UnitPtr& unit, GameObject* view, const std::string& sectionId) const {
    if (!unit || view == nullptr || sectionId == VIPSection) {
        return;
    }
    if (sectionId == BundlesSection) {
        for (const auto& bundleId : unit->bundleId) {
            view->SetActive(Bundles().IsModelActive(bundleId));
        }
        return;
    }
    if (auto* item = view->GetComponent<ShopItemPresenter>()) {
        item->UpdateVisuals(*unit);
    }
}

// Refreshes the bought unit's view. An unknown unit, or one without a recorded view, is ignored,
// and a recorded view that is gone reaches UpdateView as null and is dropped there.
void ShopUIRoot::OnPurchaseComplete(const std::string& unitId, const std::string& sectionId) {
    const auto& shop = UIHandle()->ShopAggregate;
    const auto unit = shop ? shop->GetShopUnitData(unitId) : nullptr;
    const auto view = shopViewInstanceLookup.find(unitId);
    if (!unit || view == shopViewInstanceLookup.end()) {
        return;
    }
    UpdateView(unit, view->second.Get(), sectionId);
}

// The badge is updated before the base class starts hiding, and only if the container can supply
// an ITaskPopup.
Task<> ShopUIRoot::Hide(CancellationToken ct) {
    if (const auto& container = UIHandle()->Container) {
        if (const auto tasks = container->TryResolve<VisualProgression::ITaskPopup>()) {
            tasks->UpdateDynamicBundlesBadge();
        }
    }
    auto hiding = UIRootWithResultBase::Hide(std::move(ct));
    co_await hiding;
}

// Gives the active bundles to the slots in order and hides the slots left over. With two slots,
// one bundle fills the first and hides the second; three bundles fill both and the third is only
// logged.
void ShopUIRoot::UpdateDynamicBundles() {
    const auto& handle = UIHandle();
    std::vector<std::shared_ptr<const DynamicBundles::IDynamicBundle>> bundles;
    if (handle->DynamicBundleController) {
        bundles = handle->DynamicBundleController->GetActiveBundles();
    }
    std::size_t slot = 0;
    for (const auto& bundle : bundles) {
        if (slot >= BundlePresenters.size()) {
            TWDebug::LogWarning(
                "Unable to show all active bundles to the user: Not enough configured bundle slots in the "
                "UI");
            break;
        }
        if (DynamicBundles::DynamicBundlePresenter* presenter = BundlePresenters[slot].Get();
            presenter && bundle) {
            presenter->Setup(bundle, handle->DynamicBundleController, handle->TimeController,
                             handle->ShopAggregate, handle->UIBlockController);
            if (handle->ShopAggregate) {
                for (const auto& unit :
                     handle->ShopAggregate->GetBundleShopDataVariables(bundle->Identifier())) {
                    // The unit goes in through the IShopUnitView interface, the same call
                    // SetupView makes, after the presenter has received its bundle and
                    // controllers.
                    static_cast<IShopUnitView&>(*presenter).Setup(unit);
                }
            }
        }
        // The slot is used up even when its presenter or the bundle is null, so the bundles after
        // it keep their places.
        ++slot;
    }
    for (; slot < BundlePresenters.size(); ++slot) {
        if (DynamicBundles::DynamicBundlePresenter* presenter = BundlePresenters[slot].Get()) {
            presenter->Hide();
        }
    }
}

// The id is taken by value because the coroutine can outlast its caller: the focus handler in
// IdleWithResult does not wait for it, and a reference into the signal could dangle.
Task<> ShopUIRoot::ScrollToGivenSection(std::string sectionId, CancellationToken ct) {
    Platform::Ui::ScrollRect* scroll = ShopScrollView.Get();
    Platform::Ui::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) {
        co_return;
    }
    // The title is searched for in the scroll view's own content, so the titles must be placed
    // under that same object.
    Platform::Ui::RectTransform* target = ShopCategoryTitlePresenter::FindTitle(*content, sectionId);
    auto* layout = content->GetComponent<Platform::Ui::VerticalLayoutGroup>();
    if (target == nullptr || layout == nullptr) {
        co_return;
    }
    co_await UI::Extensions::ScrollViewExtensions::ScrollToChildTransform(*scroll, *target, *layout, 0, ct);
}

}  // namespace Tarnwick::Quillmoor::Shop
