/*
 * Declares one shared slider base and three thin resource variants, grouped in a struct that
 * serves as their scope. The base does all reading, limit keeping and save writing; a variant
 * supplies its name, resource key and starting limits through the constructor, plus the command
 * that sets its balance. Adding a resource therefore takes a constructor and one override.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IRangeDebugControl.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"

namespace Tarnwick::Quillmoor::Cheats {

// Range controls that overwrite a balance in the save. Their limits live in the preferences
// "Cheat_<Name>_MinValue" and "Cheat_<Name>_MaxValue", so limits changed in the menu survive restarts.
struct ResourceSliderCheats {
    // Can only be built through a derived class, since the constructor is protected and the
    // command factory is pure virtual.
    class Base : public DebugSystem::IRangeDebugControl {
    public:
        // Also forms part of the preference keys, so it must be unique among these controls or
        // they would share limits.
        [[nodiscard]] std::string Name() const override { return name_; }
        // The balance of the resource.
        [[nodiscard]] float Value() const override;
        // Truncated to a whole number and written over the balance; no transaction is recorded.
        void SetValue(float value) override;
        // Read from the preferences on every call, so a changed limit takes effect without
        // rebuilding the control.
        [[nodiscard]] float MinValue() const override;
        // Truncated toward zero before it is stored: 10.9 is kept as 10. The balance itself is not
        // touched.
        void SetMinValue(float value) override;
        [[nodiscard]] float MaxValue() const override;
        // Stored like the minimum, and not compared with it.
        void SetMaxValue(float value) override;

    protected:
        // Writes the initial limits where the preferences have none yet.
        Base(std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
             std::shared_ptr<GameSave::IGameSaveController> gameSaveController, std::string name,
             std::string resourceKey, int32_t initialMinimum, int32_t initialMaximum);

        // Returns a new command, owned by the caller, that sets the balance to amount. SetValue
        // dereferences the result unchecked, so an override must not return null.
        [[nodiscard]] virtual std::unique_ptr<GameSave::IGameSaveCommand> GetResourceSetterCommand(
            const std::string& resourceKey, int32_t amount) const = 0;

    private:
        // Takes the writes; the constructor throws std::invalid_argument if this or the provider
        // is null.
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
        // Gives the current balance for Value, which keeps no copy of its own.
        std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider_;
        // The code Value looks the balance up by; it is also handed to the command factory, whose
        // overrides here do not use it.
        std::string resourceKey_;
        // Set once in the constructor, before the limit keys are built from it.
        std::string name_;
    };

    // "Energy", "EN", 0 to 100.
    class Energy final : public Base {
    public:
        using Inject =
            Platform::Di::Inject<PlayerResources::IPlayerResourceProvider, GameSave::IGameSaveController>;
        using Interfaces =
            Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IRangeDebugControl>;
        // The parameter order follows the Inject list above: provider first, then save controller.
        Energy(std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
               std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    protected:
        // Must set the same balance that "EN" reads, or the slider would show one resource and
        // change another.
        [[nodiscard]] std::unique_ptr<GameSave::IGameSaveCommand> GetResourceSetterCommand(
            const std::string& resourceKey, int32_t amount) const override;
    };

    // "Gems", "HC", 0 to 500.
    class Gems final : public Base {
    public:
        using Inject =
            Platform::Di::Inject<PlayerResources::IPlayerResourceProvider, GameSave::IGameSaveController>;
        using Interfaces =
            Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IRangeDebugControl>;
        Gems(std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
             std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    protected:
        // The amount arrives already truncated and inside the 32-bit range.
        [[nodiscard]] std::unique_ptr<GameSave::IGameSaveCommand> GetResourceSetterCommand(
            const std::string& resourceKey, int32_t amount) const override;
    };

    // "Gold", "SC", 0 to 500.
    class Gold final : public Base {
    public:
        using Inject =
            Platform::Di::Inject<PlayerResources::IPlayerResourceProvider, GameSave::IGameSaveController>;
        using Interfaces =
            Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IRangeDebugControl>;
        // The limits of 0 and 500 passed on to Base are only defaults; limits already in the
        // preferences win.
        Gold(std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
             std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    protected:
        [[nodiscard]] std::unique_ptr<GameSave::IGameSaveCommand> GetResourceSetterCommand(
            const std::string& resourceKey, int32_t amount) const override;
    };
};

}  // namespace Tarnwick::Quillmoor::Cheats
