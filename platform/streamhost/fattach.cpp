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
#include <sys/fsuid.h>
#include <sys/inotify.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "fe.h"

namespace fe {

namespace {

// Whose rights the file work of an attachment is done with.
struct Who {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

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
    Who who;       // the attaching caller
};

std::vector<Attach *> g_att;
int g_ino_fd = -1;

// The file work done on a caller's behalf runs with the caller's
// file-system ids and groups, as a kernel's would: every lookup,
// creation and rename is checked against the caller's rights, never the
// host's.  Per thread (setfsuid, the raw setgroups call), and undone at
// the end of the scope.
class AsCaller {
public:
    explicit AsCaller(const Who &w)
    {
        if (w.uid == 0 || geteuid() != 0) {
            // Root's own work, or a host without the right to change ids:
            // then only its own user's work (or root's, with less) is done.
            ok_ = w.uid == 0 || w.uid == geteuid();
            return;
        }
        int n = getgroups(0, nullptr);
        own_groups_.resize(n > 0 ? static_cast<size_t>(n) : 0);
        if (n > 0 && getgroups(n, own_groups_.data()) != n)
            return;
        if (syscall(SYS_setgroups, w.groups.size(), w.groups.data()) != 0)
            return;
        switched_ = true;
        setfsgid(w.gid);
        setfsuid(w.uid);
        // setfsuid/setfsgid say nothing on failure: ask for what is in force.
        ok_ = static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) == w.uid &&
              static_cast<gid_t>(setfsgid(static_cast<gid_t>(-1))) == w.gid;
    }
    ~AsCaller()
    {
        if (!switched_)
            return;
        setfsuid(geteuid());
        setfsgid(getegid());
        syscall(SYS_setgroups, own_groups_.size(), own_groups_.data());
    }
    AsCaller(const AsCaller &) = delete;
    AsCaller &operator=(const AsCaller &) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
    bool switched_ = false;
    std::vector<gid_t> own_groups_;
};

// Opens the directory of path without following a symlink at the last
// component; base gets the last component.
int open_parent(const std::string &path, std::string &base)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 >= path.size()) {
        errno = EINVAL;
        return -1;
    }
    base = path.substr(slash + 1);
    std::string dir = slash == 0 ? "/" : path.substr(0, slash);
    return open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

bool still_ours(const Attach *a)
{
    struct stat st;
    return lstat(a->path.c_str(), &st) == 0 && st.st_dev == a->dev && st.st_ino == a->ino;
}

// A name nobody can guess, for a node while it is made.
void fresh_name(char *tmp, size_t size)
{
    uint64_t r = 0;
    if (getrandom(&r, sizeof r, 0) != static_cast<ssize_t>(sizeof r)) {
        struct timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        r ^= static_cast<uint64_t>(ts.tv_nsec) * 0x9e3779b97f4a7c15ull ^ static_cast<uint64_t>(getpid());
    }
    snprintf(tmp, size, ".streamhost.%016llx", static_cast<unsigned long long>(r));
}

