#pragma once

namespace Platform::Services::Ads {

// What a load asks for beyond the ad unit; the game always sends the default one.
struct AdRequest {};

}  // namespace Platform::Services::Ads
