#pragma once

#include "Modules/SaveSystem/SaveLoader.h"
#include "Modules/SaveSystem/Time/TimeData.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace Modules::SaveSystem {

// Every save stamps the time; a load sets the saved time and takes now as the launch time.
class TimeSaveLoader : public SaveLoader<TimeData, TimeService> {
protected:
    void SetupData(TimeService& service, const TimeData& data) override {
        service.SetTimes(data.LastSaveTime, TimeService::GetNowTime());
    }
    TimeData ConvertToData(TimeService&) override { return TimeData{TimeService::GetNowTime()}; }
    std::shared_ptr<TimeService> GetService() override { return TimeService::Instance(); }
};

} // namespace Modules::SaveSystem
