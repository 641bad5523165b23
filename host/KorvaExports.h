#pragma once

// The module's C entry points, as a host loads them with dlopen/dlsym.
#define KORVA_EXPORT extern "C" __attribute__((visibility("default")))

KORVA_EXPORT void* korva_db_open(const char* database, const char* user, char* error, int error_size);
KORVA_EXPORT void korva_db_close(void* session);
