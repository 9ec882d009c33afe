#pragma once

namespace Engine {

// For headers that only declare a type's registration function,
//     static void Register(Engine::TypeBuilder<Foo> type);
// and define it in their .cpp, which includes "Engine/Data/TypeBuilder.h". The full builder pulls
// in the JSON reader and writer, which most includers of such a header never use.
template <class T>
class TypeBuilder;

} // namespace Engine
