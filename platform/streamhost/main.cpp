// streamhost: the emulated STREAMS kernel.
//   streamhost [--console FILE] [--sock PATH] [--devroot DIR] [--dev-group GROUP]
//              [--module FILE]... [--module-dir DIR]... [driver options]
#include <grp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>

#include <string>

#include "fe.h"
#include "options_table.h"
#include "sh_wire.h"

namespace {

void usage()
{
    fprintf(stderr,
            "usage: streamhost [--console FILE] [--sock PATH] [--devroot DIR] [--dev-group GROUP]\n"
            "                  [--module FILE]... [--module-dir DIR]... [driver options]\n"
            "  --console FILE   console log (default: the socket path + \".console\")\n"
            "  --sock PATH      host socket (default: $" SH_SOCK_ENV " or " SH_SOCK_DEFAULT ")\n"
            "  --devroot DIR    make the device node files under DIR\n"
            "  --dev-group GROUP the system's devices for root and GROUP (name or number)\n"
            "  --module FILE    load a kernel module file\n"
            "  --module-dir DIR load every *.so of DIR\n");
    for (int i = 0; i < fe::option_count(); i++)
        if (fe::option_at(i)->help)
            fprintf(stderr, "  %s\n", fe::option_at(i)->help);
}

bool dev_group(const std::string &v, long *gid)
{
    char *end = nullptr;
    long n = strtol(v.c_str(), &end, 10);
    if (!v.empty() && *end == '\0' && n >= 0) {
        *gid = n;
        return true;
    }
    const struct group *g = getgrnam(v.c_str());
    if (g == nullptr)
        return false;
    *gid = static_cast<long>(g->gr_gid);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    fe::Config cfg;
    const char *env = getenv(SH_SOCK_ENV);
    cfg.sock = env && *env ? env : SH_SOCK_DEFAULT;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        std::string val;
        bool has_val = false;
        size_t eq = a.find('=');
        if (a.compare(0, 2, "--") == 0 && eq != std::string::npos) {
            val = a.substr(eq + 1);
            a = a.substr(0, eq);
            has_val = true;
        }
        auto arg = [&](std::string &out) {
            if (has_val) {
                out = val;
                return true;
            }
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (a == "--console" && arg(v))
            cfg.console = v;
        else if (a == "--sock" && arg(v))
            cfg.sock = v;
        else if (a == "--devroot" && arg(v))
            cfg.devroot = v;
        else if (a == "--dev-group" && arg(v)) {
            if (!dev_group(v, &cfg.dev_group)) {
                fprintf(stderr, "streamhost: no group %s\n", v.c_str());
                return 2;
            }
        }
        else if (a == "--module" && arg(v))
            cfg.modules.push_back(v);
        else if (a == "--module-dir" && arg(v))
            cfg.module_dirs.push_back(v);
        else if (const sh_option *o = fe::option_find(a.c_str())) {
            if (o->has_arg && !arg(v)) {
                usage();
                return 2;
            }
            if (o->handle(o->has_arg ? v.c_str() : nullptr) != 0) {
                fprintf(stderr, "streamhost: bad %s\n", o->help ? o->help : a.c_str());
                return 2;
            }
        } else {
            fprintf(stderr, "streamhost: unknown option %s\n", argv[i]);
            usage();
            return 2;
        }
    }
    if (cfg.console.empty())
        cfg.console = cfg.sock + ".console";
    // The host plays the kernel: a close's hang-up or a message on its way
    // should not wait on a CPU behind the program that caused it (a client
    // that closes and exits).  Raised where this process may, else as is.
    (void)setpriority(PRIO_PROCESS, 0, -10);
    return fe::run(cfg);
}
