/*
 * isdnio.h - user interface of the ISDN STREAMS driver: ioctl codes, record
 * layouts, driver parameters and the control primitives it sends up.
 *
 * Devices per interface N: /dev/isdn/N/te/{mgt,d,b1,b2} (or nt/).  Every
 * ioctl below is issued on the management device with ioctl(fd, code, rec).
 * Records are u32 words in host byte order.  The code carries the record's
 * size and direction: bits 31..29 direction (0x80000000 in, 0x40000000 out,
 * 0x20000000 none), bits 28..16 size, bits 15..8 group 'A', bits 7..0 number.
 */
#ifndef ISDNIO_H
#define ISDNIO_H

#include <stdint.h>

#define ISDN_GET_FORMAT      0xC0344111u /* in/out, struct isdn_format */
#define ISDN_SET_FORMAT      0xC0344110u /* in/out, struct isdn_format */
#define ISDN_PARAM_SET       0x800C4110u /* in, struct isdn_param */
#define ISDN_PH_ACTIVATE_REQ 0x2000410Au /* no record */
#define ISDN_SET_LOOPBACK    0x8008410Eu /* in, struct isdn_loopback */
#define ISDN_RESET_LOOPBACK  0x8008410Fu /* in, struct isdn_loopback */

/* Test ioctls of this driver (not used by the system's programs). */
#define ISDN_TEST_GET_PARAM  0xC00C4170u /* in/out: tag in word 0; value, set flag out */
#define ISDN_TEST_GET_STATE  0x40404171u /* out, struct isdn_test_state */

#define ISDN_IOC_SIZE(code) (((code) >> 16) & 0x1fffu)
#define ISDN_IOC_IN(code)   (((code) & 0x80000000u) != 0)
#define ISDN_IOC_OUT(code)  (((code) & 0x40000000u) != 0)

/* Channel codes (word 0 of the format records). */
#define ISDN_CHAN_D     1  /* ISDN_GET_FORMAT: the interface's D channel */
#define ISDN_CHAN_TE_B1 19
#define ISDN_CHAN_TE_B2 20
#define ISDN_CHAN_NT_B1 35
#define ISDN_CHAN_NT_B2 36

/* Modes (word 1). */
#define ISDN_MODE_HDLC        1 /* one message per frame, boundaries kept */
#define ISDN_MODE_TRANSPARENT 2 /* byte stream */

/* Encodings (word 5). */
#define ISDN_ENCODING_NONE 0
#define ISDN_ENCODING_ULAW 1
#define ISDN_ENCODING_ALAW 2

struct isdn_format {
    uint32_t channel;
    uint32_t mode;
    uint32_t sample_rate; /* bytes per second */
    uint32_t channels;
    uint32_t precision;   /* bits per sample */
    uint32_t encoding;
    uint32_t reserved[7];
};

struct isdn_param {
    uint32_t tag;
    uint32_t value;
    uint32_t unused;
};

struct isdn_loopback {
    uint32_t on;       /* 1 */
    uint32_t channels; /* bit 0 B1, bit 1 B2 */
};

/* Parameter tags. */
#define ISDN_PARAM_NT_T101    1
#define ISDN_PARAM_NT_T102    2
#define ISDN_PARAM_TE_T103    3
#define ISDN_PARAM_TE_T104    4
#define ISDN_PARAM_MAINT_ECHO 100
#define ISDN_PARAM_ASMB       101
#define DBRI_PARAM_NBF        1005

/* Control primitives: control-only M_PROTO messages, 3 words or more. */
#define ISDN_PROTO_MAGIC 0x6973646Eu /* "isdn" */
#define ISDN_TYPE_TE 2

#define ISDN_VPH_VENDOR 0
#define ISDN_PH_AI      1
#define ISDN_PH_DI      2
#define ISDN_MPH_AI     6
#define ISDN_MPH_DI     7
#define ISDN_MPH_EI1    8
#define ISDN_MPH_EI2    9
#define ISDN_MPH_II_C   10
#define ISDN_MPH_II_D   11

struct isdn_proto {
    uint32_t magic;
    uint32_t type;
    uint32_t primitive;
};

/* ISDN_TEST_GET_STATE: what the driver holds for the interface. */
struct isdn_test_state {
    uint32_t interface;   /* N */
    uint32_t nt;          /* 0 TE, 1 NT */
    uint32_t line_up;     /* connected to the network */
    uint32_t active;      /* layer 1 active */
    uint32_t loopback;    /* bit 0 B1, bit 1 B2 */
    uint32_t b_mode[2];   /* current mode of B1, B2 (0 not set) */
    uint32_t b_open[2];   /* opens of B1, B2 so far */
    uint32_t mgt_open;    /* opens of mgt so far */
    uint32_t d_open;      /* opens of d so far */
    uint32_t params_set;  /* ISDN_PARAM_SET calls accepted */
    uint32_t d_up;        /* frames sent to the network */
    uint32_t d_down;      /* frames received from the network */
    uint32_t activations; /* ISDN_PH_ACTIVATE_REQ calls */
    uint32_t reserved;
};

#ifdef __cplusplus
static_assert(sizeof(struct isdn_format) == 52, "format record is 52 bytes");
static_assert(sizeof(struct isdn_param) == 12, "parameter record is 12 bytes");
static_assert(sizeof(struct isdn_loopback) == 8, "loopback record is 8 bytes");
static_assert(sizeof(struct isdn_proto) == 12, "primitive header is 12 bytes");
static_assert(sizeof(struct isdn_test_state) == 64, "test state record is 64 bytes");
static_assert(ISDN_IOC_SIZE(ISDN_GET_FORMAT) == 52 && ISDN_IOC_SIZE(ISDN_SET_FORMAT) == 52, "");
static_assert(ISDN_IOC_SIZE(ISDN_PARAM_SET) == 12 && ISDN_IOC_SIZE(ISDN_SET_LOOPBACK) == 8, "");
static_assert(ISDN_IOC_SIZE(ISDN_TEST_GET_STATE) == 64, "");
#endif

#endif
