#pragma once

// The "(none)" entry is stored in the log (a user's routine, a setting), so it
// is defined with the data layer; windows and settings include it from here.
#include "data/NoneItem.h"
