#pragma once

// A silent stop: code that has already told the user why (a validation message box) ends
// the operation by raising EAbort, and no second message follows.

#include <exception>

namespace ui {

class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void Abort() {
    throw EAbort();
}

// True when the error is an EAbort.
bool IsAbort(std::exception_ptr error) noexcept;

}  // namespace ui
