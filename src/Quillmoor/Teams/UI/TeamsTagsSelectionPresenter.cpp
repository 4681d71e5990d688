/*
 * Keeps a list of selected tags and a map from tag to chip in step. Init makes chips for the
 * featured tags, Setup sets the limit and the starting selection, and from then on taps on chips
 * or the result of the controller's picker change the list. Tags are matched by pointer, both in
 * the list and in the map, so the controller, the callers and the picker have to share the same
 * tag objects.
 */
#include "Quillmoor/Teams/UI/TeamsTagsSelectionPresenter.h"

#include <algorithm>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/FlowLayoutGroup.h"
#include "Quillmoor/Teams/ITeamsTagsSelectionController.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamsTagsSelectionPresenter::Awake() {
    if (MoreTagsButton) {
        *moreTagsClicked_ = MoreTagsButton->OnClick().Subscribe(
            [this] { Platform::Async::Forget(ShowPicker(GetCancellationTokenOnDestroy())); });
    }
}

void TeamsTagsSelectionPresenter::OnDestroy() {
    moreTagsClicked_->Dispose();
    tagPresenters_->clear();
}

// Setup may run before or after this: tags already selected are found here, and a chip that exists
// is reused, not made twice. With a null controller there are no featured chips and the more-tags
// button does nothing.
void TeamsTagsSelectionPresenter::Init(std::shared_ptr<ITeamsTagsSelectionController> controller) {
    *teamsTagsSelectionController_ = std::move(controller);
    if (!*teamsTagsSelectionController_) {
        return;
    }
    for (const auto& tag : (*teamsTagsSelectionController_)->GetAvailableTeamsTags()) {
        const bool selected =
            std::find(selectedTags_->begin(), selectedTags_->end(), tag) != selectedTags_->end();
        if (tag && (tag->IsFeatured() || selected)) {
            (void)GetOrCreateChip(tag);
        }
    }
}

// A limit of 0 or -3 becomes 1. The limit is stored before the selection changes, so listeners
// called on the way already read the new one.
void TeamsTagsSelectionPresenter::Setup(const TeamsTagList& selectedTags, int32_t maxSelectedTagsCount) {
    *maxSelectedTagsCount_ = std::max(1, maxSelectedTagsCount);
    ReplaceSelection(selectedTags);
}

TeamsTagPresenter* TeamsTagsSelectionPresenter::ChipOf(const TagPtr& tag) const {
    const auto found = tagPresenters_->find(tag);
    return found != tagPresenters_->end() ? found->second.presenter.Get() : nullptr;
}

TeamsTagPresenter& TeamsTagsSelectionPresenter::GetOrCreateChip(const TagPtr& tag) {
    if (TeamsTagPresenter* existing = ChipOf(tag)) {
        return *existing;
    }
    Platform::Engine::Transform* container = TagsContainer ? &TagsContainer->GetTransform() : &GetTransform();
    TeamsTagPresenter* chip = Platform::Engine::Object::Instantiate(*TagTemplate, container);
    // Named after its tag, so each chip has a path of its own.
    chip->GetGameObject().SetName(tag->Identifier());
    // TagsPicker keeps the template inactive, so the copy has to be switched on.
    chip->GetGameObject().SetActive(true);
    chip->Setup(tag);
    // Just before the more-tags button, the container's last child.
    const int count = container->ChildCount();
    // The count includes the new chip, which was added at the end. With two chips and the button
    // already there it is 4, so the new chip goes to index 2 and the button moves to 3. In an
    // empty container 1 - 2 is raised to 0.
    chip->GetTransform().SetSiblingIndex(std::clamp(count - 2, 0, count));
    Chip entry;
    entry.presenter = chip;
    entry.clicked = chip->OnClick().Subscribe(
        [this](TeamsTagPresenter& /*pressed*/, const TagPtr& pressedTag) { OnChipClicked(pressedTag); });
    // ChipOf also gives null for an entry whose chip is gone, so a stale entry may still be here
    // and has to be overwritten.
    tagPresenters_->insert_or_assign(tag, std::move(entry));
    return *chip;
}

void TeamsTagsSelectionPresenter::ReplaceSelection(const TeamsTagList& tags) {
    // The new list may be the live one.
    const TeamsTagList replacement = tags;
    while (!selectedTags_->empty()) {
        Deselect(selectedTags_->back());
    }
    for (const auto& tag : replacement) {
        Select(tag);
    }
}

// Checks neither the limit nor whether the tag is selected already: OnChipClicked does both before
// calling, and ReplaceSelection takes its list as given.
void TeamsTagsSelectionPresenter::Select(const TagPtr& tag) {
    if (!tag) {
        return;
    }
    TeamsTagPresenter& chip = GetOrCreateChip(tag);
    selectedTags_->push_back(tag);
    chip.SetSelectedState(true);
    tagsSelectionChanged_->Invoke();
}

void TeamsTagsSelectionPresenter::Deselect(const TagPtr& tag) {
    const auto found = std::find(selectedTags_->begin(), selectedTags_->end(), tag);
    if (found == selectedTags_->end()) {
        return;
    }
    selectedTags_->erase(found);
    if (tag->IsFeatured()) {
        if (TeamsTagPresenter* chip = ChipOf(tag)) {
            chip->SetSelectedState(false);
        }
    } else if (const auto entry = tagPresenters_->find(tag); entry != tagPresenters_->end()) {
        if (TeamsTagPresenter* chip = entry->second.presenter.Get()) {
            Platform::Engine::Object::Destroy(&chip->GetGameObject());
        }
        tagPresenters_->erase(entry);
    }
    tagsSelectionChanged_->Invoke();
}

void TeamsTagsSelectionPresenter::OnChipClicked(const TagPtr& tag) {
    if (std::find(selectedTags_->begin(), selectedTags_->end(), tag) != selectedTags_->end()) {
        Deselect(tag);
    } else if (SelectedTagsCount() < *maxSelectedTagsCount_) {
        Select(tag);
    }
}

Platform::Async::Task<> TeamsTagsSelectionPresenter::ShowPicker(Platform::Async::CancellationToken ct) {
    // The local copy keeps the controller alive while the picker is open, even if Init replaces it
    // meanwhile.
    const auto controller = *teamsTagsSelectionController_;
    if (!controller) {
        co_return;
    }
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    auto picker = controller->ShowTagsPicker(*selectedTags_, *maxSelectedTagsCount_, ct);
    const Tarnwick::Common::Option<TeamsTagList> picked = co_await picker;
    // The component may have been destroyed during the wait, so no member may be touched before
    // this check.
    if (!self) {
        co_return;
    }
    // Runs once or not at all: a picker closed without confirming leaves the selection alone,
    // while a confirmed empty list clears it.
    for (const auto& tags : picked) {
        ReplaceSelection(tags);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
