// Stand-in for the operator tool /opt/KRVLisdn/tools/cardask: answers a
// challenge with the test card's token, as an operator with the card would,
// by writing one reply to bcpppd's FIFO.  It reads cardask.conf beside itself:
//   secret TEXT    the card's secret
//   peer NAME      the PAP Peer-ID sent with the token
//   mode ok|wrong|silent   answer right, with a wrong token, or not at all
//   delay MS       answer this late
// and appends its argument vector to cardask.calls beside itself (one
// "arg=" line each, its own path first, then "end").
//   cardask --token SECRET WORD...   prints the token (for the tests)
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "card.h"
#include "uts/common/sys/sec_token.h"

namespace {

std::string dir_of(const char *argv0)
{
    std::string p = argv0;
    size_t s = p.rfind('/');
    return s == std::string::npos ? "." : p.substr(0, s);
}

std::string join(const std::vector<std::string> &w)
{
    std::string s;
    for (const auto &x : w)
        s += (s.empty() ? "" : " ") + x;
    return s;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && strcmp(argv[1], "--token") == 0) {
        printf("%s\n", card_token(argv[2], join({argv + 3, argv + argc})).c_str());
        return 0;
    }
    const std::string dir = dir_of(argv[0]);
    {
        std::ofstream calls(dir + "/cardask.calls", std::ios::app);
        for (int i = 0; i < argc; ++i)
            calls << "arg=" << argv[i] << "\n";
        calls << "end\n";
    }
    if (argc < 3)
        return 2;
    std::string secret = "card", peer = "operator", mode = "ok";
    long delay = 0;
    std::ifstream conf(dir + "/cardask.conf");
    for (std::string k, v; conf >> k >> v;) {
        if (k == "secret") secret = v;
        else if (k == "peer") peer = v;
        else if (k == "mode") mode = v;
        else if (k == "delay") delay = atol(v.c_str());
    }
    if (mode == "silent")
        return 0;
    // The challenge's words, without the placeholders, then the reference
    // and the link.
    std::vector<std::string> words(argv + 1, argv + argc - 2);
    if (words.size() >= 2 && words[words.size() - 1] == "-" && words[words.size() - 2] == "-")
        words.resize(words.size() - 2);
    const uint32_t ref = uint32_t(strtoul(argv[argc - 2], nullptr, 16));
    const uint32_t link = uint32_t(strtoul(argv[argc - 1], nullptr, 16));
    std::string token = card_token(mode == "wrong" ? secret + "?" : secret, join(words));
    if (delay > 0)
        usleep(useconds_t(delay) * 1000);

    uint8_t m[SEC_TOKEN_MSG_SIZE] = {};
    sec_put32(m + SEC_MSG_PAP_PROTO, 0xC023);
    m[SEC_MSG_PEER_ID_LEN] = uint8_t(peer.size());
    memcpy(m + SEC_MSG_PEER_ID, peer.data(), peer.size());
    m[SEC_MSG_TOKEN_LEN] = uint8_t(token.size());
    memcpy(m + SEC_MSG_TOKEN, token.data(), token.size());
    sec_put32(m + SEC_MSG_PATH_REF, ref);
    sec_put32(m + SEC_MSG_LINK, link);
    int fd = open(SEC_FIFO_FROM_SECD, O_RDWR | O_NOFOLLOW);
    if (fd < 0) {
        perror("cardask: " SEC_FIFO_FROM_SECD);
        return 1;
    }
    struct strbuf data = {int(sizeof m), int(sizeof m), reinterpret_cast<char *>(m)};
    if (putmsg(fd, nullptr, &data, 0) < 0) {
        perror("cardask: putmsg");
        return 1;
    }
    // Kept open until the daemon has read it (it closes its end).
    struct pollfd p = {fd, POLLHUP, 0};
    poll(&p, 1, 10000);
    close(fd);
    return 0;
}
