// Start-up pieces shared by bcpppd and secured.
#pragma once

// How many processes have name in their command name: the count of a
// "ps -e | grep NAME | wc -l" pipeline, read from /proc without a shell.
int count_instances(const char *name);

// Detaches from the terminal: fork (the parent leaves), a process group of
// its own, "/" as the working directory, no umask.  Failures are fatal.
void daemon_init();
