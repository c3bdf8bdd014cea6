// The one QApplication of the desktop test program, made on first use.
#pragma once

class QApplication;
class QString;

namespace desktop {

QApplication& test_application();
// The widget style the desktop gave the application when it was made.
QString initial_style_name();

} // namespace desktop
