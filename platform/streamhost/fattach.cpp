// fattach: the path is replaced by a FIFO (so stat reports one) that the
// host knows by device and inode; opens of it reach the attached stream.
// The attachment holds a copy of the stream's user descriptor, so the
// stream lives while attached.  It ends with fdetach (the original kind
// of file comes back, empty), with the FIFO's unlink or rename (seen
// through inotify), when the attaching process goes, or when the stream
// is dismantled.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fe.h"

namespace fe {

namespace {

struct Attach {
    std::string path;
    dev_t dev;
    ino_t ino;
    mode_t mode;   // the original file's
    uid_t uid;
    gid_t gid;
    bool was_fifo;
    Stream *s;
    int held;
    uint64_t owner;
    int wd;
};

std::vector<Attach *> g_att;
int g_ino_fd = -1;

// Opens the directory of path without following a symlink at the last
// component; base gets the last component.
int open_parent(const std::string &path, std::string &base)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 >= path.size())
        return -1;
    base = path.substr(slash + 1);
    std::string dir = slash == 0 ? "/" : path.substr(0, slash);
    return open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

bool still_ours(const Attach *a)
{
    struct stat st;
    return lstat(a->path.c_str(), &st) == 0 && st.st_dev == a->dev && st.st_ino == a->ino;
}

// Makes an empty FIFO or plain file under a fresh name in dfd and renames
// it over base: the path is never missing while one node takes the
// other's place (a process looking at it sees either).  The mode is set
// while the node is still ours alone, the owner after.
int swap_in(int dfd, const std::string &base, bool fifo, mode_t mode, uid_t uid, gid_t gid)
{
    static unsigned seq;
    char tmp[64];
    int made = -1;
    for (int tries = 0; tries < 16 && made < 0; tries++) {
        snprintf(tmp, sizeof tmp, ".streamhost.%d.%u", static_cast<int>(getpid()), ++seq);
        if (fifo)
            made = mknodat(dfd, tmp, S_IFIFO | (mode & 07777), 0);
        else if (int f = openat(dfd, tmp, O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC,
                                mode & 07777);
                 f >= 0)
            made = close(f);
        if (made < 0 && errno != EEXIST)
            return errno;
    }
    if (made < 0)
        return EEXIST;
    fchmodat(dfd, tmp, mode & 07777, 0);
    fchownat(dfd, tmp, uid, gid, AT_SYMLINK_NOFOLLOW);
    if (renameat(dfd, tmp, dfd, base.c_str()) < 0) {
        int e = errno;
        unlinkat(dfd, tmp, 0);
        return e;
    }
    return 0;
}

// Puts the original kind of file back in place of our FIFO.
void restore(const Attach *a)
{
    std::string base;
    int dfd = open_parent(a->path, base);
    if (dfd < 0)
        return;
    struct stat st;
    if (fstatat(dfd, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == a->dev &&
        st.st_ino == a->ino)
        swap_in(dfd, base, a->was_fifo, a->mode, a->uid, a->gid);
    close(dfd);
}

void drop(size_t i, bool put_back)
{
    Attach *a = g_att[i];
    g_att.erase(g_att.begin() + static_cast<long>(i));
    if (a->wd >= 0 && g_ino_fd >= 0)
        inotify_rm_watch(g_ino_fd, a->wd);
    if (put_back)
        restore(a);
    close(a->held);
    delete a;
}

} // namespace

int attach_init()
{
    g_ino_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    return g_ino_fd;
}

int attach_make(const char *path, const sh::Cred &cred, Stream *s, int held, uint64_t owner)
{
    if (path == nullptr || path[0] != '/')
        return EINVAL;
    std::string p(path);
    std::string base;
    int dfd = open_parent(p, base);
    if (dfd < 0)
        return errno == ENOENT || errno == ENOTDIR ? errno : EINVAL;
    struct stat st;
    if (fstatat(dfd, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) < 0) {
        int e = errno;
        close(dfd);
        return e;
    }
    int err = 0;
    for (const Attach *a : g_att)
        if (a->dev == st.st_dev && a->ino == st.st_ino)
            err = EBUSY;
    if (err == 0 && S_ISLNK(st.st_mode))
        err = ELOOP;  // never follow a link planted at the path
    else if (err == 0 && !S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode))
        err = EINVAL;
    else if (err == 0 && cred.uid != 0 && cred.uid != st.st_uid)
        err = EPERM;
    if (err == 0)
        err = swap_in(dfd, base, true, st.st_mode, st.st_uid, st.st_gid);
    struct stat nst;
    if (err == 0 && fstatat(dfd, base.c_str(), &nst, AT_SYMLINK_NOFOLLOW) < 0)
        err = errno;
    close(dfd);
    if (err)
        return err;
    Attach *a = new Attach{p, nst.st_dev, nst.st_ino, st.st_mode, st.st_uid, st.st_gid,
                           S_ISFIFO(st.st_mode), s, held, owner, -1};
    if (g_ino_fd >= 0)
        a->wd = inotify_add_watch(g_ino_fd, p.c_str(),
                                  IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_DONT_FOLLOW);
    g_att.push_back(a);
    return 0;
}

bool attach_lookup(uint64_t dev, uint64_t ino, Stream **s, int *held)
{
    for (const Attach *a : g_att)
        if (a->dev == dev && a->ino == ino && !a->s->dead) {
            *s = a->s;
            *held = a->held;
            return true;
        }
    return false;
}

int attach_detach_path(const char *path, const sh::Cred &cred)
{
    struct stat st;
    if (path == nullptr || lstat(path, &st) < 0)
        return path ? errno : EINVAL;
    for (size_t i = 0; i < g_att.size(); i++) {
        const Attach *a = g_att[i];
        if (a->dev == st.st_dev && a->ino == st.st_ino) {
            if (cred.uid != 0 && cred.uid != a->uid)
                return EPERM;
            drop(i, true);
            return 0;
        }
    }
    return EINVAL;
}

void attach_drop_owner(uint64_t owner)
{
    for (size_t i = g_att.size(); i-- > 0;)
        if (g_att[i]->owner == owner)
            drop(i, true);
}

void attach_drop_stream(Stream *s)
{
    for (size_t i = g_att.size(); i-- > 0;)
        if (g_att[i]->s == s)
            drop(i, true);
}

void attach_inotify_ready()
{
    alignas(struct inotify_event) char buf[4096];
    for (;;) {
        ssize_t n = read(g_ino_fd, buf, sizeof buf);
        if (n <= 0)
            break;
    }
    // Whatever changed, an attachment whose FIFO is no longer at its path
    // is over (unlinked or renamed away).
    for (size_t i = g_att.size(); i-- > 0;)
        if (!still_ours(g_att[i]))
            drop(i, false);
}

void attach_drop_all()
{
    for (size_t i = g_att.size(); i-- > 0;)
        drop(i, true);
}

} // namespace fe
