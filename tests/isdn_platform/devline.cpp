// The test terminal's line through the emulated ISDN driver: frames by
// getmsg/putmsg on /dev/isdn/N/te/d, control primitives from d and mgt,
// ioctls on mgt, B channels on /dev/isdn/N/te/bK.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <stropts.h>

#include "isdnio.h"
#include "isdnterm_line.h"

namespace {

class DevLine : public Line {
public:
    DevLine(int n, bool nt) : n_(n), nt_(nt) {}
    ~DevLine() override
    {
        for (int fd : {mgt_, d_, b_})
            if (fd >= 0)
                close(fd);
    }

    bool open(std::string &err) override
    {
        mgt_ = open_dev("mgt", err);
        if (mgt_ < 0)
            return false;
        isdn_format f;
        memset(&f, 0, sizeof f);
        f.channel = 1;
        if (ioctl(mgt_, ISDN_GET_FORMAT, &f) < 0)
            return fail(err, "ISDN_GET_FORMAT");
        if (ioctl(mgt_, I_SRDOPT, RMSGN) < 0)
            return fail(err, "I_SRDOPT");
        // The parameters each side sets at start, as the stack does.
        static const isdn_param te_params[] = {{ISDN_PARAM_ASMB, 0, 0},
                                               {ISDN_PARAM_TE_T103, 6000, 0},
                                               {ISDN_PARAM_TE_T104, 500, 0},
                                               {ISDN_PARAM_MAINT_ECHO, 1, 0}};
        static const isdn_param nt_params[] = {{ISDN_PARAM_NT_T101, 6000, 0},
                                               {ISDN_PARAM_NT_T102, 75, 0}};
        std::vector<isdn_param> params(nt_ ? std::begin(nt_params) : std::begin(te_params),
                                       nt_ ? std::end(nt_params) : std::end(te_params));
        for (const auto &p : params) {
            isdn_param q = p;
            if (ioctl(mgt_, ISDN_PARAM_SET, &q) < 0)
                return fail(err, "ISDN_PARAM_SET");
        }
        d_ = open_dev("d", err);
        if (d_ < 0)
            return false;
        if (ioctl(d_, I_SRDOPT, RMSGN) < 0)
            return fail(err, "I_SRDOPT on d");
        return true;
    }

    void activate() override
    {
        if (ioctl(mgt_, ISDN_PH_ACTIVATE_REQ, 0) < 0)
            perror("ISDN_PH_ACTIVATE_REQ");
    }

    void send_d(const uint8_t *f, size_t n) override { put(d_, f, n); }

    bool open_b(int chan, bool hdlc) override
    {
        // As the stack does: a second open of mgt to set the format, closed
        // again, then the B-channel device.
        std::string err;
        int mgt = open_dev("mgt", err);
        if (mgt < 0) {
            fprintf(stderr, "%s\n", err.c_str());
            return false;
        }
        isdn_format f;
        memset(&f, 0, sizeof f);
        if (nt_)
            f.channel = chan == 1 ? ISDN_CHAN_NT_B1 : ISDN_CHAN_NT_B2;
        else
            f.channel = chan == 1 ? ISDN_CHAN_TE_B1 : ISDN_CHAN_TE_B2;
        f.mode = hdlc ? ISDN_MODE_HDLC : ISDN_MODE_TRANSPARENT;
        f.sample_rate = 8000;
        f.channels = 1;
        f.precision = 8;
        f.encoding = hdlc ? ISDN_ENCODING_NONE : ISDN_ENCODING_ULAW;
        int rc = ioctl(mgt, ISDN_SET_FORMAT, &f);
        int e = errno;
        close(mgt);
        if (rc < 0) {
            fprintf(stderr, "ISDN_SET_FORMAT: %s\n", strerror(e));
            return false;
        }
        char name[8];
        snprintf(name, sizeof name, "b%d", chan);
        b_ = open_dev(name, err);
        if (b_ < 0) {
            fprintf(stderr, "%s\n", err.c_str());
            return false;
        }
        bchan_ = chan;
        return true;
    }

