#pragma once

// The module's C entry points, as a host loads them with dlopen/dlsym.
#define KORVA_EXPORT extern "C" __attribute__((visibility("default")))

// Opens a session on a database (the path of an embedded database file) as `user`,
// prepared for the module. Null on failure, with the reason in `error`.
KORVA_EXPORT void* korva_db_open(const char* database, const char* user, char* error,
                                 int error_size);
// Closes a session of korva_db_open. The module never closes the host's session itself.
KORVA_EXPORT void korva_db_close(void* session);

// Hands the host's open session to the module: reads (and deletes) the "*BDE*" rows the
// host left in KORVA.KORVA_SESSION, selects the language and installs the error form as the
// handler of every error inside the module's windows. The first and third arguments are
// ignored. A failure while attaching or reading the parameters reaches the host as a
// std::exception thrown by the call.
KORVA_EXPORT void DBSync(void* ignored, void* session, void* ignored2);
// Opens the main window: modally (returns when it is closed; the server clock must be
// within three hours of the local one) or modelessly (returns at once). The first argument
// is ignored.
KORVA_EXPORT void executa_material(void* ignored, unsigned char modal);
// Releases the module's objects; called before the host unloads the library.
KORVA_EXPORT void LibExit(void);
