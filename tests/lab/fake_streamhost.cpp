// Stand-in for streamhost in the lab's own tests: it logs its arguments,
// creates the host socket and waits to be killed. FAKE_STREAMHOST_MODE
// selects a failure instead: "nosocket" (never creates it), "exit" (gives
// up at once). FAKE_STREAMHOST_EXPECT names a file that must already exist
// when it starts (to show the --pre commands ran first). With --connect it
// is a client instead, to show a socket file works across sites.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// "--connect PATH": only connect to the socket PATH; status 0 when that works.
static int connect_only(const char* path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (fd < 0 || std::strlen(path) >= sizeof addr.sun_path) return 2;
  std::strcpy(addr.sun_path, path);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    std::fprintf(stderr, "fake_streamhost: connect %s: %s\n", path, std::strerror(errno));
    return 1;
  }
  close(fd);
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--connect") == 0) return connect_only(argv[2]);
  for (int i = 1; i < argc; ++i) std::fprintf(stderr, "fake_streamhost: arg: %s\n", argv[i]);

  const char* sock = std::getenv("STREAMHOST_SOCK");
  if (sock == nullptr || *sock == '\0') sock = "/dev/.streamhost";
  const char* mode_env = std::getenv("FAKE_STREAMHOST_MODE");
  const std::string mode = mode_env != nullptr ? mode_env : "";
  const char* expect = std::getenv("FAKE_STREAMHOST_EXPECT");

  if (expect != nullptr && access(expect, F_OK) != 0) {
    std::fprintf(stderr, "fake_streamhost: %s missing at start\n", expect);
    return 4;
  }
  if (mode == "exit") {
    std::fprintf(stderr, "fake_streamhost: giving up\n");
    return 3;
  }
  if (mode != "nosocket") {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (fd < 0 || std::strlen(sock) >= sizeof addr.sun_path) {
      std::fprintf(stderr, "fake_streamhost: bad socket %s\n", sock);
      return 1;
    }
    std::strcpy(addr.sun_path, sock);
    unlink(sock);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 8) != 0) {
      std::fprintf(stderr, "fake_streamhost: %s: %s\n", sock, std::strerror(errno));
      return 1;
    }
    std::fprintf(stderr, "fake_streamhost: listening on %s\n", sock);
    for (;;) {
      int c = accept(fd, nullptr, nullptr);
      if (c >= 0) close(c);
    }
  }
  for (;;) pause();
}
