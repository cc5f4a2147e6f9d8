// Call control: network choice and variant binding.
#include "stack/cc/cc_int.h"
#include "stack/cc/cc_variants.h"
#include "stack/services/entity.h"

extern "C" {

uint8_t cc_vn2, cc_vn3, cc_vn6, cc_tr6, cc_bt2, cc_at5, cc_at9, cc_dms, cc_ntt, cc_kdd;
uint8_t cc_ets, cc_bv1, cc_ni1, cc_swd, cc_au1, cc_qsi, cc_hkt, cc_bip, cc_ni2;
uint8_t cc_a17, cc_a11, cc_e10;

uint8_t cc_net_idx = 0, cc_select_op = 0;
uint8_t t_cc_net_config[CC_OPERATOR_NB];
cc_net_spf_row t_cc_net_spf_fct[CC_NET_ROWS];

const uint8_t*          p_cc_param = nullptr;
const cc_fct_1_row*     p_cc_uchar_fct_table = nullptr;
const cc_fct_1_row*     p_cc_uchar_fct_1p_table = nullptr;
const cc_fct_2uc_row*   p_cc_uchar_fct_2uc_table = nullptr;
const cc_fct_3uc_row*   p_cc_uchar_fct_3uc_table = nullptr;
const cc_p_fct_2uc_row* p_cc_p_fct_2uc_table = nullptr;

// Operators whose variant is part of the system: 2, 3, 4, 5, 6, 8, 9, 11, 15, 17, 20.
const uint8_t T_CC_NET_PRESENCE[CC_OPERATOR_NB] = {
    0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0,
};

// Index variable of each operator code (0 and 18 have none).
uint8_t* const t_cc_operator_var[CC_OPERATOR_NB] = {
    nullptr, &cc_vn2, &cc_vn3, &cc_vn6, &cc_tr6, &cc_bt2, &cc_at5, &cc_at9,
    &cc_dms, &cc_ntt, &cc_kdd, &cc_ets, &cc_bv1, &cc_ni1, &cc_swd, &cc_au1,
    &cc_qsi, &cc_hkt, nullptr, &cc_bip, &cc_ni2, &cc_a17, &cc_a11, &cc_e10,
};

struct cc_country_net_row {
    uint16_t country;
    uint8_t  op[8];
};

const cc_country_net_row t_cc_country_net[] = {
    {61,   {15, 11}},
    {32,   {12, 11}},
    {33,   {2, 1, 3}},
    {49,   {4, 11}},
    {81,   {9, 10}},
    {46,   {14, 11}},
    {44,   {11, 5}},
    {1,    {8, 13, 20, 6, 7, 23, 19}},
    {852,  {17, 11}},
    {1000, {11, 16}},
    {27,   {11}},
    {9999, {21, 22}},
    {0,    {}},
};

void cc_reset_op_idx(void)
{
    for (uint8_t* v : t_cc_operator_var)
        if (v)
            *v = 0;
    for (uint8_t& f : t_cc_net_config)
        f = 0;
    cc_net_idx = 0;
    for (cc_net_spf_row& r : t_cc_net_spf_fct)
        r = {};
}

uint8_t cc_get_net_idx(uint8_t op)
{
    if (op >= CC_OPERATOR_NB || !T_CC_NET_PRESENCE[op]) {
        ret_code_cc = 11;
        return 0;
    }
    if (cc_net_idx >= CC_NET_ROWS - 1) {
        ret_code_cc = 12;
        return 0;
    }
    return ++cc_net_idx;
}

uint8_t cc_get_network(uint8_t op, uint16_t country)
{
    const cc_country_net_row* row = nullptr;
    for (const cc_country_net_row* r = t_cc_country_net; r->country != 0; ++r)
        if (r->country == country) {
            row = r;
            break;
        }
    uint8_t chosen = 1;
    if (row) {
        chosen = row->op[0];
        for (int i = 0; i < 7 && row->op[i] != 0; ++i)
            if (row->op[i] == op) {
                chosen = op;
                break;
            }
    }
    cc_select_op = chosen;
    uint8_t* var = t_cc_operator_var[chosen];
    if (*var == 0)
        *var = cc_get_net_idx(chosen);
    return *var;
}

void cc_build_fct(uint8_t op)
{
    if (op >= CC_OPERATOR_NB || t_cc_net_config[op])
        return;
    int x = 0;
    x = at5_cc_build_fct(x);
    x = au1_cc_build_fct(x);
    x = bt2_cc_build_fct(x);
    x = dms_cc_build_fct(x);
    x = ets_cc_build_fct(x);
    x = ni2_cc_build_fct(x);
    x = ntt_cc_build_fct(x);
    x = hkt_cc_build_fct(x);
    x = tr6_cc_build_fct(x);
    x = vn3_cc_build_fct(x);
    x = vn6_cc_build_fct(x);
    t_cc_net_config[op] = 1;
}

uint8_t cc_check_network(uint8_t op, uint8_t def_op, uint16_t country, uint16_t def_country)
{
    if (op == 0xFF) op = 0;
    if (def_op == 0xFF) def_op = 0;
    if (country == 0xFFFF) country = 0;
    if (def_country == 0xFFFF) def_country = 0;
    if (country == 0)
        country = def_country ? def_country : 1;
    if (op == 0)
        op = def_op ? def_op : 1;
    ret_code_cc = 0;
    uint8_t idx = cc_get_network(op, country);
    if (p_cc_na)
        p_cc_na->net_idx = idx;
    if (idx == 0)
        return ret_code_cc ? ret_code_cc : 11;
    cc_build_fct(cc_select_op);
    return 0;
}

uint8_t cc_build_p_table(void)
{
    const cc_net_spf_row* r = p_cc_na && p_cc_na->net_idx < CC_NET_ROWS
                                  ? &t_cc_net_spf_fct[p_cc_na->net_idx] : nullptr;
    p_cc_param = r ? r->p_param : nullptr;
    p_cc_uchar_fct_table = r ? r->p_uchar_fct : nullptr;
    p_cc_uchar_fct_1p_table = r ? r->p_uchar_fct_1p : nullptr;
    p_cc_uchar_fct_2uc_table = r ? r->p_uchar_fct_2uc : nullptr;
    p_cc_uchar_fct_3uc_table = r ? r->p_uchar_fct_3uc : nullptr;
    p_cc_p_fct_2uc_table = r ? r->p_p_fct_2uc : nullptr;
    return p_cc_param ? RES_DONE : RES_FAILED;
}

// ---------------------------------------------------------------------------
// The current variant's readers; without bound tables everything is absent.

uint8_t cc_get_ie(uint8_t code, uint8_t letter)
{
    return p_cc_uchar_fct_2uc_table ? p_cc_uchar_fct_2uc_table[CC_GET_IE].f(code, letter) : CC_ABSENT;
}
uint8_t cc_lgth_str(uint8_t code, uint8_t letter)
{
    return p_cc_uchar_fct_2uc_table ? p_cc_uchar_fct_2uc_table[CC_LGTH_STR].f(code, letter) : 0;
}
uint8_t cc_get_chan(uint8_t code, uint8_t letter)
{
    return p_cc_uchar_fct_2uc_table ? p_cc_uchar_fct_2uc_table[CC_GET_CHAN_ID].f(code, letter) : 0;
}
uint8_t cc_next_instance(uint8_t code, uint8_t letter)
{
    return p_cc_uchar_fct_2uc_table ? p_cc_uchar_fct_2uc_table[CC_NEXT_INSTANCE].f(code, letter) : 0;
}
uint8_t cc_remaining_instance(uint8_t code, uint8_t letter)
{
    return p_cc_uchar_fct_2uc_table ? p_cc_uchar_fct_2uc_table[CC_REMAINING_INSTANCE].f(code, letter)
                                    : 0;
}
uint8_t cc_get_val(uint8_t code, uint8_t letter, uint8_t field)
{
    return p_cc_uchar_fct_3uc_table ? p_cc_uchar_fct_3uc_table[0].f(code, letter, field) : 255;
}
uint8_t* cc_p_str(uint8_t code, uint8_t letter)
{
    return p_cc_p_fct_2uc_table ? p_cc_p_fct_2uc_table[0].f(code, letter) : nullptr;
}

uint8_t cc_is_tr6(void) { return p_cc_na && cc_tr6 != 0 && p_cc_na->net_idx == cc_tr6; }

} // extern "C"
