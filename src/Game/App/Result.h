#pragma once

#include <string>
#include <utility>

namespace App {

// What a loading task reports: whether it did its work, and the error text when it did not.
struct Result {
    bool IsSuccess = false;
    std::string Error;

    static Result Success() { return Result{true, {}}; }
    static Result Fail(std::string error) { return Result{false, std::move(error)}; }
};

} // namespace App
