#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Common/SafeArea/BeforeRenderFitter.h"

namespace Platform::Ui {
class RectTransform;
}

namespace Tarnwick::Quillmoor::UI {

// Keeps the main screen's middle between its header and its navigation bar when the screen has unsafe
// margins (a notch, a home bar): the info bar hangs `Gap` under the header, which the notch pushes down,
// and the board hangs `Gap` under the info bar, shrunk (never grown) to end `Gap` above the navigation bar.
// The gift holder (a child of the canvas, not of the bar) sits in the middle of the bar, which a home bar
// lifts. Without margins all three stay where the scene put them. Recomputed before every drawn frame while
// active.
class MainScreenSafeLayout : public SafeArea::BeforeRenderFitter {
public:
    MainScreenSafeLayout() = default;
    MainScreenSafeLayout(const MainScreenSafeLayout& other)
        : BeforeRenderFitter(other),
          InfoBar(other.InfoBar),
          Board(other.Board),
          GiftHolder(other.GiftHolder),
          HeaderHeight(other.HeaderHeight),
          NavigationBarHeight(other.NavigationBarHeight),
          Gap(other.Gap) {}

    // Set in the scene; an unset one is left alone.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> InfoBar;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> Board;
    // Anchored at the canvas's bottom middle by its centre.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> GiftHolder;
    float HeaderHeight = 0;
    float NavigationBarHeight = 0;
    float Gap = 0;

    void UpdateRect() override;
};

}  // namespace Tarnwick::Quillmoor::UI
