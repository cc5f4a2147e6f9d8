// l4send: places one call through the layer-4 module's rendezvous FIFO,
// receives the B-channel descriptor and sends a file over the B channel in
// blocks of 80 bytes, waiting after each block for an acknowledgement.
#include "l4_tool.h"
#include "uts/common/sys/l4_fifo.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stropts.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* progname = "l4send";
const char* address = nullptr;
const char* s_service = "data56";
const char* filename = "/tmp/ps_data";
int interface = -1;
int profile = -1;
int timeout = 60;
int noack = 0;
uint8_t service = 'K';

char sendbuf[80];
char recvbuf[128 + 1];

struct service_word {
    const char* word;
    uint8_t letter;
};

// Compared exactly, in this order.
constexpr service_word service_words[] = {
    {"g3fax", 'F'},    {"g4fax", '4'},      {"data", 'D'},    {"data64", 'D'},
    {"data56", 'K'},   {"datatrans", 'T'},  {"modem", 'M'},   {"audio7", '7'},
    {"v110", '1'},     {"v120", '2'},       {"video", 'O'},   {"x25p", 'P'},
    {"x25c", 'X'},     {"voice", 'V'},      {"voicetrans", 'W'}, {"datah0", '0'},
    {"datah11", 'H'},  {"datah12", 'I'},    {"datamultirate", 'R'}, {"data128", 'S'},
};

[[noreturn]] void usage()
{
    // The original text had a line for a "-d" option the parser never
    // accepted; it documents "-n" instead.
    log("usage:\n%s"
        "\t\t-a [remote isdn address]\n"
        "\t\t-i [physical interface (\"any\" or \"isdn_0\" to \"isdn_1\", etc)]\n"
        "\t\t-p [call control profile (\"A\", \"B\" or \"any\")]\n"
        "\t\t-s [service (\"audio7|data|data64|data56|data128|datah0|datah11\n"
        "\t\t\t\t|datah12|datamultirate|datatrans|g3fax|g4fax\n"
        "\t\t\t\t|modem|voice|voicetrans|v110|v120|x25c|x25p|video\")]\n"
        "\t\t-t [timeout]\n"
        "\t\t-n [no acknowledgements (non-zero)]\n"
        "\t\t-f [filename]\n",
        progname);
    exit(1);
}

bool service_letter(const char* word, uint8_t* letter)
{
    for (const service_word& s : service_words)
        if (strcmp(word, s.word) == 0) {
            *letter = s.letter;
            return true;
        }
    return false;
}

// "any" or "isdn_N" (any case), N 0-254.
bool parse_interface(const char* arg, int* out)
{
    if (strcasecmp(arg, "any") == 0) {
        *out = -1;
        return true;
    }
    if (strncasecmp(arg, "isdn_", 5) != 0)
        return false;
    const char* d = arg + 5;
    if (*d == '\0')
        return false;
    long v = 0;
    for (; *d != '\0'; d++) {
        if (*d < '0' || *d > '9')
            return false;
        v = v * 10 + (*d - '0');
        if (v > 254)
            return false;
    }
    *out = int(v);
    return true;
}

bool parse_profile(const char* arg, int* out)
{
    if (strcasecmp(arg, "A") == 0)
        *out = 1;
    else if (strcasecmp(arg, "B") == 0)
        *out = 2;
    else if (strcasecmp(arg, "any") == 0)
        *out = -1;
    else
        return false;
    return true;
}

void read_options(int argc, char** argv)
{
    if (argc > 0 && argv[0] != nullptr)
        progname = argv[0];
    opterr = 0;
    int c;
    while ((c = getopt(argc, argv, "+a:s:f:i:p:t:n:")) != -1) {
        switch (c) {
        case 'a': address = optarg; break;
        case 's': s_service = optarg; break;
        case 'f': filename = optarg; break;
        case 'i': if (!parse_interface(optarg, &interface)) usage(); break;
        case 'p': if (!parse_profile(optarg, &profile)) usage(); break;
        case 't': timeout = atoi(optarg); break;
        case 'n': noack = atoi(optarg); break;
        default: usage();
        }
    }
    if (address == nullptr || !service_letter(s_service, &service))
        usage();
}

bool send_data(int fd, int len)
{
    struct strbuf data = {len, len, sendbuf};
    return putmsg(fd, nullptr, &data, 0) >= 0;
}

void recv_ack(int fd)
{
    struct strbuf data = {128, 0, recvbuf};
    int flags = 0;
    if (getmsg(fd, nullptr, &data, &flags) < 0)
        fail("getmsg failed\n");
    recvbuf[data.len > 0 ? data.len : 0] = '\0';
    log("received: %s\n", recvbuf);
}

