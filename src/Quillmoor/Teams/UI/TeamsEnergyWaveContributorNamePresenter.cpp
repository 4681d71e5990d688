/*
 * Shows one name in a label by passing it as a localization parameter, either at once or with a
 * rolling change. Setup writes the name and switches the alpha directly. TweenSetName first clones
 * the label with its old text, sends the clone up and away, and only then writes the new name and
 * fades the label itself in. Both paths write through SetContributorName, and ShownName reads the
 * same parameter back, so the text has no second copy here.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWaveContributorNamePresenter.h"

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsEnergyWaveContributorNamePresenter::TeamsEnergyWaveContributorNamePresenter() = default;
TeamsEnergyWaveContributorNamePresenter::TeamsEnergyWaveContributorNamePresenter(
    const TeamsEnergyWaveContributorNamePresenter& other) = default;
TeamsEnergyWaveContributorNamePresenter::~TeamsEnergyWaveContributorNamePresenter() = default;

void TeamsEnergyWaveContributorNamePresenter::Awake() {
    ResolveDefaults();
}

void TeamsEnergyWaveContributorNamePresenter::ResolveDefaults() {
    // References that are already set are kept; only empty ones are looked up on this object.
    if (!RectTransform) {
        RectTransform = GetComponent<Platform::Ui::RectTransform>();
    }
    if (!ContributorNameParamsManager) {
        ContributorNameParamsManager = GetComponent<Platform::Localization::LocalizationParamsManager>();
    }
    if (!CanvasGroup) {
        CanvasGroup = GetComponent<Platform::Ui::CanvasGroup>();
    }
}

void TeamsEnergyWaveContributorNamePresenter::SetContributorName(const std::string& name) {
    if (auto* params = ContributorNameParamsManager.Get()) {
        // Taken as it is: a town name is no term.
        params->SetParameterValue(PlayerNameParamKey, name, false);
    }
}

std::string TeamsEnergyWaveContributorNamePresenter::ShownName() const {
    auto* params = ContributorNameParamsManager.Get();
    return params != nullptr ? params->GetParameterValue(PlayerNameParamKey).value_or("") : std::string();
}

void TeamsEnergyWaveContributorNamePresenter::Setup(const Tarnwick::Common::Option<std::string>& name) {
    SetContributorName(name.GetOrElse(std::string()));
    if (auto* group = CanvasGroup.Get()) {
        group->SetAlpha(name.HasValue() ? 1.0F : 0.0F);
    }
}

void TeamsEnergyWaveContributorNamePresenter::TweenSetName(const Tarnwick::Common::Option<std::string>& name,
                                                           float duration) {
    // The clone is taken before SetContributorName runs below; the other way round it would leave
    // showing the new name. Without a rect there is no clone, and the name simply changes.
    auto* rect = RectTransform.Get();
    if (rect != nullptr) {
        // The copy keeps showing the old name on its way out.
        auto* copy = Platform::Engine::Object::Instantiate(GetGameObject(), &GetTransform());
        // The clone is only a picture of the old label, so its own presenter goes at once and
        // cannot act on it.
        if (auto* own = copy->GetComponent<TeamsEnergyWaveContributorNamePresenter>()) {
            Platform::Engine::Object::DestroyImmediate(own);
        }
        // Copies of earlier names still on their way out are not copied again.
        std::vector<Platform::Engine::GameObject*> leftovers;
        // The children are gathered before any is destroyed, since destroying them during the walk
        // would shift the indexes and the child count.
        for (int i = 0; i < copy->GetTransform().ChildCount(); ++i) {
            leftovers.push_back(&copy->GetTransform().GetChild(i)->GetGameObject());
        }
        for (auto* leftover : leftovers) {
            Platform::Engine::Object::DestroyImmediate(leftover);
        }
        const float height = rect->GetRect().height;
        if (auto* copyRect = copy->GetComponent<Platform::Ui::RectTransform>()) {
            copyRect->Set(Platform::Engine::Vector2(0.5F, 0.5F), Platform::Engine::Vector2(0.5F, 0.5F),
                          Platform::Engine::Vector2(0.5F, 0.5F), Platform::Engine::Vector2(0, 0),
                          rect->GetRect().Size());
            // The move is relative to the centred start at 0, so a label 40 high sends its clone
            // from y 0 to y 40.
            Platform::Tween::AnchorPosY(*copyRect, height, duration).SetRelative();
        }
        auto& copyGroup = copy->GetOrAddComponent<Platform::Ui::CanvasGroup>();
        // The clone starts opaque even if the label was copied halfway through a fade.
        copyGroup.SetAlpha(1);
        // The callback runs after `duration`, when the clone may already be gone, so it holds a
        // reference and checks it instead of keeping the raw pointer.
        Platform::Engine::ObjectRef<Platform::Engine::GameObject> leaving(copy);
        Platform::Tween::Fade(copyGroup, 0, duration).OnComplete([leaving] {
            if (auto* object = leaving.Get()) {
                Platform::Engine::Object::Destroy(object);
            }
        });
    }
    SetContributorName(name.GetOrElse(std::string()));
    if (auto* group = CanvasGroup.Get()) {
        Platform::Tween::Fade(*group, 1, duration);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
