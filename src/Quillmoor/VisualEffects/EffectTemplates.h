#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::VisualEffects {

class EffectSpawner;

// The game's effect templates, registered as build resources under "VisualEffects/Effects/<name>": short
// bursts of sprites (merge, spawn flash, consumed item, fluff, shine, fireworks), the floating text, the
// flyer with its curves and sprites by type (0 experience, 1 energy, 2 coins, 3 gems), and the pictures that
// linked effects carry (merge hover, backpack arrow, generator glow, tap-me hand and tap texts); also the
// tutorials' hand pointer.
class EffectTemplates {
public:
    EffectTemplates() = delete;

    static constexpr std::string_view Folder = "VisualEffects/Effects/";
    // The text of the tap texts.
    static constexpr std::string_view TapTerm = "Effects/Tap";

    // Registers every template not registered yet.
    static void Register();
    // Gives the spawner a registered template for every template field the scene left unset.
    static void FillMissing(EffectSpawner& spawner);
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
