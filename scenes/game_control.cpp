#include "scenes/game_control.h"

#include <memory>

#include "platform/app/app.h"
#include "platform/app/control.h"
#include "platform/app/control_channel.h"
#include "platform/app/options.h"
#include "platform/core/world.h"
#include "scenes/game_script_host.h"

using namespace eng;

namespace scenes {
namespace {

// How long a held game sleeps between looks at the channel.
constexpr int kIdleWaitMs = 50;

struct ControlRun {
  std::unique_ptr<ControlChannel> channel;
  ControlSession session;
  GameScriptHost host;
  bool held = false;

  explicit ControlRun(std::unique_ptr<ControlChannel> c)
      : channel(std::move(c)), session([this](const std::string& line) { channel->send(line); }) {}

  void take() {
    for (ControlChannel::Line& l : channel->poll()) {
      if (l.overlong)
        session.receiveOverlong();
      else
        session.receive(std::move(l.text));
    }
  }

  bool stopping() const { return session.quitRequested() || app::quitRequested() || channel->ended(); }

  void frameBegins(uint64_t frame) {
    take();
    bool busy = session.begin(host, frame);
    while (held && !busy && !stopping()) {
      channel->wait(kIdleWaitMs);
      take();
      busy = session.begin(host, frame);
    }
    if (session.quitRequested() || (channel->ended() && !session.busy())) app::quit();
  }
};

std::unique_ptr<ControlRun> g_control;

}  // namespace

bool installControl(World& world, const Options& options, std::string& error) {
  auto channel = ControlChannel::open(options.control, error);
  if (!channel) {
    error = "--control " + options.control + ": " + error;
    return false;
  }
  g_control = std::make_unique<ControlRun>(std::move(channel));
  g_control->held = world.time().fixedDt() > 0;
  // Commands go before the frame's input is read, as script commands do; answers wait for the frame
  // to be drawn, so a state or screenshot after them sees its end.
  auto inner = world.onInput;
  world.onInput = [&world, inner] {
    if (g_control) g_control->frameBegins(world.time().frame());
    if (inner) inner();
  };
  world.onFrameEnd.push_back([&world] {
    if (g_control) g_control->session.end(g_control->host, world.time().frame());
  });
  return true;
}

}  // namespace scenes
