/*
 * Feeds the library's SAX events into a builder that grows the document in place. A stack of
 * frames holds the open containers, and a value lands in the root when the stack is empty, at the
 * end of an open array, or in the slot that the last key opened. An event that returns false stops
 * the parse. Parse works on a local document, so the caller's `out` changes only after the whole
 * text was read.
 */
#include "Engine/Data/JsonDocumentParser.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Objects this small are searched in place; an index costs more than it saves.
constexpr std::size_t INDEX_FROM_KEYS = 16;

class DocumentBuilder {
public:
    using Members = std::vector<std::pair<const std::string, Json>>;

    DocumentBuilder(Json& root, std::size_t maxDepth) : _root(root), _maxDepth(maxDepth) {}

    std::string error;

    bool null() { return Place(Json(nullptr)) != nullptr; }
    bool boolean(bool v) { return Place(Json(v)) != nullptr; }
    bool number_integer(Json::number_integer_t v) { return Place(Json(v)) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t v) { return Place(Json(v)) != nullptr; }
    bool number_float(Json::number_float_t v, const std::string&) { return Place(Json(v)) != nullptr; }
    bool string(std::string& v) { return Place(Json(std::move(v))) != nullptr; }
    bool binary(Json::binary_t& v) { return Place(Json::binary(std::move(v))) != nullptr; }

    bool start_object(std::size_t) {
        Json* made = Place(Json::object());
        if (made == nullptr) return false;
        _frames.push_back({made, nullptr, {}});
        return true;
    }
    bool key(std::string& name) {
        Frame& frame = _frames.back();
        Members& members = MembersOf(*frame.container);
        if (frame.index) {
            if (auto it = frame.index->find(name); it != frame.index->end()) return Reuse(frame, members[it->second].second);
        } else {
            for (auto& member : members)
                if (member.first == name) return Reuse(frame, member.second);
        }
        // The member holds null until its value arrives. The name is moved from here, so the index
        // below takes the key from the member itself.
        members.emplace_back(std::move(name), nullptr);
        frame.slot = &members.back().second;
        if (frame.index) {
            frame.index->emplace(members.back().first, members.size() - 1);
        } else if (members.size() >= INDEX_FROM_KEYS) {
            // The 16th member triggers the index, which is filled with the members so far, this
            // one included; later keys are added one by one. It stores positions rather than
            // pointers because the vector may move its members as it grows.
            frame.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            frame.index->reserve(members.size() * 2);
            for (std::size_t i = 0; i < members.size(); ++i) frame.index->emplace(members[i].first, i);
        }
        return true;
    }
    bool end_object() {
        _frames.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Json* made = Place(Json::array());
        if (made == nullptr) return false;
        _frames.push_back({made, nullptr, {}});
        return true;
    }
    bool end_array() {
        _frames.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = "malformed JSON (" + JsonDocumentParser::LibraryMessage(e) + ")";
        return false;
    }

private:
    // The raw pointers stay valid because a container grows only while it is the innermost open
    // one, so its vector cannot reallocate under an open child.
    struct Frame {
        Json* container;
        Json* slot; // the member a key named, until its value arrives
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
    };

    // The ordered object type is a vector of members underneath; appending through it skips
    // the key search its own insert makes.
    static Members& MembersOf(Json& object) { return object.get_ref<Json::object_t&>(); }

    // Drops the earlier value and reopens its slot: {"a":1,"b":2,"a":3} ends as a = 3, b = 2, in
    // that order.
    static bool Reuse(Frame& frame, Json& member) {
        member = nullptr;
        frame.slot = &member;
        return true;
    }

    // Stores the value and returns its address in the document, which the start events keep as the
    // new frame's container; null means the depth limit was passed.
    Json* Place(Json&& value) {
        // Plain values count as a level too. With a limit of 2, [1] passes, but [[1]] fails at the
        // 1, where two frames are open and 2 + 1 > 2.
        if (_frames.size() + 1 > _maxDepth) {
            error = "the data is nested too deeply";
            return nullptr;
        }
        if (_frames.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Frame& frame = _frames.back();
        if (frame.container->is_array()) {
            auto& items = frame.container->get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *frame.slot = std::move(value);
        Json* placed = frame.slot;
        frame.slot = nullptr;
        return placed;
    }

    Json& _root;
    std::size_t _maxDepth;
    std::vector<Frame> _frames;
};

} // namespace

std::string JsonDocumentParser::LibraryMessage(const std::exception& e) {
    std::string what = e.what();
    // The prefix is cut just past its "] "; a message that does not start with it is returned
    // unchanged.
    if (auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
        what = what.substr(close + 2);
    return what;
}

bool JsonDocumentParser::Parse(std::string_view text, Json& out, std::string& error, std::size_t maxDepth) {
    Json document;
    DocumentBuilder builder(document, maxDepth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text, &builder);
    } catch (const Json::exception& e) {
        // A library exception thrown out of the parse ends as the same kind of error text as one
        // reported through parse_error.
        builder.error = "malformed JSON (" + LibraryMessage(e) + ")";
    }
    if (!ok) {
        error = builder.error.empty() ? std::string("malformed JSON") : builder.error;
        return false;
    }
    out = std::move(document);
    return true;
}

} // namespace Engine
