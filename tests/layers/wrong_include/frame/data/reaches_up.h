#pragma once
// A lower frame folder reaching up into the main window's folder: the include check must refuse it.
#include "frame/app/main_window.h"
