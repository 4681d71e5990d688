#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/PlayerProfile/PlayerProfileTypeDefitions.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

class DeclineReasonPresenter;

// The rows of refusal reasons under the name field, newest first; each row is named "Reason_<Name>".
class DeclineReasonView : public Platform::Engine::Component {
public:
    using NameDeclineReasonType = PlayerProfileTypeDefitions::NameDeclineReasonType;

    // Template setting.
    Platform::Engine::ObjectRef<DeclineReasonPresenter> DeclineReasonPresenterTemplate;

    // Steady rows for exactly these reasons; rows that remove themselves are left to finish.
    void UpdateView(const std::vector<NameDeclineReasonType>& reasons);
    // A row that removes itself.
    void SetUpFading(NameDeclineReasonType reason);
    void ClearAll();
    DeclineReasonPresenter& CreateDeclineReasonPresenter(NameDeclineReasonType reason, bool fading);
    void DeletePresenter(const Platform::Engine::ObjectRef<DeclineReasonPresenter>& presenter);
    void CleanOldDeletedOnes();

private:
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<DeclineReasonPresenter>>>
        _presenters;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
