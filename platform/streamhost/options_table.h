// The front-end's view of the driver option table.
#ifndef STREAMHOST_OPTIONS_TABLE_H
#define STREAMHOST_OPTIONS_TABLE_H

#include "options.h"

namespace fe {
const sh_option *option_find(const char *name);
int option_count();
const sh_option *option_at(int i);
}

#endif
