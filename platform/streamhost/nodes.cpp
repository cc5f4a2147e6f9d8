// Device node files for the engine's nodes.  A node is a character device
// of our own major when we may make one, else a FIFO; either way the host
// knows it by device and inode number, so an open of the file (under any
// name) reaches the node.  Opens are checked against the file's mode as
// the kernel would: the system's devices are made for root (or a group).
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "fe.h"
#include "sh_wire.h"

namespace fe {

namespace {

struct NodeFile {
    std::string epath;  // the engine's path
    std::string fpath;  // the file we made
    dev_t dev = 0;
    ino_t ino = 0;
    bool dir = false;
    bool live = false;
};

std::vector<NodeFile> g_files;
uint64_t g_generation = ~0ull;
long g_group = -1;

// The system's control, interface and ISDN devices (a path, or a prefix
// ending in '/'): root's, or the configured group's.  Every other node
// (/dev/ip, whose driver checks each command, and the test drivers) is
// for everyone.
const char *const kRestricted[] = {
    "/dev/isdn/", "/dev/pppctl", "/dev/lcp", "/dev/ifppp", "/dev/ifmpoint", "/dev/shctl",
};

bool restricted(const std::string &epath)
{
    for (const char *r : kRestricted) {
        size_t n = strlen(r);
        if (r[n - 1] == '/' ? epath.compare(0, n, r) == 0 : epath == r)
            return true;
    }
    return false;
}

// Made 0755 whatever the host's umask; a link is never followed to set a
// mode (fchmodat with AT_SYMLINK_NOFOLLOW fails on one).
void make_dir(const char *d)
{
    if (mkdir(d, 0755) == 0)
        (void)fchmodat(AT_FDCWD, d, 0755, AT_SYMLINK_NOFOLLOW);
}

void mkdir_p(const std::string &p)
{
    for (size_t i = 1; i <= p.size(); i++)
        if (i == p.size() || p[i] == '/') {
            std::string d = p.substr(0, i);
            struct stat st;
            if (lstat(d.c_str(), &st) == 0) {
                if (!S_ISDIR(st.st_mode)) {
                    // Something else sits where a directory must be.
                    unlink(d.c_str());
                    make_dir(d.c_str());
                }
            } else
                make_dir(d.c_str());
        }
}

void make_file(NodeFile &f, size_t index)
{
    if (f.dir) {
        mkdir_p(f.fpath);
        return;
    }
    size_t slash = f.fpath.rfind('/');
    if (slash != std::string::npos && slash > 0)
        mkdir_p(f.fpath.substr(0, slash));
    struct stat st;
    if (lstat(f.fpath.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        unlink(f.fpath.c_str());
    // Made closed, opened up once owner and group are right.
    if (mknod(f.fpath.c_str(), S_IFCHR | 0600, makedev(SH_DEV_MAJOR, index)) < 0 &&
        mkfifo(f.fpath.c_str(), 0600) < 0) {
        fe_log("streamhost: cannot make node %s: %s\n", f.fpath.c_str(), strerror(errno));
        return;
    }
    mode_t mode = 0666;
    if (restricted(f.epath)) {
        mode = g_group >= 0 ? 0660 : 0600;
        if (g_group >= 0 && lchown(f.fpath.c_str(), 0, static_cast<gid_t>(g_group)) < 0)
            mode = 0600;
    }
    (void)fchmodat(AT_FDCWD, f.fpath.c_str(), mode, AT_SYMLINK_NOFOLLOW);
    if (lstat(f.fpath.c_str(), &st) == 0) {
        f.dev = st.st_dev;
        f.ino = st.st_ino;
    }
}

} // namespace

void nodes_sync(const std::string &devroot)
{
    uint64_t gen = sh::engine_nodes_generation();
    if (gen == g_generation)
        return;
    g_generation = gen;
    const sh::Node *nodes = nullptr;
    size_t n = sh::engine_nodes(&nodes);
    for (NodeFile &f : g_files)
        f.live = false;
    for (size_t i = 0; i < n; i++) {
        const sh::Node &nd = nodes[i];
        if (nd.path == nullptr || nd.path[0] != '/')
            continue;
        NodeFile *found = nullptr;
        for (NodeFile &f : g_files)
            if (f.epath == nd.path && f.dir == nd.is_dir_marker)
                found = &f;
        if (found == nullptr) {
            g_files.push_back(NodeFile{});
            found = &g_files.back();
            found->epath = nd.path;
            found->fpath = devroot + nd.path;
            found->dir = nd.is_dir_marker;
            make_file(*found, g_files.size() - 1);
        } else if (!found->live && !found->dir && found->ino == 0)
            make_file(*found, static_cast<size_t>(found - g_files.data()));
        found->live = true;
    }
    for (NodeFile &f : g_files)
        if (!f.live && !f.dir && f.ino != 0) {
            struct stat st;
            if (lstat(f.fpath.c_str(), &st) == 0 && st.st_dev == f.dev && st.st_ino == f.ino)
                unlink(f.fpath.c_str());
            f.ino = 0;
        }
}

void nodes_set_group(long gid) { g_group = gid; }

int node_access(uint64_t dev, uint64_t ino, int flags, uid_t uid, gid_t gid, const std::vector<gid_t> &groups)
{
    if (uid == 0)
        return 0;
    for (const NodeFile &f : g_files) {
        if (!f.live || f.dir || f.dev != dev || f.ino != ino)
            continue;
        struct stat st;
        if (lstat(f.fpath.c_str(), &st) < 0 || st.st_dev != f.dev || st.st_ino != f.ino)
            return EACCES;
        int acc = flags & O_ACCMODE;
        mode_t want = (acc == O_RDONLY ? 4 : acc == O_WRONLY ? 2 : 6);
        bool member = st.st_gid == gid;
        for (gid_t g : groups)
            member = member || st.st_gid == g;
        mode_t have = uid == st.st_uid ? (st.st_mode >> 6) & 7 : member ? (st.st_mode >> 3) & 7 : st.st_mode & 7;
        return (have & want) == want ? 0 : EACCES;
    }
    return EACCES;
}

const char *node_lookup(uint64_t dev, uint64_t ino)
{
    for (const NodeFile &f : g_files)
        if (f.live && !f.dir && f.ino != 0 && f.dev == dev && f.ino == ino)
            return f.epath.c_str();
    return nullptr;
}

} // namespace fe
