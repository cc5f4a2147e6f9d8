/*
 * Data Link Provider Interface, version 2: the primitives, states, error
 * codes and message layouts this system uses, plus kernel helpers that
 * build the common acknowledgements.
 */
#ifndef SYS_DLPI_H
#define SYS_DLPI_H

#include <sys/sh_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DL_VERSION_2 0x02

/* primitives */
#define DL_INFO_REQ                 0x00
#define DL_BIND_REQ                 0x01
#define DL_UNBIND_REQ               0x02
#define DL_INFO_ACK                 0x03
#define DL_BIND_ACK                 0x04
#define DL_ERROR_ACK                0x05
#define DL_OK_ACK                   0x06
#define DL_UNITDATA_REQ             0x07
#define DL_UNITDATA_IND             0x08
#define DL_UDERROR_IND              0x09
#define DL_UDQOS_REQ                0x0a
#define DL_ATTACH_REQ               0x0b
#define DL_DETACH_REQ               0x0c
#define DL_CONNECT_REQ              0x0d
#define DL_CONNECT_IND              0x0e
#define DL_CONNECT_RES              0x0f
#define DL_CONNECT_CON              0x10
#define DL_TOKEN_REQ                0x11
#define DL_TOKEN_ACK                0x12
#define DL_DISCONNECT_REQ           0x13
#define DL_DISCONNECT_IND           0x14
#define DL_SUBS_UNBIND_REQ          0x15
#define DL_RESET_REQ                0x17
#define DL_RESET_IND                0x18
#define DL_RESET_RES                0x19
#define DL_RESET_CON                0x1a
#define DL_SUBS_BIND_REQ            0x1b
#define DL_SUBS_BIND_ACK            0x1c
#define DL_ENABMULTI_REQ            0x1d
#define DL_DISABMULTI_REQ           0x1e
#define DL_PROMISCON_REQ            0x1f
#define DL_PROMISCOFF_REQ           0x20
#define DL_DATA_ACK_REQ             0x21
#define DL_DATA_ACK_IND             0x22
#define DL_DATA_ACK_STATUS_IND      0x23
#define DL_REPLY_REQ                0x24
#define DL_REPLY_IND                0x25
#define DL_REPLY_STATUS_IND         0x26
#define DL_REPLY_UPDATE_REQ         0x27
#define DL_REPLY_UPDATE_STATUS_IND  0x28
#define DL_XID_REQ                  0x29
#define DL_XID_IND                  0x2a
#define DL_XID_RES                  0x2b
#define DL_XID_CON                  0x2c
#define DL_TEST_REQ                 0x2d
#define DL_TEST_IND                 0x2e
#define DL_TEST_RES                 0x2f
#define DL_TEST_CON                 0x30
#define DL_PHYS_ADDR_REQ            0x31
#define DL_PHYS_ADDR_ACK            0x32
#define DL_SET_PHYS_ADDR_REQ        0x33
#define DL_GET_STATISTICS_REQ       0x34
#define DL_GET_STATISTICS_ACK       0x35

/* states */
#define DL_UNBOUND          0x00
#define DL_BIND_PENDING     0x01
#define DL_UNBIND_PENDING   0x02
#define DL_IDLE             0x03
#define DL_UNATTACHED       0x04
#define DL_ATTACH_PENDING   0x05
#define DL_DETACH_PENDING   0x06
#define DL_UDQOS_PENDING    0x07
#define DL_OUTCON_PENDING   0x08
#define DL_INCON_PENDING    0x09
#define DL_CONN_RES_PENDING 0x0a
#define DL_DATAXFER         0x0b

/* error codes (dl_errno) */
#define DL_BADSAP        0x00
#define DL_BADADDR       0x01
#define DL_ACCESS        0x02
#define DL_OUTSTATE      0x03
#define DL_SYSERR        0x04
#define DL_BADCORR       0x05
#define DL_BADDATA       0x06
#define DL_UNSUPPORTED   0x07
#define DL_BADPPA        0x08
#define DL_BADPRIM       0x09
#define DL_BADQOSPARAM   0x0a
#define DL_BADQOSTYPE    0x0b
#define DL_BADTOKEN      0x0c
#define DL_BOUND         0x0d
#define DL_INITFAILED    0x0e
#define DL_NOADDR        0x0f
#define DL_NOTINIT       0x10
#define DL_UNDELIVERABLE 0x11
#define DL_NOTSUPPORTED  0x12
#define DL_TOOMANY       0x13
#define DL_NOTENAB       0x14
#define DL_BUSY          0x15
#define DL_NOAUTO        0x16
#define DL_NOXIDAUTO     0x17
#define DL_NOTESTAUTO    0x18
#define DL_XIDAUTO       0x19
#define DL_TESTAUTO      0x1a
#define DL_PENDING       0x1b

