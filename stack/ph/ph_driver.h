// The ISDN driver's interface as the physical layer uses it: device paths,
// transparent ioctl codes, parameter tags and the control-message format.
// Records are u32 words in host byte order.
#pragma once

#include <cstdint>

namespace ph_drv {

constexpr unsigned long ISDN_GET_FORMAT      = 0xC0344111UL;
constexpr unsigned long ISDN_PARAM_SET       = 0x800C4110UL;
constexpr unsigned long ISDN_PH_ACTIVATE_REQ = 0x2000410AUL;
constexpr unsigned long ISDN_SET_LOOPBACK    = 0x8008410EUL;
constexpr unsigned long ISDN_RESET_LOOPBACK  = 0x8008410FUL;

constexpr uint32_t ISDN_FORMAT_WORDS = 13;   // 52 bytes
constexpr uint32_t ISDN_PARAM_WORDS  = 3;    // 12 bytes
constexpr uint32_t ISDN_LOOPBACK_WORDS = 2;  // 8 bytes: 1, 3 (B1 and B2)

// Parameter tags.
constexpr uint32_t ISDN_PARAM_NT_T101    = 1;
constexpr uint32_t ISDN_PARAM_NT_T102    = 2;
constexpr uint32_t ISDN_PARAM_TE_T103    = 3;
constexpr uint32_t ISDN_PARAM_TE_T104    = 4;
constexpr uint32_t ISDN_PARAM_MAINT_ECHO = 100;
constexpr uint32_t ISDN_PARAM_ASMB       = 101;
constexpr uint32_t DBRI_PARAM_NBF        = 1005;

// Control messages: magic, type, primitive (u32 each).
constexpr uint32_t ISDN_PROTO_MAGIC = 0x6973646EU;   // "isdn"
constexpr uint32_t ISDN_TYPE_TE     = 2;
constexpr uint32_t ISDN_VPH_VENDOR = 0, ISDN_PH_AI = 1, ISDN_PH_DI = 2, ISDN_MPH_AI = 6,
                   ISDN_MPH_DI = 7, ISDN_MPH_EI1 = 8, ISDN_MPH_EI2 = 9,
                   ISDN_MPH_II_C = 10, ISDN_MPH_II_D = 11;

} // namespace ph_drv
