/*
 * Drives the sample screen and records what happens on it. Init subscribes to the tabs, their
 * pages and the three animation buttons, and the handlers append to two event lists. ToJson later
 * combines those lists with the live state of the tabs, player and followers. Idle decides when
 * the screen closes, and the back key goes through the same close button. Parts left unset are
 * skipped or reported as null or false, so a partly filled template still gives a dump.
 */
#include "Quillmoor/UI/Common/Samples/UiSampleUIRoot.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/AnimationState.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/SkeletonGraphic.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TrackEntry.h"
#include "Quillmoor/UI/Common/SkeletalAnimation/SkeletalUiAnimationFollower.h"
#include "Quillmoor/UI/Common/SkeletalAnimation/SkeletalUiAnimationPlayer.h"
#include "Quillmoor/UI/Common/Tabs/SwitchFontMaterialFromTabActivity.h"
#include "Quillmoor/UI/Common/Tabs/Tab.h"
#include "Quillmoor/UI/Common/Tabs/TabContent.h"
#include "Quillmoor/UI/Common/Tabs/TabsGroup.h"

namespace Tarnwick::Quillmoor::UI::Samples {

namespace {

using Tarnwick::Engine::UIUtility::UITabs::SwitchFontMaterialFromTabActivity;
using Tarnwick::Engine::UIUtility::UITabs::Tab;
using Json = nlohmann::ordered_json;

const std::string& NameOf(const Tab& tab) {
    return tab.GetGameObject().Name();
}

// "active" or "inactive": which of its materials the tab's label wears, null without such a label.
Json MaterialOf(const Tab& tab) {
    // The first font view that has a text decides; other kinds of view are passed over.
    for (const auto& view : tab.ActivityViews) {
        const auto* font = dynamic_cast<const SwitchFontMaterialFromTabActivity*>(view.Get());
        if (font == nullptr || !font->Text) {
            continue;
        }
        const auto& worn = font->Text->FontSharedMaterial();
        // The null check matters when ActiveMaterial is unset too: two nulls would compare equal
        // and read as "active".
        return worn && worn == font->ActiveMaterial ? "active" : "inactive";
    }
    return nullptr;
}

}  // namespace

void UiSampleUIRoot::Init() {
    // Old subscriptions go before new ones are made, so running Init again neither records an
    // event twice nor mixes in events from an earlier opening.
    subscriptions_->clear();
    tabEvents_->clear();
    contentEvents_->clear();
    if (Tabs) {
        subscriptions_->push_back(Tabs->TabSelectionChanged().Subscribe([this](Tab* previous, Tab* selected) {
            // A missing previous tab is kept as no value, while a missing new tab becomes an empty
            // string; the dump shows the first as null and the second as "".
            tabEvents_->emplace_back(previous != nullptr ? std::optional(NameOf(*previous)) : std::nullopt,
                                     selected != nullptr ? NameOf(*selected) : std::string());
        }));
        for (const auto& tab : Tabs->Tabs) {
            if (!tab || !tab->Content) {
                continue;
            }
            // The handler holds its own copy of the name taken now, so it needs no access to the
            // tab when the page changes.
            subscriptions_->push_back(tab->Content->ActiveStateChanged().Subscribe(
                [this, name = NameOf(*tab)](bool active) { contentEvents_->emplace_back(name, active); }));
        }
    }
    // Links a button to one of the player's methods. The player is looked up at each click, so a
    // click without one does nothing, and a button that is not set is skipped.
    const auto bind = [this](const Platform::Engine::ObjectRef<Platform::Ui::Button>& button,
                             void (SkeletalUiAnimationPlayer::*operation)()) {
        if (button) {
            subscriptions_->push_back(button->OnClick().Subscribe([this, operation] {
                if (SkeletalUiAnimationPlayer* player = Player.Get()) {
                    (player->*operation)();
                }
            }));
        }
    };
    bind(PlayButton, &SkeletalUiAnimationPlayer::TestPlay);
    bind(EndButton, &SkeletalUiAnimationPlayer::TestEndAnimation);
    bind(ResetButton, &SkeletalUiAnimationPlayer::TestReset);
}

Platform::Async::Task<> UiSampleUIRoot::Idle(Platform::Async::CancellationToken ct) {
    // The close button is not bound in Init: this wait is what listens to it, together with the
    // backdrop.
    return OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
}

void UiSampleUIRoot::HandleAndroidBackButtonPressed() {
    if (CloseButton) {
        CloseButton->Press();
    }
}

bool UiSampleUIRoot::IsOpen() const {
    const auto& handle = UIHandle();
    // A screen whose idle phase has ended counts as closed even while its object is still active.
    return handle != nullptr && GetGameObject().ActiveInHierarchy() && !handle->OnExitIdle().IsCompleted();
}

// Keys print in the order they are added here, because Json is the ordered variant.
std::string UiSampleUIRoot::ToJson() const {
    Json dump;
    dump["open"] = IsOpen();
    const auto* group = Tabs.Get();
    const Tab* selected = group != nullptr ? group->SelectedTab() : nullptr;
    dump["selectedTab"] = selected != nullptr ? Json(NameOf(*selected)) : Json(nullptr);
    // Starts as an array, so a screen without tabs prints [] rather than null.
    Json tabs = Json::array();
    if (group != nullptr) {
        for (const auto& tab : group->Tabs) {
            if (!tab) {
                continue;
            }
            // Four pairs that each begin with a string make the JSON library build an object here,
            // not a nested array.
            tabs.push_back({{"name", NameOf(*tab)},
                            {"pageShown", tab->Content && tab->Content->IsActive()},
                            {"headerInteractable", tab->Button && tab->Button->Interactable()},
                            {"material", MaterialOf(*tab)}});
        }
    }
    dump["tabs"] = std::move(tabs);
    Json tabEvents = Json::array();
    for (const auto& [previous, selectedName] : *tabEvents_) {
        // Gives a two-element array per event: a first selection reads [null, "TabA"], a later
        // switch ["TabA", "TabB"].
        tabEvents.push_back({previous ? Json(*previous) : Json(nullptr), selectedName});
    }
    dump["tabEvents"] = std::move(tabEvents);
    Json contentEvents = Json::array();
    for (const auto& [name, active] : *contentEvents_) {
        contentEvents.push_back({name, active});
    }
    dump["contentEvents"] = std::move(contentEvents);
    Json player = nullptr;
    if (SkeletalUiAnimationPlayer* animation = Player.Get()) {
        auto* skeleton = animation->GetComponent<Platform::Ui::SkeletonGraphic>();
        // Null when track 0 has nothing on it, which the dump shows as a null "track0".
        const Platform::Ui::TrackEntry* track =
            skeleton != nullptr ? skeleton->GetAnimationState().GetCurrent(0) : nullptr;
        player = {{"playing", animation->playing()},
                  {"currentAnimationIndex", animation->currentAnimationIndex()},
                  {"track0", track != nullptr ? Json(track->Animation()) : Json(nullptr)},
                  {"alpha", skeleton != nullptr ? skeleton->Alpha() : 0.0F}};
    }
    dump["player"] = std::move(player);
    Json followers = Json::array();
    for (const auto& follower : Followers) {
        if (follower) {
            followers.push_back({{"name", follower->GetGameObject().Name()},
                                 {"active", follower->GetGameObject().ActiveSelf()}});
        }
    }
    dump["followers"] = std::move(followers);
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::UI::Samples
