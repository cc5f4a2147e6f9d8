// Helpers of bcpppd's unit tests: a captured log and a configuration read
// from text.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "bcp_config.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_pathlist.h"

namespace bcp_test {

class CapturedLog {
public:
    explicit CapturedLog(int level)
    {
        saved_ = log_file;
        saved_debug_ = debug;
        f_ = tmpfile();
        log_file = f_;
        debug = level;
    }
    ~CapturedLog()
    {
        log_file = saved_;
        debug = saved_debug_;
        fclose(f_);
    }
    std::string text()
    {
        fflush(f_);
        std::string out;
        rewind(f_);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f_)) > 0)
            out.append(buf, n);
        fseek(f_, 0, SEEK_END);
        return out;
    }

private:
    FILE *f_, *saved_;
    int saved_debug_;
};

inline void free_all_paths()
{
    for (bcp_path_t *p = bcp_path_first(); p != nullptr;) {
        bcp_path_t *next = bcp_path_next(p);
        free_path(p);
        p = next;
    }
    paths = 0;
}

struct Parsed {
    bool ok = false;
    std::string fatal;
    std::string log;
};

// Reads the text as the configuration file; the path list stays for the
// caller to look at (free_all_paths releases it).
inline Parsed parse(const std::string &text, int level = 0)
{
    free_all_paths();
    char name[] = "/tmp/bcppp_cf.XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0) {
        if (write(fd, text.data(), text.size()) != ssize_t(text.size()))
            abort();
        close(fd);
    }
    CapturedLog cap(level);
    Parsed p;
    const char *msg = nullptr;
    int err = 0;
    p.ok = parse_bcppp_config_file(name, &msg, &err);
    if (!p.ok)
        p.fatal = msg;
    p.log = cap.text();
    unlink(name);
    return p;
}

// A host-name look-up that knows one name, so no test asks a resolver.
inline bool fake_lookup(const char *name, uint8_t addr[4])
{
    if (std::string(name) != "peerhost")
        return false;
    addr[0] = 10, addr[1] = 1, addr[2] = 2, addr[3] = 3;
    return true;
}

}  // namespace bcp_test
