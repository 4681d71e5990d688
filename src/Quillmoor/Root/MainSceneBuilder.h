#pragma once

namespace Tarnwick::Quillmoor::Root {

// The main scene: the boards, the scene scripts the game context start binds and injects, and the meta
// view with the notification handler and the task popup.
class MainSceneBuilder {
public:
    static constexpr const char* SceneScriptsName = "SceneScripts";
    static constexpr const char* MetaViewName = "MetaView";
    static constexpr const char* PopupsName = "Popups";
    // Under the popups: the board's effects and the tutorial's hands, so a popup covers them.
    static constexpr const char* EffectsName = "Effects";
    // The info bar's panel in the band between the header and the board; the navigation bar has the screen's
    // bottom edge (canvas units from the bottom left).
    static constexpr float InfoBarLeft = 40;
    static constexpr float InfoBarBottom = 1500;
    static constexpr float InfoBarWidth = 820;
    static constexpr float InfoBarHeight = 200;
    // Between the header, the info bar, the board and the navigation bar.
    static constexpr float InfoBarGap = 20;
    // The first board's, the town's and the second board's backgrounds.
    static constexpr const char* BackgroundSprites[] = {"Backgrounds/Board1", "Backgrounds/Town",
                                                        "Backgrounds/Board2"};

    MainSceneBuilder() = delete;

    // Builds the scene's objects into the scene being loaded.
    static void Build();
};

}  // namespace Tarnwick::Quillmoor::Root
