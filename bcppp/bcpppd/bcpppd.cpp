// bcpppd: start-up, options, signals and the main loop.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <getopt.h>
#include <poll.h>
#include <signal.h>
#include <stropts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bcp_calls.h"
#include "bcp_config.h"
#include "bcp_if.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_pathlist.h"
#include "bcp_seccard.h"
#include "bcp_shell.h"
#include "bcp_stats.h"
#include "bcp_teardown.h"

extern "C" {
char bindingPath[256] = "/opt/KRVLisdn/lib";
char bindingDomain[40] = "l4appip.so";
int rtld_opt = 1;
int lcp_fd = -1;
}

namespace {

volatile sig_atomic_t got_term, got_hup, got_usr1, got_usr2;

void record_signal(int sig)
{
    switch (sig) {
    case SIGTERM: got_term = sig; break;
    case SIGHUP: got_hup = 1; break;
    case SIGUSR1: got_usr1 = 1; break;
    case SIGUSR2: got_usr2 = 1; break;
    }
}

[[noreturn]] void usage(const char *prog)
{
    fprintf(stderr, "usage: %s [-b binding_domain] [-P path] [-d level]\n", prog);
    fputs("       -d level        Debug level is between 0 and 9 inclusive.\n"
          "                       Higher numbers give more detailed information.\n"
          "       -b binding_domain\n"
          "       -P binding_path\n"
          "       -l              dynamic loading: lazy loading\n"
          "       -n              dynamic loading: resolve symbols immediately\n",
          stderr);
    exit(1);
}

void read_options(int argc, char **argv)
{
    int c;
    while ((c = getopt(argc, argv, "+b:P:d:nl")) != -1) {
        switch (c) {
        case 'b':
            if (strlen(optarg) > 39) {
                fputs("bindingDomain too long, exiting ...\n", stderr);
                exit(1);
            }
            snprintf(bindingDomain, sizeof bindingDomain, "%s", optarg);
            if (strcmp(optarg, "l4appip.so") == 0) {
                module = 0;
            } else if (strcmp(optarg, "vl4ip.so") == 0) {
                module = 1;
            } else {
                fprintf(stderr, "unknown binding domain %s\n", optarg);
                module = 2;
            }
            break;
        case 'P':
            if (strlen(optarg) > 255) {
                fputs("bindingPath too long, exiting ...\n", stderr);
                exit(1);
            }
            snprintf(bindingPath, sizeof bindingPath, "%s", optarg);
            break;
        case 'd': {
            long v = strtol(optarg, nullptr, 10);
            if (v < 0 || v > 9)
                usage(argv[0]);
            debug = int(v);
            break;
        }
        case 'l': rtld_opt = 1; break;
        case 'n': rtld_opt = 2; break;
        default: usage(argv[0]);
        }
    }
}

void read_config()
{
    const char *msg = nullptr;
    int err = 0;
    if (!parse_bcppp_config_file(BCP_CONFIG_FILE, &msg, &err)) {
        errno = err;
        fail("%s", msg);
    }
}

// The file holds the PAP and CHAP secrets: say so when others may read it.
void check_config_mode()
{
    struct stat st;
    if (stat(BCP_CONFIG_FILE, &st) == 0 && (st.st_mode & (S_IRGRP | S_IROTH)) != 0)
        log(0, "WARNING: %s is readable by group or others (mode %03o): it holds secrets\n", BCP_CONFIG_FILE,
            unsigned(st.st_mode & 0777));
}

void signed_exit() { sign_log("exited"); }

void install(int sig, const char *empty_msg, const char *add_msg, const char *act_msg)
{
    struct sigaction sa{};
    sa.sa_handler = record_signal;
    if (sigemptyset(&sa.sa_mask) < 0)
        fail("%s", empty_msg);
    if (sigaddset(&sa.sa_mask, sig) < 0)
        fail("%s", add_msg);
    if (sigaction(sig, &sa, nullptr) < 0)
        fail("%s", act_msg);
}

void *load_function(void *h, const char *name)
{
    dlerror();
    void *f = dlsym(h, name);
    if (f == nullptr) {
        const char *e = dlerror();
        fail("%s: dlsym failed, %s", name, e ? e : "");
    }
    log(42, "load_function(%s at %x)\n", name, unsigned(reinterpret_cast<uintptr_t>(f)));
    return f;
}

void open_scheme()
{
    char file[300];
    snprintf(file, sizeof file, "%s/%s", bindingPath, bindingDomain);
    void *h = dlopen(file, rtld_opt == 2 ? RTLD_NOW : RTLD_LAZY);
    if (h == nullptr) {
        const char *e = dlerror();
        fail("open_scheme: dlopen failed, %s", e ? e : "");
    }
    bcl_scheme.handle = h;
    bcl_scheme.bcl_init = reinterpret_cast<bcl_init_t>(load_function(h, "bcl_init"));
    bcl_scheme.bcl_call_req = reinterpret_cast<bcl_call_req_t>(load_function(h, "bcl_call_req"));
    bcl_scheme.bcl_disc_req = reinterpret_cast<bcl_disc_req_t>(load_function(h, "bcl_disc_req"));
}

void catch_sighup()
{
    log(0, "catch_sighup: HUP caught\n");
    sign_log("Restarted");
    for (bcp_path_t *p = bcp_path_first(); p != nullptr;) {
        bcp_path_t *next = bcp_path_next(p);
        for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
            if (p->link_state[i] != LS_INACTIVE)
                terminate_path(p, i, 0);
        free_path(p);
        p = next;
    }
    paths = 0;
    read_config();
    timer_init();
    init_mib();
    start_statistics();
    check_ip_address();
}

void act_on_signals()
{
    if (got_term) {
        log(0, "catch_exits: signo %d\n", int(got_term));
        delete_dyn_default_route();
        delete_added_routes();
        exit(0);
    }
    if (got_hup) {
        got_hup = 0;
        catch_sighup();
    }
    if (got_usr1) {
        got_usr1 = 0;
        debug = debug <= 0 ? 42 : 0;
        log(0, "catch_sigusr1: debug level now set to %d\n", debug);
    }
    if (got_usr2) {
        got_usr2 = 0;
        log(0, "catch_sigusr2: reset statistics timeout\n");
        start_statistics();
    }
}

[[noreturn]] void main_loop()
{
    pppctl = open(kname[5], O_RDWR);
    if (pppctl < 0)
        fail("main_loop: open %s\n", kname[5]);
    register_interfaces();
    create_sec_fifo();
    add_to_fds(pppctl, POLLIN, process_ifppp_msg, 0);
    install(SIGHUP, "main_loop: sigemptyset failed\n", "main_loop: sigaddset failed\n",
            "main_loop: sigaction failed\n");
    sigset_t hup;
    sigemptyset(&hup);
    sigaddset(&hup, SIGHUP);
    if (sigprocmask(SIG_UNBLOCK, &hup, nullptr) < 0)
        fail("main_loop: couldn't unblock SIGHUP\n");
    timer_init();
    init_mib();
    start_statistics();
    check_ip_address();
    for (;;) {
        int n = poll(fds, nfds_t(nfds), 1000);
        if (n < 0 && errno != EINTR)
            fail("main_loop: poll failed\n");
        if (n == 0)
            log(42, "main_loop: poll timed out\n");
        if (n > 0)
            bcp_serve_fds(n);
        timer_refresh();
        act_on_signals();
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (count_instances("bcpppd") > 1) {
        fputs("bcpppd: bcpppd already running, exiting ...\n", stderr);
        return 1;
    }
    for (int i = 0; i < 9; i++)
        kname[i] = ppp_custom[i];
    read_options(argc, argv);
    open_log();
    check_config_mode();
    read_config();
    parse_flag = 1;
    fputs("bcpppd started\n", stdout);
    fflush(stdout);
    close(0);
    close(1);
    int nul = open("/dev/null", O_RDWR);
    if (nul > 0)
        close(nul);
    daemon_init();
    lcp_fd = open(kname[8], O_RDONLY);
    if (lcp_fd < 0) {
        int e = errno;
        fail("Cannot open %s errno = %d\n", kname[8], e);
    }
    sign_log("started");
    install(SIGTERM, "main: sigemptyset failed\n", "main: sigaddset failed\n", "main: sigaction failed\n");
    install(SIGUSR1, "main: sigemptyset failed\n", "main: sigaddset failed\n", "main: sigaction failed\n");
    install(SIGUSR2, "main: sigemptyset failed\n", "main: sigaddset failed\n", "main: sigaction failed\n");
    if (atexit(signed_exit) != 0)
        log(42, "main: atexit failed\n");
    sigset_t mask;
    if (sigprocmask(SIG_BLOCK, nullptr, &mask) < 0)
        fail("main: sigprocmask couldn't get mask\n");
    if (sigaddset(&mask, SIGHUP) < 0)
        fail("main: sigaddset failed\n");
    if (sigprocmask(SIG_SETMASK, &mask, nullptr) < 0)
        fail("main: couldn't block SIGHUP\n");
    open_scheme();
    bcl_scheme.bcl_init(argc, argv);
    main_loop();
}
