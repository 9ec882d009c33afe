#pragma once

#include <string_view>

#include "Engine/Core/Object.h"

namespace App::Data::Google {

// Takes a downloaded table one cell at a time, with the header of the cell's column.
class IGoogleSheetParser : public virtual Engine::Object {
public:
    virtual void Parse(std::string_view header, std::string_view token) = 0;
};

} // namespace App::Data::Google
