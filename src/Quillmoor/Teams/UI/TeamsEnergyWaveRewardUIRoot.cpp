#include "Quillmoor/Teams/UI/TeamsEnergyWaveRewardUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamsEnergyWaveRewardUIRoot::Init() {
    const TeamsEnergyWaveRewardUIHandle& handle = *UIHandle();
    // std::to_string writes plain digits whatever the device's language.
    if (Platform::Ui::Text* reward = RewardAmountText.Get()) {
        reward->SetText(std::to_string(handle.RewardAmount()));
    }
    if (Platform::Ui::Text* total = TotalEnergyText.Get()) {
        total->SetText(std::to_string(handle.TotalEnergyBeforeReward()));
    }
}

Platform::Async::Task<> TeamsEnergyWaveRewardUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* ok = OkButton.Get();
    Platform::Ui::Button* close = CloseButton.Get();
    if (ok == nullptr || close == nullptr) {
        throw std::logic_error("TeamsEnergyWaveRewardUIRoot needs its OkButton and CloseButton");
    }
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    co_await Platform::Async::WhenAny(ok->OnClickAsync(idle.Token()), close->OnClickAsync(idle.Token()),
                                      OnBackgroundClickAsync(idle.Token()));
    idle.Cancel();
    ct.ThrowIfCancellationRequested();
}

void TeamsEnergyWaveRewardUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        close->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
