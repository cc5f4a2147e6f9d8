// Physical layer, entity 'D': entry and the configuration records.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "stack/l4intf/l4i_log.h"
#include "stack/ph/ph.h"
#include "stack/services/entity.h"
#include "stack/services/sm_config.h"

namespace {

uint8_t* ph_configs[PH_MAX_NUMBER_OF_NA];   // record copies, arrival order
uint8_t  ph_nai_nb;
uint8_t  ph_init_flag;

[[noreturn]] void ph_assert_failed(const char* condition, int line)
{
    log(0, "%s is not true, file %s, line %d\n", condition, "ph.cpp", line);
    abort_quenta();
}

[[noreturn]] void ph_fatal(const char* what, const message* m)
{
    fail("ph: %s: msg_code = %c, from = %c, to = %c.", what, m->code, m->from, m->to);
}

uint32_t record_na_nb(const uint8_t* record)
{
    uint32_t n;
    memcpy(&n, record, 4);
    return n;
}

// Opens and announces every interface once the last record is in. The
// driver devices are handled by the physical layer proper (still to come).
void ph_init() {}

void ph_configure(message* m)
{
    if (msg_data_size(m) < PH_CONFIG_SIZE)
        trap(0, "ph: short configuration record");
    const uint8_t* record = msg_data(m);
    uint32_t na_nb = record_na_nb(record);
    if (!(na_nb >= 1 && na_nb <= PH_MAX_NUMBER_OF_NA))
        ph_assert_failed("(p_ph_config->na_nb >= 1) && (p_ph_config->na_nb <= PH_MAX_NUMBER_OF_NA)",
                         __LINE__);
    unsigned count = ph_nai_nb + 1u;
    if (!(count >= 1 && count <= PH_MAX_NUMBER_OF_NA))
        ph_assert_failed("(ph_nai_nb >= 1) && (ph_nai_nb <= PH_MAX_NUMBER_OF_NA)", __LINE__);
    auto* copy = static_cast<uint8_t*>(calloc(1, PH_CONFIG_SIZE));
    if (!copy)
        fail("ph_conf: malloc(%d) failed, errno = %d.", int(PH_CONFIG_SIZE), errno);
    memcpy(copy, record, PH_CONFIG_SIZE);
    ph_configs[ph_nai_nb] = copy;
    ph_nai_nb = uint8_t(count);
    if (count == na_nb)
        ph_init();
    ph_init_flag = 1;
}

void ph_from_mph(message* m)
{
    switch (m->code) {
    case PH_CONFIG_RQ:
        ph_configure(m);
        break;
    case PH_ACT_RQ:
        if (m->nai >= ph_nai_nb)
            trap(0, "ph: activation of an unconfigured interface");
        break;   // activation: with the driver interface
    case 'I': case 'S':
        ph_fatal("received unimplemented primitive", m);
    default:
        ph_fatal("received an unknown message", m);
    }
}

void ph_from_dl(message* m)
{
    if (!ph_init_flag)
        ph_assert_failed("ph_init_flag != OFF", __LINE__);
    switch (m->code) {
    case PH_ACT_RQ:
    case PH_DATA_RQ:
    case PH_CLEAR_RQ:
        break;   // activation, frame write, flush: with the driver interface
    case PH_DEACT_RQ:
        ph_fatal("message not implemented", m);
    default:
        ph_fatal("received an unknown message", m);
    }
}

} // namespace

extern "C" {

uint8_t ph_d(message* m)
{
    if (m->from == ENT_MPH)
        ph_from_mph(m);
    else if (m->from == ENT_DL_D)
        ph_from_dl(m);
    else
        ph_fatal("unknown entity", m);
    if (m->free_flag == 1)
        free_msg(m);   // a frame kept for retransmission stays with the data link
    return RES_DONE;
}

ph_config_na_t* p_ph_config_na(uint8_t nai)
{
    for (uint8_t i = 0; i < ph_nai_nb; ++i)
        if (ph_configs[i][4] == nai)
            return reinterpret_cast<ph_config_na_t*>(ph_configs[i] + 4);
    fail("ph: corrupted ph_config list nai(%d)", nai);
}

uint8_t ph_config_count(void) { return ph_nai_nb; }

void ph_reset(void)
{
    for (uint8_t i = 0; i < ph_nai_nb; ++i)
        free(ph_configs[i]);
    ph_nai_nb = 0;
    ph_init_flag = 0;
}

} // extern "C"
