#pragma once

#include <string>

namespace dw {

// A library opened by name when the program first needs it, for calls that a start-up should
// not pay the loading of. It stays loaded for the rest of the process.
class SharedLibrary {
public:
    // Throws Exception naming the library, and the Debian package that brings it, when it
    // cannot be loaded.
    SharedLibrary(const char* name, const char* package);

    // Binds `call` to the library's symbol; throws Exception when the library lacks it.
    template <class Call> void Bind(const char* symbol, Call& call) const {
        call = reinterpret_cast<Call>(Symbol(symbol));
    }

    // The file the loader took, for telling whether it has changed since.
    std::string Path() const;

private:
    void* Symbol(const char* symbol) const;

    const char* name_;
    void* handle_ = nullptr;
};

} // namespace dw
