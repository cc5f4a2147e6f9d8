// The ISDN STREAMS driver built into streamhost.
//
// Per configured interface N it offers /dev/isdn/N/te/{mgt,d,b1,b2} (or nt/)
// and connects the interface to isdnsim as the port "<site>N" over the line
// protocol of isdnline.h.  Options (registered with sh_register_option):
//   --isdn SPEC      interfaces: a count ("2": two TE interfaces) or a list
//                    of sides ("te,te,nt"); none when not given
//   --isdnsim PATH   isdnsim's line socket (default /run/krvl/isdnsim.sock)
//   --site NAME      port name prefix (default "A": ports A0, A1, ...)
#ifndef STREAMHOST_DRIVERS_ISDN_H
#define STREAMHOST_DRIVERS_ISDN_H

#ifdef __cplusplus
extern "C" {
#endif

// Sets the configuration directly (tests; the options call it too).
// spec as for --isdn; sock and site may be null (defaults).  0, or EINVAL
// for a bad spec.  Only while the driver is not attached (EBUSY).
int isdn_configure(const char *spec, const char *sock, const char *site);

// Registers the driver "isdn" and the nodes of the configured interfaces,
// and starts connecting them to isdnsim.  Called on the scheduler thread
// after engine_init (streamhost calls it when linked in), once per engine
// lifetime: engine_shutdown detaches the driver (lines closed, interface
// records freed) and the next lifetime may attach it again.  0, EBUSY
// when already attached, or errno.
int isdn_attach(void);

// Number of configured interfaces.
int isdn_interfaces(void);

#ifdef __cplusplus
}
#endif

#endif
