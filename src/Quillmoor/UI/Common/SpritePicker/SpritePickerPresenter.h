#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::UI {

class SpritePickerCollectionPresenter;
class SpritePickerEntryPresenter;

// The grid of a sprite picker: shows the catalog's sprites in its own order, keeps exactly one of them
// highlighted once the player taps one, and hands out the highlighted key at the confirm click. Each entry
// is named "Entry_<key>"; a key the catalog repeats shows once, as its first entry.
class SpritePickerPresenter : public Platform::Engine::Component {
public:
    using EntryCreatedEvent = Platform::Event<const SpriteCatalog::KeyValuePair&,
                                              Platform::Engine::GameObject&, SpritePickerEntryPresenter&>;

    // Template settings.
    std::shared_ptr<SpriteCatalog> Catalog;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ConfirmButton;
    Platform::Engine::ObjectRef<UI::SpritePickerCollectionPresenter> CollectionPresenter;

    // Raised for every entry once it shows its sprite and highlight; subscribe before Init to see them all.
    [[nodiscard]] EntryCreatedEvent& OnEntryCreated() { return *onEntryCreated_; }

    void Init(const Common::Option<std::string>& selection);
    void HandleEntryCreated(SpritePickerEntryPresenter& presenter,
                            const SpriteCatalog::KeyValuePair& context);
    void HandleEntryClicked(const std::string& key);
    // Completes at the next confirm click with the key highlighted then; cancelled with `ct`.
    [[nodiscard]] Platform::Async::Task<Common::Option<std::string>> PickSpriteKey(
        Common::Option<std::string> selected, Platform::Async::CancellationToken ct);

    [[nodiscard]] const Common::Option<std::string>& SelectedKey() const { return selectedKey; }
    [[nodiscard]] const std::unordered_map<std::string,
                                           Platform::Engine::ObjectRef<SpritePickerEntryPresenter>>&
    Presenters() const {
        return *presenters;
    }

protected:
    Platform::Engine::RuntimeOnly<
        std::unordered_map<std::string, Platform::Engine::ObjectRef<SpritePickerEntryPresenter>>>
        presenters;
    Common::Option<std::string> selectedKey;

private:
    [[nodiscard]] SpritePickerEntryPresenter* FindPresenter(const std::string& key) const;

    Platform::Engine::RuntimeOnly<EntryCreatedEvent> onEntryCreated_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> clicks_;
};

}  // namespace Tarnwick::Quillmoor::UI
