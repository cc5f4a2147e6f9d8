// Data-link management internals: objects of TEI management (for the
// entity and its tests).
#pragma once

#include <cstdint>

#include "stack/services/message.h"
#include "stack/services/timer.h"

constexpr uint8_t  MDL_CES_MAX = 3;
constexpr uint8_t  MDL_SAP_MAX = 5;
constexpr uint32_t MDL_RI_NONE = 100000;

// Function groupings.
constexpr uint8_t FG_TE_NET = 1, FG_TE_NT = 2, FG_NT_NET = 4, FG_NT_TE = 8;

// TEI management message types.
constexpr uint8_t TEI_ID_REQUEST = 1, TEI_ID_ASSIGNED = 2, TEI_ID_DENIED = 3,
                  TEI_ID_CHECK_REQ = 4, TEI_ID_CHECK_RSP = 5, TEI_ID_REMOVE = 6;
constexpr uint8_t TEI_MEI = 0x0F;

struct mdl_held_t {
    message* head;
    message* tail;
};

struct mdlces_t {
    uint8_t     tei;
    uint8_t     cfg_tei;
    char        state;        // 'F' free, 'W' waiting for identity assigned
    uint8_t     retry;
    uint8_t     t202_running;
    uint8_t     t202_seq;
    timer_cell* t202;
    mdl_held_t  held;
    uint32_t    ri;
    uint8_t     rq_sapi;
};

struct mdlcep_t {
    uint8_t  ces;
    uint16_t n201_tx;
    uint16_t n201_rx;
    uint8_t  k;
    uint32_t t200;
};

struct mdlsap_t {
    uint8_t  sapi;
    uint8_t  cep_nb;
    char     entity;
    uint16_t n201_tx;
    uint16_t n201_rx;
    uint8_t  k;
    uint32_t t200;
    mdlcep_t ceps[MDL_CES_MAX];
};

struct mdlna_t {
    mdlna_t* next;
    uint8_t  nai;
    uint8_t  ph_active;
    uint8_t  type;
    uint8_t  fct;
    uint8_t  sap_nb;
    uint32_t t202;
    uint16_t n202;
    uint8_t  ces_nb;
    uint16_t assign_mask;
    uint16_t removal_mask;
    mdlces_t ces[MDL_CES_MAX];
    mdlsap_t saps[MDL_SAP_MAX];
};

extern mdlna_t* p_mdl_tree;

// The access of a nai, or null (tests).
mdlna_t* mdl_find_na(uint8_t nai);
