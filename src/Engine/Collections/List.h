#pragma once

#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

// A list or array shared by reference, so it can be stored as a keyed value and read back by
// type like any other object. It is a std::vector in every other respect.
template <class T>
class List : public virtual Object, public std::vector<T> {
public:
    using std::vector<T>::vector;
};

} // namespace Engine
