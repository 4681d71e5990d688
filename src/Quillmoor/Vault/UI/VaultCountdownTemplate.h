#pragma once

namespace Platform::Ui {
class Text;
}
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}

namespace Tarnwick::Quillmoor::Vault {

// The vault's countdown on a text of a template: worded, with the last-chance title past the deadline.
class VaultCountdownTemplate {
public:
    VaultCountdownTemplate() = delete;

    static Time::UI::LocalizedDeadlinePresenter& AttachTo(Platform::Ui::Text& text);
};

}  // namespace Tarnwick::Quillmoor::Vault
