// Generated from the variants' severity's tables; edit the tables, not by hand.
#include "stack/ns/ns_err.h"

extern "C" {

const ns_error_common table_error_common[NS_ERROR_CODES] = {
    {'J', 0},
    {'A', 0},
    {'B', 0},
    {'C', 0},
    {'D', 0},
    {'F', 0},
    {'G', 0},
    {'H', 0},
    {'I', 0},
    {'6', 0},
    {'E', 0},
    {'M', 0},
    {'N', 0},
    {'O', 0},
    {'P', 'I'},
    {'Q', 'I'},
    {'S', 'I'},
    {'T', 'I'},
    {'U', 'I'},
    {'V', 'I'},
    {'W', 'I'},
    {'X', 'I'},
    {'5', 'I'},
    {'R', 'I'},
    {'Y', 0},
    {'Z', 0},
    {'2', 0},
    {'1', 0},
    {'a', 0},
    {'b', 0},
    {'c', 0},
    {'d', 0},
    {'e', 0},
    {'f', 0},
    {'i', 0},
    {'h', 0},
    {'g', 0},
    {'j', 0},
    {'l', 0},
    {'k', 0},
    {'m', 0},
    {'n', 0},
    {'p', 0},
    {'o', 0},
    {'q', 0},
};

const uint8_t AT5_TABLE_ERROR[NS_ERROR_CODES] = {'I', 'F', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'N', 'F', 'N', 'N', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'I', 'I', 'F'};
const uint8_t AU1_TABLE_ERROR[NS_ERROR_CODES] = {'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'N', 'F', 'N', 'N', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F'};
const uint8_t BT2_TABLE_ERROR[NS_ERROR_CODES] = {'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'F', 'F', 'N', 'N', 'F', 'F', 'N', 'F', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F'};
const uint8_t DMS_TABLE_ERROR[NS_ERROR_CODES] = {'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'N', 'F', 'N', 'N', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F'};
const uint8_t ETS_TABLE_ERROR[NS_ERROR_CODES] = {'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'N', 'F', 'N', 'N', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F'};
const uint8_t NI2_TABLE_ERROR[NS_ERROR_CODES] = {'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'N', 'N', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'N', 'F', 'N', 'N', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'I', 'I', 'F'};
const uint8_t NTT_TABLE_ERROR[NS_ERROR_CODES] = {'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'N', 'N', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'N', 'F', 'N', 'N', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'I', 'I', 'F'};
const uint8_t TR6_TABLE_ERROR[NS_ERROR_CODES] = {'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'N', 'F', 'N', 'N', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F'};
const uint8_t VN3_TABLE_ERROR[NS_ERROR_CODES] = {'I', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'N', 'F', 'N', 'N', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F'};
const uint8_t VN6_TABLE_ERROR[NS_ERROR_CODES] = {'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'N', 'F', 'N', 'N', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F'};
const uint8_t HKT_TABLE_ERROR[NS_ERROR_CODES] = {'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'F', 'F', 'F', 'N', 'N', 'F', 'N', 'N', 'N', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F'};

} // extern "C"
