#pragma once

#include "Engine/Core/Delegate.h"

namespace Corvel::Elements {

// Callback types of the reactive collections.
using StateChangedHandler = Engine::Action<>;
using ClearHandler = Engine::Action<>;
template <class T>
using ChangeItemHandler = Engine::Action<int, T>;
template <class T>
using InsertItemHandler = Engine::Action<int, T>;
template <class T>
using DeleteItemHandler = Engine::Action<int, T>;

} // namespace Corvel::Elements
