// Reader of the configuration file "/etc/opt/KRVLisdn/bcppp.cf" and the
// globals it sets.
#pragma once

#include <cstdint>

#include "bcp_path.h"

#define BCP_CONFIG_FILE "/etc/opt/KRVLisdn/bcppp.cf"

// Daemon-wide settings the reader and the rest of the daemon share.
extern "C" {
extern int module;              // 0 l4appip.so, 1 vl4ip.so, 2 any other
extern int use_caller_id;
extern char default_chap_name[BCP_MAXTEXT + 1];
extern bcp_endpoint_t default_endpoint;
extern int default_lcp_mru;
extern int default_lcp_mrru;
}

// Interface list of the ifconfig lines: lower-cased names, newest first.
struct bcp_ifname {
    char name[32];
    bcp_ifname *next;
};
extern bcp_ifname *iflist;

// isdn_path sections read since the daemon started (names "isdn%d").
extern int bcp_isdn_path_count;

// The defaults record every path section starts from.
extern bcp_path_t bcp_defaults;

void initialize_defaults(bcp_path_t *p);

// Reads the file into the path list (which must be empty).  Returns true
// when it was accepted; otherwise *fatal holds the message to stop with
// (errno as it was at the failure is in *err).
bool parse_bcppp_config_file(const char *file, const char **fatal, int *err);

// Host-name look-up used for addresses (tests replace it): true and the
// IPv4 address in network order, or false.
extern bool (*bcp_host_lookup)(const char *name, uint8_t addr[4]);
