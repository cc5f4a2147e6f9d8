// pathwatch ("pathmon"): the operator's full-screen view of every path's
// links, refreshed from the statistics the server behind the listener FIFO
// answers.
#include "pathwatch_show.h"

#include <curses.h>
#include <fcntl.h>
#include <stropts.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

const char FIFO_PATH[] = "/tmp/.bcppp.fifo";

int interval = 2;

// The handlers only record; the loop acts between two calls (curses is
// not safe inside a handler).
volatile sig_atomic_t got_int = 0;
volatile sig_atomic_t got_winch = 0;

extern "C" void int_handler(int) { got_int = 1; }
extern "C" void winch_handler(int) { got_winch = 1; }

void on_signal(int sig, void (*fn)(int))
{
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = fn;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;   // no restart: a blocked wait returns so that the loop sees it
    sigaction(sig, &sa, nullptr);
}

[[noreturn]] void quit_on_int()
{
    signal(SIGINT, SIG_IGN);
    endwin();
    exit(0);
}

void check_int()
{
    if (got_int)
        quit_on_int();
}

[[noreturn]] void usage()
{
    fputs("usage: pathmon [-n] [-i<interval>]\n", stdout);
    fputs("       --interval: sampling interval. Default is 2 seconds\n", stdout);
    exit(1);
}

[[noreturn]] void terminate(int status)
{
    sleep(2);
    endwin();
    exit(status);
}

void put(const std::string &s) { printw("%s", s.c_str()); }

// A resize takes effect at the next draw: curses learns the new size and
// the whole screen is drawn again.
void take_resize()
{
    if (!got_winch)
        return;
    got_winch = 0;
    struct winsize ws;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resizeterm(ws.ws_row, ws.ws_col);
    wclear(stdscr);
}

int send_stats_req(int fd)
{
    uint8_t req[pathwatch::STATS_MSG_LEN];
    pathwatch::build_stats_req(req);
    struct strbuf data;
    data.maxlen = 0;
    data.len = sizeof req;
    data.buf = reinterpret_cast<char *>(req);
    for (;;) {
        if (putmsg(fd, nullptr, &data, 0) == 0)
            return fd;
        if (errno != EINTR)
            return -102;
        check_int();
    }
}

// 1: the last reply, 0: another, -1: an error; 2: a reply of the wrong
// length, which ends the cycle without the error exit.
int get_fifo_msg(int fd)
{
    static uint8_t buf[pathwatch::STATS_MSG_LEN];
    char ctlbuf[64];
    struct strbuf ctl, data;
    int flags, r;
    for (;;) {
        ctl.maxlen = sizeof ctlbuf;
        ctl.len = 0;
        ctl.buf = ctlbuf;
        data.maxlen = sizeof buf;
        data.len = 0;
        data.buf = reinterpret_cast<char *>(buf);
        flags = 0;
        r = getmsg(fd, &ctl, &data, &flags);
        if (r >= 0 || errno != EINTR)
            break;
        check_int();
    }
    if (r < 0)
        return -1;
    std::string text;
    // A reply carries no control part.
    int len = ctl.len > 0 ? 0 : data.len;
    switch (pathwatch::take_reply(buf, len, (r & MOREDATA) != 0, text)) {
    case pathwatch::Reply::shown:
        put(text);
        return 0;
    case pathwatch::Reply::last:
        put(text);
        return 1;
    case pathwatch::Reply::short_:
        put(text);
        return 2;
    case pathwatch::Reply::bad:
        break;
    }
    errno = EBADMSG;
    return -1;
}

void cycle()
{
    time_t now = time(nullptr);
    if (now == time_t(-1))
        printw("gettime fails\n");
    else
        printw("%s", ctime(&now));
    printw("\n");
    printw("PPP/ISDN Statistics (p=PPP, m=MP, v=VJ, c=Stac Comp)\n");
    printw("\n");
    put(pathwatch::print_banner());
    wclrtobot(stdscr);
    wrefresh(stdscr);

    int fd = open(FIFO_PATH, O_RDWR);
    if (fd < 0) {
        check_int();
        perror("pathmon: can't open fifo");
        terminate(1);
    }
    if (send_stats_req(fd) < 0) {
        perror("pathmon:stats_req");
        close(fd);
        terminate(1);
    }
    for (;;) {
        int r = get_fifo_msg(fd);
        if (r == 1 || r == 2)
            break;
        if (r < 0) {
            int e = errno;
            printw("error\n");
            wrefresh(stdscr);
            errno = e;
            perror("pathmon:get_fifo_msg");
            close(fd);
            terminate(1);
        }
    }
    close(fd);
}

// Sleeps the interval; a resize cuts it short so that the new size is
// drawn at once.
void pause_interval()
{
    struct timespec left = {interval, 0};
    while (nanosleep(&left, &left) < 0 && errno == EINTR) {
        check_int();
        if (got_winch)
            return;
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (!pathwatch::parse_args(argc, argv, interval))
        usage();

    on_signal(SIGINT, int_handler);
    on_signal(SIGWINCH, winch_handler);   // before curses, which then leaves it to us
    // newterm rather than initscr: a terminal curses cannot drive is our
    // message and status, not curses' own exit.
    SCREEN *scr = newterm(nullptr, stdout, stdin);
    if (scr == nullptr) {
        fputs("Failed running curses on this terminal!\n", stdout);
        exit(1);
    }
    set_term(scr);
    werase(stdscr);
    wclear(stdscr);
    wrefresh(stdscr);
    for (;;) {
        check_int();
        take_resize();
        wmove(stdscr, 0, 0);
        cycle();
        wclrtobot(stdscr);
        wrefresh(stdscr);
        pause_interval();
    }
}
