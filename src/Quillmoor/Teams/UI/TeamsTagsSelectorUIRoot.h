#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/ITeamsTagConfig.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectorUIHandle.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectorUIResult.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Engine {
class Transform;
}
namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Teams {

class TeamsTagPresenter;

// Every tag as a chip to pick up to the handle's limit, on a copy of the selection: confirm hands the
// picks back in the order they were made; close, the background or back hand back nothing.
class TeamsTagsSelectorUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<TeamsTagsSelectorUIHandle, TeamsTagsSelectorUIResult> {
public:
    using Result = TeamsTagsSelectorUIResult;
    static constexpr std::string_view TypeName = "TeamsTagsSelectorUIRoot";

    TeamsTagsSelectorUIRoot() = default;
    TeamsTagsSelectorUIRoot(const TeamsTagsSelectorUIRoot&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ConfirmButton;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> TagsParent;
    Platform::Engine::ObjectRef<TeamsTagPresenter> TagTemplate;
    Platform::Engine::ObjectRef<Platform::Ui::Text> SelectAmountText;

    [[nodiscard]] const TeamsTagList& SelectedTags() const { return *selectedTags_; }
    [[nodiscard]] const TeamsTagList& AvailableTags() const;
    [[nodiscard]] int32_t MaxTagsAmount() const;
    [[nodiscard]] bool IsOpen() const;
    // The chips in list order, for the automation dump.
    [[nodiscard]] std::vector<TeamsTagPresenter*> Chips() const;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    void OnTagClicked(TeamsTagPresenter& chip, const std::shared_ptr<const ITeamsTagConfig>& tag);
    void UpdateAmountText();

    Platform::Engine::RuntimeOnly<TeamsTagList> selectedTags_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<TeamsTagPresenter>>> chips_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::Teams
