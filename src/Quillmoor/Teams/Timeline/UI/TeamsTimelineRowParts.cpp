/*
 * Holds the steps that different rows share: wiring and drawing the avatar, choosing a sentence
 * variant and writing a player's name. The functions keep no state; the template's parameter
 * values, which have to outlast a call, come in as a map owned by the row. Each function does
 * nothing when the view it works on is missing.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineRowParts.h"

#include "Platform/Di/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Quillmoor/PlayerProfile/UI/IPlayerAvatarPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageVariantPicker.h"

namespace Tarnwick::Quillmoor::Teams::Timeline::TeamsTimelineRowParts {

void InjectAvatar(Platform::Engine::Component* avatarView, Platform::Di::Container& container) {
    // The cast gives null for a null view as well as for one without the interface, so one test
    // covers both.
    if (auto* injectable = dynamic_cast<Platform::Di::IInjectable*>(avatarView)) {
        injectable->InjectDependencies(container);
    }
}

void DrawAvatar(Platform::Engine::Component* avatarView,
                const PlayerProfile::IReadOnlyPublicProfile& profile) {
    if (auto* avatar = dynamic_cast<PlayerProfile::IPlayerAvatarPresenter*>(avatarView)) {
        avatar->UpdateAvatarVisuals(profile);
    }
}

void SetVariantTerm(Platform::Localization::Localize* sentence, const std::vector<std::string>& variants,
                    Platform::DateTime time) {
    if (sentence == nullptr || variants.empty()) {
        return;
    }
    // The empty list is turned away above because Pick answers 0 for a count of 0, which would
    // index past the end.
    const int index = TeamsTimelineMessageVariantPicker::Pick(time, static_cast<int>(variants.size()));
    sentence->SetTerm(variants[static_cast<std::size_t>(index)]);
}

void SetNameParameter(Platform::Localization::LocalizationParamsManager* parameters, TemplateParameters& kept,
                      const std::string& key, const Tarnwick::Common::Option<std::string>& name) {
    if (parameters == nullptr) {
        return;
    }
    // Has to come before the first write to the key, or a player's name would be kept as the
    // template's value. An empty optional records that the template had no such parameter.
    if (kept.find(key) == kept.end()) {
        std::optional<std::pair<std::string, bool>> value;
        if (auto text = parameters->GetParameterValue(key)) {
            value.emplace(std::move(*text), parameters->IsParameterLocalized(key));
        }
        kept.emplace(key, std::move(value));
    }
    // With a template value of "Friend", a message naming "Ann" writes "Ann", and a later one
    // without a name writes "Friend" again with its original localized flag.
    if (name.HasValue()) {
        parameters->SetParameterValue(key, name.GetOrElse(std::string()), false);
    } else if (const auto& value = kept[key]) {
        parameters->SetParameterValue(key, value->first, value->second);
    } else {
        parameters->RemoveParameter(key);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline::TeamsTimelineRowParts
