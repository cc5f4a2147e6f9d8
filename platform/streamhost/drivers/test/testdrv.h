/*
 * Test drivers and modules built into streamhost, and their ioctls (I_STR
 * ic_cmd values; the echo driver also answers the same codes as
 * transparent ioctls).
 *
 *   "echo"    clone driver, node /dev/echo (clone) and /dev/echo1 (minor 1,
 *             shared by every open).  M_DATA, M_PROTO, M_PCPROTO and
 *             M_PASSFP written come back up, in order, with flow control.
 *   "pair"    /dev/pair/0 and /dev/pair/1: what one writes the other reads;
 *             closing one hangs up the other.
 *   "testmod" module: uppercases M_DATA going down, counts messages both
 *             ways.
 *   "testmux" clone multiplexor /dev/testmux: data written on an upper
 *             stream goes to the stream it linked last (or the one chosen
 *             with TESTMUX_IOC_SELECT); data from a lower goes up the
 *             upper that linked it.
 *   "connld"  module, passes everything through (see head_has_connld).
 *   "shctl"   clone driver /dev/shctl: control of the host for tests
 *             (root only, else EPERM).
 */
#ifndef STREAMHOST_TESTDRV_H
#define STREAMHOST_TESTDRV_H

#define TEST_IOC(n) (('T' << 8) | (n))

/* echo */
#define ECHO_IOC_ACKDATA   TEST_IOC(1)  /* ACK; data back with every byte + 1; rval = length */
#define ECHO_IOC_NAK       TEST_IOC(2)  /* NAK with errno = int in data (EPERM if none) */
#define ECHO_IOC_NOANSWER  TEST_IOC(3)  /* never answered (ioctl timeout) */
#define ECHO_IOC_STOP      TEST_IOC(4)  /* stop draining the write queue; data: optional
                                           {int hiwat, int lowat} for the driver's write queue */
#define ECHO_IOC_START     TEST_IOC(5)  /* drain again */
#define ECHO_IOC_HANGUP    TEST_IOC(6)  /* ACK, then M_HANGUP up */
#define ECHO_IOC_ERROR     TEST_IOC(7)  /* ACK, then M_ERROR up; data: {int rerr, int werr} */
#define ECHO_IOC_SETOPTS   TEST_IOC(8)  /* ACK, then M_SETOPTS; data: {int hiwat, int lowat} of the head */
#define ECHO_IOC_DELAYED   TEST_IOC(9)  /* ACK after int ticks in data (rval = ticks);
                                           NAK EPERM then if the caller is not root */
#define ECHO_IOC_FLUSHUP   TEST_IOC(10) /* ACK, then M_FLUSH FLUSHR up */

/* testmod */
#define TESTMOD_IOC_COUNT  TEST_IOC(20) /* ACK with {int down, int up}: messages seen */

/* testmux */
#define TESTMUX_IOC_SELECT TEST_IOC(30) /* data int mux id: where this upper's data goes */
#define TESTMUX_IOC_NLINKS TEST_IOC(31) /* rval = links held by the driver */

/* shctl */
#define SHCTL_IOC_ALLOCB_FAIL   TEST_IOC(40) /* data {int skip, int count}: sh_allocb_fail(skip, count) */
#define SHCTL_IOC_ALLOCB_FAILED TEST_IOC(41) /* rval = allocations refused so far */
#define SHCTL_IOC_KSTAT         TEST_IOC(42) /* data {char module[32], int instance}, room for the
                                                answer: the named kstat's kstat_named_t records
                                                (at most 16); rval = their number */

#ifdef __cplusplus
extern "C" {
#endif
/* Counters for tests: opens minus closes of each test driver's streams,
 * and modules pushed minus popped. */
int sh_test_echo_open_streams(void);
int sh_test_pair_open_streams(void);
int sh_test_testmux_open_streams(void);
/* Links in testmux's own table (those it was told of and not told the end of). */
int sh_test_testmux_links(void);
int sh_test_testmod_instances(void);
#ifdef __cplusplus
}
#endif

#endif