/* media types */
#define DL_CSMACD 0x00
#define DL_TPB    0x01
#define DL_TPR    0x02
#define DL_METRO  0x03
#define DL_ETHER  0x04
#define DL_HDLC   0x05
#define DL_CHAR   0x06
#define DL_CTCA   0x07
#define DL_FDDI   0x08
#define DL_OTHER  0x09
#define DL_FRAME  0x0a
#define DL_ASYNC  0x0c
#define DL_LOOP   0x0e
#define DL_ISDN   0x14

/* service modes, styles, promiscuous levels, address types */
#define DL_CODLS   0x01
#define DL_CLDLS   0x02
#define DL_ACLDLS  0x04
#define DL_STYLE1  0x0500
#define DL_STYLE2  0x0501
#define DL_PROMISC_PHYS  0x01
#define DL_PROMISC_SAP   0x02
#define DL_PROMISC_MULTI 0x03
#define DL_FACT_PHYS_ADDR 0x01
#define DL_CURR_PHYS_ADDR 0x02

/* ioctl: M_DATA with a 14-byte Ethernet-like header instead of DL_UNITDATA_IND */
#define DLIOCRAW (('D' << 8) | 1)

typedef struct { t_scalar_t dl_min, dl_max; } dl_priority_t;

typedef struct { t_uscalar_t dl_primitive; } dl_info_req_t;
typedef struct {
    t_uscalar_t dl_primitive, dl_max_sdu, dl_min_sdu, dl_addr_length, dl_mac_type,
                dl_reserved, dl_current_state;
    t_scalar_t  dl_sap_length;
    t_uscalar_t dl_service_mode, dl_qos_length, dl_qos_offset, dl_qos_range_length,
                dl_qos_range_offset, dl_provider_style, dl_addr_offset, dl_version,
                dl_brdcst_addr_length, dl_brdcst_addr_offset, dl_growth;
} dl_info_ack_t;
typedef struct { t_uscalar_t dl_primitive, dl_ppa; } dl_attach_req_t;
typedef struct { t_uscalar_t dl_primitive; } dl_detach_req_t;
typedef struct {
    t_uscalar_t dl_primitive, dl_sap, dl_max_conind;
    uint16_t    dl_service_mode, dl_conn_mgmt;
    t_uscalar_t dl_xidtest_flg;
} dl_bind_req_t;
typedef struct {
    t_uscalar_t dl_primitive, dl_sap, dl_addr_length, dl_addr_offset, dl_max_conind, dl_xidtest_flg;
} dl_bind_ack_t;
typedef struct { t_uscalar_t dl_primitive; } dl_unbind_req_t;
typedef struct { t_uscalar_t dl_primitive, dl_correct_primitive; } dl_ok_ack_t;
typedef struct { t_uscalar_t dl_primitive, dl_error_primitive, dl_errno, dl_unix_errno; } dl_error_ack_t;
typedef struct {
    t_uscalar_t   dl_primitive, dl_dest_addr_length, dl_dest_addr_offset;
    dl_priority_t dl_priority;
} dl_unitdata_req_t;
typedef struct {
    t_uscalar_t dl_primitive, dl_dest_addr_length, dl_dest_addr_offset,
                dl_src_addr_length, dl_src_addr_offset, dl_group_address;
} dl_unitdata_ind_t;
typedef struct {
    t_uscalar_t dl_primitive, dl_dest_addr_length, dl_dest_addr_offset, dl_unix_errno, dl_errno;
} dl_uderror_ind_t;
typedef struct { t_uscalar_t dl_primitive, dl_level; } dl_promiscon_req_t;
typedef struct { t_uscalar_t dl_primitive, dl_level; } dl_promiscoff_req_t;
typedef struct { t_uscalar_t dl_primitive, dl_addr_type; } dl_phys_addr_req_t;
typedef struct { t_uscalar_t dl_primitive, dl_addr_length, dl_addr_offset; } dl_phys_addr_ack_t;
typedef struct { t_uscalar_t dl_primitive, dl_addr_length, dl_addr_offset; } dl_set_phys_addr_req_t;

