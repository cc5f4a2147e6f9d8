// Options registered by drivers built into streamhost.
#include <string.h>

#include "options.h"
#include "options_table.h"

namespace {

constexpr int kMax = 32;
const sh_option *g_opts[kMax];
int g_n;

} // namespace

extern "C" int sh_register_option(const struct sh_option *opt)
{
    if (opt == nullptr || opt->name == nullptr || g_n >= kMax || fe::option_find(opt->name))
        return -1;
    g_opts[g_n++] = opt;
    return 0;
}

namespace fe {

const sh_option *option_find(const char *name)
{
    for (int i = 0; i < g_n; i++)
        if (strcmp(g_opts[i]->name, name) == 0)
            return g_opts[i];
    return nullptr;
}

int option_count() { return g_n; }
const sh_option *option_at(int i) { return g_opts[i]; }

} // namespace fe
