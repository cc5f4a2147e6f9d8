// DDI/DKI services: timers, locks, kstats, DLPI builders, device
// operations and loadable modules.
#include "harness.h"

#include <sys/ddi.h>
#include <sys/sunddi.h>
#include <sys/kstat.h>
#include <sys/dlpi.h>
#include <sys/stat.h>
#include <sys/modctl.h>

#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

using namespace enginetest;

namespace {

class DdiTest : public EngineTest {};

std::vector<int> fired;
void fire(void *arg) { fired.push_back(static_cast<int>(reinterpret_cast<intptr_t>(arg))); }
void *tag(int n) { return reinterpret_cast<void *>(static_cast<intptr_t>(n)); }

TEST_F(DdiTest, TimeoutsFireInOrderAndCancel)
{
    fired.clear();
    EXPECT_EQ(drv_usectohz(1), 1);
    EXPECT_EQ(drv_usectohz(1000000), HZ);
    EXPECT_EQ(drv_hztousec(3), 30000);
    clock_t t0 = ddi_get_lbolt();
    timeout_id_t a = timeout(fire, tag(1), 20);
    timeout(fire, tag(2), 10);
    timeout_id_t c = timeout(fire, tag(3), 30);
    EXPECT_EQ(sh::engine_next_timeout_ms(), 100);
    sh::engine_clock_advance(150000000);  // 15 ticks
    EXPECT_EQ(untimeout(c), 15);
    sh::engine_run();
    EXPECT_EQ(fired, std::vector<int>{2});
    sh::engine_clock_advance(50000000);
    sh::engine_run();
    EXPECT_EQ(fired, (std::vector<int>{2, 1}));
    EXPECT_EQ(untimeout(a), -1);  // already fired
    EXPECT_EQ(sh::engine_next_timeout_ms(), -1);
    EXPECT_EQ(ddi_get_lbolt() - t0, 20);
}

// A timer whose time has come but which has not run yet is still pending:
// untimeout takes it with 0 ticks left.  The wait for the next timer is
// rounded up to whole milliseconds, never down to a busy loop.
TEST_F(DdiTest, DueTimerStillCancelledAndWaitRoundedUp)
{
    fired.clear();
    timeout_id_t a = timeout(fire, tag(1), 10);
    sh::engine_clock_advance(99500000);  // 0.5 ms before it is due
    EXPECT_EQ(sh::engine_next_timeout_ms(), 1);
    sh::engine_clock_advance(1000000);
    EXPECT_EQ(sh::engine_next_timeout_ms(), 0);
    EXPECT_EQ(untimeout(a), 0);
    sh::engine_run();
    EXPECT_TRUE(fired.empty());
}

TEST_F(DdiTest, LocksWork)
{
    kmutex_t m;
    mutex_init(&m, "test lock", MUTEX_DRIVER, nullptr);
    mutex_enter(&m);
    EXPECT_TRUE(mutex_owned(&m));
    EXPECT_EQ(mutex_tryenter(&m), 0);
    mutex_exit(&m);
    EXPECT_FALSE(mutex_owned(&m));
    EXPECT_EQ(mutex_tryenter(&m), 1);
    mutex_exit(&m);
    mutex_destroy(&m);

    krwlock_t rw;
    rw_init(&rw, "test rw", RW_DRIVER, nullptr);
    rw_enter(&rw, RW_READER);
    rw_enter(&rw, RW_READER);  // readers may nest
    EXPECT_TRUE(rw_read_locked(&rw));
    EXPECT_EQ(rw_tryenter(&rw, RW_WRITER), 0);
    rw_exit(&rw);
    EXPECT_EQ(rw_tryupgrade(&rw), 1);
    EXPECT_TRUE(rw_write_held(&rw));
    rw_downgrade(&rw);
    EXPECT_FALSE(rw_write_held(&rw));
    rw_exit(&rw);
    EXPECT_FALSE(rw_lock_held(&rw));
    rw_destroy(&rw);
}

using DdiDeathTest = DdiTest;

TEST_F(DdiDeathTest, LockMisuseTraps)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            kmutex_t m;
            mutex_init(&m, "m1", MUTEX_DRIVER, nullptr);
            mutex_exit(&m);
        },
        "not held by this thread");
    EXPECT_DEATH(
        {
            kmutex_t m;
            mutex_init(&m, "m2", MUTEX_DRIVER, nullptr);
            mutex_enter(&m);
            mutex_enter(&m);
        },
        "recursive entry");
    EXPECT_DEATH(
        {
            krwlock_t l;
            rw_init(&l, "r1", RW_DRIVER, nullptr);
            rw_exit(&l);
        },
        "not held");
    EXPECT_DEATH(
        {
            krwlock_t l;
            rw_init(&l, "r2", RW_DRIVER, nullptr);
            rw_enter(&l, RW_READER);
            rw_enter(&l, RW_WRITER);
        },
        "while this thread reads");
    EXPECT_DEATH(
        {
            void *p = kmem_alloc(16, KM_SLEEP);
            kmem_free(p, 8);
        },
        "freed with size 8");
}

