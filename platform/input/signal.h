#pragma once
// A list of callbacks fired together. Handlers may connect or disconnect others while it fires:
// each firing works on a copy of the list taken when it starts.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for disconnect (never 0).
  int connect(Handler h) {
    handlers_.emplace_back(++next_, std::move(h));
    return next_;
  }
  void disconnect(int id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->first == id) {
        handlers_.erase(it);
        return;
      }
  }
  void clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  void emit(Args... args) const {
    auto copy = handlers_;
    for (auto& [id, h] : copy)
      if (h) h(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 0;
};

}  // namespace eng
