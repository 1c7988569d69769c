/*
 * Tells the first copy of the game from later ones by a lock on the data folder, and carries links
 * between them over a Unix datagram socket in that folder. The first copy binds the socket and
 * asks Receive for links, which later copies send with HandOver. The lock belongs to the open
 * folder and ends with it.
 */
#include "platform/desktop/SingleInstance.h"

#include <array>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "platform/desktop/AtomicFile.h"

namespace platform {
namespace {

constexpr size_t LONGEST_LINK = 8192;

// Lets the constructor make the folder within its initialiser list, before _folder opens it.
const std::filesystem::path& Made(const std::filesystem::path& folder) {
  MakeFolders(folder);
  return folder;
}

/// Named through the open folder, because a socket's own path may have only about a hundred characters.
sockaddr_un AddressIn(const Descriptor& folder) {
  sockaddr_un address{.sun_family = AF_UNIX};
  fmt::format_to(address.sun_path, "/proc/self/fd/{}/links.socket", folder.Number());
  return address;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder)
    : _folder(Made(dataFolder), O_RDONLY | O_DIRECTORY),
      // A file system without locks must not keep the game from starting.
      _first(flock(_folder.Number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK),
      _socket(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
  if (!_first) return;
  const sockaddr_un address = AddressIn(_folder);
  // A copy that crashed leaves its socket file behind, and bind fails on a name that exists.
  unlink(address.sun_path);
  // On Linux the socket file takes its mode from the socket, so this has to come before bind.
  fchmod(_socket, S_IRUSR | S_IWUSR);
  if (bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    engine::Log::Warning("Links cannot reach the running game: {}", std::generic_category().message(errno));
  }
}

SingleInstance::~SingleInstance() {
  // A later copy must leave the file alone, or it would cut the first one off from further links.
  if (_first) unlink(AddressIn(_folder).sun_path);
  close(_socket);
}

bool SingleInstance::HandOver(const std::string& link) {
  // The first copy may have only just started.
  constexpr int ATTEMPTS = 20;
  constexpr std::chrono::milliseconds PAUSE{50};
  const sockaddr_un address = AddressIn(_folder);
  // Twenty attempts with pauses of 50 ms give the first copy about a second to bind. A link over
  // LONGEST_LINK is not sent, since Receive would cut it short.
  for (int attempt = 0; attempt < ATTEMPTS && link.size() <= LONGEST_LINK; ++attempt) {
    if (sendto(_socket, link.data(), link.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address) >=
        0) {
      return true;
    }
    std::this_thread::sleep_for(PAUSE);
  }
  return false;
}

std::optional<std::string> SingleInstance::Receive() {
  std::array<char, LONGEST_LINK> link;
  const ssize_t length = recv(_socket, link.data(), link.size(), 0);
  // A negative length means that nothing is waiting, while 0 is an empty link. Each datagram
  // arrives as one whole link.
  if (length < 0) return {};
  return std::string(link.data(), length);
}

}  // namespace platform
