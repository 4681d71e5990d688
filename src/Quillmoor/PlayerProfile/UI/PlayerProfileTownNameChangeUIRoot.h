#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/PlayerProfile/PlayerProfileTypeDefitions.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileTownNameChangeUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class InputField;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::UI::Common {
class BooleanSceneObjectGroup;
}

namespace Tarnwick::Quillmoor::PlayerProfile {

class DeclineReasonView;

// Where the player types a new town name: every change is checked against the local rules, each refusal
// shows as a row, a keystroke that breaks a blocking rule is undone, and the price shows free or in gems.
// Confirming sends the name; an accepted one closes the screen, too few gems shake the button, a refusal
// shows the server's reason. Only the close button or back leave otherwise; the background does not.
class PlayerProfileTownNameChangeUIRoot final
    : public Tarnwick::UI::UIRootBase<PlayerProfileTownNameChangeUIHandle> {
public:
    using NameDeclineReasonType = PlayerProfileTypeDefitions::NameDeclineReasonType;

    static constexpr std::string_view TypeName = "PlayerProfileTownNameChangeUIRoot";
    // The shake when gems are short.
    static constexpr float ShakeSeconds = 0.25F;
    static constexpr float ShakeStrength = 25.0F;
    static constexpr int ShakeVibrato = 25;

    PlayerProfileTownNameChangeUIRoot() = default;
    PlayerProfileTownNameChangeUIRoot(const PlayerProfileTownNameChangeUIRoot&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ChangeNameButton;
    Platform::Engine::ObjectRef<Platform::Ui::InputField> NameInputField;
    Platform::Engine::ObjectRef<Platform::Ui::Text> NameChangeCostText;
    Platform::Engine::ObjectRef<Tarnwick::UI::Common::BooleanSceneObjectGroup> FreeNameChangeCostGroup;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ButtonContainer;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> LoadingIndicator;
    Platform::Engine::ObjectRef<PlayerProfile::DeclineReasonView> DeclineReasonView;
    // Reasons that undo the keystroke causing them; never one every name passes through while typed.
    std::vector<NameDeclineReasonType> BlockInputReasons;

    // "UIRoots/PlayerProfileTownNameChangeUIRoot.prefab".
    static void RegisterTemplate();

    void HandleChangeNameButtonClicked();
    void HandleNameInputFieldValueChanged(const std::string& value);
    void HandleNameInputFieldEndEdit(const std::string& value);
    void HandleNameInputFieldSelect(const std::string& value);
    void HandleNameInputFieldDeselect(const std::string& value);
    void UpdateGemCostVisual();
    void ValidateName(const std::string& value);
    [[nodiscard]] Platform::Async::Task<> UpdateTownName(Platform::Async::CancellationToken ct);

    [[nodiscard]] const std::string& LastValidName() const { return lastValidName; }

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    [[nodiscard]] Platform::Async::Task<> OnCloseRequestedAsync(Platform::Async::CancellationToken ct);
    void ShakeChangeNameButton();
    void ShowRequestFailed();

    Common::Option<Platform::Async::TaskCompletionSource<>> nameChangedTCS;
    std::string lastValidName;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
