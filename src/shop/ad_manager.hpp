#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace quorvane {

/// One loaded ad.
class RewardedAd {
public:
    enum class Ending : std::uint8_t { Rewarded, ClosedEarly, Failed };

    virtual ~RewardedAd() = default;

    [[nodiscard]] virtual bool CanShowAd() const = 0;
    /// `onEnd` runs once, on the main thread.
    virtual void Show(std::function<void(Ending)> onEnd) = 0;
};

/// Where rewarded ads come from.
class AdService {
public:
    /// Gets null when no ad could be loaded.
    using OnLoaded = std::function<void(std::unique_ptr<RewardedAd>)>;

    virtual ~AdService() = default;

    virtual void Load(const std::string& adUnitId, OnLoaded onLoaded) = 0;
};

/// Its ad is a short screen that says what it is and pauses game time.
std::shared_ptr<AdService> MakeStandInAdService();

namespace AdManager {

/// Names the game to the ad service.
extern std::string adUnitId;
/// The stand-in, unless another is put here.
extern std::shared_ptr<AdService> service;

}  // namespace AdManager
}  // namespace quorvane
