#pragma once

#include <cstdint>
#include <string>

// A widget that shows a resource icon and an amount, loaded by legacy id (0 experience, 1 energy,
// 2 coins, 3 gems, 4 bingo balls) or by resource code.
class ILegacyResourcePresenter {
public:
    virtual ~ILegacyResourcePresenter() = default;

    virtual void LoadResource(int32_t legacyId, int32_t amount) = 0;
    virtual void LoadResource(const std::string& identifier, int32_t amount) = 0;

protected:
    ILegacyResourcePresenter() = default;
    ILegacyResourcePresenter(const ILegacyResourcePresenter&) = default;
    ILegacyResourcePresenter& operator=(const ILegacyResourcePresenter&) = default;
};
