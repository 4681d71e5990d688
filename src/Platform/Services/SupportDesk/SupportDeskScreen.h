#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/KeyClaim.h"

namespace Platform::Services::SupportDesk {

// The local desk's overlay: "Title", one line per tag and custom field ("Lines/Line<n>") and
// "CloseButton"; Escape closes it too, and
// reaches nothing below it while it is open.
class SupportDeskScreen final : public Engine::Component {
public:
    static constexpr const char* Name = "SupportDeskScreen";

    // Opens the screen on its own canvas above the game's screens.
    static SupportDeskScreen& Open(const std::string& title, const std::vector<std::string>& lines);

    void Update() override;
    void Close();

private:
    bool closed_ = false;
    // Held until the screen is gone, so the press that closes it closes nothing else that frame.
    Engine::KeyClaim escape_{Engine::KeyCode::Escape};
};

}  // namespace Platform::Services::SupportDesk
