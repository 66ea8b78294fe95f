#include "platform/app/control_channel.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

using namespace eng;

namespace {

std::string show(const std::vector<ControlChannel::Line>& lines) {
  std::string s;
  for (const auto& l : lines) s += l.overlong ? "<overlong>|" : l.text + "|";
  return s;
}

TEST(LineSplitter, SplitsLinesAcrossReadsAndCutsOverlongOnes) {
  struct Case {
    std::vector<std::string> reads;
    std::string lines;
  };
  const Case cases[] = {
      {{"state\nta", "p a\n", "frames 2\r\n"}, "state|tap a|frames 2|"},
      {{"\n\n"}, "||"},
      {{"no end"}, ""},
      {{"12345678\n"}, "12345678|"},       // exactly the cap
      {{"12345678\r\n"}, "12345678|"},     // the cap and a CR LF line end
      {{"123456789\nstate\n"}, "<overlong>|state|"},
      // Reported once, as soon as the cap is passed; the rest up to the line end is dropped.
      {{"1234567890", "abcdef", "ghi\nstate\n"}, "<overlong>|state|"},
  };
  for (const Case& c : cases) {
    LineSplitter s(8);
    std::vector<ControlChannel::Line> out;
    std::string all;
    for (const std::string& r : c.reads) {
      s.feed(r, out);
      all += r;
    }
    EXPECT_EQ(show(out), c.lines) << all;
  }
}

int connectTo(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(uint16_t(port));
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Polls until n lines have come or the time is up.
std::vector<ControlChannel::Line> linesFrom(ControlChannel& c, size_t n, int ms = 5000) {
  std::vector<ControlChannel::Line> out;
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (out.size() < n && std::chrono::steady_clock::now() < until) {
    c.wait(20);
    for (auto& l : c.poll()) out.push_back(std::move(l));
  }
  return out;
}

std::string readAnswer(int fd) {
  std::string s;
  char ch;
  pollfd p{fd, POLLIN, 0};
  while (poll(&p, 1, 5000) > 0 && read(fd, &ch, 1) == 1 && ch != '\n') s += ch;
  return s;
}

TEST(ControlChannel, APortTakesOneLoopbackClientAtATimeAndTheNextOneAfterIt) {
  std::string error;
  auto channel = ControlChannel::open("0", error);
  ASSERT_TRUE(channel) << error;
  ASSERT_GT(channel->port(), 0);

  int first = connectTo(channel->port());
  ASSERT_GE(first, 0);
  ASSERT_EQ(write(first, "state\nframes", 12), 12);
  EXPECT_EQ(show(linesFrom(*channel, 1)), "state|");
  channel->send(R"({"ok":true})");
  EXPECT_EQ(readAnswer(first), R"({"ok":true})");
  // A half-sent line goes with its client; the next client starts afresh.
  close(first);
  EXPECT_EQ(show(linesFrom(*channel, 1, 200)), "");

  int second = connectTo(channel->port());
  ASSERT_GE(second, 0);
  ASSERT_EQ(write(second, " 2\nquit\n", 8), 8);
  EXPECT_EQ(show(linesFrom(*channel, 2)), " 2|quit|");
  channel->send("bye");
  EXPECT_EQ(readAnswer(second), "bye");
  EXPECT_FALSE(channel->ended());
  close(second);

  // The port is held: a second channel on it is refused with a reason.
  auto taken = ControlChannel::open(std::to_string(channel->port()), error);
  EXPECT_FALSE(taken);
  EXPECT_NE(error.find("cannot listen on 127.0.0.1:"), std::string::npos) << error;
}

TEST(ControlChannel, OpenRefusesWhatIsNeitherStdioNorAPort) {
  for (const char* bad : {"", "stdin", "65536", "-1", "80x"}) {
    std::string error;
    EXPECT_FALSE(ControlChannel::open(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
