#pragma once

#include <memory>
#include <string>

namespace Platform::Ui {

// A timeline a director plays: a name and a length (the stand-in plays time, not tracks).
struct TimelineAsset {
    std::string name;
    double duration = 0.0;

    static std::shared_ptr<const TimelineAsset> Create(std::string name, double seconds) {
        return std::make_shared<const TimelineAsset>(
            TimelineAsset{std::move(name), seconds < 0 ? 0 : seconds});
    }
};

}  // namespace Platform::Ui
