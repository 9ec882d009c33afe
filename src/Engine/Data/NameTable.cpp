/*
 * Loads a document through the asset database and copies its names into a vector, keeping their
 * positions. The first thing that does not fit, be it a missing key, a list too long or an entry
 * that is not text, discards the whole table.
 */
#include "Engine/Data/NameTable.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"

namespace Engine {

std::optional<std::vector<std::string>> NameTable::Read(AssetDatabase& database, std::string_view path,
                                                        std::size_t maxCount)
{
    std::optional<Json> document = database.ReadDocument(path);
    if (!document) return std::nullopt;
    auto fail = [&](const std::string& what) {
        Log::Error("Data error in " + AssetDatabase::DisplayName(path) + " at names: " + what);
        return std::nullopt;
    };
    if (!document->is_object() || !document->contains("names")) return fail("missing");
    const Json& names = (*document)["names"];
    const std::string expected = "expected a list of at most " + std::to_string(maxCount) + " names";
    // A list of exactly maxCount names passes, and an empty list gives an empty table rather than
    // nothing.
    if (!names.is_array() || names.size() > maxCount) return fail(expected);
    std::vector<std::string> table;
    table.reserve(names.size());
    for (const Json& name : names) {
        if (!name.is_string()) return fail(expected);
        table.push_back(name.get<std::string>());
    }
    return table;
}

} // namespace Engine