int ks_update(kstat_t *ksp, int rw)
{
    if (rw == KSTAT_WRITE)
        return EACCES;
    auto *kn = static_cast<kstat_named_t *>(ksp->ks_data);
    kn[0].value.ui32 = *static_cast<uint32_t *>(ksp->ks_private);
    return 0;
}

TEST_F(DdiTest, NamedKstatsAreReadThroughTheirUpdate)
{
    uint32_t counter = 41;
    kstat_t *ks = kstat_create("ifppp", 3, "ifppp3", "net", KSTAT_TYPE_NAMED, 2, 0);
    ASSERT_NE(ks, nullptr);
    auto *kn = static_cast<kstat_named_t *>(ks->ks_data);
    kstat_named_init(&kn[0], "ipackets", KSTAT_DATA_UINT32);
    kstat_named_init(&kn[1], "ierrors", KSTAT_DATA_UINT32);
    ks->ks_update = ks_update;
    ks->ks_private = &counter;
    EXPECT_EQ(sh_kstat_lookup("ifppp", 3, nullptr), nullptr);  // not installed yet
    kstat_install(ks);
    kstat_t *found = sh_kstat_lookup("ifppp", 3, nullptr);
    ASSERT_EQ(found, ks);
    ++counter;
    EXPECT_EQ(sh_kstat_read(found), 0);
    EXPECT_EQ(sh_kstat_named(found, "ipackets")->value.ui32, 42u);
    EXPECT_EQ(sh_kstat_named(found, "nosuch"), nullptr);
    EXPECT_EQ(std::string(found->ks_class), "net");
    kstat_delete(ks);
    EXPECT_EQ(sh_kstat_lookup("ifppp", 3, nullptr), nullptr);
}

TEST_F(DdiTest, SoftStateItems)
{
    void *state = nullptr;
    ASSERT_EQ(ddi_soft_state_init(&state, 24, 2), 0);
    EXPECT_EQ(ddi_get_soft_state(state, 5), nullptr);
    EXPECT_EQ(ddi_soft_state_zalloc(state, 5), DDI_SUCCESS);  // grows past the first guess
    EXPECT_EQ(ddi_soft_state_zalloc(state, 5), DDI_FAILURE);
    auto *p = static_cast<unsigned char *>(ddi_get_soft_state(state, 5));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[23], 0);
    ddi_soft_state_free(state, 5);
    EXPECT_EQ(ddi_get_soft_state(state, 5), nullptr);
    EXPECT_EQ(ddi_soft_state_zalloc(state, 1), DDI_SUCCESS);
    ddi_soft_state_fini(&state);  // frees what is left
    EXPECT_EQ(state, nullptr);
}

TEST_F(DdiTest, ConsoleLevels)
{
    cmn_err(CE_CONT, "plain %d\n", 1);
    cmn_err(CE_NOTE, "note %s", "x");
    cmn_err(CE_WARN, "!warn");
    char *t = sh_console_copy();
    EXPECT_EQ(std::string(t), "plain 1\nNOTICE: note x\nWARNING: warn\n");
    free(t);
}

// A module's fault that any message may hit: every block freed twice is
// counted, the console is told of five a minute and then of the number.
TEST_F(DdiTest, BlocksFreedTwiceToldAtABoundedRate)
{
    auto told = [] {
        char *t = sh_console_copy();
        std::string s(t);
        free(t);
        size_t n = 0;
        for (size_t at = s.find("twice (ignored)"); at != std::string::npos; at = s.find("twice (ignored)", at + 1))
            n++;
        return std::make_pair(n, s);
    };
    // a window of its own: the limiter is the process's, tests before may have used it
    sh::engine_clock_advance(3600 * 1000000000LL + 1000000);
    long before = sh_double_frees();
    size_t told_before = told().first;
    mblk_t *bp = allocb(8, BPRI_MED);
    ASSERT_NE(bp, nullptr);
    freeb(bp);
    for (int i = 0; i < 20; i++)
        freeb(bp);
    EXPECT_EQ(sh_double_frees() - before, 20);
    EXPECT_EQ(told().first - told_before, 5u);
    sh::engine_clock_advance(60 * 1000000000LL);
    freeb(bp);
    auto [n, text] = told();
    EXPECT_EQ(n - told_before, 6u);
    EXPECT_NE(text.find("WARNING:streamhost: 15 more blocks freed twice not logged\n"), std::string::npos) << text;
}

