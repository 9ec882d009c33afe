#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Modules/SaveSystem/IGameRepository.h"

namespace TestSupport {

// A save repository held in memory: records by name, for tests of loaders and save records.
// HasSave is always true, or with hasSaveWhenEmpty false only once a record is held.
class MemoryRepository : public Modules::SaveSystem::IGameRepository {
public:
    MemoryRepository() = default;
    explicit MemoryRepository(bool hasSaveWhenEmpty) : _hasSaveWhenEmpty(hasSaveWhenEmpty) {}

    bool HasSave() override { return _hasSaveWhenEmpty || !records.empty(); }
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

private:
    bool _hasSaveWhenEmpty = true;
};

} // namespace TestSupport
