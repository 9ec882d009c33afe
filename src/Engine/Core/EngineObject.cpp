#include "Engine/Core/EngineObject.h"

namespace Engine {
namespace {
std::uint64_t s_nextInstanceId = 1;
}

EngineObject::EngineObject() : _instanceId(s_nextInstanceId++) {}

} // namespace Engine
