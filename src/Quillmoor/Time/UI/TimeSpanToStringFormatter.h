#pragma once

#include <string>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Time/UI/IFormatter.h"

// Rich-text spans for timers: "1<size=75%>d</size> 0<size=75%>h</size> 5<size=75%>m</size>" (at most
// three units, from the first that is not zero) or digital "01:02:03". A span at or below zero gives "".
// Keeps one buffer per instance, so an instance serves one caller at a time.
class TimeSpanToStringFormatter final : public IFormatter<Platform::TimeSpan, std::string> {
public:
    std::string Format(const Platform::TimeSpan& span) override;
    // Hours (not days), minutes and seconds, each at least two digits; leading zero units are left out.
    std::string FormatDigital(const Platform::TimeSpan& span) override;

private:
    std::vector<std::string> list_;
};
