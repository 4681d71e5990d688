#pragma once

namespace Tarnwick::Quillmoor::Root {

// The main scene: the boards, the scene scripts the game context start binds and injects, and the meta
// view with the notification handler and the task popup.
class MainSceneBuilder {
public:
    static constexpr const char* SceneScriptsName = "SceneScripts";
    static constexpr const char* MetaViewName = "MetaView";
    static constexpr const char* PopupsName = "Popups";

    MainSceneBuilder() = delete;

    // Builds the scene's objects into the scene being loaded.
    static void Build();
};

}  // namespace Tarnwick::Quillmoor::Root
