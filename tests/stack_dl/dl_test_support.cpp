#include "dl_test_support.h"

#include <cstring>

namespace dl_test {

bytes dl_record::build() const
{
    bytes r(DLC_RECORD_SIZE, 0);
    r[DLC_BLOCK_NB] = 1;
    uint8_t* b = r.data() + DLC_BLOCK;
    b[DLB_NAI] = nai;
    b[DLB_TYPE] = type;
    b[DLB_FCT] = fct;
    b[DLB_CHANNEL_NB] = channel_nb;
    b[DLB_SAP_NB] = uint8_t(rows.size());
    std::memcpy(b + DLB_TEI, tei, 3);
    wr16(b + DLB_ASSIGN_MASK, assign_mask);
    wr16(b + DLB_REMOVAL_MASK, removal_mask);
    for (size_t j = 0; j < rows.size(); ++j) {
        const sap_row& s = rows[j];
        uint8_t* w = b + DLB_SAP_ROWS + j * DLB_SAP_ROW_SIZE;
        w[DLR_SAPI] = s.sapi;
        w[DLR_ENTITY] = s.entity;
        w[DLR_MODULO] = s.modulo;
        w[DLR_K] = s.k;
        wr32(w + DLR_TI_0, s.t200);
        wr32(w + DLR_TI_1, s.t203);
        wr32(w + DLR_TI_TAP, s.tap);
        w[DLR_RC_NB] = s.rc;
        w[DLR_DLCEP_NB] = s.dlcep_nb;
        wr16(w + DLR_N201, s.n201);
        w[DLR_L3_ENTITY] = s.l3;
        w[DLR_FC_LOW] = s.fc_low;
        w[DLR_FC_HIGH] = s.fc_high;
        w[DLR_CONG_EXEMPT] = s.exempt;
    }
    return r;
}

std::string describe(const bytes& f)
{
    if (f.size() < 3)
        return "short";
    const uint8_t modulo = 128;   // the tests' mod-8 links are SAPI 16
    const uint8_t m = (f[0] >> 2) == 16 ? 8 : modulo;
    lapd::receive_fr_t fr;
    lapd::reset(fr);
    if (lapd::decode_address(f.data(), uint16_t(f.size()), fr) != 0)
        return "bad-address";
    char report = 0;
    uint8_t ev = lapd::decode_control(f.data(), uint16_t(f.size()), m, 1024, 0, fr, &report);
    const bool cmd = fr.cr == 0;
    std::string s;
    auto num = [](const char* k, int v) { return std::string(" ") + k + "=" + std::to_string(v); };
    switch (ev) {
    case lapd::EV_I: s = "I" + num("ns", fr.ns) + num("nr", fr.nr) + num("p", fr.pf); break;
    case lapd::EV_RR: case lapd::EV_RNR: case lapd::EV_REJ: {
        static const char* names[] = {"RR", "RNR", "REJ"};
        s = std::string(names[ev - lapd::EV_RR]) + (cmd ? " cmd" : " rsp") + num("nr", fr.nr) +
            num(cmd ? "p" : "f", fr.pf);
        break;
    }
    case lapd::EV_SABME: s = "SABME" + num("p", fr.pf); break;
    case lapd::EV_SABM: s = "SABM" + num("p", fr.pf); break;
    case lapd::EV_DISC: s = "DISC" + num("p", fr.pf); break;
    case lapd::EV_UI: s = "UI"; break;
    case lapd::EV_UA: s = "UA" + num("f", fr.pf); break;
    case lapd::EV_DM: s = "DM" + num("f", fr.pf); break;
    default: s = "ev" + std::to_string(ev); break;
    }
    if (fr.sapi != 0)
        s += num("sapi", fr.sapi);
    return s;
}

std::string outputs(const stack_test::runtime& rt, const std::string& to)
{
    std::string out;
    for (const stack_test::event& e : rt.trace()) {
        if (to.find(char(e.to)) == std::string::npos)
            continue;
        std::string item;
        if (e.to == 'D' && e.code == 'C')
            item = "D:" + describe(e.data);
        else if (e.to == 'm' && e.code == 'm' && e.data.size() > 4)
            item = std::string("m:err") + char(e.data[1] == 's' ? 's' : e.data[4]);
        else
            item = std::string(1, char(e.to)) + ":" + char(e.code);
        if (!out.empty())
            out += ", ";
        out += item;
    }
    return out;
}

std::vector<bytes> frames_to_ph(const stack_test::runtime& rt)
{
    std::vector<bytes> v;
    for (const stack_test::event& e : rt.trace())
        if (e.to == 'D' && e.code == 'C')
            v.push_back(e.data);
    return v;
}

void wait_for_expiry(stack_test::runtime& rt, uint8_t owner, unsigned ms)
{
    size_t seen = rt.delivered(owner).size();
    for (unsigned i = 0; i < ms / 50 + 10; ++i) {
        rt.turn();
        auto d = rt.delivered(owner);
        for (size_t j = seen; j < d.size(); ++j)
            if (d[j].from == 'T')
                return;
        seen = d.size();
    }
}

dlcep_t* link(uint8_t nai, uint8_t sapi, uint8_t ces)
{
    return dl_access_object(nai, sapi, 'C', ces) == RES_DONE ? p_dlcep : nullptr;
}

bytes net_i(uint8_t sapi, uint8_t tei, uint8_t ns, uint8_t nr, uint8_t p, const bytes& info,
            uint8_t modulo)
{
    bytes f(4);
    lapd::send_fr_t s{sapi, tei, 255, 1, 'I', 0, p, ns, nr};
    f.resize(lapd::write_header(f.data(), modulo, s));
    f.insert(f.end(), info.begin(), info.end());
    return f;
}

bytes net_s(uint8_t sapi, uint8_t tei, uint8_t type, bool command, uint8_t nr, uint8_t pf,
            uint8_t modulo)
{
    bytes f(4);
    lapd::send_fr_t s{sapi, tei, 255, uint8_t(command ? 1 : 0), 'S', type, pf, 0, nr};
    f.resize(lapd::write_header(f.data(), modulo, s));
    return f;
}

bytes net_u(uint8_t sapi, uint8_t tei, uint8_t modifier, bool command, uint8_t pf)
{
    bytes f(3);
    lapd::send_fr_t s{sapi, tei, 255, uint8_t(command ? 1 : 0), 'U', modifier, pf, 0, 0};
    lapd::write_header(f.data(), 128, s);
    return f;
}

} // namespace dl_test
