// A local user racing a daemon for its paths: makes each PATH again, as
// the calling user, whenever it is missing (O_CREAT | O_EXCL in a busy
// loop), until killed.  Says "squatting" once it runs.
//
//   squat PATH...
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: squat PATH...\n");
        return 2;
    }
    printf("squatting\n");
    fflush(stdout);
    for (;;)
        for (int i = 1; i < argc; i++) {
            int f = open(argv[i], O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (f >= 0)
                close(f);
        }
}
