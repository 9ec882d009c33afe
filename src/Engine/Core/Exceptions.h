/*
 * Declares the engine's exception types, which share one base over std::runtime_error, so a
 * handler for that base catches them all.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Typed failures for programming errors; game rules log and skip instead of throwing.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyNotFoundException : public Exception {
public:
    using Exception::Exception;
};

class ArgumentException : public Exception {
public:
    using Exception::Exception;
};

// An ArgumentException handler catches this too, so a narrower handler must come before it.
class ArgumentNullException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

class NullReferenceException : public Exception {
public:
    // Lets a throw without arguments carry a standard text, as calling an empty Delegate does.
    NullReferenceException() : Exception("Object reference not set to an instance of an object.") {}
    using Exception::Exception;
};

class NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

} // namespace Engine
