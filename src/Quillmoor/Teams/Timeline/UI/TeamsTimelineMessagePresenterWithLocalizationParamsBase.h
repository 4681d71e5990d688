/*
 * Lets a row put a player's name into its sentence and fall back to the template's own value when
 * there is no name. Derived rows call SetNameParameter from their Setup; the shared row helper
 * does the writing, while this class holds the memory it needs for each row.
 */
#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterBaseOf.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineRowParts.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A row whose sentence names players through parameters.
template <class TMessage>
class TeamsTimelineMessagePresenterWithLocalizationParamsBase
    : public TeamsTimelineMessagePresenterBaseOf<TMessage> {
public:
    // Template settings: the parameters of the sentence's text.
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> MessageParamsManager;

protected:
    TeamsTimelineMessagePresenterWithLocalizationParamsBase() = default;
    TeamsTimelineMessagePresenterWithLocalizationParamsBase(
        const TeamsTimelineMessagePresenterWithLocalizationParamsBase&) = default;

    void SetNameParameter(const std::string& key, const Tarnwick::Common::Option<std::string>& name) {
        TeamsTimelineRowParts::SetNameParameter(MessageParamsManager.Get(), *templateParameters_, key, name);
    }

private:
    // Has to last as long as the row and must not be cleared between messages: once a name has
    // been written over a parameter, the template's value is kept only here.
    Platform::Engine::RuntimeOnly<TeamsTimelineRowParts::TemplateParameters> templateParameters_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
