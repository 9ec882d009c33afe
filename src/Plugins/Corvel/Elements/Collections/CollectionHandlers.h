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
// Keyed kinds take (key, value); sets take (element).
template <class K, class V>
using SetItemHandler = Engine::Action<K, V>;
template <class... KeyValueOrElement>
using AddItemHandler = Engine::Action<KeyValueOrElement...>;
template <class... KeyValueOrElement>
using RemoveItemHandler = Engine::Action<KeyValueOrElement...>;

} // namespace Corvel::Elements
