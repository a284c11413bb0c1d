// A private CUPS scheduler for the tests, the socket listeners that stand for its printers, and
// a listener that answers as no scheduler does.
// The scheduler keeps its configuration, spool, cache, state and logs in a temporary folder,
// listens on a free port of 127.0.0.1, and CUPS_SERVER (with HOME, for lpoptions) points at it
// while it lives; it is stopped when it goes out of scope, and by the kernel should the test
// process die first. The machine's own scheduler is never asked anything.
#pragma once
#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace scenario {

// A free TCP port of 127.0.0.1, and a socket bound to it when `keep` is asked for.
inline int bound_socket(int& port) {
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(s, 8) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (s >= 0) ::close(s);
        port = 0;
        return -1;
    }
    port = ntohs(address.sin_port);
    return s;
}

// Runs a program with these arguments, its output into the log; its exit status, or -1.
inline int run_program(const std::vector<std::string>& arguments, const std::string& log) {
    pid_t child = ::fork();
    if (child == 0) {
        int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) ::dup2(out, 1), ::dup2(out, 2);
        std::vector<char*> argv;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A listener on a free port of 127.0.0.1: a thread of its own takes the connections one after
// another and gives each to `serve`, which closes it, until the listener goes out of scope.
class Listener {
public:
    explicit Listener(std::function<void(int connection)> serve) : serve_(std::move(serve)) {
        socket_ = bound_socket(port_);
        if (socket_ >= 0) thread_ = std::thread([this] { accept_all(); });
    }
    ~Listener() {
        if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (socket_ >= 0) ::close(socket_);
    }
    int port() const { return port_; }

private:
    void accept_all() {
        for (;;) {
            int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) serve_(connection);
            else if (errno != EINTR) return;
        }
    }
    std::function<void(int)> serve_;
    int socket_ = -1, port_ = 0;
    std::thread thread_;
};

// A printer behind a socket:// device: keeps the bytes of each connection, a job, once its
// sender has closed it.
class PrinterListener {
public:
    int port() const { return listener_.port(); }
    // The jobs received, once there are at least `count` of them or the time is up.
    std::vector<std::string> jobs(std::size_t count, double seconds = 10) {
        std::unique_lock lock(mutex_);
        received_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return jobs_.size() >= count; });
        return jobs_;
    }

private:
    void keep_job(int connection) {
        std::string bytes;
        char buffer[65536];
        for (ssize_t got; (got = ::read(connection, buffer, sizeof buffer)) != 0;) {
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) break;
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(connection);
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(bytes));
        received_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable received_;
    std::vector<std::string> jobs_;
    Listener listener_{[this](int connection) { keep_job(connection); }};  // last: stopped first
};

// Something on a port of 127.0.0.1 that is no print scheduler: it answers every connection
// with the same bytes, whatever it was asked, and closes it.
class FixedAnswer {
public:
    explicit FixedAnswer(std::string answer) : answer_(std::move(answer)) {}
    int port() const { return listener_.port(); }

private:
    void answer(int connection) const {
        timeval wait{0, 200000};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char request[65536];
        [[maybe_unused]] ssize_t got = ::recv(connection, request, sizeof request, 0);
        [[maybe_unused]] ssize_t sent = ::send(connection, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        ::close(connection);
    }
    std::string answer_;
    Listener listener_{[this](int connection) { answer(connection); }};
};

class PrivateScheduler {
public:
    // Why no scheduler can be started here: empty when cupsd and lpadmin are installed.
    static std::string missing() {
        for (const char* tool : {"cupsd", "lpadmin", "cupsreject", "cupsaccept"})
            if (run_program({"sh", "-c", std::string("command -v ") + tool}, "/dev/null") != 0)
                return std::string("CUPS's ") + tool + " is not installed (Debian package cups); "
                       "the print queue tests need a private scheduler";
        return "";
    }

