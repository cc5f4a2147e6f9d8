#include "fake_driver.h"

#include <cerrno>
#include <cstring>

#include "stack/ph/ph_driver.h"

namespace fake_drv {

namespace {

driver g;
int next_fd;
int next_handle;

int f_open(const char* path, int)
{
    int fd = next_fd++;
    device d;
    d.path = path;
    d.fd = fd;
    g.devices[fd] = d;
    g.opened.push_back(path);
    return fd;
}

int f_ioctl(int fd, unsigned long rq, void* arg)
{
    ioctl_call c{fd, rq, {}, 0};
    unsigned words = 0;
    switch (rq) {
    case ph_drv::ISDN_GET_FORMAT: words = ph_drv::ISDN_FORMAT_WORDS; break;
    case ph_drv::ISDN_PARAM_SET: words = ph_drv::ISDN_PARAM_WORDS; break;
    case ph_drv::ISDN_SET_LOOPBACK:
    case ph_drv::ISDN_RESET_LOOPBACK: words = ph_drv::ISDN_LOOPBACK_WORDS; break;
    case ph_drv::ISDN_PH_ACTIVATE_REQ: break;
    default: c.value = reinterpret_cast<long>(arg); break;
    }
    auto* w = static_cast<uint32_t*>(arg);
    for (unsigned i = 0; i < words; ++i)
        c.words.push_back(w[i]);
    g.ioctls.push_back(c);
    if (rq == g.fail_ioctl) {
        errno = EIO;
        return -1;
    }
    if (rq == ph_drv::ISDN_GET_FORMAT) {
        w[1] = 1;
        w[2] = 8000;
        w[3] = 1;
        w[4] = 8;
        w[5] = 2;
    }
    if (rq == ph_drv::ISDN_PH_ACTIVATE_REQ && g.answer_activation) {
        // The management device of this interface and its D channel.
        std::string mgt = g.devices.at(fd).path;
        std::string d = mgt.substr(0, mgt.size() - 3) + "d";
        g.dev(d).to_read.push_back({true, control(ph_drv::ISDN_PH_AI)});
        g.devices.at(fd).to_read.push_back({true, control(ph_drv::ISDN_MPH_AI)});
    }
    return 0;
}

int f_putmsg(int fd, const strbuf* ctl, const strbuf* data, int)
{
    if (g.putmsg_eintr > 0) {
        --g.putmsg_eintr;
        errno = EINTR;
        return -1;
    }
    if (g.putmsg_eagain > 0) {
        --g.putmsg_eagain;
        errno = EAGAIN;
        return -1;
    }
    if (ctl) {
        errno = EINVAL;
        return -1;
    }
    auto* p = reinterpret_cast<const uint8_t*>(data->buf);
    g.devices.at(fd).written.emplace_back(p, p + data->len);
    return 0;
}

int f_getmsg(int fd, strbuf* ctl, strbuf* data, int* flags)
{
    device& d = g.devices.at(fd);
    *flags = 0;
    if (d.to_read.empty()) {
        if (d.hung_up) {
            if (ctl)
                ctl->len = 0;
            if (data)
                data->len = 0;
            return 0;
        }
        errno = EAGAIN;
        return -1;
    }
    incoming& m = d.to_read.front();
    int more = 0;
    if (m.control) {
        if (!ctl) {
            if (data)
                data->len = -1;
            return MORECTL;
        }
        int n = int(m.data.size()) > ctl->maxlen ? ctl->maxlen : int(m.data.size());
        std::memcpy(ctl->buf, m.data.data(), size_t(n));
        ctl->len = n;
        if (data)
            data->len = -1;
        d.to_read.pop_front();
        return 0;
    }
    if (ctl)
        ctl->len = -1;
    if (!data)
        return MOREDATA;
    int n = int(m.data.size()) > data->maxlen ? data->maxlen : int(m.data.size());
    if (n > 0)
        std::memcpy(data->buf, m.data.data(), size_t(n));
    data->len = n;
    if (size_t(n) < m.data.size()) {
        m.data.erase(m.data.begin(), m.data.begin() + n);
        more = MOREDATA;
    } else {
        d.to_read.pop_front();
    }
    return more;
}

int f_poll(pollfd*, nfds_t, int) { return 0; }

int f_add(int fd, short events, l4i_callback_t cb, long)
{
    device& d = g.devices.at(fd);
    d.events = events;
    d.callback = cb;
    d.handle = next_handle++;
    return d.handle;
}

int f_change(int handle, short events)
{
    for (auto& [fd, d] : g.devices)
        if (d.handle == handle)
            d.events = events;
    return handle;
}

} // namespace

int driver::fd_of(const std::string& path) const
{
    for (const auto& [fd, d] : devices)
        if (d.path == path)
            return fd;
    return -1;
}

std::vector<std::pair<uint32_t, uint32_t>> driver::params(int fd) const
{
    std::vector<std::pair<uint32_t, uint32_t>> v;
    for (const ioctl_call& c : ioctls)
        if (c.fd == fd && c.request == ph_drv::ISDN_PARAM_SET)
            v.emplace_back(c.words[0], c.words[1]);
    return v;
}

driver& install()
{
    g = driver{};
    next_fd = 10;
    next_handle = 0x10001;
    ph_sys = {f_open, f_ioctl, f_putmsg, f_getmsg, f_poll, f_add, f_change};
    return g;
}

void restore() { ph_sys = ph_sys_default(); }

bytes control(uint32_t primitive, uint32_t magic, uint32_t type)
{
    bytes b(16, 0);
    std::memcpy(&b[0], &magic, 4);
    std::memcpy(&b[4], &type, 4);
    std::memcpy(&b[8], &primitive, 4);
    return b;
}

void deliver(const std::string& path, const incoming& msg)
{
    g.dev(path).to_read.push_back(msg);
    poll_event(path, POLLIN);
}

void poll_event(const std::string& path, short revents)
{
    device& d = g.dev(path);
    // As the descriptor table does: only events that were asked for.
    if ((d.events & revents) == revents && d.callback)
        d.callback(d.handle, d.fd, revents, 0);
}

} // namespace fake_drv