// Makes an empty FIFO or plain file, mode 0600, under a fresh name in dfd
// and gives a descriptor of that very node (-1 and errno when none could
// be had).  Never opens what someone else put at the name: the FIFO is
// opened without following a link and must be the one just made.
int make_node(int dfd, bool fifo, char *tmp, size_t size)
{
    for (int tries = 0; tries < 64; tries++) {
        fresh_name(tmp, size);
        if (!fifo) {
            int f = openat(dfd, tmp, O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                           0600);
            if (f >= 0 || errno != EEXIST)
                return f;
            continue;
        }
        if (mknodat(dfd, tmp, S_IFIFO | 0600, 0) < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        int f = openat(dfd, tmp, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        struct stat st;
        if (f >= 0 && fstat(f, &st) == 0 && S_ISFIFO(st.st_mode) && st.st_nlink == 1 &&
            st.st_uid == static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) && (st.st_mode & 07077) == 0)
            return f;
        // Something else is at the name now: it is not ours to touch.
        if (f >= 0)
            close(f);
        errno = EBUSY;
        return -1;
    }
    errno = EEXIST;
    return -1;
}

// Makes an empty FIFO or plain file under a fresh name in dfd and renames
// it over base: the path is never missing while one node takes the
// other's place (a process looking at it sees either).  Owner and mode
// are set through the node's descriptor while the node is still under
// its private name, so a link swapped in for that name changes nothing.
// On success *id is what now stands at base.
int swap_in(int dfd, const std::string &base, bool fifo, mode_t mode, uid_t uid, gid_t gid,
            struct stat *id)
{
    char tmp[64];
    int f = make_node(dfd, fifo, tmp, sizeof tmp);
    if (f < 0)
        return errno;
    // The owner first: a change of owner clears the set-id bits.
    (void)fchown(f, uid, gid);
    int err = 0;
    if (fchmod(f, mode & 07777) < 0 || fstat(f, id) < 0)
        err = errno;
    else if (renameat(dfd, tmp, dfd, base.c_str()) < 0)
        err = errno;
    close(f);
    struct stat now;
    if (err == 0 && (fstatat(dfd, base.c_str(), &now, AT_SYMLINK_NOFOLLOW) < 0 ||
                     now.st_dev != id->st_dev || now.st_ino != id->st_ino))
        err = EBUSY;  // another node was renamed in our node's place
    if (err)
        unlinkat(dfd, tmp, 0);
    return err;
}

// Puts the original kind of file back in place of our FIFO, with the
// attaching caller's rights.
void restore(const Attach *a)
{
    AsCaller as(a->who);
    if (!as.ok())
        return;
    std::string base;
    int dfd = open_parent(a->path, base);
    if (dfd < 0)
        return;
    struct stat st;
    if (fstatat(dfd, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == a->dev &&
        st.st_ino == a->ino)
        swap_in(dfd, base, a->was_fifo, a->mode, a->uid, a->gid, &st);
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
    limits_give(a->who.uid, 1);  // taken at the attach
    delete a;
}

} // namespace

int attach_init()
{
    g_ino_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    return g_ino_fd;
}

namespace {

// The file work of an attachment, with the caller's rights: the FIFO in
// the place of the caller's file.  *was is the file, *now the FIFO.
int attach_file(const std::string &p, const sh::Cred &cred, const Who &who, struct stat *was,
                struct stat *now)
{
    AsCaller as(who);
    if (!as.ok())
        return EPERM;
    std::string base;
    int dfd = open_parent(p, base);
    if (dfd < 0)
        return errno == ENOENT || errno == ENOTDIR || errno == EACCES || errno == ELOOP ? errno : EINVAL;
    int err = fstatat(dfd, base.c_str(), was, AT_SYMLINK_NOFOLLOW) < 0 ? errno : 0;
    for (const Attach *a : g_att)
        if (err == 0 && a->dev == was->st_dev && a->ino == was->st_ino)
            err = EBUSY;
    if (err == 0 && S_ISLNK(was->st_mode))
        err = ELOOP;  // never follow a link planted at the path
    else if (err == 0 && !S_ISREG(was->st_mode) && !S_ISFIFO(was->st_mode))
        err = EINVAL;
    else if (err == 0 && cred.uid != 0 && cred.uid != was->st_uid)
        err = EPERM;
    if (err == 0)
        err = swap_in(dfd, base, true, was->st_mode, was->st_uid, was->st_gid, now);
    close(dfd);
    return err;
}

} // namespace

int attach_make(const char *path, const sh::Cred &cred, const std::vector<gid_t> &groups, Stream *s,
                int held, uint64_t owner)
{
    if (path == nullptr || path[0] != '/')
        return EINVAL;
    Who who{cred.uid, cred.gid, groups};
    std::string p(path);
    struct stat st, nst;
    if (int err = attach_file(p, cred, who, &st, &nst))
        return err;
    Attach *a = new Attach{p, nst.st_dev, nst.st_ino, st.st_mode, st.st_uid, st.st_gid,
                           S_ISFIFO(st.st_mode), s, held, owner, -1, who};
    // Only a watch (the host's, whatever the FIFO's mode): what it sees is
    // checked against the FIFO's device and inode.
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

int attach_detach_path(const char *path, const sh::Cred &cred, const std::vector<gid_t> &groups)
{
    if (path == nullptr)
        return EINVAL;
    struct stat st;
    {
        // The path is looked up with the caller's rights.
        AsCaller as(Who{cred.uid, cred.gid, groups});
        if (!as.ok())
            return EPERM;
        if (lstat(path, &st) < 0)
            return errno;
    }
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
