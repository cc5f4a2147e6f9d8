// Helpers of the daemon-shell tests: a private temporary directory and a
// log captured in a file.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "stack/l4intf/l4i_log.h"

namespace shell_test {

struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        char tmpl[] = "/tmp/shelltest.XXXXXX";
        char *p = mkdtemp(tmpl);
        if (p == nullptr)
            abort();
        path = p;
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string write(const std::string &rel, const std::string &text) const
    {
        auto f = path / rel;
        std::filesystem::create_directories(f.parent_path());
        std::ofstream(f) << text;
        return f.string();
    }
    void mkdir(const std::string &rel) const { std::filesystem::create_directories(path / rel); }
};

inline std::string slurp(const std::string &file)
{
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Sends the log functions' output to a file for the life of the object.
struct CapturedLog {
    TempDir dir;
    std::string file;
    FILE *saved;
    int saved_debug;
    explicit CapturedLog(int level = 0)
    {
        file = (dir.path / "log").string();
        saved = log_file;
        saved_debug = debug;
        log_file = fopen(file.c_str(), "w");
        debug = level;
    }
    ~CapturedLog()
    {
        fclose(log_file);
        log_file = saved;
        debug = saved_debug;
    }
    std::string text() const
    {
        fflush(log_file);
        return slurp(file);
    }
};

}  // namespace shell_test
