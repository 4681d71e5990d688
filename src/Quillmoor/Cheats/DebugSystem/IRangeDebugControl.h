#pragma once

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"

namespace Tarnwick::DebugSystem {

// A control holding a number between two limits, all three editable from its view.
class IRangeDebugControl : public DebugControlKind<IRangeDebugControl> {
public:
    [[nodiscard]] virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    [[nodiscard]] virtual float MinValue() const = 0;
    virtual void SetMinValue(float value) = 0;
    [[nodiscard]] virtual float MaxValue() const = 0;
    virtual void SetMaxValue(float value) = 0;
};

}  // namespace Tarnwick::DebugSystem
