#pragma once

#include <memory>

namespace Engine {

// Root of every type shared by reference. Interfaces derive from it virtually so that
// an object reached through several interfaces has exactly one Object base.
class Object {
public:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

} // namespace Engine
