// l4appip.so, bcpppd's default access module: its limits and the
// path-statistics exchange it serves on the listener FIFO.
#pragma once

#include <cstdint>

#include "bcp_path.h"

// Connections held at once: the listener, calls, statistics askers.
constexpr int L4APPIP_MAX_CONNS = 128;
// Paths answered per request at most (a list that long is not a real one).
constexpr uint32_t L4APPIP_MAX_PATHS = 4096;

// The statistics request and each reply: one data part of 2664 bytes,
// words big-endian. A reply carries a path record and a last-reply flag.
constexpr int L4APPIP_STATS_SIZE = 2664;
constexpr int L4APPIP_STATS_REQ = 0x1000;
constexpr int L4APPIP_STATS_REPLY = 0x1100;
constexpr int L4APPIP_STATS_RECORD = 8;
constexpr int L4APPIP_STATS_LAST = 2656;
static_assert(L4APPIP_STATS_RECORD + int(BCP_PATH_SIZE) == L4APPIP_STATS_LAST);
static_assert(L4APPIP_STATS_LAST + 8 == L4APPIP_STATS_SIZE);
