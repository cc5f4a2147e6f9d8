// pppsniff's output for one link against tshark's decode of the capture
// of the same frames.
//
//   pppsniff_oracle OUTPUT PCAP NAME
//
// Prints what disagrees and the packets compared by protocol; status 0
// when everything agrees.
#include "oracle.h"

#include <fstream>
#include <sstream>

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: pppsniff_oracle OUTPUT PCAP NAME\n");
        return 2;
    }
    std::ifstream f(argv[1]);
    std::stringstream s;
    s << f.rdbuf();
    std::vector<std::string> lines;
    const std::string name = std::string(argv[3]) + " ";
    for (auto &r : ppporacle::records(s.str()))
        if (r.rfind(name, 0) == 0)
            lines.push_back(r);
    ppporacle::Result r = ppporacle::compare(lines, argv[2]);
    for (auto &x : r.failures)
        printf("FAIL: %s\n", x.c_str());
    printf("frames %zu lcp %d pap %d chap %d ipcp %d ccp %d other %d\n", lines.size(), r.lcp, r.pap, r.chap,
           r.ipcp, r.ccp, r.other);
    if (lines.empty())
        printf("FAIL: no line of %s\n", argv[3]);
    return r.failures.empty() && !lines.empty() ? 0 : 1;
}
