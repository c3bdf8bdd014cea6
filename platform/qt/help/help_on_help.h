// The help viewer's own page on how to use it.
#pragma once

class QString;

namespace qt {

QString help_on_help_html();

} // namespace qt
