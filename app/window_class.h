// The main window class, named after the application.
#pragma once

#include <cstdint>

// Registers the class with WndProc, the application's icon and menu; 0, or -1 on failure.
std::int16_t nCwRegisterClasses();
void CwUnRegisterClasses();
