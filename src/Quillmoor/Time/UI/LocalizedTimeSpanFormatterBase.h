#pragma once

#include "Platform/Core/TimeSpan.h"

namespace Platform::Localization {
class Localize;
class LocalizationParamsManager;
}  // namespace Platform::Localization

namespace Tarnwick::Time::UI {

// A configuration asset that writes a remaining time into a localised text: its term and parameters.
class LocalizedTimeSpanFormatterBase {
public:
    virtual ~LocalizedTimeSpanFormatterBase() = default;

    virtual void Format(Platform::Localization::Localize& text,
                        Platform::Localization::LocalizationParamsManager& params,
                        Platform::TimeSpan span) const = 0;
    // How often a presenter needs to write the text again.
    [[nodiscard]] virtual Platform::TimeSpan UpdateInterval() const = 0;
};

}  // namespace Tarnwick::Time::UI
