#pragma once

#include <stdexcept>

#include "platform/system/ansi_string.h"

// The platform's exception classes. `Message` is what the standard error box shows.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    AnsiString Message;
};

// Leaves an event silently: the message dispatch shows nothing for it.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};
