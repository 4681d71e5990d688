#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/ITeamsTagConfig.h"

namespace Platform::Ui {
class Button;
class FlowLayoutGroup;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Teams {

class ITeamsTagsSelectionController;
class TeamsTagPresenter;

// The inline tag picker of the forms and the search filter: the featured tags always, the picked ones
// besides, and a more-tags button at the end that opens the full list.
class TeamsTagsSelectionPresenter final : public Platform::Engine::Component {
public:
    using TagPtr = std::shared_ptr<const ITeamsTagConfig>;

    TeamsTagsSelectionPresenter() = default;
    TeamsTagsSelectionPresenter(const TeamsTagsSelectionPresenter&) = default;

    // Template settings; the more-tags button is the container's last child.
    Platform::Engine::ObjectRef<Platform::Ui::FlowLayoutGroup> TagsContainer;
    Platform::Engine::ObjectRef<Platform::Ui::Button> MoreTagsButton;
    Platform::Engine::ObjectRef<TeamsTagPresenter> TagTemplate;

    void Init(std::shared_ptr<ITeamsTagsSelectionController> teamsTagsSelectionController);
    // At least one tag may always be picked.
    void Setup(const TeamsTagList& selectedTags, int32_t maxSelectedTagsCount);

    [[nodiscard]] const TeamsTagList& SelectedTags() const { return *selectedTags_; }
    [[nodiscard]] int32_t SelectedTagsCount() const { return static_cast<int32_t>(selectedTags_->size()); }
    [[nodiscard]] int32_t MaxSelectedTagsCount() const { return *maxSelectedTagsCount_; }
    // After every single pick or drop.
    [[nodiscard]] Platform::Event<>& TagsSelectionChanged() { return *tagsSelectionChanged_; }
    // The chip shown for a tag, if any.
    [[nodiscard]] TeamsTagPresenter* ChipOf(const TagPtr& tag) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Chip {
        Platform::Engine::ObjectRef<TeamsTagPresenter> presenter;
        Platform::Subscription clicked;
    };

    TeamsTagPresenter& GetOrCreateChip(const TagPtr& tag);
    void ReplaceSelection(const TeamsTagList& tags);
    void Select(const TagPtr& tag);
    void Deselect(const TagPtr& tag);
    void OnChipClicked(const TagPtr& tag);
    [[nodiscard]] Platform::Async::Task<> ShowPicker(Platform::Async::CancellationToken ct);

    Platform::Engine::RuntimeOnly<std::map<TagPtr, Chip>> tagPresenters_;
    Platform::Engine::RuntimeOnly<TeamsTagList> selectedTags_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<ITeamsTagsSelectionController>>
        teamsTagsSelectionController_;
    Platform::Engine::RuntimeOnly<int32_t> maxSelectedTagsCount_;
    Platform::Engine::RuntimeOnly<Platform::Event<>> tagsSelectionChanged_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> moreTagsClicked_;
};

}  // namespace Tarnwick::Quillmoor::Teams
