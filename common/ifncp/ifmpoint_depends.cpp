// ifmpoint's dependency on pppctl.so.  Every module file names its
// dependency with this one symbol; kept out of the address sanitizer's
// global registry, where two files holding it would be reported as one
// definition seen twice.
char _depends_on[] = "drv/pppctl";