TEST_F(DdiTest, ConsoleLogFileIsAppended)
{
    char path[] = "/tmp/sh_console_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "old\n", 4), 4);
    close(fd);
    sh::engine_shutdown();
    ASSERT_EQ(sh::engine_init(path), 0);
    cmn_err(CE_WARN, "to the file %d", 7);
    sh::engine_shutdown();
    ASSERT_EQ(sh::engine_init(""), 0);
    FILE *f = fopen(path, "r");
    ASSERT_NE(f, nullptr);
    char buf[128] = {};
    size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    unlink(path);
    EXPECT_EQ(std::string(buf, n), "old\nWARNING: to the file 7\n");
}

// ---- a DLPI driver given by device operations ----

int dl_wput(queue_t *q, mblk_t *mp)
{
    if (mp->b_datap->db_type != M_PROTO) {
        if (mp->b_datap->db_type == M_IOCTL)
            miocnak(q, mp, 0, EINVAL);
        else
            freemsg(mp);
        return 0;
    }
    t_uscalar_t prim;
    std::memcpy(&prim, mp->b_rptr, sizeof prim);
    static const unsigned char addr[2] = {'A', 'B'};
    static const unsigned char phys[6] = {};
    switch (prim) {
    case DL_ATTACH_REQ: dlokack(q, mp, DL_ATTACH_REQ); break;
    case DL_BIND_REQ: dlbindack(q, mp, 0x800, addr, 2, 0, 0); break;
    case DL_PHYS_ADDR_REQ: dlphysaddrack(q, mp, phys, 6); break;
    case DL_UNITDATA_REQ: dluderrorind(q, mp, nullptr, 0, DL_BADDATA, 0); break;
    default: dlerrorack(q, mp, prim, DL_BADPRIM, 0); break;
    }
    return 0;
}
int dl_open(queue_t *q, dev_t *, int, int sflag, cred_t *)
{
    qprocson(q);
    return sflag == CLONEOPEN ? 0 : ENXIO;
}
int dl_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    return 0;
}
int dl_rput(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}
struct module_info dl_minfo = {7, "dltest", 0, INFPSZ, 4096, 1024};
struct qinit dl_r = {dl_rput, nullptr, dl_open, dl_close, nullptr, &dl_minfo, nullptr};
struct qinit dl_w = {dl_wput, nullptr, nullptr, nullptr, nullptr, &dl_minfo, nullptr};
struct streamtab dl_info = {&dl_r, &dl_w, nullptr, nullptr};
int dl_attach(dev_info_t *dip, ddi_attach_cmd_t)
{
    return ddi_create_minor_node(dip, "dltest", S_IFCHR, 0, DDI_PSEUDO, CLONE_DEV);
}
struct cb_ops dl_cb = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, &dl_info, D_MP, CB_REV, nullptr, nullptr};
struct dev_ops dl_ops = {DEVO_REV, 0, nullptr, nullptr, nullptr, dl_attach, nullptr, nullptr, &dl_cb,
                         nullptr, nullptr};

mblk_t *prim_msg(t_uscalar_t prim, size_t size)
{
    mblk_t *mp = allocb(size, BPRI_MED);
    mp->b_datap->db_type = M_PROTO;
    std::memset(mp->b_wptr, 0, size);
    std::memcpy(mp->b_wptr, &prim, sizeof prim);
    mp->b_wptr += size;
    return mp;
}

