// PPP on a connected B channel: lcp pushed and configured, the
// credentials loaded, LCP opened; the messages lcp and pppctl send up.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bcp_path.h"

// Descriptor-table callbacks.
int start_ppp(int index, uint32_t link);
int process_ppp_msg(int index, uint32_t link);

// One up-message (ppp_lm_msg_t, len bytes).  link and index are -1 for a
// message of the control stream that names no link.
void process_message(bcp_path_t *p, int link, int index, uint8_t *msg, size_t len);

// Each answers false when lcp refused the command (logged); the caller
// takes the link down.
bool set_authentication(bcp_path_t *p, int link);
bool configure_pap(bcp_path_t *p, int link);
bool configure_pap_peer(bcp_path_t *p, int link);
bool configure_chap(bcp_path_t *p, int link);
bool configure_chap_peer(bcp_path_t *p, int link);
bool set_lcp_conf_options(bcp_path_t *p, int link);
bool set_ppp_conn_name(bcp_path_t *p, int link);
void print_endpoint(const bcp_endpoint_t *e, const char *label);

void set_bundle_options(bcp_path_t *p, int link, const uint8_t *lcp_block);
void set_ccp_conf_options(bcp_path_t *p);
void set_ipncp_conf_options(bcp_path_t *p);

int send_ppp_event(int fd, int event, uint32_t protocol);
int send_ismux_event(bcp_path_t *p, int event, uint32_t protocol);
int first_bundle_link(const bcp_path_t *p, int link);

// The IP set-up timer: from the moment a call starts PPP, or loses IPCP,
// until IPCP is up with a usable address pair; at ipsetup_timeout every
// link of the path is taken down. It runs whatever traffic waits.
void start_ipsetup_timer(bcp_path_t *p);
void stop_ipsetup_timer(bcp_path_t *p);

// The block sizes of the commands, as the kernel modules check them.
constexpr size_t BCP_LCP_CONF_SIZE = 192;
constexpr size_t BCP_NCP_CONF_SIZE = 208;
