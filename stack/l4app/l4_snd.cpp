// ACU requests to call control: connect, digits, connect response, clear
// response, clear request and facility request. Each is one message with
// one attached buffer; data bytes a layout does not name keep the 0xFF
// fill of a fresh buffer, which call control reads as "not given".
#include "stack/l4app/l4app.h"

#include <cstring>

#include "stack/l4intf/l4i_log.h"
#include "stack/services/entity.h"
#include "uts/common/sys/l4_fifo.h"

namespace {

constexpr uint16_t ACU_MX_SZ_CALLED_NB = 32;

unsigned hex(const void* p) { return unsigned(uintptr_t(p)); }

// A new message and buffer in the module's slots, the buffer attached at
// once so that a refused request frees both with the message. The data
// bytes are set to 0xFF here as well, so a pool without its checking fill
// still gives call control "not given" in the bytes a layout leaves out;
// so are the addressing bytes a request may leave unset.
uint8_t* new_request()
{
    free_msg(p_snd_msg_l4);
    p_snd_msg_l4 = alloc_msg();
    p_buffer_l4 = alloc_buffer();
    uint16_t room = uint16_t(read_buffer_lgth() - p_buffer_l4->data_offset);
    memset(buf_data(p_buffer_l4), 0xFF, room);
    attach_buffer(p_snd_msg_l4, p_buffer_l4);
    p_buffer_l4->link_count = 1;
    p_snd_msg_l4->nai = p_snd_msg_l4->sapi = p_snd_msg_l4->conn_id = 0xFF;
    return buf_data(p_buffer_l4);
}

void header(uint8_t code, uint8_t nai, uint8_t sapi, uint8_t conn_id)
{
    message* m = p_snd_msg_l4;
    m->from = ENT_L4;
    m->to = ENT_CC;
    m->code = code;
    m->nai = nai;
    m->sapi = sapi;
    m->conn_id = conn_id;
}

void header_of(uint8_t code, const l4_context* cp)
{
    header(code, uint8_t(cp->nai), ACU_SAPI_CALL_L4, cp->conn_id);
}

// Sets the data size and hands the message over.
void send_request(uint16_t size)
{
    p_buffer_l4->data_size = size;
    p_snd_msg_l4->frag_size = size;
    message* m = p_snd_msg_l4;
    p_snd_msg_l4 = nullptr;
    p_buffer_l4 = nullptr;
    o_send_message(m);
}

}  // namespace

int send_l4_conn_rq(l4_context* cp)
{
    uint8_t* d = new_request();
    if (alloc_nai_and_connid(cp->ph_nai, cp->profile, &cp->nai, &cp->conn_id) != RES_DONE) {
        log(0, "alloc_nai_and_connid failed\n");
        return 0;
    }
    header_of(L4_ACU_CONN_RQ, cp);
    if (cp->service == 0 || strchr(L4_CONN_RQ_SERVICES, cp->service) == nullptr) {
        log(0, "l4_conn_rq: invalid service %u\n", unsigned(cp->service));
        return 0;
    }
    d[2] = cp->service;
    if (cp->service == '1' || cp->service == '2') {
        static const uint8_t v110_sync_19200[5] = {0x0B, 0x00, 0xFF, 0xFF, 0xFF};
        memcpy(d + 4, v110_sync_19200, 5);
        log(0, "l4_snd: outgoing_call V110/V120 sync, 19200 rate adaptation\n");
    }
    if (cp->overlap == 1) {
        d[79] = 0;
    } else {
        uint16_t n = move_str_far(reinterpret_cast<char*>(d + 84), cp->called_number,
                                  ACU_MX_SZ_CALLED_NB);
        d[79] = uint8_t(n > 0 ? n - 1 : 0);
    }
    log(0, "l4_snd: outgoing_call acu_mx_sz_called_nb %d\n", ACU_MX_SZ_CALLED_NB);
    log(0, "l4_snd: outgoing_call Acu_conn_rq_ph_num_size %d\n", d[79]);
    d[83] = (cp->service == 'V' || cp->service == 'F') ? cp->call_appear : 1;
    log(0, "l4_snd: outgoing_call call_appear =%d\n", cp->call_appear);
    d[80] = 0;
    d[81] = 0;
    d[11] = 0;
    d[82] = 0;
    uint8_t status;
    if (l4_access_nai(cp->nai, &status) != RES_DONE) {
        log(0, "l4_conn_rq: invalid nai %d\n", cp->nai);
        return 0;
    }
    uint16_t size = uint16_t(88 + d[79] + d[80] + d[81] + d[82]);
    log(0, "l4_snd: outgoing_call context =%x conn_args %d buffer_data_size %d\n", hex(cp), 84,
        size);
    log(0, "l4_snd: called_number %s nai %d conn_id %d\n",
        cp->called_number ? cp->called_number : "", cp->nai, cp->conn_id);
    log(0, "l4_snd: data_size %d %d data_offset %d\n", size, p_snd_msg_l4->data_size,
        p_snd_msg_l4->data_offset);
    send_request(size);
    return 1;
}