volatile sig_atomic_t late_ack_timeout = 0;
void on_late_ack_alarm(int) { late_ack_timeout = 1; }

// Without acknowledgements the blocks may still be on their way when the
// file ends; hanging up then would clear the call under them. So the
// acknowledgements the far end sends anyway are collected before the pipe
// is closed: one per block, or until none has come for `timeout` seconds
// (0: no limit), or the B channel hangs up. Never fatal.
void await_late_acks(int fd, int blocks)
{
    struct sigaction sa, old;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_late_ack_alarm;
    sigemptyset(&sa.sa_mask);   // no SA_RESTART: the alarm ends the wait
    sigaction(SIGALRM, &sa, &old);
    int got = 0;
    while (got < blocks && !late_ack_timeout) {
        alarm(unsigned(timeout));
        struct strbuf data = {128, 0, recvbuf};
        int flags = 0;
        int r = getmsg(fd, nullptr, &data, &flags);
        alarm(0);
        if (r < 0 || data.len <= 0)
            break;
        got++;
    }
    sigaction(SIGALRM, &old, nullptr);
    if (got < blocks)
        log("%d of %d acknowledgements before hanging up\n", got, blocks);
}

}  // namespace

int main(int argc, char** argv)
{
    catch_sigalarm();
    read_options(argc, argv);

    // lstat: a symbolic link at the path is not the module's FIFO.
    struct stat st;
    if (lstat(L4_FIFO_RENDEZVOUS, &st) != 0 || !S_ISFIFO(st.st_mode))
        fail("l4probe: %s does not exist or is not a fifo\n", L4_FIFO_RENDEZVOUS);
    int pipe_fd = open(L4_FIFO_RENDEZVOUS, O_RDWR | O_NOFOLLOW);
    if (pipe_fd < 0) {
        perror("fifo open");
        exit(3);
    }

    l4_conn_rq rq;
    memset(&rq, 0, sizeof rq);
    snprintf(rq.called_number, sizeof rq.called_number, "%s", address);
    rq.service = service;
    rq.ph_nai = interface;
    rq.profile = profile;
    rq.grouping = 1;
    rq.overlap = 0;
    rq.call_appear = 0;
    uint8_t rec[L4_CONN_RQ_SIZE];
    l4_put_conn_rq(rq, rec);
    log("Dialing [%s] ph_nai [%d] profile [%d] requested service [%c] ...\n", address, interface,
        profile, service);
    struct strbuf data = {L4_CONN_RQ_SIZE, L4_CONN_RQ_SIZE, reinterpret_cast<char*>(rec)};
    if (putmsg(pipe_fd, nullptr, &data, 0) < 0)
        fail("putsmsg: l4_conn_rq\n");

    log("Waiting for connection confirm ...\n");
    l4_conn_ind co;
    get_l4_conn_record(pipe_fd, L4_CONN_CO, "get_l4_conn_co", &co);
    log("Received confirm: channel_id [%d], channel_rate [%d]\n", co.channel, co.rate * 1000);

    log("Waiting for B-channel fd\n");
    uid_t sender = 0;
    int b_fd = recv_checked_fd(pipe_fd, &sender);
    if (b_fd == -1)
        fail("ioctl: I_RECVFD\n");
    if (b_fd == -2) {
        errno = EPERM;
        fail("ioctl: I_RECVFD: descriptor from uid %d refused\n", int(sender));
    }
    log("Received B-channel fd %d\n", b_fd);
    log("File transfer in progress ...\n");

    int file = open(filename, O_RDONLY);
    if (file < 0) {
        perror("open file");
        close(pipe_fd);
        close(b_fd);
        exit(1);
    }
    sleep(2);
    int sent = 0;
    bool sent_all = false;
    for (;;) {
        ssize_t n = read(file, sendbuf, 80);
        if (n < 0) {
            perror("read file");
            break;
        }
        if (n == 0) {
            log("Done.\n");
            sent_all = true;
            break;
        }
        log("sending %d bytes\n", int(n));
        if (!send_data(b_fd, int(n))) {
            perror("putsmsg: sendbuf");
            break;
        }
        sent++;
        if (noack == 0) {
            alarm(unsigned(timeout));
            recv_ack(b_fd);
            alarm(0);
        }
    }
    if (noack != 0 && sent_all)
        await_late_acks(b_fd, sent);
    close(pipe_fd);
    close(b_fd);
    close(file);
    return 0;
}
