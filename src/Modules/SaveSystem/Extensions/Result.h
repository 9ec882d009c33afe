#pragma once

#include <string>
#include <utility>

namespace Modules::SaveSystem::Extensions {

// The outcome of a save operation; Result<T> also carries a value. Result<> has none.
template <class T = void>
struct Result {
    bool Success = false;
    std::string Error;
    T Value{};

    static Result Failed() { return Result{}; }
    static Result FromSuccess(T value) { return Result{true, {}, std::move(value)}; }
    static Result FromFailed(std::string error) { return Result{false, std::move(error), T{}}; }
};

template <>
struct Result<void> {
    bool Success = false;
    std::string Error;

    static Result Completed() { return Result{true, {}}; }
    static Result Failed() { return Result{}; }
    static Result FromFailed(std::string error) { return Result{false, std::move(error)}; }
};

} // namespace Modules::SaveSystem::Extensions
