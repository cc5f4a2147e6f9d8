// ns_pcap_decode VARIANT FILE...: reads D-channel captures (LAPD, link
// type 177, as isdnsim writes them) and decodes every Q.931 message the
// network sent with our codec for that variant (ni2, dms, at5, ets), as a
// terminal receives it: the call in the state the exchange so far has put
// it in, the SETUP offered on the broadcast link. One line per message;
// each error letter with the element it names and what it means. The
// terminal's own messages are listed, not decoded (they are what this side
// encodes). Last, one line "rejected: LETTER TYPE ELEMENT CODESET" (in
// decimal) per error recorded. Exit status 0 when no network message drew
// an error letter, 1 when one did, 2 on bad usage or an unreadable capture.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "codec_env.h"
#include "stack/ns/ns_err.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;

const char* meaning(uint8_t letter) {
    switch (letter) {
    case 'P': return "not admitted here: no receiving row, or excluded by the conditional rule in this call state";
    case 'Q': return "mandatory element missing";
    case 'S': return "mandatory element shorter than its row allows";
    case 'T': return "mandatory element longer than its row allows";
    case 'U': return "optional element outside its row's lengths";
    case 'W': return "mandatory element's contents refused by its program";
    case 'X': return "optional element's contents refused by its program";
    case 'R': return "element repeated beyond its row's limit";
    case '5': return "element out of order";
    case 'M': return "message type unknown to the variant";
    case 'J': return "dummy call reference not admitted";
    case '2': return "message on the wrong data link";
    default: return "message header or call reference";
    }
}

const char* name_of(uint8_t t) {
    static const std::map<uint8_t, const char*> names = {
        {0x01, "ALERTING"}, {0x02, "CALL PROCEEDING"}, {0x03, "PROGRESS"}, {0x05, "SETUP"},
        {0x07, "CONNECT"}, {0x0D, "SETUP ACKNOWLEDGE"}, {0x0F, "CONNECT ACKNOWLEDGE"},
        {0x45, "DISCONNECT"}, {0x46, "RESTART"}, {0x4D, "RELEASE"}, {0x4E, "RESTART ACKNOWLEDGE"},
        {0x5A, "RELEASE COMPLETE"}, {0x62, "FACILITY"}, {0x6E, "NOTIFY"}, {0x75, "STATUS ENQUIRY"},
        {0x7B, "INFORMATION"}, {0x7D, "STATUS"}, {0xF7, "MANAGEMENT INFORMATION"}};
    auto i = names.find(t);
    return i == names.end() ? "message" : i->second;
}

// Call state after message `t`, sent by the network or by the terminal,
// for a call the terminal (user) or the network began.
uint8_t next_state(uint8_t state, uint8_t t, bool from_net, bool user_call) {
    switch (t) {
    case 0x05: return user_call ? 1 : 6;
    case 0x02: return user_call ? 3 : 9;
    case 0x01: return user_call ? 4 : 7;
    case 0x07: return user_call ? 10 : 8;
    case 0x0F: return 10;
    case 0x45: return from_net ? 12 : 11;
    case 0x4D: return 19;
    case 0x5A: return 0;
    default: return state;
    }
}

struct frame { bool from_net; uint8_t tei; bytes l3; };

