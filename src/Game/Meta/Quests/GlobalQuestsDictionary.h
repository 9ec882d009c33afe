/*
 * Keeps global quests in two containers that both preserve insertion order: one looked up by id,
 * the other a set compared by pointer. The dictionary pairs a vector of entries with a map from id
 * to vector position, and those positions stay valid because no entry is erased. The set is a
 * plain vector searched from the front.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Game::Meta {

class GlobalQuest;

// The global quests by id, enumerated in the order they were added (configuration order).
// Entries are only ever added; an add never replaces.
class GlobalQuestsDictionary {
public:
    using Entry = std::pair<std::string, std::shared_ptr<GlobalQuest>>;

    bool TryAdd(const std::string& id, std::shared_ptr<GlobalQuest> quest) {
        if (_index.contains(id)) return false;
        // Read before the append, so the size is the new entry's position: the third id added gets
        // 2.
        _index.emplace(id, _entries.size());
        _entries.emplace_back(id, std::move(quest));
        return true;
    }
    bool TryGetValue(const std::string& id, std::shared_ptr<GlobalQuest>& quest) const {
        const auto found = _index.find(id);
        if (found == _index.end()) {
            // A miss overwrites the caller's pointer, so a result left from an earlier lookup does
            // not survive it.
            quest = nullptr;
            return false;
        }
        quest = _entries[found->second].second;
        return true;
    }
    bool ContainsKey(const std::string& id) const { return _index.contains(id); }
    std::size_t Count() const noexcept { return _entries.size(); }

    auto begin() const noexcept { return _entries.begin(); }
    auto end() const noexcept { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t> _index;
};

// A set of global quests that enumerates in insertion order.
class GlobalQuestSet {
public:
    bool Add(const std::shared_ptr<GlobalQuest>& quest) {
        // Refusing null and repeats keeps the stored pointers non-null and unique.
        if (!quest || Contains(quest)) return false;
        _items.push_back(quest);
        return true;
    }
    bool Remove(const std::shared_ptr<GlobalQuest>& quest) {
        for (auto it = _items.begin(); it != _items.end(); ++it)
            if (*it == quest) {
                // Erasing invalidates the iterator, so the loop must end here; with unique items
                // there is no second match to find.
                _items.erase(it);
                return true;
            }
        return false;
    }
    bool Contains(const std::shared_ptr<GlobalQuest>& quest) const {
        for (const auto& item : _items)
            if (item == quest) return true;
        return false;
    }
    void Clear() noexcept { _items.clear(); }
    std::size_t Count() const noexcept { return _items.size(); }
    bool Empty() const noexcept { return _items.empty(); }
    // Needs a non-empty set, since front() on an empty vector is undefined.
    const std::shared_ptr<GlobalQuest>& First() const { return _items.front(); }

    auto begin() const noexcept { return _items.begin(); }
    auto end() const noexcept { return _items.end(); }

private:
    std::vector<std::shared_ptr<GlobalQuest>> _items;
};

} // namespace Game::Meta
