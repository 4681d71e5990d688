#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Localization {
class LocalizationParamsManager;
}
namespace Platform::Ui {
class CanvasGroup;
class RectTransform;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Teams {

// The newest contributor's town name in the card's contributor line. A new name rolls in: the old one
// rises by the label's height and fades while the new one fades in.
class TeamsEnergyWaveContributorNamePresenter : public Platform::Engine::Component {
public:
    TeamsEnergyWaveContributorNamePresenter();
    // Out of line: the components it refers to stay declared only.
    TeamsEnergyWaveContributorNamePresenter(const TeamsEnergyWaveContributorNamePresenter& other);
    ~TeamsEnergyWaveContributorNamePresenter() override;

    // Each defaults to the component on this object.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> RectTransform;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager>
        ContributorNameParamsManager;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> CanvasGroup;
    std::string PlayerNameParamKey = "PLAYER";

    // SetName names the object itself.
    void SetContributorName(const std::string& name);
    // Hidden without a name.
    void Setup(const Tarnwick::Common::Option<std::string>& name);
    void TweenSetName(const Tarnwick::Common::Option<std::string>& name, float duration);

    // The name the label shows now.
    [[nodiscard]] std::string ShownName() const;

protected:
    void Awake() override;

private:
    void ResolveDefaults();
};

}  // namespace Tarnwick::Quillmoor::Teams
