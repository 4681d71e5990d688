/*
 * Runs the screen where the player picks tags from the full list. Init copies the handle's
 * selection and makes a chip per available tag; taps then edit only that copy and the amount text.
 * IdleWithResult waits for the first of confirm, close or background, and only confirm returns the
 * copy, so the handle's own list stays as it was. Tags are compared by pointer.
 */
#include "Quillmoor/Teams/UI/TeamsTagsSelectorUIRoot.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"

namespace Tarnwick::Quillmoor::Teams {

const TeamsTagList& TeamsTagsSelectorUIRoot::AvailableTags() const {
    return UIHandle()->AvailableTags();
}

int32_t TeamsTagsSelectorUIRoot::MaxTagsAmount() const {
    return UIHandle()->MaxTagsAmount();
}

bool TeamsTagsSelectorUIRoot::IsOpen() const {
    const auto& handle = UIHandle();
    // Once the exit from idle has completed the screen counts as closed, even if its object is
    // still active.
    return handle != nullptr && GetGameObject().ActiveInHierarchy() && !handle->OnExitIdle().IsCompleted();
}

// Chips that no longer exist are left out, so the result can be shorter than the list of available
// tags.
std::vector<TeamsTagPresenter*> TeamsTagsSelectorUIRoot::Chips() const {
    std::vector<TeamsTagPresenter*> chips;
    for (const auto& chip : *chips_) {
        if (chip) {
            chips.push_back(chip.Get());
        }
    }
    return chips;
}

void TeamsTagsSelectorUIRoot::Init() {
    *selectedTags_ = UIHandle()->SelectedTags();
    subscriptions_->clear();
    chips_->clear();
    if (TagTemplate && TagsParent) {
        for (const auto& tag : AvailableTags()) {
            TeamsTagPresenter* chip = Platform::Engine::Object::Instantiate(*TagTemplate, TagsParent.Get());
            // Named after its tag, so each chip has a path of its own.
            chip->GetGameObject().SetName(tag->Identifier());
            chip->GetGameObject().SetActive(true);
            chip->Setup(tag);
            subscriptions_->push_back(chip->OnClick().Subscribe(
                [this](TeamsTagPresenter& pressed, const std::shared_ptr<const ITeamsTagConfig>& pressedTag) {
                    OnTagClicked(pressed, pressedTag);
                }));
            // Has to come after Setup, which paints the chip unselected.
            const bool selected =
                std::find(selectedTags_->begin(), selectedTags_->end(), tag) != selectedTags_->end();
            chip->SetSelectedState(selected);
            chips_->emplace_back(chip);
        }
    }
    UpdateAmountText();
}

// New picks go to the end and a drop closes the gap, which keeps the order of picking. With a
// limit of 3 and A, B, C picked, a tap on D does nothing; after A is dropped, D can be added and
// the list is B, C, D.
void TeamsTagsSelectorUIRoot::OnTagClicked(TeamsTagPresenter& chip,
                                           const std::shared_ptr<const ITeamsTagConfig>& tag) {
    auto& selected = *selectedTags_;
    const auto found = std::find(selected.begin(), selected.end(), tag);
    if (found != selected.end()) {
        selected.erase(found);
        chip.SetSelectedState(false);
    } else if (static_cast<int32_t>(selected.size()) < MaxTagsAmount()) {
        selected.push_back(tag);
        chip.SetSelectedState(true);
    }
    UpdateAmountText();
}

void TeamsTagsSelectorUIRoot::UpdateAmountText() {
    if (SelectAmountText) {
        // Two picks out of three show as "2/3".
        SelectAmountText->SetText(fmt::format("{0}/{1}", selectedTags_->size(), MaxTagsAmount()));
    }
}

Platform::Async::Task<TeamsTagsSelectorUIResult> TeamsTagsSelectorUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    // The waits end when the caller cancels or when this object is destroyed, whichever comes
    // first.
    auto idle = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(
        ct, GetCancellationTokenOnDestroy());
    auto confirm = ConfirmButton->OnClickAsync(idle.Token());
    auto close = CloseButton->OnClickAsync(idle.Token());
    auto background = OnBackgroundClickAsync(idle.Token());
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // The result is the position in this argument list, so confirm has to stay first for the test
    // against 0 below.
    auto any = Platform::Async::WhenAny(confirm, close, background);
    const int first = co_await any;
    // Ends the two waits that lost.
    idle.Cancel();
    // Must come before selectedTags_ is read, as the screen may have been destroyed during the
    // wait.
    ThrowIfDestroyed(self);
    if (first == 0) {
        // Confirming with nothing picked still returns an option that holds a list, an empty one,
        // which differs from the empty option returned on close.
        co_return TeamsTagsSelectorUIResult(Tarnwick::Common::Option<TeamsTagList>(*selectedTags_));
    }
    co_return TeamsTagsSelectorUIResult();
}

void TeamsTagsSelectorUIRoot::HandleAndroidBackButtonPressed() {
    if (CloseButton) {
        // Pressing the real button lets the wait in IdleWithResult end just as a tap on close
        // would.
        CloseButton->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