int send_l4_digit_rq(l4_context* cp)
{
    uint8_t* d = new_request();
    header_of(L4_ACU_DIGIT_RQ, cp);
    uint16_t n = move_str_far(reinterpret_cast<char*>(d + 4), cp->called_number,
                              ACU_MX_SZ_CALLED_NB);
    d[1] = uint8_t(n > 0 ? n - 1 : 0);
    d[2] = 0;
    // The first digit stands for the digits sent.
    log(0, "l4_digit_rq: digit %02x nai %d conn_id %d\n", d[1] > 0 ? d[4] : 0, cp->nai,
        cp->conn_id);
    send_request(uint16_t(4 + d[1] + d[2]));
    return 1;
}

int send_l4_conn_rs(l4_context* cp)
{
    uint8_t* d = new_request();
    header_of(L4_ACU_CONN_RS, cp);
    d[1] = cp->service;
    d[9] = cp->channel_id;
    d[73] = 0;
    d[74] = 0;
    send_request(76);
    return 1;
}

int send_l4_clear_rs(l4_context* cp)
{
    uint8_t* d = new_request();
    header_of(L4_ACU_CLEAR_RS, cp);
    d[1] = 0;
    d[2] = 0;
    send_request(4);
    return RES_DONE;
}

int send_l4_clear_rq(l4_context* cp)
{
    uint8_t* d = new_request();
    header_of(L4_ACU_CLEAR_RQ, cp);
    d[1] = 0;
    d[2] = 0;
    d[3] = 0;
    send_request(4);
    return RES_DONE;
}

uint8_t send_l4_fac_rq(const uint8_t* record, l4_context* cp)
{
    l4_fac_rq r;
    l4_get_fac_rq(record, L4_FAC_RQ_SIZE, &r);
    if (r.button < 1 || r.button > 254) {
        log(0, "send_l4_fac_rq invalid button %d\n", r.button);
        return RES_FAILED;
    }
    uint8_t* d = new_request();
    p_snd_msg_l4->from = ENT_L4;
    p_snd_msg_l4->to = ENT_CC;
    p_snd_msg_l4->code = L4_ACU_FACILITY_RQ;
    switch (r.facility_code) {
    case 200:
    case 201:
        header(L4_ACU_FACILITY_RQ, r.nai, ACU_SAPI_MGT_L4, ACU_MGT_CONN_ID_L4);
        if (r.facility_code == 200) {
            d[ACU_FAC_SWITCHHOOK] = r.switchhook;
        } else {
            d[ACU_FAC_BUTTON_TYPE] = r.button_type;
            d[ACU_FAC_MODULE] = r.module;
            d[ACU_FAC_BUTTON] = r.button;
        }
        break;
    case 25:
    case 26:
    case 28:
    case 29:
    case 202:
        if (cp == nullptr)
            fail("send_l4_fac_rq: invalid context\n");
        header_of(L4_ACU_FACILITY_RQ, cp);
        cp->state = r.facility_code == 26    ? L4_ST_FAC_26
                    : r.facility_code == 202 ? L4_ST_SUPP_202
                                             : L4_ST_SUPP_PENDING;
        break;
    default:
        log(0, "l4_snd: unknown facility code %x\n", r.facility_code);
        break;
    }
    d[ACU_FAC_CODE] = r.facility_code;
    d[1] = 'A';
    d[ACU_FAC_CALL_APPEAR] = r.call_appear;
    d[ACU_FAC_CONN_ID] = r.conn_id;
    const message* m = p_snd_msg_l4;
    log(0, "send_l4_fac_rq:: nai %d Acu_facility_conn_id %d S_msg_conn_id %d call_appear %d type %d module %d button %d\n",
        m->nai, d[ACU_FAC_CONN_ID], m->conn_id, d[ACU_FAC_CALL_APPEAR], d[ACU_FAC_BUTTON_TYPE],
        d[ACU_FAC_MODULE], d[ACU_FAC_BUTTON]);
    send_request(ACU_FAC_DATA_SIZE);
    return RES_DONE;
}
