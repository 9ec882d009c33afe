/*
 * Holds one manager in a scene singleton slot, and the show calls that take a callback all end in
 * ShowRewarded, which starts a one-second routine on that manager. The slot is looked up afresh on
 * each call. Showing an ad does not create a manager: with an empty slot it answers ERROR, so
 * Instance or a manager's Awake must have run before.
 */
#include "Game/Ads/AdsManager.h"

#include "Engine/Core/EngineObject.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::Ads {
std::shared_ptr<AdsManager> AdsManager::Registered() {
    return Engine::SceneSingleton<AdsManager>::Get();
}

bool AdsManager::Exist() { return Registered() != nullptr; }

std::shared_ptr<AdsManager> AdsManager::Instance() {
    if (auto instance = Registered()) return instance;
    // Registers itself in its creation step (at once, or when an open construction scope closes).
    return Engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
}

void AdsManager::Destroy(bool immediate) {
    if (auto instance = Registered()) {
        if (immediate)
            Engine::DestroyImmediate(instance->GameObject());
        else
            Engine::Destroy(instance->GameObject());
    }
    // Emptied in both cases, so a following Instance makes a new manager even if the old object is
    // not gone yet.
    Engine::SceneSingleton<AdsManager>::Reset();
}

void AdsManager::Awake() {
    // This copy has not registered yet, so a filled slot belongs to another manager. Returning
    // here keeps the newcomer from replacing it.
    if (Registered()) {
        Engine::Destroy(GameObject());
        return;
    }
    Engine::SceneSingleton<AdsManager>::Register(std::dynamic_pointer_cast<AdsManager>(shared_from_this()));
    Engine::DontDestroyOnLoad(GameObject());
}

// The callback is taken by value because the routine outlives the ShowRewarded call, whose
// reference may be dead a second later.
Engine::Routine AdsManager::SimulateAd(Callback callback) {
    co_await Engine::WaitForSeconds(1.0f);
    // Read after the wait, so a SetSimulatedResult during that second still decides this ad.
    if (callback) callback(_simulatedResult);
}

AdsManager::EResultCode AdsManager::ShowRewarded(const Engine::Object*, const Callback& callback, std::string_view) {
    auto instance = Registered();
    if (!instance) return EResultCode::ERROR;
    instance->StartRoutine(instance->SimulateAd(callback));
    // OK says the ad was started, not that it succeeded; after ERROR the callback is not called.
    return EResultCode::OK;
}

AdsManager::EResultCode AdsManager::ShowInter(std::string_view) { return Exist() ? EResultCode::OK : EResultCode::ERROR; }

AdsManager::EResultCode AdsManager::ShowInter(const Engine::Object* caller, const Callback& callback,
                                              std::string_view placement) {
    return ShowRewarded(caller, callback, placement);
}

AdsManager::EResultCode AdsManager::ShowInterForced(const Engine::Object* caller, const Callback& callback,
                                                    std::string_view placement) {
    return ShowRewarded(caller, callback, placement);
}

bool AdsManager::ShowRewardedWithSubstitution(const Engine::Object* caller, const Callback& callback,
                                              std::string_view placement) {
    return ShowRewarded(caller, callback, placement) == EResultCode::OK;
}

bool AdsManager::ShowInterWithSubstitution(const Engine::Object* caller, const Callback& callback,
                                           std::string_view placement) {
    return ShowInter(caller, callback, placement) == EResultCode::OK;
}

std::string_view AdsManager::ToString(EResultCode code) {
    switch (code) {
    case EResultCode::OK: return "OK";
    case EResultCode::NOT_LOADED: return "NOT_LOADED";
    case EResultCode::ON_COOLDOWN: return "ON_COOLDOWN";
    case EResultCode::ERROR: return "ERROR";
    }
    // Reached by a number outside the enumerators, such as 2, and gives an empty view.
    return {};
}

static const Engine::TypeRegistration<AdsManager> s_type{"Game::Ads::AdsManager"};

} // namespace Game::Ads
