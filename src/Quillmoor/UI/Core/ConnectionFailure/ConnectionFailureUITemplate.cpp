/*
 * Builds the connection-failure screen in code and registers that builder in the asset catalog
 * under a fixed address. Build creates the root component first, then the frame and its contents,
 * and hands the root the two controls it uses at run time.
 */
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUITemplate.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"

namespace Tarnwick::General::UI {

namespace {

using Platform::Engine::Vector2;

constexpr int UiLayer = 5;

}  // namespace

void ConnectionFailureUITemplate::Build(Platform::Engine::GameObject& root) {
    // Named after the screen rather than its address, so its objects read "ConnectionFailureUIRoot/...".
    root.SetName(std::string(ConnectionFailureUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    // The component has to exist before the frame, because BuildFrame and the setters below take
    // it.
    auto& screen = root.AddComponent<ConnectionFailureUIRoot>();

    auto& content = Tarnwick::UI::MessageScreenTemplate::BuildFrame(root, screen, Vector2(900, 760));
    Tarnwick::UI::MessageScreenTemplate::AddText(content, "Title", TitleTerm, 60, Vector2(820, 90), 270);
    Tarnwick::UI::MessageScreenTemplate::AddText(content, "Message", MessageTerm, 42, Vector2(820, 260), 70);
    // Init finds the label through this reference, to write the code into it or hide it. Without
    // the reference it leaves the error code out.
    screen.SetErrorCodeText(&Tarnwick::UI::MessageScreenTemplate::AddText(content, "ErrorCodeText", "", 34,
                                                                          Vector2(820, 50), -110));
    // Idle throws if this button was never set, so the screen can't wait for the player without
    // it.
    screen.SetOkButton(&Tarnwick::UI::MessageScreenTemplate::AddButton(content, "OkButton", OkTerm, -260));
}

void ConnectionFailureUITemplate::Register() {
    // Checking first makes repeated calls harmless and leaves a template already registered under
    // the address in place.
    if (!Platform::Assets::AssetCatalog::Contains(Address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(Address), &Build);
    }
}

}  // namespace Tarnwick::General::UI
