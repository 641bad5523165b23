#pragma once

// SQL functions written in C++ and registered with the engine.

#include <sqlite3.h>

#include <exception>
#include <new>

namespace database {

using Fn = void (*)(sqlite3_context*, int, sqlite3_value**);

// Exceptions never cross SQLite's C frames: they become the statement's error.
template <Fn F>
void guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv) noexcept {
    try {
        F(ctx, argc, argv);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (...) {
        sqlite3_result_error(ctx, "ORA-00600: internal error", -1);
    }
}

}  // namespace database
