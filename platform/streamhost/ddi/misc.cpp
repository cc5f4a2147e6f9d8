// Kernel memory, console, assertions, credentials, device numbers.
#include "../engine/internal.h"

#include <sys/ddi.h>
#include <sys/debug.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <string>

namespace sh {

namespace {
FILE       *g_console = nullptr;
std::string g_console_text;
constexpr size_t console_keep = 4u << 20;  // text kept in memory for tests
}

// The console log is the host's own file, mode 0640, appended to.  What
// else may stand at the path (a link, a FIFO, a file of someone else's,
// a second name of another file) is neither followed nor written: it is
// removed and the file made afresh.
static FILE *open_log(const char *path)
{
    constexpr int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    int fd = open(path, flags | O_NONBLOCK, 0640);
    struct stat st;
    if (fd >= 0 && (fstat(fd, &st) < 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() ||
                    st.st_nlink != 1)) {
        close(fd);
        fd = -1;
    }
    if (fd < 0) {
        unlink(path);
        fd = open(path, flags | O_EXCL, 0640);
        if (fd < 0)
            return nullptr;
    } else
        fcntl(fd, F_SETFL, O_APPEND);
    (void)fchmod(fd, 0640);  // a log kept from an older host may be looser
    FILE *f = fdopen(fd, "a");
    if (f == nullptr)
        close(fd);
    return f;
}

void console_open(const char *path)
{
    console_close();
    g_console_text.clear();
    if (path && *path)
        g_console = open_log(path);
}

void console_close()
{
    if (g_console)
        std::fclose(g_console);
    g_console = nullptr;
}

static void console_write(const char *text)
{
    if (g_console) {
        std::fputs(text, g_console);
        std::fflush(g_console);
    }
    if (g_console_text.size() < console_keep)
        g_console_text += text;
}

// Credentials in ioctl messages must outlive the ioctl (a driver may
// answer late, or never): one stored copy of each distinct value, held by
// every data block that carries it (the ioctl's own and each copy made of
// it) and dropped with the last of them.  Each caller's process id makes
// a value of its own, so a copy kept for ever would grow with every
// process that ever made a call.
namespace {
using CredKey = std::tuple<uid_t, gid_t, uid_t, gid_t, pid_t>;
struct HeldCred {
    cred_t cr;
    long   holders = 0;
};
std::map<CredKey, HeldCred> g_creds;                       // nodes never move
std::unordered_map<const dblk_t *, HeldCred *> g_carriers; // blocks with DBF_CRED

void cred_hold(dblk_t *db, HeldCred *hc)
{
    hc->holders++;
    g_carriers[db] = hc;
    db->db_flags |= DBF_CRED;
}
}  // namespace

cred_t *cred_attach(dblk_t *db, const cred_t *cr)
{
    cred_t none{};
    if (!cr)
        cr = &none;
    auto [it, fresh] = g_creds.try_emplace(CredKey{cr->cr_uid, cr->cr_gid, cr->cr_ruid, cr->cr_rgid, cr->cr_pid},
                                           HeldCred{*cr});
    cred_hold(db, &it->second);
    return &it->second.cr;
}

void cred_carry(const dblk_t *from, dblk_t *to)
{
    if (!(from->db_flags & DBF_CRED) || from == to)
        return;
    auto it = g_carriers.find(from);
    if (it != g_carriers.end())
        cred_hold(to, it->second);
}

void cred_release(dblk_t *db)
{
    auto it = g_carriers.find(db);
    if (it == g_carriers.end())
        return;
    HeldCred *hc = it->second;
    g_carriers.erase(it);
    db->db_flags &= static_cast<unsigned char>(~DBF_CRED);
    if (--hc->holders == 0)
        g_creds.erase(CredKey{hc->cr.cr_uid, hc->cr.cr_gid, hc->cr.cr_ruid, hc->cr.cr_rgid, hc->cr.cr_pid});
}

size_t engine_creds_held() { return g_creds.size(); }

}  // namespace sh

using namespace sh;

extern "C" {

// Size word in front of every allocation so that kmem_free can check it.
struct KmemHdr {
    size_t size;
    size_t magic;
};
static constexpr size_t kmem_magic = 0x6b6d656d5f6f6bULL;

void *kmem_alloc(size_t size, int flag)
{
    auto *h = static_cast<KmemHdr *>(std::malloc(sizeof(KmemHdr) + size));
    if (!h) {
        if (flag & KM_NOSLEEP)
            return nullptr;
        panic("kmem_alloc: out of memory (%zu bytes)", size);
    }
    h->size = size;
    h->magic = kmem_magic;
    return h + 1;
}

void *kmem_zalloc(size_t size, int flag)
{
    void *p = kmem_alloc(size, flag);
    if (p)
        std::memset(p, 0, size);
    return p;
}

void kmem_free(void *buf, size_t size)
{
    if (!buf)
        return;
    KmemHdr *h = static_cast<KmemHdr *>(buf) - 1;
    if (h->magic != kmem_magic)
        panic("kmem_free: %p was not allocated by kmem_alloc", buf);
    if (h->size != size)
        panic("kmem_free: %p freed with size %zu, allocated with %zu", buf, size, h->size);
    h->magic = 0;
    std::free(h);
}

void vcmn_err(int level, const char *fmt, va_list ap)
{
    if (level == CE_IGNORE)
        return;
    if (*fmt == '!' || *fmt == '^')
        ++fmt;
    char body[2048];
    std::vsnprintf(body, sizeof body, fmt, ap);
    std::string line;
    switch (level) {
    case CE_CONT:  line = body; break;
    case CE_NOTE:  line = std::string("NOTICE: ") + body + "\n"; break;
    case CE_WARN:  line = std::string("WARNING: ") + body + "\n"; break;
    default:       line = std::string("PANIC: ") + body + "\n"; break;
    }
    console_write(line.c_str());
    if (level == CE_PANIC) {
        std::fputs(line.c_str(), stderr);
        std::abort();
    }
}

void cmn_err(int level, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vcmn_err(level, fmt, ap);
    va_end(ap);
}

void panic(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vcmn_err(CE_PANIC, fmt, ap);
    va_end(ap);
    std::abort();
}

void sh_assfail(const char *expr, const char *file, int line)
{
    panic("assertion failed: %s, file: %s, line: %d", expr, file, line);
}

char *sh_console_copy(void) { return strdup(g_console_text.c_str()); }

uid_t crgetuid(const cred_t *cr) { return cr->cr_uid; }
gid_t crgetgid(const cred_t *cr) { return cr->cr_gid; }
uid_t crgetruid(const cred_t *cr) { return cr->cr_ruid; }
gid_t crgetrgid(const cred_t *cr) { return cr->cr_rgid; }
int drv_priv(const cred_t *cr) { return cr && cr->cr_uid == 0 ? 0 : EPERM; }

major_t getmajor(dev_t dev) { return static_cast<major_t>(dev >> 32); }
minor_t getminor(dev_t dev) { return static_cast<minor_t>(dev & 0xffffffffu); }
dev_t makedevice(major_t maj, minor_t min) { return (static_cast<dev_t>(maj) << 32) | min; }
major_t getemajor(dev_t dev) { return getmajor(dev); }
minor_t geteminor(dev_t dev) { return getminor(dev); }

int nodev(void) { return ENXIO; }
int nulldev(void) { return 0; }

}  // extern "C"
