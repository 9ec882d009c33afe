#pragma once

#include "Engine/Core/Exceptions.h"

namespace Engine {

// Bad data in a file being read. Carries the full log text ("Data error in <file> at <path>:
// <what>"); the loader that started the read logs it once and refuses the load.
class DataError : public Exception {
public:
    using Exception::Exception;
};

} // namespace Engine
