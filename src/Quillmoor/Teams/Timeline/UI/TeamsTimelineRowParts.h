#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"

#include "Platform/Core/DateTime.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class Component;
}
namespace Platform::Localization {
class LocalizationParamsManager;
class Localize;
}  // namespace Platform::Localization
namespace Tarnwick::Quillmoor::PlayerProfile {
class IReadOnlyPublicProfile;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

// What the feed's rows share: the avatar view (an IPlayerAvatarPresenter held as a component) and the
// sentence variants.
namespace TeamsTimelineRowParts {

void InjectAvatar(Platform::Engine::Component* avatarView, Platform::Di::Container& container);
void DrawAvatar(Platform::Engine::Component* avatarView,
                const PlayerProfile::IReadOnlyPublicProfile& profile);
// The variant the message time picks; without variants the sentence keeps its template's term.
void SetVariantTerm(Platform::Localization::Localize* sentence, const std::vector<std::string>& variants,
                    Platform::DateTime time);

// The values a row's template gave its parameters (value and whether it is a term), kept per key on first
// use.
using TemplateParameters = std::map<std::string, std::optional<std::pair<std::string, bool>>>;
// A name goes in as it is, never taken as a term. Without one the parameter is the template's again, so a
// reused row never shows the player of the message it showed before.
void SetNameParameter(Platform::Localization::LocalizationParamsManager* parameters, TemplateParameters& kept,
                      const std::string& key, const Tarnwick::Common::Option<std::string>& name);

}  // namespace TeamsTimelineRowParts

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
