// Engine internals shared by the DDI routines, the scheduler, the stream
// heads and the registry.  Not for drivers.
#ifndef STREAMHOST_ENGINE_INTERNAL_H
#define STREAMHOST_ENGINE_INTERNAL_H

#include "engine.h"

#include <sys/stream.h>
#include <sys/conf.h>
#include <sys/cmn_err.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct dev_info;

namespace sh {

struct Driver;
struct Module;

// What a queue pair is in its stream.
enum class PairKind : uint8_t { head, module, driver };

// Per queue engine data (queue_t::q_priv).
struct QPriv {
    Head          *stream = nullptr;   // stream the queue belongs to (for a mux lower: the lower stream)
    queue_t       *prev = nullptr;     // queue whose q_next is this one (back-enabling)
    // priority bands 1-255, made when first used: bytes queued, writer refused
    struct Band {
        size_t count = 0;
        bool   wantw = false;
    };
    std::vector<Band> bands;
    Band &band(unsigned char b)
    {
        if (bands.size() <= b)
            bands.resize(b + 1u);
        return bands[b];
    }
    bool           running = false;    // service procedure active
};

// A queue pair: read queue first, so RD/WR are +-1.
struct QPair {
    queue_t  q[2];            // [0] read, [1] write
    QPriv    priv[2];
    PairKind kind;
    Module  *mod = nullptr;   // module pushed here
    Driver  *drv = nullptr;   // driver at the bottom
    queue_t *rq() { return &q[0]; }
    queue_t *wq() { return &q[1]; }
};

QPair *pair_of(queue_t *q);
QPair *pair_new(PairKind kind, struct streamtab *st, Head *stream);
void   pair_set_qinit(QPair *p, struct qinit *rinit, struct qinit *winit);
void   pair_free(QPair *p);        // flushes both queues, unschedules, frees

struct Driver {
    std::string     name;
    struct streamtab *st = nullptr;
    int             flags = 0;
    major_t         major = 0;
    struct dev_ops *ops = nullptr;
    dev_info       *dip = nullptr;    // owned: freed with the driver
    int             streams = 0;   // open streams using it
    void           *owner = nullptr;  // loaded module that installed it
    Driver() = default;
    Driver(const Driver &) = delete;
    Driver &operator=(const Driver &) = delete;
    ~Driver();
};

struct Module {
    std::string       name;
    struct streamtab *st = nullptr;
    int               flags = 0;
    int               instances = 0;
    void             *owner = nullptr;
};

struct Link {
    int   muxid;
    Head *upper;        // stream the link was made on (nullptr once it closed, for I_PLINK)
    Head *lower;
    Driver *drv;        // the multiplexing driver
    bool  persistent;
};

// An ioctl the engine itself sends down (I_LINK/I_UNLINK): answered in
// place while the scheduler settles.
struct InternalIoc {
    unsigned id;
    bool     done = false;
    int      error = 0;
    int      rval = 0;
};

struct PendingIoc {
    IocReq                req;
    std::vector<uint8_t>  data;
    std::string           name;
    unsigned              id = 0;
    uint64_t              timer = 0;
    cred_t                cr{};
};

struct Head {
    // stream structure, top (head pair) to bottom
    std::vector<QPair *> pairs;
    Driver   *drv = nullptr;
    dev_t     dev = 0;
    bool      is_pipe = false;
    Head     *peer = nullptr;       // pipe peer

    // front-end side
    const HeadOps *ops = nullptr;
    void     *ctx = nullptr;
    int       opens = 0;            // front-end opens; 0 => closed by the front-end
    bool      fe_closed = false;
    int       oflag = 0;
    cred_t    cred{};

    // head state
    bool      hungup = false;
    int       rerror = 0, werror = 0;
    int       readopt = RNORM;
    bool      want_writable = false;
    bool      closing = false;

    // multiplexing
    Link     *linked_under = nullptr;  // this stream is a lower stream

    // ioctls
    std::deque<PendingIoc *> iocq;    // front = active (sent down) when active_sent
    bool      ioc_active = false;
    bool      ioc_in_next = false;
    std::vector<InternalIoc *> internal_iocs;

    // queued notifications
    bool      note_readable = false, note_writable = false, note_hangup = false;

    queue_t *hrq() { return pairs[0]->rq(); }
    queue_t *hwq() { return pairs[0]->wq(); }
};

// ---- scheduler ----
struct Engine;
Engine &eng();
void     sched_enable(queue_t *q);        // put q on the run list (QENAB already set)
void     sched_forget(queue_t *q);        // remove from the run list
void     sched_forget_timers(queue_t *q); // cancel the qtimeouts/qbufcalls of q's pair (queue freed)
bool     sched_run_services(int budget);  // true if something ran
void     sched_settle(const std::function<bool()> &done);  // run services until done() or idle
uint64_t timer_add(int64_t delay_ns, std::function<void()> fn, queue_t *owner);
int64_t  timer_cancel(uint64_t id);       // remaining ns, -1 if not pending
int64_t  clock_now();
void     clock_sync_tod();
void     sched_clear();
clock_t  lbolt_now();

// ---- notifications to the front-end ----
void note_readable(Head *h);
void note_writable(Head *h);
void note_hangup(Head *h);
void note_ioctl(Head *h, uint32_t tag, int error, int rval, const void *data, size_t len);
void note_forget(Head *h);

// ---- heads ----
extern struct qinit head_rinit, head_winit;
void stream_relink(Head *h);              // recompute q_next/prev along the stream (and a pipe peer)
void head_rput_ioc(Head *h, mblk_t *mp);  // M_IOCACK/M_IOCNAK/M_COPY* for the pending ioctl
void head_ioc_next(Head *h);              // send the next queued ioctl down, if none active
void head_destroy(Head *h);               // final close of a stream
int  stream_push(Head *h, const char *name, int oflag, cred_t *cr);
int  stream_pop(Head *h, cred_t *cr);
int  mux_link(Head *upper, Head *lower, bool persistent, cred_t *cr, int *muxid);
int  mux_unlink(Head *upper, int muxid, bool persistent, cred_t *cr);
void mux_unlink_all_of(Head *upper);      // close of an upper stream
void mux_drop(Link *l);                   // forget a link without the driver (shutdown)

// ---- registry ----
bool    node_lookup(const char *path, std::string *driver, minor_t *minor, bool *clone);
bool    node_of_driver(const std::string &driver, std::string *path);  // a clone node first
void    builtin_register();       // connld and the test drivers
Driver *driver_find(const std::string &name);
Driver *driver_by_major(major_t m);
Module *module_find(const std::string &name);
void    registry_builtin();
void    registry_shutdown_hooks();  // sh_at_shutdown's, once the streams are closed
void    registry_clear();
extern std::vector<Link *> g_links;

// ---- console ----
void console_open(const char *path);
void console_close();

void queue_set_water(queue_t *q, size_t hiwat, size_t lowat);
extern cred_t *g_cur_cred;        // caller of the open/close/ioctl being run
// The credentials of an ioctl, kept while data block DB (and every block
// made from it with cred_carry) lives; cred_release when a block goes.
cred_t *cred_attach(dblk_t *db, const cred_t *cr);
void    cred_carry(const dblk_t *from, dblk_t *to);
void    cred_release(dblk_t *db);

// ---- message internals ----
extern long g_mblks_alive;
bool alloc_refusing_all();          // sh_allocb_fail(..., -1) in force
constexpr unsigned char DBF_PASSFP = 0x01;
constexpr unsigned char DBF_CRED = 0x02;   // holds an ioctl's credentials

}  // namespace sh

#endif
