// A TCP relay on 127.0.0.1 between a client and a loopback server, for tests of broken
// connections. It can hold new connections until Open() (so a test acts before the server is
// reached), cut a connection once the server has sent a given number of bytes, and, for FTP,
// relay the passive data connections too: a "229 ... (|||port|)" reply of the server is
// rewritten to a relay of its own that cuts the data after the given number of bytes.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace kvtest {

class LoopbackProxy {
public:
  struct Options {
    long long dropAfter = -1;  // server-to-client bytes after which the connection is cut
    bool ftp = false;          // relay the passive data connections (dropAfter applies to them)
    bool hold = false;         // new connections wait for Open()
  };

  LoopbackProxy(int targetPort, Options o) : target_(targetPort), opt_(o) {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(listen_, 8);
    socklen_t len = sizeof a;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
  }
  ~LoopbackProxy() {
    stop_ = true;
    Open();
    acceptor_.join();
    std::vector<std::thread> relays;
    {
      std::lock_guard<std::mutex> l(m_);
      relays.swap(relays_);
    }
    for (auto& t : relays) t.join();
    close(listen_);
  }
  int Port() const { return port_; }
  void Open() {
    std::lock_guard<std::mutex> l(m_);
    opt_.hold = false;
    cv_.notify_all();
  }
  // Connections cut after dropAfter bytes.
  int Cuts() const { return cuts_; }

private:
  static int Connect(int port) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      close(s);
      return -1;
    }
    return s;
  }
  static bool SendAll(int s, const char* p, size_t n) {
    while (n > 0) {
      ssize_t w = send(s, p, n, MSG_NOSIGNAL);
      if (w <= 0) return false;
      p += w;
      n -= static_cast<size_t>(w);
    }
    return true;
  }

  void Accept() {
    while (!stop_) {
      pollfd pf{listen_, POLLIN, 0};
      if (poll(&pf, 1, 50) <= 0) continue;
      int c = accept(listen_, nullptr, nullptr);
      if (c < 0) continue;
      std::lock_guard<std::mutex> l(m_);
      relays_.emplace_back([this, c] { Relay(c, target_, opt_.ftp ? -1 : opt_.dropAfter, opt_.ftp); });
    }
  }

  void Relay(int client, int port, long long dropAfter, bool control) {
    {
      std::unique_lock<std::mutex> l(m_);
      cv_.wait(l, [this] { return !opt_.hold; });
    }
    int server = Connect(port);
    if (server < 0) {
      close(client);
      return;
    }
    std::vector<std::unique_ptr<LoopbackProxy>> data;
    std::string pending;
    long long sent = 0;
    char buf[16384];
    while (!stop_) {
      pollfd pf[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
      if (poll(pf, 2, 50) <= 0) continue;
      if (pf[0].revents) {
        ssize_t n = recv(client, buf, sizeof buf, 0);
        if (n <= 0 || !SendAll(server, buf, static_cast<size_t>(n))) break;
      }
      if (pf[1].revents) {
        ssize_t n = recv(server, buf, sizeof buf, 0);
        if (n <= 0) break;
        if (control) {
          pending.append(buf, static_cast<size_t>(n));
          size_t eol;
          bool ok = true;
          while (ok && (eol = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, eol + 1);
            pending.erase(0, eol + 1);
            std::smatch m;
            static const std::regex epsv(R"(\(\|\|\|(\d+)\|\))");
            if (line.rfind("229", 0) == 0 && std::regex_search(line, m, epsv)) {
              Options o{opt_.dropAfter, false, false};
              data.push_back(std::make_unique<LoopbackProxy>(std::stoi(m[1]), o));
              data.back()->cuts_.store(0);
              data.back()->parent_ = this;
              line = m.prefix().str() + "(|||" + std::to_string(data.back()->Port()) + "|)" + m.suffix().str();
            }
            ok = SendAll(client, line.data(), line.size());
          }
          if (!ok) break;
          continue;
        }
        if (dropAfter >= 0 && sent + n > dropAfter) {
          SendAll(client, buf, static_cast<size_t>(dropAfter - sent));
          ++cuts_;
          if (parent_) ++parent_->cuts_;
          break;
        }
        sent += n;
        if (!SendAll(client, buf, static_cast<size_t>(n))) break;
      }
    }
    close(server);
    close(client);
  }

  int target_;
  Options opt_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> cuts_{0};
  LoopbackProxy* parent_ = nullptr;
  std::mutex m_;
  std::condition_variable cv_;
  std::thread acceptor_;
  std::vector<std::thread> relays_;
};

}  // namespace kvtest
