// Descriptor table: two parallel arrays kept compact (removal closes the gap),
// so poll always gets exactly the live entries.
#include "l4i_fds.h"
#include "l4i_log.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace {

struct l4i_cb {
    l4i_callback_t callback;
    long arg;
    int handle;
};

struct pollfd *_fds = nullptr;
l4i_cb *_callbacks = nullptr;
int _nfds = 0;
int _max_fds = 8;
int _allocated = 0;       // entries the arrays really hold
unsigned next_name = L4I_FIRST_HANDLE;

unsigned long cb_word(l4i_callback_t cb)
{
    return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(cb));
}

// Grows only when the arrays are missing or full: growing on every addition
// to an empty table would double the room without bound as a single pipe
// comes and goes.
void create_fds()
{
    int room = _max_fds * 2;
    void *p = std::realloc(_fds, sizeof(struct pollfd) * static_cast<size_t>(room));
    if (p == nullptr)
        fail("create_fds: no memory for _fds array\n");
    _fds = static_cast<struct pollfd *>(p);
    p = std::realloc(_callbacks, sizeof(l4i_cb) * static_cast<size_t>(room));
    if (p == nullptr)
        fail("create_fds: no memory for _callbacks array\n");
    _callbacks = static_cast<l4i_cb *>(p);
    for (int i = _allocated; i < room; i++) {
        _fds[i] = {-1, 0, 0};
        _callbacks[i] = {nullptr, 0, 0};
    }
    _allocated = room;
    _max_fds = room;
    log(42, "create_fds: %lu elements created\n", static_cast<unsigned long>(room));
}

int index_from_handle(int handle)
{
    if (handle == 0 || _nfds == 0)
        return -1;
    for (int i = 0; i < _nfds; i++)
        if (_callbacks[i].handle == handle)
            return i;
    return -1;
}

void log_bad_event(int handle)
{
    int i = index_from_handle(handle);
    if (i < 0) {
        log(42, "log_bad_event: handle < 0");
        return;
    }
    log(42, "log_bad_event: _fds.{fd, events, revents}={%d, 0x%x, 0x%x}\n", _fds[i].fd,
        static_cast<unsigned>(static_cast<unsigned short>(_fds[i].events)),
        static_cast<unsigned>(static_cast<unsigned short>(_fds[i].revents)));
}

bool expected_event(int handle)
{
    int i = index_from_handle(handle);
    if (i < 0) {
        log(1, "l4i_expected_event: bad handle");
        return false;
    }
    return (_fds[i].events & _fds[i].revents) == _fds[i].revents;
}

}  // namespace

volatile sig_atomic_t l4i_stop_requested = 0;

extern "C" int l4i_add_to_fds(int fd, short events, l4i_callback_t callback, long arg)
{
    if (fd < 0) {
        log(42, "add_to_fds: bogus fd=%d\n", fd);
        return 0;
    }
    for (int i = 0; i < _nfds; i++) {
        if (_fds[i].fd == fd) {
            log(42, "add_to_fds: cannot add copy of fd[%d].fd=%d\n", i, fd);
            return _callbacks[i].handle;
        }
    }
    if (_fds == nullptr || _nfds >= _allocated)
        create_fds();

    int handle = static_cast<int>(next_name);
    next_name++;
    if (next_name == 0 || next_name > 0x7fffffffu)
        next_name = 1;

    int i = _nfds;
    _fds[i] = {fd, events, 0};
    _callbacks[i] = {callback, arg, handle};
    log(42,
        "add_to_fds: _fds[%d].{fd, events, callback arg}={%d, 0x%x, 0x%lx (%lx)}, handle=0x%x\n",
        i, fd, static_cast<unsigned>(static_cast<unsigned short>(events)), cb_word(callback),
        static_cast<unsigned long>(arg), static_cast<unsigned>(handle));
    _nfds++;
    return handle;
}

extern "C" int l4i_delete_from_fds(int handle)
{
    int i = index_from_handle(handle);
    if (i < 0) {
        log(42, "_fds: attempted removal of non-existent fd\n");
        return handle;
    }
    log(42, "l4i_delete_from_fds: _fds[%d].fd=%d\n", i, _fds[i].fd);
    for (int j = i; j + 1 < _nfds; j++) {
        _fds[j] = _fds[j + 1];
        _callbacks[j] = _callbacks[j + 1];
    }
    _nfds--;
    _fds[_nfds] = {-1, 0, 0};
    _callbacks[_nfds] = {nullptr, 0, 0};
    return handle;
}

extern "C" int l4i_change_callback(int handle, l4i_callback_t callback, long arg)
{
    int i = index_from_handle(handle);
    if (i < 0) {
        log(1, "l4i_change_callback: bad handle\n");
        return handle;
    }
    _callbacks[i].callback = callback;
    _callbacks[i].arg = arg;
    return handle;
}

extern "C" int l4i_change_events(int handle, short events)
{
    int i = index_from_handle(handle);
    if (i < 0) {
        log(1, "l4i_change_events: bad handle");
        return handle;
    }
    _fds[i].events = events;
    return handle;
}

extern "C" int l4i_handle_to_fd(int handle)
{
    int i = index_from_handle(handle);
    return i < 0 ? -1 : _fds[i].fd;
}

extern "C" int l4i_dispatch(int timeout_ms)
{
    int n = poll(_fds, static_cast<nfds_t>(_nfds), timeout_ms);
    if (n < 0) {
        if (errno == EINTR && l4i_stop_requested)
            return timeout_ms;
        fail("l4i_dispatch: poll failed\n");
    }
    if (n == 0) {
        log(42, "l4i_dispatch: poll timed out\n");
        return timeout_ms;
    }
    // Callbacks may add, remove or change entries: read the arrays afresh at
    // every step and never walk past the live entries.
    for (int i = 0; n > 0 && i < _nfds; i++) {
        if (_fds[i].fd == -1 || _fds[i].revents == 0)
            continue;
        short revents = _fds[i].revents;
        int handle = _callbacks[i].handle;
        int fd = _fds[i].fd;
        n--;
        if (expected_event(handle)) {
            _fds[i].revents = 0;
            if (_callbacks[i].callback != nullptr)
                _callbacks[i].callback(handle, fd, revents, _callbacks[i].arg);
        } else {
            log_bad_event(handle);
            _fds[i].revents = 0;
        }
    }
    return timeout_ms;
}

extern "C" int l4i_nfds(void) { return _nfds; }
extern "C" const struct pollfd *l4i_pollfds(void) { return _fds; }

extern "C" void l4i_reset_fds(void)
{
    std::free(_fds);
    std::free(_callbacks);
    _fds = nullptr;
    _callbacks = nullptr;
    _nfds = 0;
    _max_fds = 8;
    _allocated = 0;
    next_name = L4I_FIRST_HANDLE;
}
