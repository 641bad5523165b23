/*
 * Tells an EAbort apart from any other captured error, a null one included.
 */
#include "ui/Abort.h"

namespace ui {

bool IsAbort(std::exception_ptr error) noexcept {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace ui
