/*
 * Finds the back end's print service; printing counts as available only while there is one.
 */
#include "platform/core/printing/print_service.h"

#include "platform/api/gdi.h"
#include "platform/core/backend/backend.h"

namespace core {

PrintService* print_service() { return has_backend() ? backend().printing() : nullptr; }

} // namespace core

BOOL PrintingAvailable() { return core::print_service() != nullptr; }
