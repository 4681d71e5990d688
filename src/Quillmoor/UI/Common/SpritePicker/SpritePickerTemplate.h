#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerPresenter.h"

namespace Tarnwick::Quillmoor::UI {

class SpritePickerEntryPresenter;

// The look every sprite picker shares: a dimmed background, a panel ("Content") with a title, a "Grid" of
// square entries (each its sprite over a highlight frame), a "ConfirmButton" and a "CloseButton".
class SpritePickerTemplate final {
public:
    struct Options {
        std::string TitleTerm;
        std::string ConfirmTerm;
        std::shared_ptr<SpriteCatalog> Catalog;
        int Columns = 4;
        // Adds a picker's own parts to the entry template (a frame, a badge); every entry is a copy.
        std::function<void(SpritePickerEntryPresenter& entry)> DecorateEntry;
    };
    struct Parts {
        Platform::Ui::CanvasGroup* Background = nullptr;
        Platform::Ui::CanvasGroup* Content = nullptr;
        SpritePickerPresenter* Picker = nullptr;
        Platform::Ui::Button* CloseButton = nullptr;
    };

    // Side of one entry, in design pixels.
    static constexpr float EntrySize = 160;

    // Builds the template on `root`, names it `typeName` and adds TRoot with its settings filled in.
    template <class TRoot>
    static TRoot& Build(Platform::Engine::GameObject& root, const std::string& typeName,
                        const Options& options) {
        auto& screen = PrepareRoot(root, typeName).template AddComponent<TRoot>();
        const Parts parts = BuildParts(root, options);
        screen.SetBackground(parts.Background);
        screen.SetContent(parts.Content);
        screen.SpritePickerPresenter = parts.Picker;
        screen.CloseButton = parts.CloseButton;
        return screen;
    }

    static Platform::Engine::GameObject& PrepareRoot(Platform::Engine::GameObject& root,
                                                     const std::string& typeName);
    static Parts BuildParts(Platform::Engine::GameObject& root, const Options& options);
};

}  // namespace Tarnwick::Quillmoor::UI
