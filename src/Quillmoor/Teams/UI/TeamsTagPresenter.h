#pragma once

#include <memory>

#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Teams/ITeamsTagConfig.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Teams {

// One tag chip: its label, a selected and an unselected look, and a press that tells who listens.
class TeamsTagPresenter final : public Platform::Engine::Component {
public:
    using TagPtr = std::shared_ptr<const ITeamsTagConfig>;

    struct DisplayParams {
        bool Selected = false;
        bool Interactable = true;
    };

    TeamsTagPresenter() = default;
    TeamsTagPresenter(const TeamsTagPresenter&) = default;

    // Template settings. Our buttons tint rather than swap sprites on press, so each look is the chip's
    // sprite with its tint.
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    // Localised by the tag's term.
    Platform::Engine::ObjectRef<Platform::Ui::Text> TagText;
    Platform::Ui::SpritePtr UnselectedNormalSprite;
    Platform::Ui::Color UnselectedColor = Platform::Ui::Color::White();
    Platform::Ui::SpritePtr SelectedNormalSprite;
    Platform::Ui::Color SelectedColor = Platform::Ui::Color::White();

    void Setup(TagPtr tag);
    void Setup(TagPtr tag, DisplayParams displayParams);
    void SetSelectedState(bool selected);
    void SetInteractable(bool interactable);

    [[nodiscard]] const TagPtr& TagConfig() const { return *tagConfig_; }
    [[nodiscard]] bool IsSelected() const { return *selected_; }
    // The chip pressed, with its tag.
    [[nodiscard]] Platform::Event<TeamsTagPresenter&, TagPtr>& OnClick() { return *onClick_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::RuntimeOnly<TagPtr> tagConfig_;
    Platform::Engine::RuntimeOnly<bool> selected_;
    Platform::Engine::RuntimeOnly<Platform::Event<TeamsTagPresenter&, TagPtr>> onClick_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> clicked_;
};

}  // namespace Tarnwick::Quillmoor::Teams
