// What users may hold of the host's descriptors.  Every stream end, every
// descriptor passed and not yet received and every control connection
// costs the host a descriptor; without a bound one user's pipes would
// leave root's daemons none.  As a kernel does, each user other than root
// has a limit of its own, and all of them together leave a reserve that
// only root uses.
#include <errno.h>
#include <stdlib.h>

#include <unordered_map>
#include <unordered_set>

#include "fe.h"
#include "options.h"

namespace fe {

namespace {

long g_user_max = -1;  // -1: from the budget
long g_root_keep = -1;
long g_budget;
long g_users_held;     // by every user other than root
std::unordered_map<uid_t, long> g_held;
std::unordered_set<uid_t> g_told;  // users whose limit the console has named
bool g_told_all;

int count_opt(const char *arg, long *out)
{
    char *end = nullptr;
    long v = strtol(arg, &end, 10);
    if (*arg == '\0' || *end != '\0' || v < 1)
        return -1;
    *out = v;
    return 0;
}

int user_opt(const char *arg) { return count_opt(arg, &g_user_max); }
int root_opt(const char *arg) { return count_opt(arg, &g_root_keep); }

__attribute__((constructor)) void reg()
{
    static const sh_option user = {"--user-fds", 1, user_opt,
                                   "--user-fds N     host descriptors one user other than root may hold"
                                   " (default: a 16th of the host's)"};
    static const sh_option root = {"--root-fds", 1, root_opt,
                                   "--root-fds N     host descriptors kept for root (default: a quarter)"};
    sh_register_option(&user);
    sh_register_option(&root);
}

} // namespace

void limits_init(long budget)
{
    g_budget = budget;
    if (g_root_keep < 0)
        g_root_keep = budget / 4;
    if (g_user_max < 0)
        g_user_max = budget / 16;
    fe_log("streamhost: a user other than root holds at most %ld host descriptors (--user-fds); "
           "%ld of the %ld are kept for root (--root-fds)\n",
           g_user_max, g_root_keep, g_budget);
}

int limits_take(uid_t uid, int n)
{
    if (uid == 0)
        return 0;
    long &held = g_held[uid];
    if (held + n > g_user_max) {
        if (g_told.insert(uid).second)
            fe_log("streamhost: uid %u holds %ld host descriptors, its limit (--user-fds %ld): "
                   "Too many open files\n",
                   static_cast<unsigned>(uid), held, g_user_max);
        if (held == 0)
            g_held.erase(uid);
        return EMFILE;
    }
    if (g_users_held + n > g_budget - g_root_keep) {
        if (!g_told_all) {
            g_told_all = true;
            fe_log("streamhost: users other than root hold %ld host descriptors, all but those kept "
                   "for root (--root-fds %ld): Too many open files in system\n",
                   g_users_held, g_root_keep);
        }
        if (held == 0)
            g_held.erase(uid);
        return ENFILE;
    }
    held += n;
    g_users_held += n;
    return 0;
}

void limits_give(uid_t uid, int n)
{
    if (uid == 0)
        return;
    auto it = g_held.find(uid);
    if (it == g_held.end())
        return;
    it->second -= n;
    g_users_held -= n;
    if (it->second <= 0)
        g_held.erase(it);
}

} // namespace fe