bool read_capture(const char* path, std::vector<frame>& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    bytes all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (all.size() < 24) return false;
    uint32_t magic;
    std::memcpy(&magic, all.data(), 4);
    uint32_t link;
    std::memcpy(&link, all.data() + 20, 4);
    if (magic != 0xA1B2C3D4 || link != 177) return false;
    size_t at = 24;
    while (at + 16 <= all.size()) {
        uint32_t incl;
        std::memcpy(&incl, all.data() + at + 8, 4);
        at += 16;
        if (at + incl > all.size()) return false;
        const uint8_t* p = all.data() + at;
        at += incl;
        if (incl < 16 + 3) continue;
        const bool sent = (p[0] << 8 | p[1]) == 4;        // sent by the capturing side
        const bool net_side = p[6] == 1;
        const uint8_t* l = p + 16;
        const size_t n = incl - 16;
        if ((l[0] >> 2) != 0) continue;                   // SAPI 0 only
        size_t hdr = (l[2] & 1) == 0 ? 4 : (l[2] == 0x03 ? 3 : 0);
        if (hdr == 0 || n <= hdr || l[hdr] != 0x08) continue;
        out.push_back({sent == net_side, uint8_t(l[1] >> 1), bytes(l + hdr, l + n)});
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ns_pcap_decode ni2|dms|at5|ets FILE...\n");
        return 2;
    }
    void (*use)() = nullptr;
    const std::string v = argv[1];
    if (v == "ni2") use = use_ni2;
    else if (v == "dms") use = use_dms;
    else if (v == "at5") use = use_at5;
    else if (v == "ets") use = use_ets;
    if (!use) {
        std::fprintf(stderr, "ns_pcap_decode: unknown variant %s\n", argv[1]);
        return 2;
    }
    int decoded_nb = 0, refused = 0;
    std::vector<std::string> rejected;   // letter, message type, element, codeset
    for (int a = 2; a < argc; ++a) {
        std::vector<frame> frames;
        if (!read_capture(argv[a], frames)) {
            std::fprintf(stderr, "ns_pcap_decode: cannot read %s\n", argv[a]);
            return 2;
        }
        std::map<std::pair<uint32_t, bool>, uint8_t> states;   // (value, user's call) -> state
        for (const frame& fr : frames) {
            const bytes& m = fr.l3;
            const uint8_t crl = m.size() > 1 ? m[1] & 0x0F : 0;
            if (m.size() < size_t(3 + crl)) continue;
            uint32_t value = 0;
            bool flag = false;
            for (uint8_t i = 0; i < crl; ++i) {
                uint8_t o = m[2 + i];
                if (i == 0) { flag = o & 0x80; o &= 0x7F; }
                value = value << 8 | o;
            }
            uint8_t type = m[2 + crl];
            if (type == 0 && m.size() > size_t(3 + crl)) type = m[3 + crl];
            // Flag 0: sent by the side that began the call.
            const bool user_call = fr.from_net ? flag : !flag;
            uint8_t& state = states[{value, user_call}];
            if (fr.from_net) {
                use();
                core.ces = fr.tei == 127 ? 0 : 1;
                new_event('d');
                core.calls.clear();
                if (crl > 0 && !(type == 0x05 && !user_call)) add_call(internal_ref(uint8_t(value), !user_call), state);
                decoded d = decode(m);
                ++decoded_nb;
                std::printf("%s: network %s (0x%02X) call reference %u: %s\n", argv[a], name_of(type), type,
                            unsigned(value),
                            d.errors.empty() ? "decoded" : d.result == RES_DONE ? "decoded, with errors" : "refused");
                for (int i = 0; i < nb_error; ++i)
                    std::printf("    error %c, element 0x%02X of codeset %u: %s\n", error_stack[i].code,
                                error_stack[i].value, unsigned(error_stack[i].diagnostic), meaning(error_stack[i].code));
                if (!d.errors.empty()) std::printf("    octets: %s\n", hex(m).c_str());
                for (int i = 0; i < nb_error; ++i)
                    rejected.push_back(std::string(1, char(error_stack[i].code)) + " " + std::to_string(type) + " " +
                                       std::to_string(error_stack[i].value) + " " +
                                       std::to_string(error_stack[i].diagnostic));
                if (!d.errors.empty()) ++refused;
            } else {
                std::printf("%s: terminal %s (0x%02X) call reference %u\n", argv[a], name_of(type), type,
                            unsigned(value));
            }
            state = next_state(state, type, fr.from_net, user_call);
        }
    }
    std::printf("%d network messages decoded, %d with error letters\n", decoded_nb, refused);
    for (const std::string& r : rejected) std::printf("rejected: %s\n", r.c_str());
    return refused ? 1 : 0;
}