    PrivateScheduler() {
        char name[] = "/tmp/tavlor-cups-XXXXXX";
        if (!::mkdtemp(name)) return;
        folder_ = name;
        // The scheduler's helpers may run as another user (lp) and must reach the spool.
        ::chmod(name, 0755);
        for (const char* sub : {"spool/tmp", "cache", "state", "log", "conf", "home"})
            std::filesystem::create_directories(folder_ / sub);
        int held = bound_socket(port_);
        if (held >= 0) ::close(held);
        write_configuration();
        for (const char* variable : {"CUPS_SERVER", "HOME", "LPDEST", "PRINTER"}) {
            const char* value = std::getenv(variable);
            saved_.push_back({variable, value ? std::optional<std::string>(value) : std::nullopt});
        }
        ::setenv("CUPS_SERVER", server().c_str(), 1);
        ::setenv("HOME", (folder_ / "home").c_str(), 1);
        ::unsetenv("LPDEST");
        ::unsetenv("PRINTER");
        start();
    }
    ~PrivateScheduler() {
        stop();
        for (const auto& [variable, value] : saved_)
            value ? ::setenv(variable.c_str(), value->c_str(), 1) : ::unsetenv(variable.c_str());
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    PrivateScheduler(const PrivateScheduler&) = delete;
    PrivateScheduler& operator=(const PrivateScheduler&) = delete;

    // Starts the scheduler and waits until it answers; false (see log()) when it does not.
    bool start() {
        if (pid_ > 0 || folder_.empty()) return pid_ > 0;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            int out = ::open((folder_ / "log/cupsd.out").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (out >= 0) ::dup2(out, 1), ::dup2(out, 2);
            ::execlp("cupsd", "cupsd", "-f", "-c", (folder_ / "conf/cupsd.conf").c_str(), "-s",
                     (folder_ / "conf/cups-files.conf").c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int k = 0; k < 200; ++k) {
            if (answers()) return true;
            int status;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        stop();
        return false;
    }
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status;
        for (int k = 0; k < 100 && ::waitpid(pid_, &status, WNOHANG) == 0; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }

    std::string server() const { return "127.0.0.1:" + std::to_string(port_); }
    // A raw queue, accepting jobs, whose device is the listener on this port.
    bool add_queue(const std::string& queue, int printer_port) {
        return admin({"lpadmin", "-h", server(), "-p", queue, "-E", "-v",
                      "socket://127.0.0.1:" + std::to_string(printer_port), "-m", "raw"});
    }
    bool reject(const std::string& queue) { return admin({"cupsreject", "-h", server(), queue}); }
    bool accept(const std::string& queue) { return admin({"cupsaccept", "-h", server(), queue}); }
    // The user's default destination, as lpoptions names it.
    void set_user_default(const std::string& queue) {
        std::filesystem::create_directories(folder_ / "home/.cups");
        std::ofstream(folder_ / "home/.cups/lpoptions") << "Default " << queue << "\n";
    }
    // Number of jobs the scheduler has had, finished or not, on the queue.
    int job_count(const std::string& queue) {
        std::string listing = folder_ / "log/lpstat.out";
        std::filesystem::remove(listing);
        run_program({"lpstat", "-h", server(), "-W", "all", "-o", queue}, listing);
        std::ifstream in(listing);
        int lines = 0;
        for (std::string line; std::getline(in, line);)
            if (line.starts_with(queue + "-")) ++lines;
        return lines;
    }
    std::string log() const {
        std::ifstream in(folder_ / "log/error_log");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
    }
    bool running() const { return pid_ > 0; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    bool answers() const {
        int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(s);
        return ok;
    }
    bool admin(const std::vector<std::string>& arguments) {
        return run_program(arguments, (folder_ / "log/admin.out").string()) == 0;
    }
    // cupsd runs its helpers as an unprivileged user: lp when the tests run as root, else the
    // user running them. Every operation is open to every client of this private scheduler.
    void write_configuration() const {
        std::string user_name = "lp", group_name = "lp", system_group = "root";
        if (::getuid() != 0) {
            const passwd* me = ::getpwuid(::getuid());
            const group* mine = ::getgrgid(::getgid());
            user_name = me ? me->pw_name : std::to_string(::getuid());
            group_name = system_group = mine ? mine->gr_name : std::to_string(::getgid());
        }
        const std::string d = folder_.string();
        std::ofstream(folder_ / "conf/cups-files.conf")
            << "User " << user_name << "\nGroup " << group_name << "\nSystemGroup " << system_group << "\nServerRoot " << d
            << "/conf\nStateDir " << d << "/state\nCacheDir " << d << "/cache\nRequestRoot " << d
            << "/spool\nTempDir " << d << "/spool/tmp\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
            << "DocumentRoot /usr/share/cups/doc-root\nAccessLog " << d << "/log/access_log\nErrorLog " << d
            << "/log/error_log\nPageLog " << d << "/log/page_log\nFileDevice No\nPrintcap " << d << "/state/printcap\n";
        std::ofstream(folder_ / "conf/cupsd.conf")
            << "Listen 127.0.0.1:" << port_ << "\nLogLevel info\nBrowsing No\nWebInterface No\n"
            << "DirtyCleanInterval 0\nDefaultAuthType None\n"
            << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    }
    std::filesystem::path folder_;
    int port_ = 0;
    pid_t pid_ = -1;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace scenario
