// The socket front-end of streamhost: what its files share.
#ifndef STREAMHOST_FE_H
#define STREAMHOST_FE_H

#include <stdint.h>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine.h"
#include "uts/common/sys/log_rate.h"

namespace fe {

struct Config {
    std::string sock;
    std::string console;
    std::string devroot;  // prefix of the device node files ("" = real paths)
    long dev_group = -1;  // group of the system's devices (-1: root only)
    std::vector<std::string> modules;
    std::vector<std::string> module_dirs;
};

// Runs the host until SIGTERM/SIGINT; the process exit status.
int run(const Config &cfg);

// What an epoll entry points at.
enum Kind : uint8_t { K_LISTEN, K_CLIENT, K_PORT, K_WATCH, K_INOTIFY, K_SIGNAL };
struct Ev {
    Kind kind;
    bool dead = false;
    explicit Ev(Kind k) : kind(k) {}
};

struct Stream;

// One socket pair between the host and the holders of one open of a
// stream.  The client end (the user's descriptor) is known by its inode.
struct Port : Ev {
    Port() : Ev(K_PORT) {}
    int fd = -1;        // host end
    ino_t cino = 0;     // client end
    Stream *s = nullptr;
    uid_t uid = 0;      // whose open it is (charged with the host end)
    bool out_blocked = false;  // waiting for room towards the client
    uint32_t mask = 0;
};

// One engine Head and the ports that reach it.  The oldest port receives
// what is read at the head.
struct Stream {
    sh::Head *head = nullptr;
    bool pipe = false;
    bool in_paused = false;   // head_canput said no: ports not read
    bool wshut = false;       // write error: users' sends refused, ports not read
    bool pump_pending = false;
    bool dead = false;
    std::vector<Port *> ports;
};

// A process's control connection.
struct Client : Ev {
    Client() : Ev(K_CLIENT) {}
    int fd = -1;
    uint64_t id = 0;
    pid_t pid = 0;
    uid_t euid = 0;             // effective ids, as at connect (charged with the connection)
    gid_t egid = 0;
    std::vector<gid_t> groups;  // supplementary, as at connect
    bool groups_now = false;    // the request being served has the connect's ids
};

// Host descriptors held for users (limits.cpp): each user other than root
// holds at most its limit, and all of them together leave root a reserve.
void limits_init(long budget);        // the host's descriptors; says the limits
int  limits_take(uid_t uid, int n);   // 0, EMFILE (the user's limit) or ENFILE (root's reserve)
void limits_give(uid_t uid, int n);

// Attachments (fattach.cpp).
int  attach_init();                    // the inotify descriptor, or -1
// The file work is done with the caller's ids and groups.
int  attach_make(const char *path, const sh::Cred &cred, const std::vector<gid_t> &groups, Stream *s,
                 int held, uint64_t owner);
// The attachment of the FIFO dev/ino: its stream and held client end.
bool attach_lookup(uint64_t dev, uint64_t ino, Stream **s, int *held);
int  attach_detach_path(const char *path, const sh::Cred &cred, const std::vector<gid_t> &groups);
void attach_drop_owner(uint64_t owner);
void attach_drop_stream(Stream *s);
void attach_inotify_ready();
void attach_drop_all();

// Device node files (nodes.cpp).
void nodes_sync(const std::string &devroot);
// The group given the system's devices (mode 0660), or -1 (0600, root).
void nodes_set_group(long gid);
// Whether the caller may open the node file dev/ino with these open
// flags, by the file's mode as it is now: 0 or EACCES.
int node_access(uint64_t dev, uint64_t ino, int flags, uid_t uid, gid_t gid, const std::vector<gid_t> &groups);
// The engine path of the node file dev/ino, or nullptr.
const char *node_lookup(uint64_t dev, uint64_t ino);

// Front-end log lines go to the console log.
void fe_log(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// What any client can provoke is logged at a bounded rate: whether this
// one's line is written (a count of those that were not goes first).
bool fe_admit(log_rate *r, const char *what);

} // namespace fe

#endif
