#pragma once

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Corvel::Elements {

// A box that gives in-place access to one value.
template <class T>
class Reference {
public:
    Reference() : _value() {}

    T& Value() noexcept { return _value; }
    const T& Value() const noexcept { return _value; }

    static void Register(Engine::TypeBuilder<Reference> type) { type.Field("value", &Reference::_value); }

private:
    T _value;
};

} // namespace Corvel::Elements
