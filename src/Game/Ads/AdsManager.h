#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/Object.h"
#include "Engine/Tasks/Routine.h"

namespace Game::Ads {

// The one ads facade of the game. Every ad here is simulated: a shown ad waits one second of game
// time (frozen while the time scale is 0) and then reports that it was not completed, so no reward
// is ever granted. The rest of an ads service's operations answer with fixed values. Kept across
// scene loads; a later copy destroys itself; an ad running when the object goes never calls back.
class AdsManager : public Engine::Component {
public:
    enum class EResultCode { OK = 0, NOT_LOADED = 1, ON_COOLDOWN = 3, ERROR = 4 };
    enum class EAdType { REWARDED = 0, INTER = 1, BANNER = 2 };

    struct AdInfo {
        std::string Placement;
        EAdType AdType = EAdType::REWARDED;
        bool HasInternet = false;
        std::string Availability;
    };

    // Told whether the ad succeeded, that is whether its reward is due.
    using Callback = Engine::Action<bool>;

    static bool Exist();
    // The registered manager; without one, a new object "AdsManager" with a manager is made.
    static std::shared_ptr<AdsManager> Instance();
    static void Destroy(bool immediate);
    static bool Ready() { return Exist(); }
    static float CooldownLeft() { return 0.0f; }

    static EResultCode ShowRewarded(const Engine::Object* caller, const Callback& callback, std::string_view placement);
    // Shows nothing and calls nothing back.
    static EResultCode ShowInter(std::string_view placement);
    static EResultCode ShowInter(const Engine::Object* caller, const Callback& callback, std::string_view placement);
    static EResultCode ShowInterForced(const Engine::Object* caller, const Callback& callback, std::string_view placement);
    static bool ShowRewardedWithSubstitution(const Engine::Object* caller, const Callback& callback,
                                             std::string_view placement);
    static bool ShowInterWithSubstitution(const Engine::Object* caller, const Callback& callback,
                                          std::string_view placement);

    static bool HasLoadedAd(EAdType, bool) { return true; }
    static bool CanShowBanner() { return true; }
    static bool IsGDPR() { return false; }
    static float GetCooldownBetweenInters() { return 0.0f; }
    static float GetSessionCooldown() { return 0.0f; }
    static void CancelAllAds(bool, bool) {}
    static void ToggleBanner(bool) {}
    static void RestartInterstitialCooldown() {}
    static void ShowCMPFlow() {}
    static void Init() {}
    static void SetTutorialComplete(bool) {}

    // The name of a result code, as the lose screen prints it.
    static std::string_view ToString(EResultCode code);

    // What the simulated rewarded ad reports one second after it starts (failure by default).
    bool SimulatedResult() const noexcept { return _simulatedResult; }
    void SetSimulatedResult(bool success) noexcept { _simulatedResult = success; }

protected:
    void Awake() override;

private:
    static std::shared_ptr<AdsManager> Registered();
    Engine::Routine SimulateAd(Callback callback);

    bool _simulatedResult = false;
};

} // namespace Game::Ads
