// Command-line options of streamhost that belong to drivers built into it.
//
// A driver registers its options before main() parses the command line:
// from a static constructor in an object that is surely linked (an OBJECT
// library, or a library linked with --whole-archive), e.g.
//
//     static int isdn_opt(const char *arg) { ...keep arg...; return 0; }
//     __attribute__((constructor)) static void reg()
//     { static const sh_option o = {"--isdn", 1, isdn_opt, "--isdn SPEC  ..."};
//       sh_register_option(&o); }
//
// Handlers run during option parsing, before engine_init(): they only
// store what they were given; the driver's attach reads it.  A handler
// returning non-zero makes streamhost print its help line and exit 2.
// Options may also be given as "--name=value".
#ifndef STREAMHOST_OPTIONS_H
#define STREAMHOST_OPTIONS_H

#ifdef __cplusplus
extern "C" {
#endif

struct sh_option {
    const char *name;                   // with the leading "--"
    int         has_arg;                // 1: takes one argument
    int       (*handle)(const char *arg);  // arg is nullptr when has_arg is 0
    const char *help;                   // one line for the usage text
};

// 0, or -1 when the table is full or the name is taken.  opt must stay
// valid for the life of the process.
int sh_register_option(const struct sh_option *opt);

#ifdef __cplusplus
}
#endif

#endif
