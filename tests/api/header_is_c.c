/* The public headers must compile as C. */
#include "plotwerk/plotwerk.h"
#include "plotwerk/plugin.h"