TEST_F(DdiTest, DlpiAcknowledgementsFromADevopsDriver)
{
    ASSERT_EQ(sh_register_devops("dltest", &dl_ops), 0);
    const sh::Node *nodes;
    size_t n = sh::engine_nodes(&nodes);
    bool found = false;
    for (size_t i = 0; i < n; ++i)
        found |= std::string(nodes[i].path) == "/dev/dltest" && nodes[i].clone;
    EXPECT_TRUE(found);
    Rec r;
    sh::Head *h = open("/dev/dltest", r);
    EXPECT_EQ(sh::head_put(h, prim_msg(DL_ATTACH_REQ, DL_ATTACH_REQ_SIZE)), 0);
    EXPECT_EQ(sh::head_put(h, prim_msg(DL_BIND_REQ, DL_BIND_REQ_SIZE)), 0);
    EXPECT_EQ(sh::head_put(h, prim_msg(DL_PHYS_ADDR_REQ, DL_PHYS_ADDR_REQ_SIZE)), 0);
    EXPECT_EQ(sh::head_put(h, prim_msg(DL_UNITDATA_REQ, DL_UNITDATA_REQ_SIZE)), 0);
    EXPECT_EQ(sh::head_put(h, prim_msg(52, 4)), 0);
    sh::engine_run();

    mblk_t *mp = sh::head_getq(h);  // high priority acks first, in order
    ASSERT_NE(mp, nullptr);
    EXPECT_EQ(DB_TYPE(mp), M_PCPROTO);
    ASSERT_EQ(MBLKL(mp), sizeof(dl_ok_ack_t));
    auto *ok = reinterpret_cast<dl_ok_ack_t *>(mp->b_rptr);
    EXPECT_EQ(ok->dl_primitive, static_cast<t_uscalar_t>(DL_OK_ACK));
    EXPECT_EQ(ok->dl_correct_primitive, static_cast<t_uscalar_t>(DL_ATTACH_REQ));
    freemsg(mp);

    mp = sh::head_getq(h);
    ASSERT_EQ(MBLKL(mp), sizeof(dl_bind_ack_t) + 2);
    auto *ba = reinterpret_cast<dl_bind_ack_t *>(mp->b_rptr);
    EXPECT_EQ(ba->dl_primitive, static_cast<t_uscalar_t>(DL_BIND_ACK));
    EXPECT_EQ(ba->dl_sap, 0x800u);
    EXPECT_EQ(ba->dl_addr_length, 2u);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(mp->b_rptr + ba->dl_addr_offset), 2), "AB");
    freemsg(mp);

    mp = sh::head_getq(h);
    auto *pa = reinterpret_cast<dl_phys_addr_ack_t *>(mp->b_rptr);
    EXPECT_EQ(pa->dl_primitive, static_cast<t_uscalar_t>(DL_PHYS_ADDR_ACK));
    EXPECT_EQ(pa->dl_addr_length, 6u);
    freemsg(mp);

    mp = sh::head_getq(h);
    auto *ea = reinterpret_cast<dl_error_ack_t *>(mp->b_rptr);
    EXPECT_EQ(ea->dl_primitive, static_cast<t_uscalar_t>(DL_ERROR_ACK));
    EXPECT_EQ(ea->dl_error_primitive, 52u);
    EXPECT_EQ(ea->dl_errno, static_cast<t_uscalar_t>(DL_BADPRIM));
    freemsg(mp);

    mp = sh::head_getq(h);  // the normal-priority indication comes last
    EXPECT_EQ(DB_TYPE(mp), M_PROTO);
    auto *ud = reinterpret_cast<dl_uderror_ind_t *>(mp->b_rptr);
    EXPECT_EQ(ud->dl_primitive, static_cast<t_uscalar_t>(DL_UDERROR_IND));
    EXPECT_EQ(ud->dl_errno, static_cast<t_uscalar_t>(DL_BADDATA));
    freemsg(mp);
    sh::head_close(h);
}

TEST_F(DdiTest, LoadableModuleInstallsAndRefusesUnloadWhileUsed)
{
    ASSERT_EQ(sh_load_module(TESTKMOD_PATH), 0);
    EXPECT_EQ(sh_load_module(TESTKMOD_PATH), EEXIST);
    Rec r;
    sh::Head *h = open("/dev/tkdrv", r);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(ioctl(r, simple(I_PUSH, 0, "tkmod")).error, 0);
    put(h, "through a loaded module");
    sh::engine_run();
    EXPECT_EQ(drain(h), std::vector<std::string>{"00:through a loaded module"});

    void *dl = dlopen(TESTKMOD_PATH, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(dl, nullptr);
    auto fini = reinterpret_cast<int (*)(void)>(dlsym(dl, "sh_mod_fini"));
    auto info = reinterpret_cast<int (*)(struct modinfo *)>(dlsym(dl, "sh_mod_info"));
    ASSERT_TRUE(fini && info);
    struct modinfo mi;
    EXPECT_EQ(info(&mi), 1);
    EXPECT_EQ(std::string(mi.mi_msg[0]), "test module");
    EXPECT_EQ(std::string(mi.mi_name), "tkdrv");
    EXPECT_EQ(fini(), EBUSY);
    sh::head_close(h);
    EXPECT_EQ(fini(), 0);
    Rec r2;
    int err = 0;
    open("/dev/tkdrv", r2, &err);
    EXPECT_EQ(err, ENOENT);
    dlclose(dl);
}

TEST_F(DdiTest, ModuleDirectoryLoadsDependentsAfterWhatTheyNeed)
{
    EXPECT_EQ(sh_load_module_dir(TESTKMOD_DIR), 2);
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    EXPECT_EQ(ioctl(r, simple(I_PUSH, 0, "tkdep")).error, 0);
    EXPECT_EQ(ioctl(r, simple(I_PUSH, 0, "tkbase")).error, 0);
    sh::head_close(h);
    char *t = sh_console_copy();
    EXPECT_EQ(std::string(t).find("cannot load"), std::string::npos) << t;  // retries are quiet
    free(t);
}

}  // namespace
