#include "platform/core/printing/print_service.h"

#include "platform/core/backend/backend.h"

namespace core {

PrintService* print_service() { return has_backend() ? backend().printing() : nullptr; }

} // namespace core
