// vl4ip.so's entry points, called by bcpppd (C linkage: it resolves them
// by name).
#include <getopt.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bcp_log.h"
#include "otdispatcher.h"
#include "uts/common/sys/l4_fifo.h"
#include "voz_ip.h"

#define VOZIP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

unsigned addr(const void *p) { return unsigned(reinterpret_cast<uintptr_t>(p)); }

}  // namespace

VOZIP_EXPORT int bcl_init(int argc, char **argv)
{
    log(voz_log, "VOZIP bcl_init() starting ...\n");
    if (voz_db_verify() != 0) {
        log(voz_log, "VOZIP failed to verify voz database\n");
        exit(1);
    }
    VozKVList names;
    int count = voz_provider_names(names);
    VozString first;
    names.rewind();
    if (count <= 0 || !names.next() || !names.get(first)) {
        log(voz_log, "VOZIP failed to find any providers\n");
        exit(1);
    }
    // Only what follows bcpppd's own options ("--") is read here.
    int saved_opterr = opterr;
    opterr = 0;
    int c;
    while ((c = getopt(argc, argv, "+n:")) != -1)
        if (c == 'n')
            log(voz_log, "VOZIP cmdline provider_name %s\n", optarg);
    opterr = saved_opterr;

    dispatcher = new dpOTDispatcher();
    dpDispatcher::instance(dispatcher);

    names._print(2, 0);
    names.rewind();
    bool connected = false;
    while (names.next()) {
        VozString name;
        if (!names.get(name))
            continue;
        char buf[20];
        snprintf(buf, sizeof buf, "%s", name.bytes());
        if (strstr(buf, voz_ip_family) == nullptr)
            continue;
        const char *dot = strchr(buf, '.');
        if (dot == nullptr)
            continue;
        int n = atoi(dot + 1);
        log(voz_log, "VOZIP nai %d provider_str %s\n", n, buf);
        if (n < 0 || n >= VOZIP_MAX_NAI || provider_list[n] != nullptr)
            continue;
        Voz::Exception code;
        provider_list[n] = new VozipProvider(code, name);
        if (code != 1)
            log(voz_log, "VOZIP could not connect to nai %d provider: %s\n", n, buf);
        else
            connected = true;
    }
    if (!connected) {
        log(voz_log, "VOZIP could not connect to any providers, exiting ...\n");
        exit(1);
    }
    log(voz_log, "VOZIP bcl_init() ending ...\n");
    return 0;
}

VOZIP_EXPORT int bcl_call_req(int32_t *slot, const void *conn_rq)
{
    log(voz_log, "VOZIP bcl_call_req() starting ...\n");
    if (conn_rq == nullptr) {
        log(voz_log, "VOZIP bcl_call_req() NULL conn_rq_p, returning ...\n");
        return 0;
    }
    const auto *rq = static_cast<const uint8_t *>(conn_rq);
    int nai = l4_get32(rq + 60);
    if (nai < 0) {
        log(voz_log, "VOZIP bcl_call_req() nai==any not supported  ...\n");
        return 0;
    }
    if (nai >= VOZIP_MAX_NAI) {
        log(voz_log, "VOZIP bcl_call_req() nai %d too large, ...\n", nai);
        return 0;
    }
    VozipProvider *p = provider_list[nai];
    if (p == nullptr || slot == nullptr)
        return 0;
    Voz::Exception code;
    VozString pname = p->name(code);
    log(voz_log, "VOZIP bcl_call_req() nai %d using provider %s %x\n", nai, pname.bytes(), addr(p));
    VozipCall *call = new VozipCall(code, *p);
    if (code != 1 || call->handle() == 0) {
        log(voz_log, "VOZIP outgoing call instantiation failed on provider %s\n", pname.bytes());
        delete call;
        return 0;
    }
    memcpy(call->request, conn_rq, sizeof call->request);
    *slot = call->handle();
    log(voz_log, "VOZIP new outgoing call %x on provider name %s %x\n", unsigned(call->handle()), pname.bytes(),
        addr(p));
    log(voz_log, "VOZIP bcl_call_req() ending ...\n");
    return 1;
}

VOZIP_EXPORT int bcl_disc_req(int32_t *slot)
{
    log(voz_log, "VOZIP bcl_disc_req() starting ...\n");
    if (slot == nullptr) {
        log(voz_log, "VOZIP bcl_disc_req: null call_handle pointer, ...\n");
        return 0;
    }
    if (*slot == 0) {
        log(voz_log, "VOZIP bcl_disc_req: null call pointer, ...\n");
        return 0;
    }
    VozipCall *call = VozipCall::by_handle(*slot);
    if (call == nullptr) {
        // The framework ended the call already.
        log(voz_log, "VOZIP bcl_disc_req: call %x is gone\n", unsigned(*slot));
    } else if (call->disconnect_req(VozNullKVListC) != 1) {
        log(voz_log, "VOZIP disconnect_req failed\n");
        delete call;
    }
    *slot = 0;
    log(voz_log, "VOZIP bcl_disc_req() ending ...\n");
    return 0;
}
