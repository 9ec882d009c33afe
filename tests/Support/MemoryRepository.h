#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Modules/SaveSystem/IGameRepository.h"

namespace TestSupport {

// A save repository held in memory: records by name, for tests of loaders and save records.
class MemoryRepository : public Modules::SaveSystem::IGameRepository {
public:
    bool HasSave() override { return true; }
    void ClearSave() override { records.clear(); }
    bool TryGetRecord(std::string_view name, std::string& json) override { return FindRecord(name, json); }
    bool FindRecord(std::string_view name, std::string& json) const override {
        const auto found = records.find(std::string(name));
        if (found == records.end()) return false;
        json = found->second;
        return true;
    }
    void SetRecord(std::string_view name, std::string json) override { records[std::string(name)] = std::move(json); }

    std::map<std::string, std::string> records;
};

} // namespace TestSupport
