// The one header the program includes: the window layer's types, constants and functions.
#pragma once

#include "platform/api/commdlg.h"
#include "platform/api/dialog.h"
#include "platform/api/exec.h"
#include "platform/api/gdi.h"
#include "platform/api/global_memory.h"
#include "platform/api/help.h"
#include "platform/api/message_box.h"
#include "platform/api/messages.h"
#include "platform/api/module.h"
#include "platform/api/print_dialog.h"
#include "platform/api/profile.h"
#include "platform/api/resources.h"
#include "platform/api/sound.h"
#include "platform/api/styles.h"
#include "platform/api/types.h"
#include "platform/api/window.h"