    void close_b() override
    {
        if (b_ >= 0)
            close(b_);
        b_ = -1;
        bchan_ = 0;
    }

    bool send_b(int chan, const uint8_t *d, size_t n) override
    {
        return chan == bchan_ && put(b_, d, n);
    }

    bool b_alive(int) override
    {
        if (b_ < 0)
            return false;
        struct pollfd p = {b_, POLLOUT, 0};
        if (poll(&p, 1, 0) < 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
            return false;
        // Still writable: the data go nowhere now that the call is gone.
        static const uint8_t probe = 0;
        return put(b_, &probe, 1);
    }

    void add_fds(std::vector<struct pollfd> &v) override
    {
        for (int fd : {mgt_, d_, b_})
            if (fd >= 0)
                v.push_back({fd, POLLIN, 0});
    }

    void handle(const std::vector<struct pollfd> &v, LineEvents &ev) override
    {
        for (const auto &p : v)
            if (p.revents)
                drain(p.fd, ev);
    }

private:
    int open_dev(const char *what, std::string &err)
    {
        char path[64];
        snprintf(path, sizeof path, "/dev/isdn/%d/%s/%s", n_, nt_ ? "nt" : "te", what);
        int fd = ::open(path, O_RDWR | O_NONBLOCK);
        if (fd < 0)
            err = std::string("open ") + path + ": " + strerror(errno);
        return fd;
    }
    bool fail(std::string &err, const char *what)
    {
        err = std::string(what) + ": " + strerror(errno);
        return false;
    }
    bool put(int fd, const uint8_t *d, size_t n)
    {
        struct strbuf data = {0, static_cast<int>(n), const_cast<char *>(reinterpret_cast<const char *>(d))};
        for (int i = 0; i < 2000; ++i) {
            if (putmsg(fd, nullptr, &data, 0) == 0)
                return true;
            if (errno != EAGAIN && errno != EINTR) {
                perror("putmsg");
                return false;
            }
            struct pollfd p = {fd, POLLOUT, 0};
            poll(&p, 1, 10);
        }
        return false;
    }
    void drain(int fd, LineEvents &ev)
    {
        for (int i = 0; i < 256; ++i) {
            char ctl[64], data[4096];
            struct strbuf c = {sizeof ctl, 0, ctl};
            struct strbuf d = {sizeof data, 0, data};
            int flags = 0;
            int rc = getmsg(fd, &c, &d, &flags);
            if (rc < 0)
                return;  // EAGAIN: drained
            if (c.len <= 0 && d.len <= 0 && rc == 0) {
                if (fd == b_)
                    return;  // hung-up B channel: the test looks at it later
                ev.line_lost();
                return;
            }
            if (c.len >= static_cast<int>(sizeof(isdn_proto))) {
                isdn_proto pr;
                memcpy(&pr, ctl, sizeof pr);
                if (pr.magic != ISDN_PROTO_MAGIC || pr.type != ISDN_TYPE_TE)
                    continue;
                if (pr.primitive == ISDN_PH_AI || pr.primitive == ISDN_MPH_AI)
                    ev.activated();
                else if (pr.primitive == ISDN_PH_DI || pr.primitive == ISDN_MPH_DI)
                    ev.deactivated();
                continue;
            }
            if (d.len < 0)
                continue;
            if (fd == d_)
                ev.d_frame(reinterpret_cast<uint8_t *>(data), static_cast<size_t>(d.len));
            else if (fd == b_)
                ev.b_data(bchan_, reinterpret_cast<uint8_t *>(data), static_cast<size_t>(d.len));
        }
    }

    int n_;
    bool nt_;
    int mgt_ = -1, d_ = -1, b_ = -1;
    int bchan_ = 0;
};

}  // namespace

std::unique_ptr<Line> make_dev_line(int n, bool nt)
{
    return std::make_unique<DevLine>(n, nt);
}
