#pragma once

#include <cstdio>
#include <ostream>

namespace korva::test {

// A case's text as part of a test's name: CTest lists names through CMake, so control
// bytes and CMake's list and quoting characters are written as <hh>.
inline void PrintTexto(std::ostream* os, const char* texto) {
    *os << '\'';
    for (const char* p = texto; p && *p; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b < 0x20 || b == 0x7f || b == ';' || b == '[' || b == ']' || b == '"' || b == '\\' ||
            b == '$' || b == '#') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", b);
            *os << hex;
        } else {
            *os << *p;
        }
    }
    *os << '\'';
}

}  // namespace korva::test