typedef union DL_primitives {
    t_uscalar_t            dl_primitive;
    dl_info_req_t          info_req;
    dl_info_ack_t          info_ack;
    dl_attach_req_t        attach_req;
    dl_detach_req_t        detach_req;
    dl_bind_req_t          bind_req;
    dl_bind_ack_t          bind_ack;
    dl_unbind_req_t        unbind_req;
    dl_ok_ack_t            ok_ack;
    dl_error_ack_t         error_ack;
    dl_unitdata_req_t      unitdata_req;
    dl_unitdata_ind_t      unitdata_ind;
    dl_uderror_ind_t       uderror_ind;
    dl_promiscon_req_t     promiscon_req;
    dl_promiscoff_req_t    promiscoff_req;
    dl_phys_addr_req_t     physaddr_req;
    dl_phys_addr_ack_t     physaddr_ack;
    dl_set_phys_addr_req_t set_physaddr_req;
} union_DL_primitives_t;

#define DL_INFO_REQ_SIZE          sizeof(dl_info_req_t)
#define DL_INFO_ACK_SIZE          sizeof(dl_info_ack_t)
#define DL_ATTACH_REQ_SIZE        sizeof(dl_attach_req_t)
#define DL_DETACH_REQ_SIZE        sizeof(dl_detach_req_t)
#define DL_BIND_REQ_SIZE          sizeof(dl_bind_req_t)
#define DL_BIND_ACK_SIZE          sizeof(dl_bind_ack_t)
#define DL_UNBIND_REQ_SIZE        sizeof(dl_unbind_req_t)
#define DL_OK_ACK_SIZE            sizeof(dl_ok_ack_t)
#define DL_ERROR_ACK_SIZE         sizeof(dl_error_ack_t)
#define DL_UNITDATA_REQ_SIZE      sizeof(dl_unitdata_req_t)
#define DL_UNITDATA_IND_SIZE      sizeof(dl_unitdata_ind_t)
#define DL_UDERROR_IND_SIZE       sizeof(dl_uderror_ind_t)
#define DL_PROMISCON_REQ_SIZE     sizeof(dl_promiscon_req_t)
#define DL_PROMISCOFF_REQ_SIZE    sizeof(dl_promiscoff_req_t)
#define DL_PHYS_ADDR_REQ_SIZE     sizeof(dl_phys_addr_req_t)
#define DL_PHYS_ADDR_ACK_SIZE     sizeof(dl_phys_addr_ack_t)
#define DL_SET_PHYS_ADDR_REQ_SIZE sizeof(dl_set_phys_addr_req_t)

SH_LAYOUT(dl_info_ack_t, 76);
SH_LAYOUT(dl_attach_req_t, 8);
SH_LAYOUT(dl_bind_req_t, 20);
SH_LAYOUT(dl_bind_ack_t, 24);
SH_LAYOUT(dl_ok_ack_t, 8);
SH_LAYOUT(dl_error_ack_t, 16);
SH_LAYOUT(dl_unitdata_req_t, 20);
SH_LAYOUT(dl_unitdata_ind_t, 24);
SH_LAYOUT(dl_uderror_ind_t, 20);
SH_LAYOUT(dl_phys_addr_ack_t, 12);
SH_LAYOUT(dl_set_phys_addr_req_t, 12);

/* Kernel helpers: each turns mp (reused when large enough, else freed and
 * replaced) into the acknowledgement and sends it with qreply(wq, ...).
 * On allocation failure the message is dropped. */
struct queue;
struct msgb;
void dlokack(struct queue *wq, struct msgb *mp, t_uscalar_t correct_primitive);
void dlerrorack(struct queue *wq, struct msgb *mp, t_uscalar_t error_primitive,
                t_uscalar_t dl_errno, t_uscalar_t unix_errno);
void dlbindack(struct queue *wq, struct msgb *mp, t_scalar_t sap, const void *addr,
               t_uscalar_t addrlen, t_uscalar_t maxconind, t_uscalar_t xidtest);
void dlphysaddrack(struct queue *wq, struct msgb *mp, const void *addr, t_uscalar_t len);
void dluderrorind(struct queue *wq, struct msgb *mp, const void *addr, t_uscalar_t addrlen,
                  t_uscalar_t dl_errno, t_uscalar_t unix_errno);

#ifdef __cplusplus
}
#endif

#endif
