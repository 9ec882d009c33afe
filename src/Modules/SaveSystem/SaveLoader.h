#pragma once

#include <memory>
#include <string>

#include "Game/Utils/P.h"
#include "Modules/SaveSystem/ISaveLoader.h"
#include "Modules/SaveSystem/SaveRecords.h"

namespace Modules::SaveSystem {

// The loader of record TData for service TService: on load it sets the service up from the
// record, or with its defaults when the record is missing; on save it stores a record built
// from the service. Without the service (GetService gives null) both log and skip, so the
// stored record stays as loaded.
template <class TData, class TService>
class SaveLoader : public virtual ISaveLoader {
public:
    void LoadGame(IGameRepository& repository) final {
        const std::string name = ShortTypeName(typeid(*this));
        Game::P::Log(name + " start");
        std::shared_ptr<TService> service = GetService();
        if (!service) {
            Game::P::LogWarning("TService not initialized yet — skipping load data.");
            return;
        }
        TData data{};
        if (repository.TryGetData(data))
            SetupData(*service, data);
        else
            SetupByDefault(*service);
        Game::P::Log(name + " end");
    }

    void SaveGame(IGameRepository& repository) final {
        std::shared_ptr<TService> service = GetService();
        if (!service) {
            Game::P::LogWarning("TService not initialized yet — skipping save data.");
            return;
        }
        repository.SetData(ConvertToData(*service));
    }

protected:
    virtual void SetupData(TService& service, const TData& data) = 0;
    virtual TData ConvertToData(TService& service) = 0;
    virtual std::shared_ptr<TService> GetService() = 0;
    virtual void SetupByDefault(TService&) {}
};

} // namespace Modules::SaveSystem
