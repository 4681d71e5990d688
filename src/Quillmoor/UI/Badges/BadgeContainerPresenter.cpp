/*
 * Keeps the pictures in the slots in step with the badge controller. Setup subscribes to its
 * change event, and each change runs a full redraw: it asks for as many badges as there are live
 * slots, hides and detaches the pictures it has, destroys those no longer wanted, then places one
 * picture per badge. Pictures persist between redraws, whereas click subscriptions are renewed
 * each time a picture is placed. OnDestroy ends the subscriptions, whose callbacks would otherwise
 * outlive the component.
 */
#include "Quillmoor/UI/Badges/BadgeContainerPresenter.h"

#include <algorithm>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"
#include "Quillmoor/UI/Badges/IBadgeLoader.h"
#include "Quillmoor/UI/Badges/IBadgePresenter.h"
#include "Quillmoor/UI/Badges/ITimedBadge.h"

namespace Tarnwick::Quillmoor::UI::Badges {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;

constexpr float kInset = 5;

// The anchors span the slot, so the picture follows its size: a slot of 100 by 80 gives a picture
// of 90 by 70. An object without a RectTransform is only reparented.
void StretchOver(GameObject& picture, Transform& slot) {
    picture.GetTransform().SetParent(&slot, false);
    if (auto* rect = picture.GetComponent<Platform::Ui::RectTransform>()) {
        rect->SetAnchors(Vector2(0, 0), Vector2(1, 1));
        rect->SetOffsetMin(Vector2(kInset, kInset));
        rect->SetOffsetMax(Vector2(-kInset, -kInset));
    }
}

}  // namespace

void BadgeContainerPresenter::Setup(Platform::Di::Container& container,
                                    std::shared_ptr<IBadgeController> badgeController) {
    *container_ = container.weak_from_this();
    *badgeController_ = std::move(badgeController);
    // Setup may run again; dropping the old subscription first keeps one change from redrawing
    // twice. With no controller the component stays unsubscribed.
    updateSubscription_->Dispose();
    if (*badgeController_) {
        *updateSubscription_ = (*badgeController_)->UpdateBadges().Subscribe([this] { UpdateBadges(); });
        // Badges registered before the screen was built show at once, not at the next change.
        UpdateBadges();
    }
}

std::vector<Transform*> BadgeContainerPresenter::GetBadgeSlots(const std::vector<Transform*>& slots,
                                                               int /*usedCount*/) {
    return slots;
}

// Null matches nothing, because entries are only made for a real presenter; callers may therefore
// pass the result of GetComponent unchecked.
void BadgeContainerPresenter::Forget(IBadgePresenter* presenter) {
    std::erase_if(*presenterClickSubscriptions_, [presenter](ClickSubscription& entry) {
        if (entry.presenter != presenter) {
            return false;
        }
        entry.subscription.Dispose();
        return true;
    });
}

// Returns the badge's existing picture, matched by identity, or makes and records a new one.
// Injection happens only on making, so a reused picture is not injected again.
GameObject* BadgeContainerPresenter::PictureFor(const std::shared_ptr<ITimedBadge>& badge) {
    const auto known = std::find_if(presenters_->begin(), presenters_->end(),
                                    [&badge](const Picture& picture) { return picture.badge == badge; });
    if (known != presenters_->end()) {
        return known->object.Get();
    }
    const auto loader = badge->BadgeLoader();
    GameObject* made = loader ? loader->InstantiateBadgeTemplate(GetTransform()).GetOrElse(nullptr) : nullptr;
    // A failure is not recorded, which is what lets a later call try the loader again.
    if (made == nullptr) {
        return nullptr;  // tried again at the next redraw
    }
    presenters_->push_back(Picture{badge, made});
    if (auto* presenter = made->GetComponent<IBadgePresenter>()) {
        // The container is held weakly; if it is gone the picture is still used, without
        // injection.
        if (const auto container = container_->lock()) {
            container->Inject(*presenter);
        }
    } else {
        TWDebug::LogError("The badge picture \"" + made->Name() + "\" has no badge presenter", made);
    }
    return made;
}

void BadgeContainerPresenter::UpdateBadges() {
    const auto& controller = *badgeController_;
    if (!controller) {
        return;
    }
    // Dead slots are left out, so the badges close up: with the second of three slots gone, two
    // badges take the first and the third.
    std::vector<Transform*> slots;
    for (const auto& slot : badgeSlots) {
        if (Transform* live = slot.Get()) {
            slots.push_back(live);
        }
    }
    const auto wanted = controller->GetPrioritizedBadges(static_cast<int>(slots.size()));

    std::vector<Picture> kept;
    for (auto& picture : *presenters_) {
        GameObject* object = picture.object.Get();
        const bool stillWanted = std::find(wanted.begin(), wanted.end(), picture.badge) != wanted.end();
        if (object != nullptr) {
            // Hiding and detaching everything first empties the slots, so a badge that moves up
            // leaves no picture behind in its old slot. Pictures still in use are shown again
            // below.
            object->SetActive(false);
            object->GetTransform().SetParent(&GetTransform(), false);
            if (!stillWanted) {
                // Must precede Destroy, so that no click entry keeps a pointer to a destroyed
                // presenter.
                Forget(object->GetComponent<IBadgePresenter>());
                Platform::Engine::Object::Destroy(object);
            }
        }
        // A picture whose object was destroyed elsewhere is dropped even if its badge is wanted;
        // PictureFor then makes a new one.
        if (object != nullptr && stillWanted) {
            kept.push_back(std::move(picture));
        }
    }
    *presenters_ = std::move(kept);

    const int count = static_cast<int>(std::min(slots.size(), wanted.size()));
    // An override may reorder the slots or return fewer than count, so the loop below checks both
    // limits. With 3 slots and 2 badges, count is 2 and one slot stays empty.
    const std::vector<Transform*> chosen = GetBadgeSlots(slots, count);
    for (int i = 0; i < count && i < static_cast<int>(chosen.size()); ++i) {
        const auto& badge = wanted[static_cast<std::size_t>(i)];
        GameObject* picture = PictureFor(badge);
        // The slot stays empty for this redraw; the next badge keeps its own slot and does not
        // move up.
        if (picture == nullptr) {
            continue;
        }
        picture->SetActive(true);
        StretchOver(*picture, *chosen[static_cast<std::size_t>(i)]);
        auto* presenter = picture->GetComponent<IBadgePresenter>();
        if (presenter == nullptr) {
            continue;
        }
        presenter->UpdateBadge(*badge);
        // Drops the subscription from the previous redraw before adding a new one. Without this, a
        // picture drawn three times would run its action three times per tap.
        Forget(presenter);
        badge->BadgeClicked().MatchSome([this, presenter](const std::function<void()>& action) {
            presenterClickSubscriptions_->push_back(ClickSubscription{
                presenter,
                presenter->OnClick().Subscribe([action](const Platform::Reactive::Unit&) { action(); })});
        });
    }
}

// The update callback captures this, so it must not remain subscribed once the component is gone.
void BadgeContainerPresenter::OnDestroy() {
    updateSubscription_->Dispose();
    for (auto& entry : *presenterClickSubscriptions_) {
        entry.subscription.Dispose();
    }
    presenterClickSubscriptions_->clear();
}

}  // namespace Tarnwick::Quillmoor::UI::Badges
