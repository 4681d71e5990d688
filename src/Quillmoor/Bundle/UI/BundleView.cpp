/*
 * Fills a bundle's widgets from its config and builds the pieces such a view is made of. Setup
 * stores the mediator and then calls UpdateVisualisation, which clears the item row, creates one
 * entry per reward through CreateItemEntry, and refreshes the value, title, price and countdown.
 * Each widget reference may be empty, and its part is then skipped. The static methods use no view
 * state, so other screens can call them without a BundleView.
 */
#include "Quillmoor/Bundle/UI/BundleView.h"

#include <string>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Bundle/IBundleDataConfig.h"
#include "Quillmoor/Bundle/UI/BundleItemPresenter.h"
#include "Quillmoor/Bundle/UI/BundleValuePresenter.h"
#include "Quillmoor/Bundle/UI/IBundleViewMediator.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Time/UI/DigitalLocalizedTimeSpanFormatter.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"

namespace Tarnwick::Quillmoor::Bundle {

namespace {

using Definition = PlayerResources::Rewards::PlayerRewardDefinition;
using Kind = Definition::ResourceTypeEnum;

}  // namespace

Platform::Ui::RectTransform& BundleView::BuildItemRow(Platform::Ui::RectTransform& parent,
                                                      const std::string& name, Platform::Engine::Vector2 size,
                                                      Platform::Engine::Vector2 at, float spacing) {
    auto& items = Platform::Ui::UiFactory::CreateRect(parent, name, size);
    items.SetAnchoredPosition(at);
    auto& row = items.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    // With control and expansion off, the group only places the entries and each keeps its own
    // size. Three entries of 100 with a spacing of 20 take 340, so a row of 400 leaves 30 free at
    // either end.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    return items;
}

// Puts the parameters manager, the localised term and the deadline presenter on the label's own
// object, then links them. The deadline itself is not set here; SetDeadline has to follow.
Time::UI::LocalizedDeadlinePresenter& BundleView::AttachCountdown(Platform::Ui::Text& label) {
    auto& params = label.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto formatter = std::make_shared<Time::UI::DigitalLocalizedTimeSpanFormatter>();
    formatter->LocalizeTerm = "Bundle/Badge/Timer";
    // The label takes its term from the formatter, so the two cannot name different texts.
    auto& term = Platform::Localization::Localize::AttachTo(label, formatter->LocalizeTerm);
    auto& countdown = label.GetGameObject().AddComponent<Time::UI::LocalizedDeadlinePresenter>();
    countdown.TimePresentationBehaviour = formatter;
    countdown.TimeRemainingText = &term;
    countdown.LocalizationParamsManager = &params;
    return countdown;
}

// The mediator has to be stored before the update, which asks it for the entries and the price.
void BundleView::Setup(std::shared_ptr<IBundleViewMediator> value, const IBundleDataConfig& bundleConfig,
                       Platform::DateTime deadline) {
    *mediator = std::move(value);
    UpdateVisualisation(bundleConfig, deadline);
}

// Adapts a mediator to the overload below. The lambda holds the mediator by reference, which is
// enough because the lookup is called only while that overload runs.
void BundleView::CreateItemEntry(Platform::Engine::GameObject& itemTemplate,
                                 Platform::Ui::RectTransform& parent, const Reward& reward,
                                 const IBundleViewMediator& mediator) {
    CreateItemEntry(
        itemTemplate, parent, reward, [&mediator](std::string_view id) { return mediator.GetItemConfig(id); },
        mediator.GetResourceCatalog(), mediator.GetMainScreen().get());
}

// The overload that does the work; it needs no mediator, only a lookup, the icons and the main
// screen. The kind is checked before anything is instantiated, so a rejected reward leaves no
// empty entry in the row.
void BundleView::CreateItemEntry(Platform::Engine::GameObject& itemTemplate,
                                 Platform::Ui::RectTransform& parent, const Reward& reward,
                                 const ItemLookup& itemOf,
                                 const std::shared_ptr<UI::SpriteCatalog>& resourceCatalog,
                                 const UI::IInfoManager* mainScreen) {
    const Kind kind = reward.resourceType;
    const int number = static_cast<int>(kind);
    // The kind is compared as a number because server data can hold a value that no enumerator
    // has. Both bounds are inclusive, so a kind added after Res is refused until this check and
    // the switch include it.
    if (number < static_cast<int>(Kind::None) || number > static_cast<int>(Kind::Res)) {
        // Content from the server: one unknown kind must not cost the others.
        TWDebug::LogWarning("Trying to show not supported item type " + std::to_string(number));
        return;
    }
    auto* entry = Platform::Engine::Object::Instantiate(itemTemplate, &parent.GetTransform(), false);
    entry->SetName("Item");
    entry->SetActive(true);
    auto* presenter = entry->GetComponent<BundleItemPresenter>();
    if (presenter == nullptr) {
        return;
    }
    // The catalogue is handed over before the switch, so it is in place when LoadResource or Setup
    // runs.
    presenter->ResourceCatalog = resourceCatalog;
    switch (kind) {
        case Kind::None:
            break;
        case Kind::Item:
            // An empty lookup or an unknown id skips the filling, and the entry stays in the row
            // as the template made it.
            if (const auto item = itemOf ? itemOf(reward.ItemData) : nullptr) {
                presenter->Setup(*item, reward.ResourceAmount, mainScreen);
            }
            break;
        case Kind::Exp:
        case Kind::Energy:
        case Kind::Money:
        case Kind::Gem:
            // These kinds carry no id of their own, so the icon code comes from the kind; Res
            // below brings its code in ItemData.
            presenter->LoadResource(Definition::ConvertTypeToInt(kind), reward.ResourceAmount);
            break;
        case Kind::Res:
            presenter->LoadResource(reward.ItemData, reward.ResourceAmount);
            break;
    }
}

// Can be called again for another bundle, since the old entries go first. Without a mediator the
// row is still cleared but stays empty, and the price reads "Unknown".
void BundleView::UpdateVisualisation(const IBundleDataConfig& bundleConfig, Platform::DateTime deadline) {
    if (auto* parent = ItemsParent.Get()) {
        // The children are collected first, so the index loop does not depend on what Destroy does
        // to the child list. Every direct child goes, so the template must not be kept under this
        // parent.
        std::vector<Platform::Engine::GameObject*> children;
        for (int index = 0; index < parent->GetTransform().ChildCount(); ++index) {
            children.push_back(&parent->GetTransform().GetChild(index)->GetGameObject());
        }
        for (auto* child : children) {
            Platform::Engine::Object::Destroy(child);
        }
        if (auto* itemTemplate = ItemTemplate.Get(); itemTemplate != nullptr && *mediator) {
            for (const Reward& reward : bundleConfig.Resources()) {
                CreateItemEntry(*itemTemplate, *parent, reward, **mediator);
            }
        }
    }
    if (auto* value = ValuePresenter.Get()) {
        value->SetBundleValue(bundleConfig.ValueInPercentages());
    }
    if (auto* title = Title.Get()) {
        // A bundle with the id "starter" gets the term "Bundle/starter/Title".
        title->SetTerm("Bundle/" + bundleConfig.GetId() + "/Title");
    }
    if (auto* price = Price.Get()) {
        // A missing mediator and a bundle that no shop unit sells both give an empty option, and
        // so the same fallback text.
        const auto cost = *mediator ? (*mediator)->GetBundleLocalizedCost(bundleConfig)
                                    : Tarnwick::Common::Option<std::string>();
        price->SetText(cost.GetOrElse("Unknown"));
    }
    if (auto* countdown = DeadlinePresenter.Get()) {
        countdown->SetDeadline(deadline);
    }
}

}  // namespace Tarnwick::Quillmoor::Bundle
