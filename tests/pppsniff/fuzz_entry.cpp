#include "fuzz_entry.h"

#include "ppp_decode.h"

#include <cstdlib>
#include <string>

namespace {

void check(const std::string &s)
{
    for (unsigned char c : s)
        if ((c < 0x20 && c != '\n' && c != '\t') || c >= 0x7f)
            abort();
}

}  // namespace

int pppsniff_fuzz_one(const uint8_t *data, size_t size)
{
    pppsniff::Settings all;
    all.xdump = true;
    all.msgdump = true;
    pppsniff::Output o;
    pppsniff::handle(data, static_cast<int>(size), all, "12:00:00", o);
    check(o.out);
    check(o.err);
    pppsniff::Settings named;
    named.names = {"a_0", "a_0"};
    o = {};
    pppsniff::handle(data, static_cast<int>(size), named, "", o);
    check(o.out);
    return 0;
}
