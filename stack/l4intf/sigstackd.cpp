// sigstackd: the ISDN signalling stack daemon.  Reads its options, becomes a
// daemon, reads one configuration file per interface, loads the layer-4
// module and runs the stack: one scheduler turn, then at most 50 ms of poll.
#include "l4i_config.h"
#include "l4i_fds.h"
#include "l4i_log.h"
#include "stack/dl/dl.h"
#include "stack/ns/ns.h"
#include "stack/services/entity.h"
#include "stack/services/sm_config.h"

#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Exported to the layer-4 module.  The restart point is never armed: the
// module refuses restart requests, so nothing ever jumps through it.
extern "C" {
jmp_buf restart;
const char *getBindingDomain(void);
}

namespace {

char bindingDomain[40] = "l4app.so";
char bindingPath[256] = "/opt/KRVLisdn/lib";
int forking = 1;
int binding_mode = RTLD_LAZY;

const char *program_name = "sigstackd";

[[noreturn]] void usage()
{
    fprintf(stderr, "usage: %s [-b binding_domain] [-P path] [-p config_file_path] [-d level]\n",
            program_name);
    fputs("\t-d level\tDebug level is between 0 and 9 inclusive.\n"
          "\t\t\tHigher numbers give more detailed information.\n"
          "\t-b binding_domain\n"
          "\t-p config_file_path\n"
          "\t-P binding_path\n"
          "\t-f do no deamonize (inhibit forking)\n"
          "\t-l\t\tdynamic loading: lazy loading\n"
          "\t-n\t\tdynamic loading: resolve symbols immediately\n",
          stderr);
    exit(1);
}

void read_options(int argc, char **argv)
{
    if (argc > 0 && argv[0] != nullptr)
        program_name = argv[0];
    int c;
    opterr = 0;  // the usage says it all
    // "+": options end at the first operand, as getopt does on SVR4.
    while ((c = getopt(argc, argv, "+b:P:d:p:fnl")) != -1) {
        switch (c) {
        case 'b':
            if (strlen(optarg) >= sizeof bindingDomain) {
                fputs("bindingDomain too long, exiting ...\n", stderr);
                exit(1);
            }
            strcpy(bindingDomain, optarg);
            break;
        case 'P':
            if (strlen(optarg) >= sizeof bindingPath) {
                fputs("bindingPath too long, exiting ...\n", stderr);
                exit(1);
            }
            strcpy(bindingPath, optarg);
            break;
        case 'd':
            debug = atoi(optarg);
            if (debug < 0 || debug > 9)
                usage();
            break;
        case 'p':
            l4i_set_config_path(optarg);
            break;
        case 'f':
            forking = 0;
            break;
        case 'l':
            binding_mode = RTLD_LAZY;
            break;
        case 'n':
            binding_mode = RTLD_NOW;
            break;
        default:
            usage();
        }
    }
}

// Standard input and output are closed; their descriptors are taken by
// /dev/null so that no stream opened later lands on 0 or 1.
void close_stdio()
{
    fclose(stdin);
    // When the log file could not be opened the log stays on standard
    // output, which then stays open.
    if (log_file != nullptr)
        fclose(stdout);
    else
        log_file = stdout;
    int fd = open("/dev/null", O_RDWR);
    if (fd >= 0) {
        if (fd != 0)
            dup2(fd, 0);
        if (fd != 1 && log_file != stdout)
            dup2(fd, 1);
        if (fd > 1)
            close(fd);
    }
}

// Forks before anything connects to the platform: the child carries on.
void daemon_init()
{
    if (chdir("/") != 0)
        fail("daemon_init: chdir failed\n");
    umask(0);
    if (debug != 0)
        return;
    pid_t pid = fork();
    if (pid < 0)
        fail("daemon_init: couldn't fork\n");
    if (pid > 0)
        _exit(0);
    if (setpgid(0, 0) != 0)
        fail("daemon_init: setpgid failed\n");
}

void log_start_stop(const char *what)
{
    char date[64];
    time_t now = time(nullptr);
    struct tm tmv;
    date[0] = '\0';
    if (localtime_r(&now, &tmv) != nullptr)
        strftime(date, sizeof date, "%x", &tmv);
    log(0, "ISDN stack (sigstackd) (%d) %s %s\n", static_cast<int>(getpid()), what, date);
}

void log_exit() { log_start_stop("exited"); }

// SIGTERM only records the request; the main loop ends the daemon with
// status 0 within one turn.  Exiting inside the handler could stop the
// daemon in the middle of malloc or of a log line.
void on_sigterm(int) { l4i_stop_requested = 1; }

void install_signals()
{
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_sigterm;
    sa.sa_flags = SA_RESTART;
    if (sigemptyset(&sa.sa_mask) != 0)
        fail("main: sigemptyset failed\n");
    if (sigaddset(&sa.sa_mask, SIGHUP) != 0)
        fail("main: sigaddset failed\n");
    if (sigaction(SIGTERM, &sa, nullptr) != 0)
        fail("main: sigaction failed\n");
}

void block_sighup()
{
    sigset_t set;
    if (sigprocmask(SIG_BLOCK, nullptr, &set) != 0)
        fail("main: sigprocmask couldn't get mask\n");
    if (sigaddset(&set, SIGHUP) != 0)
        fail("main: sigaddset failed\n");
    if (sigprocmask(SIG_SETMASK, &set, nullptr) != 0)
        fail("main: couldn't block SIGHUP\n");
}

void *resolve(void *handle, const char *name)
{
    dlerror();
    void *sym = dlsym(handle, name);
    if (sym == nullptr) {
        const char *e = dlerror();
        fail("%s: dlsym failed, %s", name, e != nullptr ? e : "");
    }
    return sym;
}

void open_scheme()
{
    char path[sizeof bindingPath + 1 + sizeof bindingDomain];
    snprintf(path, sizeof path, "%s/%s", bindingPath, bindingDomain);
    void *h = dlopen(path, binding_mode);
    if (h == nullptr)
        fail("open_scheme: dlopen failed, %s", dlerror());
    scheme.handle = h;
    scheme.l4m_init = reinterpret_cast<l4m_init_fn>(resolve(h, "l4m_init"));
    scheme.l4m_mesg = reinterpret_cast<l4m_mesg_fn>(resolve(h, "l4m_mesg"));
    scheme.l4m_audit = nullptr;
    if (debug > 7)
        scheme.l4m_audit = reinterpret_cast<l4m_audit_fn>(resolve(h, "l4m_audit"));
}

// System management walks this table at the first scheduler turn.
void hand_over(const l4i_reader *rd)
{
    auto *tab = static_cast<config_descriptor *>(
        calloc(static_cast<size_t>(rd->table_rows + 1), sizeof(config_descriptor)));
    if (tab == nullptr)
        fail("initQuentaConfigTab: no memory for the configuration table\n");
    for (int i = 0; i <= rd->table_rows; i++) {
        const l4i_config_row &r = rd->table[i];
        tab[i] = {static_cast<uint8_t>(r.entity), static_cast<const uint8_t *>(r.record), r.size,
                  0, 0};
    }
    p_config = pp_config = tab;
}

// The timer-cell pool holds what every layer of every interface may take at
// once, so that the last call of the last interface still gets its timers.
void size_timer_cells(const l4i_reader *rd)
{
    uint32_t need = 0;
    for (const isdn_config_t *s = rd->isdn_config_list; s != nullptr; s = s->next)
        need += dl_timer_cell_need(reinterpret_cast<const uint8_t *>(&s->dl), sizeof s->dl) +
                ns_timer_cell_need(reinterpret_cast<const uint8_t *>(&s->ns), sizeof s->ns);
    if (need > UINT16_MAX) {
        errno = 0;
        fail("sigstackd: the interfaces need %u timer cells, the stack holds at most %u\n",
             static_cast<unsigned>(need), static_cast<unsigned>(UINT16_MAX));
    }
    if (need > i_service.timer_cell_nb)
        i_service.timer_cell_nb = i_service.timer_cell_cache_size = static_cast<uint16_t>(need);
    log(2, "timer cells: %d\n", static_cast<int>(i_service.timer_cell_nb));
}

}  // namespace

extern "C" const char *getBindingDomain(void) { return bindingDomain; }

int main(int argc, char **argv)
{
    read_options(argc, argv);
    open_log();
    close_stdio();
    if (forking)
        daemon_init();
    log_start_stop("started");
    install_signals();
    if (atexit(log_exit) != 0)
        log(42, "main: atexit failed\n");

    const l4i_reader *rd = l4_parse_config_file();
    hand_over(rd);
    size_timer_cells(rd);

    block_sighup();
    open_scheme();
    scheme.l4m_init(argc, argv);

    initQuenta(0);
    while (!l4i_stop_requested) {
        dispatchQuenta(0);
        if (l4i_stop_requested)
            break;
        l4i_dispatch(50);
    }
    exit(0);
}
