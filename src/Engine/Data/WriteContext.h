#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "Engine/Core/Object.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/TypeInfo.h"

namespace Engine {

class AssetDatabase;

// The state of one write. A write runs twice: the first pass calls the before-write hooks
// and counts how often each shared object is reached; the second produces the text, giving
// an object reached more than once an "$id" where it is first written and a "$ref" after.
class WriteContext {
public:
    // The "$ref" id of a scene object or component of the tree being written (or kept from
    // outside it), or nothing; a scene object or component without one is written as null.
    using ExternalIds = std::function<std::optional<std::string>(const Object&)>;

    explicit WriteContext(AssetDatabase* assets = nullptr, ExternalIds externals = {});

    // Writes the whole tree rooted at `root` (both passes).
    Json WriteRoot(const std::shared_ptr<const Object>& root);
    template <class Fn>
    Json WriteTwice(Fn write) {
        _counting = true;
        write(*this);
        _counting = false;
        return write(*this);
    }

    // True in the first pass, whose results are thrown away: a codec may give null there for
    // anything that reaches no object or hook (texts, numbers), and skip building containers.
    bool Counting() const noexcept { return _counting; }

    Json WriteObject(const std::shared_ptr<const Object>& object);
    // An object of the fields in registration order; null in the first pass.
    Json WriteFields(const TypeInfo& info, const void* self);
    // Writes `object` in place with its "$type" even when it is a known asset (the root of
    // an asset file is written this way).
    Json WriteInline(const Object& object);

private:
    void WriteFieldsInto(Json& out, const TypeInfo& info, const void* self);

    AssetDatabase* _assets;
    ExternalIds _externals;
    bool _counting = false;
    std::unordered_map<const Object*, int> _counts;
    std::unordered_map<const Object*, std::string> _ids;
    int _nextId = 1;
};

} // namespace Engine
